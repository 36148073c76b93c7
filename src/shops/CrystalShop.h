#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/Payment.h"
#include "shops/CrystalLines.h"
#include "shops/CrystalShopWidgets.h"
#include "ui/TierFolds.h"

namespace orvak {

// What a row of the shop shows: covered until it opens, done at its cap or once owned, and otherwise on offer.
enum class CrystalRowState { Locked, Done, Offered };

// The lasting upgrades that crystals buy: levelled output, cost and special lines, and one-time boosts. Its owners
// read each bonus through a getter when they recompute; nothing here is kept between two reads.
class CrystalShop : public Manager {
public:
    CrystalShop(MM& mm, const CrystalShopWidgets& widgets, const CrystalShopTuning& tuning);

    const CrystalShopTuning& Tuning() const { return tuning; }
    const CrystalLine& Line(CrystalLineName line) const { return lines[line]; }
    const OneTimerRow& Row(OneTimer boost) const { return boosts[boost]; }

    // How many levels a press of a levelled line tries to buy: 1, 10 or 50, as the player chose.
    int CrystalOutBBval() const;

    // A levelled line.
    int Level(CrystalLineName line) const;
    int Cap(CrystalLineName line) const { return lines[line].Cap; }
    int LevelsLeft(CrystalLineName line) const;         // 0 at the cap
    int LevelsFor(CrystalLineName line, int bb) const;  // what asking for bb levels buys
    // What bb levels cost, the levels left if fewer; 0 at the cap.
    int Price(CrystalLineName line, int bb) const;
    WholeQuote QuoteFor(CrystalLineName line, int bb) const;
    // Whether the row is offered; the purchase doesn't ask, as a covered row can't be pressed.
    bool Opens(CrystalLineName line) const { return lines[line].Opens(mm); }
    // Buys bb levels, the levels left if fewer, if the crystals cover them, and works out what reads them.
    [[nodiscard]] bool Buy(CrystalLineName line, int bb);
    [[nodiscard]] bool Buy(CrystalLineName line) { return Buy(line, CrystalOutBBval()); }
    // The line's bonus by its rule, as a double: a percent, a count or a divider.
    double Bonus(CrystalLineName line) const;
    CrystalRowState RowState(CrystalLineName line) const;
    // On offer, and the crystals cover a press.
    bool CanBuy(CrystalLineName line) const;

    // A one-time boost.
    bool Owned(OneTimer boost) const { return boosts[boost].Flag.In(mm); }
    bool Opens(OneTimer boost) const { return boosts[boost].Opens(mm); }
    int Price(OneTimer boost) const { return boosts[boost].Price; }
    WholeQuote QuoteFor(OneTimer boost) const;
    [[nodiscard]] bool Buy(OneTimer boost);
    // What it gives while owned; 0 without it.
    double Value(OneTimer boost) const;
    CrystalRowState RowState(OneTimer boost) const;
    bool CanBuy(OneTimer boost) const;

    // The other three tabs and the summary open with 100 output levels, and stay open once they have.
    bool SubMenusOpen() const { return mm.CrystalSubMenusUnlocked || CurrentOutputLevels() > 99; }
    void UnlockSubMenusWhenDue();

    int CurrentOutputLevels() const;
    int TotalCostUpgradeLevels() const;
    int OwnedInTier(int tier) const;  // 1 the station's boosts, 2 the particles', 3 the duos, 4 the trios
    int CurrentOTSs() const { return OwnedInTier(1); }
    int CurrentOTPs() const { return OwnedInTier(2); }
    int CurrentDUOOTPs() const { return OwnedInTier(3); }
    int CurrentTRIOOTPs() const { return OwnedInTier(4); }
    int CurrentOTs_All() const;

    // Output lines, in percent, and cost dividers.
    int AP_Out_Bonus() const { return IntBonus(CrystalLineName::Out_AP); }
    int EP_Out_Bonus() const { return IntBonus(CrystalLineName::Out_EP); }
    int Out_Bonus(Particle particle) const { return IntBonus(OutLine(particle)); }
    double APCostBonus() const { return Bonus(CrystalLineName::Cost_AP); }
    double EPCostBonus() const { return Bonus(CrystalLineName::Cost_EP); }
    double CostBonus(Particle particle) const { return Bonus(CostLine(particle)); }
    int CostReduxMax() const { return tuning.CostUpgMax; }

