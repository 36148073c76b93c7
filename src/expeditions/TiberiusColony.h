#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"
#include "expeditions/TiberiusWidgets.h"

namespace orvak {

struct BuyLine;

// A levelled line: its first level's price, how much the price grows a level, and (for an upgrade) what a level
// multiplies by.
struct TiberiusCurve {
    double StartCost = 1;
    double CostMulti = 2;
    double BonusMulti = 1;
};

// The colony's numbers.
struct TiberiusTuning {
    PerEmblem<TiberiusCurve> Rows;            // in the particle that pays
    PerEmblemRaised<int> BonusPerEmblem{};    // percent of output that one emblem held gives
    Numbered<TiberiusCurve, 1, 9> Upgrades;   // EU1 .. EU9
    Numbered<double, 1, 10> MilestoneCost{};  // EM01 .. EM10, in emblems
    // The bonus a counted milestone gives while EM01 .. EM07 and EM09 are owned (EM08 and EM10 count instead).
    Numbered<double, 1, 9> Inspector{};
    TiberiusCurve EM11;
};

// The Tiberius colony. Particles buy emblems in five rows (the Helion row is kept but never offered); the emblems held
// raise Epsilon, Fenix, Gamma and Helion, and buy ten one-time milestones and the levelled EM11, whose count raises
// particles, the City, the G-Points, the researches, the infinity upgrades and the Data Cube milestones. Nine emblem
// upgrades, paid in particles, multiply the emblems gained and their bonuses. Its state is all in `mm`.
class TiberiusColony : public Manager {
public:
    TiberiusColony(MM& mm, const TiberiusWidgets& widgets, const TiberiusTuning& tuning);

    // The emblem rows, by the particle that pays: TIB_EMB_C .. TIB_EMB_I, CEmblem .. IEmblem.
    BD TIB_EMB(Particle row, int count) const;
    void Emblem(Particle row, int count);
    BD EmblemsPerPurchase(Particle row) const;  // C_EmblemsPerPurchase .. I_EmblemsPerPurchase
    BD CommonEmblemsBonus() const;
    BD BonusToEmblems() const;
    BD EmblemCostReduxCommon() const;
    BD EmblemCostRedux(Particle row) const;  // CetiEmblemCostRedux .. IxionEmblemCostRedux
    bool Offered(Particle row) const;        // C and I always, E and F with perks T5 and T6, H never

    // What the emblems held raise, in percent: EpsilonBonus .. HelionBonus, 0 for the other particles.
    BD OutputBonus(Particle particle) const;
    BD EmblemBonus(Particle particle) const;  // EEmblemBonus .. HEmblemBonus, percent an emblem
    BD EmblemBonusCommon() const;
    BD BonusTo(Particle particle) const;  // BonusToE .. BonusToH

    // The emblem upgrades EU1 .. EU9.
    BD TIB_UPG_EU(int upgrade, int count) const;
    void PurchaseEU(int upgrade, int count);
    double EUBonus(int upgrade) const;  // its multiplier to the power of its level, at most the largest double
    Particle PaidWith(int upgrade) const;

    // The milestones.
    void MilestonePurchased(int milestone);  // EM01 .. EM10
    BD TIB_UPG_EM11(int count) const;
    void PurchaseEM11(int count);  // one level with its option, whatever the count, from a tap
    void EM11(int count);
    int BaseEMs() const;
    double ActualMilestones() const;
    int CountedMilestones() const;  // M: ActualMilestones cut to a whole number
    // Percent of milestone 1 .. 6 and 9 (0 while not owned); EM01 .. EM05 and EM09 as last worked out.
    Bonus EMBonus(int milestone) const;
    int EM7GpMultiMaxBonus() const;  // conversion multiplier levels
    void SetAllEmblemMilestoneBonuses();

    // The menus.
    bool TCMainIsOpen() const;
    bool TUDIsOpen() const;
    enum class Tab { Milestones, Upgrades1, Upgrades2 };
    Tab SelectedTab() const { return tab; }
    void SelectTab(Tab chosen);
    void CheckEverything() { SetAllEmblemMilestoneBonuses(); }
    void CheckEM11Options();
    void TiberiusTextUpdateTick();
    void TiberiusGeneralUpgradeBatcher();
    void SetTUDNotificationDots();

private:
    void Start() override;
    void StartMenus();
    void AddLines();
    void Credit(Particle row, const BD& emblems);
    void BuyEmblemsMax(Particle row);
    void BuyEUMax(int upgrade);
    void BuyEM11Max();
    void PurchaseEMBatcher();

    void OpenTiberiusMenuBatcher();
    void ShowCorrectRows();
    void ResourceTextUpdater();
    void SetTiberiusMainTexts();
    void SetAllTiberiusBulkBuyTexts();
    void SetEM11BulkBuyTexts();
    std::string MilestoneCountText() const;

    const TiberiusWidgets widgets;
    const TiberiusTuning tuning;
    Tab tab = Tab::Milestones;
    // The stored milestone bonuses, worked out again after every milestone purchase and recomputation.
    Numbered<double, 1, 9> stored{};
};

}  // namespace orvak
