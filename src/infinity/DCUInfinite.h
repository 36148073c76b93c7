#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/StepMemo.h"
#include "core/TierGroup.h"
#include "infinity/InfinityTable.h"
#include "infinity/InfinityWidgets.h"
#include "ui/TierFolds.h"

namespace orvak {

struct BuyLine;

// The infinity upgrades: 97 levelled rows without a last level, bought with Data Cubes in the infinity tab of the
// Data Cube menu. The particles' rows (PS) raise a particle's output or divide its stats' prices, the station's (ES)
// strengthen the buildings, and the Ultima rows (US) raise game values by the count of infinity upgrades. Every row is
// one line of the table (`InfinityRows`), and its 26 groups, the particles, the buildings and the Ultima tiers, are
// the tiers of one tier group, which prices and buys a family whole.
class DCUInfinite : public Manager {
public:
    DCUInfinite(MM& mm, const InfinityWidgets& widgets, const InfinityTuning& tuning);

    // A row's level, never below 0 whatever a save brought.
    int Level(int row) const;
    // The Data Cubes that the next `count` levels of a row cost, from its level now.
    BD Price(int row, int count) const;
    // Buys `count` levels of a row if the Data Cubes cover them, and then works out what follows.
    void LevelUp(int row, int count);
    // A tap on a row's button: the bulk amount, unless the tap only ends a long press.
    void Tap(int row);

    // A particle's or building's family bought whole: each row that what is left covers, in order. Its price is what
    // the Data Cubes cover of its rows, each weighed alone, or all of them if they cover none.
    BD FamilyPrice(int group, int count) const;
    void BuyFamily(int group, int count);

    void AdjustDC(BD cost);

    // After a purchase: the count, the texts of the open tab and the Data Cubes shown.
    void UpdateAllDCUI_Batcher(bool force = false);

    // The count of infinity upgrades: the particles' and the station's levels (not the Ultima rows'), times their
    // multiplier. Readers see the last count worked out, which is not redone while a quick buy runs.
    int BaseInfinityUpgrades() const;
    int FamilyTotal(int group) const;
    double TotalInfinityUpgradeMulti() const;
    void CalcTotalInfinityUpgrades();
    double TotalInfinityUpgrades = 0;

    // The particles' rows: what each level gives, as the infinity multipliers make it (a percent of output and a step
    // of a stat's cost divider), a particle's output in percent and the divider of one of its stats' costs.
    BD OutputPerLevel(Particle particle) const;
    BD CostPerLevel(Particle particle) const;
    BD OutputBonus(Particle particle) const;
    BD CostBonus(Particle particle, int stat) const;

    // The station's rows. A building's amount row adds its amount a level, and each divider row divides one of its
    // lines' prices by 1 + its step a level.
    int StationAmount(Station station) const;                // the whole amounts
    double StationDivider(Station station, int line) const;  // line 1 is the building's second row

    int TotalSciBonus() const { return StationAmount(Station::Lab); }
    BD LabCostDivider1() const { return StationDivider(Station::Lab, 1); }
    BD LabCostDivider2() const { return StationDivider(Station::Lab, 2); }
    BD LabCostDivider3() const { return StationDivider(Station::Lab, 3); }
    int TotalArchBotBonus() const { return StationAmount(Station::Arch); }
    BD ArchCostDivider1() const { return StationDivider(Station::Arch, 1); }
    BD ArchCostDivider2() const { return StationDivider(Station::Arch, 2); }
    BD ArchCostDivider3() const { return StationDivider(Station::Arch, 3); }
    double TotalEgeOutput() const;  // artifacts a level, to the hundredth
    BD EgeCostDivider1() const { return StationDivider(Station::Ege, 1); }
    BD EgeCostDivider2() const { return StationDivider(Station::Ege, 2); }
    BD EgeCostDivider3() const { return StationDivider(Station::Ege, 3); }
    int TotalBaseSolutionsBonus() const { return StationAmount(Station::CoT); }
    BD CoTCostDivider1() const { return StationDivider(Station::CoT, 1); }
    BD CoTCostDivider2() const { return StationDivider(Station::CoT, 2); }
    int TotalInstOutput() const { return StationAmount(Station::Inst); }
    BD InstCostDivider1() const { return StationDivider(Station::Inst, 1); }
    BD InstCostDivider2() const { return StationDivider(Station::Inst, 2); }
    BD InstCostDivider3() const { return StationDivider(Station::Inst, 3); }
    int FreeAndMaxGpBaseLevels() const { return StationAmount(Station::GCorp); }
    BD GCorpCostDivider1() const { return StationDivider(Station::GCorp, 1); }
    BD GCorpCostDivider2() const { return StationDivider(Station::GCorp, 2); }
    BD GCorpCostDivider3() const { return StationDivider(Station::GCorp, 3); }
    int TotalCorvusOutput() const { return StationAmount(Station::Corvus); }  // percent more extractions
    // The stages more of a planet's funding projects: 2 for Alpha Prime to 7 for Terra, as the rows are numbered.
    int CorvusMaxStages(int row) const;
    double TotalCEmblemBonus() const;
    double TotalIEmblemBonus() const;
    BD TiberiusCostDivider1() const { return StationDivider(Station::Tib, 2); }
    BD TiberiusCostDivider2() const { return StationDivider(Station::Tib, 3); }

