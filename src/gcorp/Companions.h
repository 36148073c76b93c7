#pragma once

#include "core/Manager.h"

namespace orvak {

// The companion cards, unlocked and levelled with G-Points.
class Companions : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD TotalSolutionsCostDivider() const { return 1; }
    double TotalSolutionsBonus() const { return 1; }
    double TotalCoTOutputBonus() const { return 1; }
    BD TotalArtifactsCostDivider() const { return 1; }
    BD TotalArtifactsBonus() const { return 1; }
    double TotalRebirthologistsBonus() const { return 1; }
    double TotalDNAInfusionBonus() const { return 1; }
    double TotalInstitutesBonus() const { return 1; }
    BD TotalDNAInfuseCostDivider() const { return 1; }
    BD TotalFoundCostDivider() const { return 1; }
    double TotalArchBotsBonus() const { return 1; }
    double TotalTrinketsBonus() const { return 1; }
    double TotalOutpostBonus() const { return 1; }
    BD TotalTrinketsCostDivider() const { return 1; }
    BD TotalOutpostCostDivider() const { return 1; }
    double TotalScientistsBonus() const { return 1; }
    double TotalEquipmentBonus() const { return 1; }
    double TotalMoraleBonus() const { return 1; }
    BD TotalScientistsCostDivider() const { return 1; }
    BD TotalEquipmentCostDivider() const { return 1; }
    BD TotalMoraleCostDivider() const { return 1; }
    BD TotalRPBonus() const { return 1; }             // multiplies the researches done
    double TotalTasksDoneBonus() const { return 1; }  // multiplies the tasks done
    void CheckEverything() {}
    BD TotalOutput(Particle) const { return 1; }
    BD TotalCostDivider(Particle) const { return 1; }
    BD TotalAllParticlesOutput() const { return 1; }
    BD TotalBuyersAmount() const { return 1; }
    BD TotalEnergyPrice() const { return 1; }
    BD TotalEPCostDivider() const { return 1; }
    BD TotalBuyersCostDivider() const { return 1; }
    BD TotalSCBonus() const { return 1; }
    BD TotalDCBonus() const { return 1; }
    double TotalDCPBonus() const { return 1; }  // multiplies the Data Cube milestones counted
    int TotalCompLevels() const { return 0; }
    BD TotalExtractionsDoneBonus() const { return 1; }
    BD TotalRadarCostDivider() const { return 1; }
    BD TotalEmblemsCostDivider() const { return 1; }
    BD TotalEmblemsBonus() const { return 1; }
    BD TotalEmblemsOutputBonus() const { return 1; }
    BD TotalInfinityUpgrBonus() const { return 1; }  // multiplies the infinity upgrades counted
    BD TotalGPGainedBonus() const { return 1; }  // a factor of the G-Points a conversion
    int MaxLevel(int /*card*/) const { return 200; }
};

}  // namespace orvak