    // Special lines: percents, but for the staff a facility level hires and the infinity multipliers' top levels.
    int DataCubeGainsBonus() const { return IntBonus(CrystalLineName::S_DC); }
    int LabBonus() const { return IntBonus(CrystalLineName::S_Sci); }
    int EGEOutputBonus() const { return IntBonus(CrystalLineName::S_Art); }
    int ArchBonus() const { return IntBonus(CrystalLineName::S_ArchBot); }
    int SOLBonus() const { return IntBonus(CrystalLineName::S_Sol); }
    int InstBonus() const { return IntBonus(CrystalLineName::S_Rebirth); }
    int GPBonus() const { return IntBonus(CrystalLineName::S_GP); }
    int EXTBonus() const { return IntBonus(CrystalLineName::S_EXT); }
    int RPBonus() const { return IntBonus(CrystalLineName::S_Rsch); }
    int DCMBonus() const { return IntBonus(CrystalLineName::S_DCM); }
    int SCBonus() const { return IntBonus(CrystalLineName::S_SC); }
    int BUBonus() const { return IntBonus(CrystalLineName::S_BU); }
    int TEBonus() const { return IntBonus(CrystalLineName::S_Emblem); }
    double IUBonus() const { return Bonus(CrystalLineName::S_InfAmp); }
    int IMBonus() const { return IntBonus(CrystalLineName::S_InfMulti); }
    int RCBonus() const { return IntBonus(CrystalLineName::S_EM); }
    double TKBonus() const { return Bonus(CrystalLineName::S_TK); }  // the factor of every token grant

    // One-time boosts, in percent but where said.
    int OTEPOutput() const { return IntValue(OneTimer::OTB_EP); }
    int OTEPCost() const { return CostDivider(OneTimer::OTB_EP); }  // a divider of the energy price's upgrade
    int OTBUOutput() const { return IntValue(OneTimer::OTB_BU); }
    int OTAPOutput() const { return IntValue(OneTimer::OTB_AP); }
    int OTDCOutput() const { return IntValue(OneTimer::OTB_DC); }
    double OTLOOutput() const { return Value(OneTimer::OTB_Lab); }
    int OTEAOutput() const { return IntValue(OneTimer::OTB_Ege); }
    double OTAOOutput() const { return Value(OneTimer::OTB_Arch); }
    int OTCOTOutput() const { return IntValue(OneTimer::OTB_COT); }
    double OTIOOutput() const { return Value(OneTimer::OTB_FInst); }
    int OTSCOutput() const { return IntValue(OneTimer::OTB_SC); }
    int OTGCOutput() const { return IntValue(OneTimer::OTB_GC); }
    int OTCFOutput() const { return IntValue(OneTimer::OTB_CF); }
    int OTTOOutput() const { return IntValue(OneTimer::OTB_TO); }
    int OTLVOutput() const { return IntValue(OneTimer::OTB_LV); }
    int OTTMOutput() const { return IntValue(OneTimer::OTB_TM); }
    int OTIUOutput() const { return IntValue(OneTimer::OTB_IU); }
    int OTIMOutput() const { return IntValue(OneTimer::OTB_IM); }  // top levels of the infinity multipliers
    int OTTYOutput() const { return IntValue(OneTimer::OTB_TY); }
    int OTCDCOutput() const { return IntValue(OneTimer::OTB_CDC); }
    double OTCSCOutput() const { return Value(OneTimer::OTB_CSC); }
    int OTOutput(Particle particle) const { return IntValue(ParticleBoost(particle)); }
    int OTCost(Particle particle) const { return CostDivider(ParticleBoost(particle)); }
    // The bundle that starts with the particle, which each of its particles reads; 0 where none starts.
    int DUOOTOutput(Particle firstOfTwo) const;
    int TRIOOTOutput(Particle firstOfThree) const;

    // Stages of a game, which the G-Corp's recommendations read too.
    bool ERM_Maxed() const;   // the extraction, research and Data Cube milestone lines at their caps
    bool ERM2_Maxed() const;  // the emblem milestone and the two infinity lines at their caps
    bool PreSE4Buys() const;
    bool MidLateGameCrys() const;
    bool MidLateGameCrysGP() const;

