#pragma once

#include <array>
#include <cstdint>

#include "core/Manager.h"
#include "facilities/EgetuariumWidgets.h"
#include "facilities/GeometricLine.h"

namespace orvak {

// The two trades: artifacts for a bonus to every particle's output (AP), or to the Data Cube gain (DC).
enum class Trade { AP, DC };

// What trades are worth and cost, by the highest of singularity items 20, 40 and 60 owned (tier 1 to 3; 0 without).
struct TradeTier {
    double BaseValue = 1;  // percent a trade, before the lines that multiply it
    int CostBase = 10;     // artifacts for the first trade
    double CostPer = 2;    // and that much more for each trade made
};

struct EgetuariumTuning {
    PerGeometricLine<GeometricTuning> Lines;  // the artifact lines' rows are read
    std::array<TradeTier, 4> Tiers;
};

// The largest number of trades that `budget` pays for when the next costs `next` and each after it `step` more: the
// floor of the positive root of n × next + step × n × (n − 1) / 2 = budget. The price of n of them is PriceOfTrades.
BD AffordableTrades(const BD& next, const BD& step, const BD& budget);
BD PriceOfTrades(const BD& next, const BD& step, const BD& count);

// As many trades as `artifacts` pay for, in closed form, when the trade after `level` costs base + step × level:
// pays for them and raises the level.
void BuyTradesMax(BD& artifacts, BD& level, const BD& base, const BD& step);

// The ratio of all-particle to Data Cube trades that the options choose, 1 with none chosen.
double ChosenRatio(const MM& mm);

// How a buy-max of both trades shares the artifacts out for the ratio p:q chosen: p² and q² over p² + q², since the
// trades bought grow as the root of what is spent. Other ratios than 2:1, 3:2 and 4:3 share them evenly.
struct TradeShares {
    double AP = 0.5, DC = 0.5;
};
TradeShares SharesOf(const MM& mm);

// Both trades, each from its share of `artifacts` and at its own step; then what is left on more of each, AP first.
void SplitTradesMax(BD& artifacts, BD& apLevel, BD& dcLevel, const BD& base, const BD& apStep, const BD& dcStep,
                    TradeShares shares);

// The artifact market. Alpha, Beta, Ceti and Delta buy levels of artifacts; artifacts buy trades, each a bonus in
// percent. Its state is all in `mm`: the levels, the artifacts and the two trade levels.
class Egetuarium : public Manager {
public:
    Egetuarium(MM& mm, const EgetuariumWidgets& widgets, const EgetuariumTuning& tuning);

    bool EgeIsOpen() const;

    // An artifact line, by its particle.
    const GeometricLine& Line(Particle particle) const;
    BD EGE_ART(Particle particle, int count) const;  // the price of `count` levels
    bool Shown(Particle particle) const;  // Alpha and Beta always, Ceti once unlocked, Delta with perk L1 too
    // The bulk amount from the button, or what a hold or the automation asks; nothing while a long press has passed
    // its delay.
    void BuyArtifacts(Particle particle, int count);  // EgeAA .. EgeDA
    // Pays `cost` for `count` levels and credits their artifacts, if the particle covers it. A free purchase only adds
    // the levels, as the fix-ups of older saves want. Says whether it bought.
    bool BuyAA(Particle particle, const BD& cost, int count, bool free);
    // Level by level, as many as the particle pays for, up to MaxLevelsAtOnce.
    void BuyMaxArtifacts(Particle particle);

    // What a level of a line gives, and what raises it.
    BD PerLevel(Particle particle) const;  // AAPerLevel .. DAPerLevel
    BD ArtifactBonus() const;
    BD CommonACostRedux() const;
    BD ArtifactCostRedux(Particle particle) const;  // AACostRedux .. DACostRedux

