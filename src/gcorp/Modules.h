#pragma once

#include "core/Manager.h"
#include "gcorp/GCorpTuning.h"
#include "gcorp/ModulesWidgets.h"

namespace orvak {

// The Gamma Corporation's 21 station modules, 00 to 20, bought a level at a time with G-Points. Each level raises
// something elsewhere in the station, most of them times the Gamma Rank, and every G-Point spent on them counts
// towards the rank. Their levels are in `mm`; every bonus is worked out when it is read.
class Modules : public Manager {
public:
    Modules(MM& mm, const ModulesWidgets& widgets, const PerModule<ModuleTuning>& tuning);

    int ModuleMaxLevel(int module) const { return tuning[module].MaxLevel; }
    int ModDelta(int module) const { return ModuleMaxLevel(module) - mm.ModL[module]; }  // below 0 past the maximum
    // What the next level costs (ModuleNNCost); the argument of Module00CurrentCost is not used.
    BD ModuleCost(int module) const;
    BD Module00CurrentCost(int /*levelsAhead*/) const { return ModuleCost(0); }
    // A level of the module, whatever the bulk amount.
    void UpgradeModule(int module);

    // What they give: factors, percents (each entering as 1 + p / 100) and shares.
    double Module0Bonus() const;          // Alpha's output
    double ActualGPBonus() const;         // module 03: G-Points a conversion
    double ActualPBonus(Particle) const;  // modules 04, 05, 07, 11, 12: Beta, Fenix, Epsilon, Ceti and Ixion
    double ActualDCBonus() const;
    double ActualSCBonus() const;
    double ActualLABBonus() const;
    double ActualARCHBonus() const;
    double ActualINSTBonus() const;
    double ChestTokensBonus() const;       // a factor of the chests' tokens
    double DCReplicatorRetention() const;  // module 19: the share a perk respec keeps
    double SCReplicatorRetention() const;  // module 20
    // The same percents without the rank: what each rank adds.
    double PerRankBonus(int module) const;

    // The menu.
    void ModulesMenuOpenAndUpdateBatcher();
    void ModulesHideMaxed_Checker();
    void RepairLoadedLevels();

private:
    void Start() override;
    bool ModuleMenuIsOpen() const;
    void UpdateModuleTexts();
    void CheckModuleMaxLevels();
    void ShowHideModuleBoxes();
    std::string BonusText(int module) const;

    const ModulesWidgets widgets;
    const PerModule<ModuleTuning> tuning;
};

}  // namespace orvak
