#pragma once

#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/Payment.h"
#include "shops/TokenLines.h"
#include "shops/TokenShopWidgets.h"

namespace orvak {

struct BotHubWidgets;

// The lasting upgrades that tokens buy: the output of Cash and each particle in two tiers, and what the supply and
// boost bots bring. Every bonus is worked out from the levels when it is read. Its files: the lines and the value here,
// TokenShopMenus.cpp, TokenShopRows.cpp, TokenShopSummary.cpp and the screens.
class TokenShop : public Manager {
public:
    // The bot hub's summary button opens the summary too.
    TokenShop(MM& mm, const TokenShopWidgets& widgets, const BotHubWidgets& hub, const TokenShopTuning& tuning);

    const TokenShopTuning& Tuning() const { return tuning; }
    const TokenOutputLine& Line(TokenOutput line) const { return outputs[line]; }
    const TokenBotLine& Line(TokenBotLineName line) const { return bots[line]; }

    // How many levels a press tries to buy: 1, 10 or 50, as the player chose.
    int TokenOutBBval() const;

    // Every token amount is kept to the hundredth.
    void SubtractTokens(double amount);
    void AddTokens(double amount);

    // An output line: a first tier of 1000 levels at a percent each, then a second tier that compounds on it.
    int Level1(TokenOutput line) const { return outputs[line].Tier1.In(mm); }
    int Level2(TokenOutput line) const { return outputs[line].Tier2.In(mm); }
    int TokenOutBaseMax() const { return tuning.TokenOutBaseMax; }
    int MaxLevelTokenOutput2() const { return tuning.TokenOutBaseMax; }
    int Out_Delta(TokenOutput line) const { return TokenTier1Max - Level1(line); }
    int Out2_Delta(TokenOutput line) const { return tuning.TokenOutBaseMax - Level2(line); }
    bool SecondTier(TokenOutput line) const { return Level1(line) >= TokenTier1Max; }
    // What bb levels of each tier cost, the levels left if fewer.
    double OutCost(TokenOutput line, int bb) const;
    double OutCost2(TokenOutput line, int bb) const;
    // The levels a press buys: of the first tier until it is full, then of the second; 0 when both are.
    int OutLevelsFor(TokenOutput line, int bb) const;
    DecimalQuote QuoteFor(TokenOutput line, int bb) const;
    // A press never spans the two tiers. Refreshes and saves whether it bought or not.
    [[nodiscard]] bool Buy(TokenOutput line, int bb);
    [[nodiscard]] bool Buy(TokenOutput line) { return Buy(line, TokenOutBBval()); }
    bool Opens(TokenOutput line) const { return outputs[line].Opens(mm); }
    // In percent: the first tier's percent, times the second tier's factor for each of its levels.
    double OutputBonus(TokenOutput line) const;
    double OutBonus(Particle particle) const { return OutputBonus(OutputOf(particle)); }
    double CashBonus() const { return OutputBonus(TokenOutput::Cash); }
    double TokenBaseOutput_Final() const { return tuning.TokenOutputPer2; }
    int TotalTokenOut1Levels() const;
    int TotalTokenOut2Levels() const;
    int GetTokenOutputLevels() const { return TotalTokenOut1Levels() + TotalTokenOut2Levels(); }
    // What the first tier's levels above 1000 of an older save cost.
    double RefundOutputTokens(int tokenLevel) const;

    // A bot line.
    int Level(TokenBotLineName line) const { return bots[line].Level.In(mm); }
    int Cap(TokenBotLineName line) const;
    int MaxLevelSuppliesParticles() const;
    // Below 0 where a lost singularity item has lowered the cap under the level.
    int Delta(TokenBotLineName line) const { return Cap(line) - Level(line); }
    double Price(TokenBotLineName line, int bb) const;
    DecimalQuote QuoteFor(TokenBotLineName line, int bb) const;
    // Refreshes and saves only when it bought.
    [[nodiscard]] bool Buy(TokenBotLineName line, int bb);
    [[nodiscard]] bool Buy(TokenBotLineName line) { return Buy(line, TokenOutBBval()); }
    // What the bot reads, in the unit of the line's form; 0 for Gamma and Helion without their perks.
    double Bonus(TokenBotLineName line) const;
    bool PerkAllows(TokenBotLineName line) const;
    // The row's cover, and the summary's, which lifts for a line already bought into.
    bool Covered(TokenBotLineName line) const;
    bool SummaryCovers(TokenBotLineName line) const;
    int GetTokenSuppliesLevels() const;
    int GetTokenBBBotLevels() const;
    int GetTotalTokenLevels() const;

