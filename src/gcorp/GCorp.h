#pragma once

#include "core/Manager.h"
#include "core/Payment.h"
#include "engine/Deadline.h"
#include "gcorp/GCorpWidgets.h"

namespace orvak {

// The Gamma Corporation. Once founded with Gamma, it converts time into G-Points: a countdown pays a conversion each
// time the interval runs out. Three lines bought with Gamma raise what a conversion pays (its base and multiplier)
// and shorten the interval; a booster bought with crystals doubles the G-Points a level. G-Points spent on companions
// and modules raise the Gamma Rank. Its state is all in `mm`; the countdown and the interval are worked out again at
// every load and recomputation.
class GCorp : public Manager {
public:
    // Its G-Points, in the main screen's resource list.
    GCorp(MM& mm, const ChipWidgets& gPoints, const GCorpWidgets& widgets, const GCorpTuning& tuning);

    // The lines: the price of the bulk amount (GCORP_CNV, GCORP_MUL, GCORP_INT), and their purchase (UpgradeGP,
    // UpgradeCM, UpgradeCT), the bulk amount from the button or what a hold or the automation asks. The click that ends
    // a long press buys nothing.
    BD Cost(GpLine line, int count) const;
    void Upgrade(GpLine line, int count);
    // As many single levels as the Gamma pays for, without a level-up box.
    void BuyMax(GpLine line);
    BD MaxLevel(GpLine line) const;

    // The booster.
    int GpBoosterMaxLevel() const { return tuning.GpBoosterMaxLevel; }
    double GpBoosterMultiplier() const;  // 2 to its level
    int GpBoosterCost() const;
    WholeQuote BoosterQuote() const;
    void UpgradeGpntPremiumMulti();

    // What a conversion pays, and how often.
    Factors BonusFactors() const { return GpBonusFactors(mm); }
    BD GpBaseBonusMain() const;
    BD TotalGpsOutput() const;
    double GpIntervalCurrent() const { return interval; }
    // The interval at a level total, for a preview; the first level's at 0 and never under a tenth of a second.
    double IntervalAt(const BD& levels) const;
    void GpIntervalCurrentTick();
    Seconds GpConvCounter() const;
    // A full interval from now, with the interval worked out first.
    void RestartCountdown();

    // The Gamma Rank: what the next rank asks, and the rank-ups that the G-Points spent pay for. `CountSpent` counts
    // what a module or a companion paid towards them.
    BD GpntsRankGoal() const;
    void GRankBoxUpdater();
    void CountSpent(const BD& gPoints);

    // The beats: the full recomputation, the one-second tick, the text tick, the load, and what follows a purchase.
    void CheckEverything();
    void GCorpTick() { GpIntervalCurrentTick(); }
    void GCorp_TextUpdater(bool force);
    void RepairLoadedLevels();
    void GPointUpgradeBatcher();

    // The texts.
    void GCorpConversionCompletedUpdater(bool force);
    void TotalGpsPanelText();
    void AllMainGCorpTextBatchers();
    void SetAllGCorpBulkBuyTexts();
    bool GCorpMainIsOpen() const;
    bool GPShopIsOpen() const;
    // The shop's rank, its progress and the modules' door, written as it opens and as the player comes back to it.
    void OpenGShopButton();

    // The panels, filled as they open.
    void OpenGPConvBonusPanel();
    void OpenGPMultiplierBonusPanel();
    void OpenGPIntervalBonusPanel();
    void OpenGCorpSummaryPanel();

private:
    void Start() override;
    void Frame(Seconds elapsed) override;

    void Convert();
    void ConversionFlash();
    void AdjustResourcesAndStats(const BD& gPoints);
    Quote LineQuote(GpLine line, int count) const;

    // The menus.
    void OpenGCorpMainMenuBatcher();
    void CloseGCorpMenuBatcher();
    void CheckAccess();
    void DisableConversionOutlines();  // the nine that a conversion lights
    void UpdateCurrentGPText();
    void UpdateCurrentResourceText();
    void UpdateGPConversionETAText();
    void ShowBoosterMarks();
    std::pair<std::string, std::string_view> RateOf(const BD& perConversion, double seconds) const;
    void HideRankUpEffect();

    const ChipWidgets gPoints;
    const GCorpWidgets widgets;
    const GCorpTuning tuning;

    double interval = 0;
    Deadline conversion;
    Deadline etaRefresh;  // the time left is written every tenth of a second
    RoutineHandle rankUps;
    int rankUpsWaiting = 0;
};

}  // namespace orvak