    // The Ultima rows, in percent. A tier's base is what a level gives for each infinity upgrade counted, raised by
    // the amplifier in the tier above; a row's output is its base × its level × the count / its scale, and its next
    // value the same with the bulk amount more levels.
    double UltimaBase(int tier) const;
    double UltimaUpgraded(int row) const;
    double UltimaOutputOf(int row) const;
    double UltimaNext(int row) const;
    double UltimaOutput(Particle particle) const;  // 0 for Juno, which has no row
    double EPUltimaOutput() const;
    double DCUltimaOutput() const;
    double BUUltimaOutput() const;
    double GPOUltimaOutput() const;
    double CEDUltimaOutput() const;
    double EMUltimaOutput() const;
    double T8AUltimaOutput() const;

    // The tab. It opens on the particles' menu; the station's needs the level-18 reward, the Ultima one the level-36.
    bool DCUI_MenuIsOpen = false;
    bool InfinityPS_selected = false;
    bool InfinityES_selected = false;
    bool InfinityUS_selected = false;
    bool IsSelected(InfinityMenu menu) const;
    void OpenDCUI_MenuBatcher();
    void CloseDCUI_MenuBatcher();
    // The milestones tab has opened, or the menu closed: the tab is no longer open nor any of its menus selected.
    void LeaveDCUI_Menu();
    void OpenSubMenu(InfinityMenu menu);  // the menu bar; nothing for a menu not yet unlocked
    void CheckAccess();                   // the covers, while the tab is open

    // The folds, which are saved. `fold` counts from 1 within a menu; a number outside it changes nothing.
    void TierOpen(InfinityMenu menu, int fold);
    void TierClose(InfinityMenu menu, int fold);
    void OpenAllTiers(InfinityMenu menu);
    void CloseAllTiers(InfinityMenu menu);
    void SetDUITierOpenStates();
    void SetDUITiersNewGame();  // every fold open

    void CheckEverything();

    // For tests and tools that work prices out by hand.
    const InfinityTuning& Tuning() const { return tuning; }
    void Retune(const InfinityTuning& changed) { tuning = changed; }

    // The texts: descriptions once an opening, levels and bonuses after each purchase, prices with the bulk amount.
    std::string DescriptionText(int row) const;
    std::string BonusText(int row) const;
    std::string NextText(int row) const;  // Ultima rows
    std::string BreakdownText() const;
    void SetAllDCUI_DescriptionTexts();
    void UpdateDCUI_Texts();
    void SetAllDCUI_BulkBuyTexts();

    // The quick buy, with singularity item 25: once a simulation it spends a share of the Data Cubes over the rows of
    // the chosen menus, in up to ten passes that give each row the same allowance and raise it between passes. It
    // buys exactly what the pass-by-pass rule buys, a row's run of purchases worked out at once.
    bool QuickBuyInProgress = false;
    BD MaxToSpend, MaxToSpendEach, SpentHere, TotalQBSpent;
    int Menus = 0;
    int QuickBuyRowCount(InfinityMenu menu) const;
    void InfinityQuickBuy();  // the start button; nothing while a run is under way
    void OpenInfQBButton();
    void UpdateInfQB();
    void CheckInfQuickBuyStatus();
    BD QuickBuyUnlockCost(int unlock) const;  // 0 to 5: the steps of 1, 10, 25 and 50 %, the station and Ultima menus
    bool QuickBuyUnlocked(int unlock) const;
    void UnlockQuickBuy(int unlock);

private:
    void Start() override;
    void AddLines();

    InfinityCurve CurveFor(const InfinityRow& row) const;
    double UltimaBaseOf(int tier) const;  // what UltimaBase reads
    void Bought(int row, int count);
    bool Tinted(int group) const;

    void ShowSubMenu();
    void SetSelected(std::optional<InfinityMenu> menu);
    TierFolds& FoldsOf(InfinityMenu menu);
    void ShowQuickBuyOptions();

    Routine InfinityQuickBuyRoutine();
    Routine DelayQuickBuyFinish();
    void VisitRow(int row, int count);
    void FinishQuickBuy();

    const InfinityWidgets widgets;
    InfinityTuning tuning;
    TierGroup families;
    std::array<TierFolds, 3> folds;
    std::array<StepMemo<double>, UltimaTierCount> ultimaBases;  // every Ultima output reads its tier's
    bool quickBuyRunning = false;  // from the start to the end of a run, which may wait on a slow device
    RoutineHandle quickBuyFinish;
    bool quickBuyResultDue = false;  // the run is over and its result waits to be shown, with the animation till then
};

}  // namespace orvak