    // What the supply bot's lines add to a summon: tokens, crystals, seconds of Cash and of each particle.
    double SuppliesTokenBonus() const { return Bonus(TokenBotLineName::S_Token); }
    int SuppliesCrystalBonus() const { return static_cast<int>(Bonus(TokenBotLineName::S_Crystal)); }
    int SuppliesCashBonus() const { return static_cast<int>(Bonus(TokenBotLineName::S_Cash)); }
    int SuppliesBonus(Particle particle) const { return static_cast<int>(Bonus(SupplyLine(particle))); }
    // What the boost bot's lines add to a boost: seconds, tokens, and percents of Cash and of each particle.
    int BBBOTDurationBonus() const { return static_cast<int>(Bonus(TokenBotLineName::B_Duration)); }
    double BBBOTTokenBonus() const { return Bonus(TokenBotLineName::B_Token); }
    double BBBOTCashBonus() const { return Bonus(TokenBotLineName::B_Cash); }
    double BBBOTBonus(Particle particle) const { return Bonus(BoostLine(particle)); }

    // What everything in the shop cost, from the levels alone.
    double ShopValue() const;
    // Sets the spent statistic to the shop's value, keeping the difference, and refunds the shop if asked.
    void EntireTokenShopValue(bool refund);
    void RefundEntireTokenShop(double value);

    // The menu, which opens inside the bot hub, always on the output tab.
    bool TokenShopIsOpen() const;
    // The tab shown; none selected counts as the output tab.
    bool Selected(TokenTab tab) const;
    bool OutputSelected() const { return Selected(TokenTab::Output); }
    bool SuppliesSelected() const { return Selected(TokenTab::Supplies); }
    bool BBBOTSelected() const { return Selected(TokenTab::BBBot); }
    bool GrowthSelected() const { return Selected(TokenTab::Growth); }
    void SelectMenu(TokenTab tab);
    void SelectOutputMenu() { SelectMenu(TokenTab::Output); }
    void SelectSuppliesMenu() { SelectMenu(TokenTab::Supplies); }
    void SelectBBBOTMenu() { SelectMenu(TokenTab::BBBot); }
    void SelectGrowthMenu() { SelectMenu(TokenTab::Growth); }
    void OpenTokenShopMenuBatcher() { SelectOutputMenu(); }
    void ShowCorrectBoxes();
    // The other tabs and the summary open with 500 output levels and stay open; the growth tab needs level 5000 too.
    bool SubMenusLocked() const;
    void CheckSubMenuAccess();
    void TokenUpgradeBatcher();
    // The token amounts and the tints, on every text tick and after every change of tokens.
    void TokensOnhandAndButtonColorUpdater(bool force);
    void MainUpdateTokenText();
    void UpdateAllTokenShopOverlaysAndTexts();
    // As the shop closes: the achievements of a full first tier and of 400 second-tier levels.
    void CheckAchievementTier4Stuff();
    void ShowTokenShopHelp(TokenTab tab);
    void CheckTokenShopHelpAnimations();
    void CheckEverything();

    // The rows' texts.
    std::string OutputBonusText(TokenOutput line) const;
    std::string BotValueText(TokenBotLineName line) const;
    std::string BotGainText(TokenBotLineName line) const;

    // The summary, filled as it opens.
    void OpenTokenShopSummaryPanel();

    // The buttons that buy, for the tools that find their way to them.
    const Button& BuyButton(TokenOutput line) const { return *widgets.Shop.Outputs[line].Buy; }
    const Button& BuyButton(TokenBotLineName line) const { return *widgets.Shop.Bots[line].Buy; }

protected:
    void Start() override;

private:
    void Bought(double price);
    void ShowMultiBuy() const;
    bool& SeenHelp(TokenTab tab);
    void ShowOutputRows();
    void ShowBotRows(TokenTab tab);
    void BindRows();

    const TokenShopTuning tuning;
    const PerTokenOutput<TokenOutputLine> outputs;
    const PerTokenBotLine<TokenBotLine> bots;
    const TokenShopWidgets widgets;
    Button* const hubSummary;
    std::optional<TokenTab> selected;
};

}  // namespace orvak