    // Trades. A trade's click that ends a long press only clears its delay.
    int Tier() const;
    double SiEgeBaseTradesValue() const { return tuning.Tiers[Tier()].BaseValue; }
    int SiEgeBaseTradesCost() const { return tuning.Tiers[Tier()].CostBase; }
    double SiEgeTradesCostMulti() const { return tuning.Tiers[Tier()].CostPer; }
    double CostReduxMulti(Trade) const { return 1; }  // APCostReduxMulti, DCCostReduxMulti
    BD& TradeLevel(Trade trade) const;
    double EGE_TRADE(Trade trade, int count) const;        // EGE_TRADE_AP, EGE_TRADE_DC
    void MakeTrades(Trade trade, int count, bool regBuy);  // EgeAP, EgeDC
    bool BuyTrades(Trade trade, double cost, int count);   // BuyAP, BuyDC

    // The trades' bonuses, in percent.
    double BonusCommon() const;
    double PerTrade(Trade trade) const;  // APPerLevel, DCPerLevel
    BD APBonus() const;
    BD DCBonus() const;

    // A trade button held: as many trades as the artifacts pay for at once, of one kind or split by the chosen ratio.
    void BuyMaxTrades(Trade trade);
    void BuyMaxBothTrades();
    void APDCUpgradeBatcher(std::int64_t apCount, std::int64_t dcCount);

    // One-shot multiple buys, for buttons that may come: `multi` times the bulk amount of levels or trades.
    void FB_EgeArt(Particle particle, int multi);  // FB_EgeAA .. FB_EgeDA
    void FB_EgeTrade(Trade trade, int count);      // FB_EgeAP, FB_EgeDC
    void FB_EgeAPDC(int count);

    // The fast buy: artifacts and trades bought every frame until nothing more can be, the player stops it or the
    // menu closes.
    bool FastBuyOn = false;
    int FBBeastVal = 1;
    int FBTradeMulti = 1;
    int FBTrade_BBval = 1;
    double ArtRatio = 1;
    double FBRatio = 1;
    void StartAutoEgeRoutine();
    void StopAutoEgeRoutine();
    static int FastBuyMultiplier(int singularityEvents);  // before FBBeastVal
    void EgeFastBuyFunction();
    bool FastBuyRunning() const { return running; }

    // The beats.
    void CheckEverything() {}
    void EgetuariumTextUpdateTick();
    void EgeGeneralUpgBatcher(bool all, bool fastBuy);
    void SetAllEgeBulkBuyTexts(bool all);

    // The long press on the fast-buy button, which opens its options with singularity item 6.
    void StartOpenFBQuickOptionsPanel();
    void StopOpenFBQuickOptionsPanel();
    // The trade-ratio button: the options' fast-buy page over the market, and back.
    void OpenTradeRatioSetting();
    void ExitSettingsFromEge();
    bool settingsOpenenedFromEge = false;

private:
    void Start() override;
    void OpenEgeMenuBatcher();
    void CloseEgeMenuBatcher();
    void CheckEgeUnlocks();
    void ResourceTextUpdater();
    void EgeMainTextBatcher();
    void Automate(int count);
    void ClickCharacter();

    // The fast buy's parts: a line's levels or a trade, as often as `times` allows and they pay, in the order that
    // buying them one at a time would take.
    Routine FastBuyRoutine();
    void FB_Art(Particle particle, int times);
    void FB_Trade(Trade trade);
    void MakePassTrades();
    bool FastBuyCanStillBuy() const;
    // Whether a frame has done all the work it may; the rest of its passes follow in the next.
    bool FrameIsFull() const;

    const EgetuariumWidgets widgets;
    const EgetuariumTuning tuning;
    PerGeometricLine<GeometricLine> lines;
    bool running = false;
    PerArtifact<bool> artOn{};
    bool apOn = false, dcOn = false;
    int frameWork = 0;
    int tradesLeft = 0;  // of the pass under way: its repetitions of the trades that a full frame put off
    bool textsDue = false;
};

}  // namespace orvak
