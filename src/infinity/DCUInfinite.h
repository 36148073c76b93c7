#pragma once

#include "core/Manager.h"

namespace orvak {

// The infinity upgrades: levelled lines for the particles and the station, bought with Data Cubes.
class DCUInfinite : public Manager {
public:
    using Manager::Manager;

    // What each level of a particle's rows gives, as the infinity multipliers make it: a percent of output and a step
    // of a stat's cost divider.
    BD OutputPerLevel(Particle particle) const;
    BD CostPerLevel(Particle particle) const;

    // A particle's output, in percent, and the divider of one of its stats' costs.
    BD OutputBonus(Particle particle) const;
    BD CostBonus(Particle particle, int stat) const;

    // Not built yet
    BD CoTCostDivider1() const { return 1; }
    BD CoTCostDivider2() const { return 1; }
    int TotalBaseSolutionsBonus() const { return 0; }  // Solutions an investment
    BD EgeCostDivider1() const { return 1; }
    BD EgeCostDivider2() const { return 1; }
    BD EgeCostDivider3() const { return 1; }
    double TotalEgeOutput() const { return 0; }  // artifacts a level
    BD InstCostDivider1() const { return 1; }
    BD InstCostDivider2() const { return 1; }
    BD InstCostDivider3() const { return 1; }
    int TotalInstOutput() const { return 0; }  // rebirthologists a level
    BD ArchCostDivider1() const { return 1; }
    BD ArchCostDivider2() const { return 1; }
    BD ArchCostDivider3() const { return 1; }
    int TotalArchBotBonus() const { return 0; }  // arch-bots a level
    void CalcTotalInfinityUpgrades() {}
    BD LabCostDivider1() const { return 1; }
    BD LabCostDivider2() const { return 1; }
    BD LabCostDivider3() const { return 1; }
    int TotalSciBonus() const { return 0; }  // scientists a level
    void SetDUITiersNewGame() {}
    double TotalInfinityUpgrades = 0;
    void CheckEverything() {}
    double UltimaOutput(Particle) const { return 0; }
    double BUUltimaOutput() const { return 0; }
    double EPUltimaOutput() const { return 0; }
    void CheckAccess() {}
    double DCUltimaOutput() const { return 0; }
    // The Gamma Corporation's: a free level and a level more on its base line, its lines' dividers, its percent.
    int FreeAndMaxGpBaseLevels() const { return 0; }
    double GCorpCostDivider1() const { return 1; }
    double GCorpCostDivider2() const { return 1; }
    double GCorpCostDivider3() const { return 1; }
    double GPOUltimaOutput() const { return 0; }
};

}  // namespace orvak