    // All-time crystal statistics. Other payers than the shop take their price here, having checked that it is
    // covered.
    void SubtractCrystals(int amount);
    // Rebuilds the spent statistic of an older save that never kept one, at the prices that save's shop had.
    void CheckPremiumSpentStat();
    // What everything bought with crystals cost today, without and with the ticket packs.
    int ShopValue() const;
    int TicketPacksValue() const;
    // Sets the spent statistic to the whole shop's value, keeping the difference, and refunds the shop if asked.
    void EntireCrystalShopValue(bool refund);
    // Gives `value` back and clears every crystal purchase; the tiers' open states stay.
    void RefundEntireCrystalShop(int value);

    // The one-time boosts' tiers: the first open, the others folded.
    void SetOTTiersNewGame();

    // The two menus. The premium menu is the shop's front page; the crystal upgrades open inside it, always on the
    // output tab. The navigator opens and closes them, and these run as it does.
    bool CrystalShopIsOpen() const;
    void OpenPremiumMenuBatcher();
    void ClosePremiumMenuBatcher();
    void OpenCrystalUpgradesMenuBatcher();
    void CloseCrystalUpgradesMenuBatcher();
    // The other tabs and the summary open with 100 output levels; the multi-buy control shows with item 18.
    void CheckCrystalShopSubMenuAccess();
    // The tab shown; none selected counts as the output tab, as after the premium menu has closed.
    bool Selected(CrystalTab tab) const;
    void SelectMenu(CrystalTab tab);
    void ShowCorrectMenu();
    void ShowCrystalShopHelp(CrystalTab tab);
    void CloseCrystalUpgradesHelpPanels();
    void CheckCrystalShopHelpAnimations();
    // The tiers of boosts, folded or not as the player left them.
    void OT_tierOpen(int tier);
    void OT_tierClose(int tier);
    void SetOTTierOpenStates();
    // At the start and after a load, which also hides the help panels and the summary.
    void CheckEverything();
    // The bundles' covers: a duo opens with both its particles' boosts, a trio with both its duos.
    void Check1TBDuoAndTrioBundlesAccess();

    // The refresh of the shown tab after a purchase, a tab switch or a new bulk amount: covers, advice, texts, then
    // the crystals on hand and the tints.
    void CommonCrystalUpgradeBatcher();
    void SetCrystalShopOverlays();
    void SetAllCrystalShopUpdateMethods();
    void SetAllStaticCostsTexts();
    void UpdatePremiumCrystalShopTextsAndButtonColors(bool force);
    std::string BonusText(CrystalLineName line) const;

    // The assistant's advice: the marks of the shown tab, and the stages of a game they go by.
    void UpdateCrystalShopRankIcons();
    bool OutputBaseline() const;   // 100 Alpha, 20 all-particles, 10 Data Cube and 3 artifact levels
    int A_AP_DC_ArtLevel() const;  // how many steps of those four lines are all bought
    bool EarlyGame1TBs() const;
    bool EarlyGameBuys() const;
    bool MidLateGameCrys2() const;
    bool MidGameBuys2() const;
    bool APSC1TBs() const;

    // The buttons that buy, for the tools that find their way to them.
    const Button& BuyButton(CrystalLineName line) const { return *widgets.Upgrades.Lines[line].Buy; }
    const Button& BuyButton(OneTimer boost) const { return *widgets.Upgrades.Boosts[boost].Card.Buy; }

    // The summary, filled as it opens.
    void OpenCrystalShopSummaryPanel();
    bool SummaryCovers(CrystalLineName line) const;

protected:
    void Start() override;

private:
    int IntBonus(CrystalLineName line) const { return static_cast<int>(Bonus(line)); }
    int IntValue(OneTimer boost) const { return static_cast<int>(Value(boost)); }
    int CostDivider(OneTimer boost) const { return Owned(boost) ? boosts[boost].CostDivider : 1; }
    void FollowUp(CrystalFollowUp step);
    CrystalTab TabOf(CrystalLineName line) const { return lines[line].Tab; }
    void BindRows();
    void ShowMultiBuy() const;
    bool& SeenHelp(CrystalTab tab);
    void OutputAdvice();
    void SpecialAdvice();
    void OneTimerAdvice();
    bool EarlyOrLateLinesMaxed() const;
    bool AllOwned(std::initializer_list<OneTimer> list) const;
    // The levels the advice weighs most.
    int A() const;
    int AP() const;
    int DC() const;
    int Art() const;
    int SE() const;

    const CrystalShopTuning tuning;
    const PerCrystalLine<CrystalLine> lines;
    const PerOneTimer<OneTimerRow> boosts;
    const CrystalShopWidgets widgets;
    TierFolds folds;
    std::optional<CrystalTab> selected;
};

}  // namespace orvak
