#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"

namespace orvak {

// The perk tree, bought with charged prisms.
class PerksSingularity : public Manager {
public:
    using Manager::Manager;

    // The green path's factors to the Data Cubes and Singularity Cubes, fixed while their perks are owned.
    double GREEN5_5() const { return mm.Perk_G[5] ? 1.1 : 1; }
    double GREEN6_5() const { return mm.Perk_G[6] ? 1.1 : 1; }
    double GREEN7_5() const { return mm.Perk_G[7] ? 1.25 : 1; }
    double GreenPathDCBonus() const { return GREEN5_5() * GREEN6_5() * GREEN7_5(); }

    // Shorter intervals for the research and funding-project automations.
    double RED6_3() const { return mm.Perk_R[6] ? 0.85 : 1; }
    double BURGUNDY4_4() const { return mm.Perk_Bu[4] ? 0.75 : 1; }

    // Not built yet
    double ChestCooldownBonus() const { return 1; }  // a factor of the chests' intervals
    double TealTasksBonus() const { return 0; }      // percent more tasks done
    // The City of Tomorrow's.
    double RedAlphaSolutionsCostBonus() const { return 1; }
    double BDESolCostBonus() const { return 1; }
    double FSolutionsEmblemsCost() const { return 1; }
    BD PurpleSolutionsCostBonus() const { return 1; }
    int RedAlphaSolutionsBaseBonus() const { return 0; }  // Solutions an investment
    int ESolutionsBase() const { return 0; }
    int FSolutionsBaseBonus() const { return 0; }
    int BaseSolutions() const { return 0; }
    double ESolutionsBonus() const { return 0; }           // percent
    double FSolutionsEmblemsAmount() const { return 0; }   // percent
    double FSolutionsEmblemsAmount2() const { return 0; }  // percent
    int SolutionsBonus() const { return 0; }               // percent
    double ResearchSolutions() const { return 0; }         // percent
    int WhiteSolutionsBonus() const { return 0; }          // percent
    // The purple path's values that multiply Beta's, Ceti's and Delta's percent a Solution, in whole hundreds.
    int PURPLE5_4() const { return 0; }
    int PURPLE6_1() const { return 0; }
    int PURPLE7_4() const { return 0; }
    double C_CostGrowthSol() const { return 1; }
    double D_CostGrowthSol() const { return 1; }
    // The Egetuarium's.
    double AB_ArtifactCost() const { return 1; }
    double RedAlphaArtifactCostBonus() const { return 1; }
    double RedAlphaArtifactBaseBonus() const { return 0; }  // artifacts a level
    double C_CostGrowthArt() const { return 1; }
    double D_CostGrowthArt() const { return 1; }
    double CetiArtifactAndSolutionCostBonus() const { return 1; }
    int CetiSolArtBaseBonus() const { return 0; }
    double DeltaArtifactsAndSolutionsCost() const { return 1; }
    double DeltaArtifactsCost() const { return 1; }
    double DeltaArtifactBase() const { return 0; }
    double AllArtifactCost() const { return 1; }
    int ArtifactsAmount() const { return 0; }  // percent
    int EgeBonusAPO() const { return 0; }      // percent a trade
    int EgeBonusDCO() const { return 0; }      // percent a trade
    // The Fenix institute's.
    double RebirthologistCost() const { return 1; }
    double DNAInfusionCost() const { return 1; }
    double FoundationsCost() const { return 1; }
    double FRebirthologistBaseBonus() const { return 0; }  // rebirthologists a level
    double RebirthologistsBonus() const { return 0; }      // percent
    int DNAFoundationBase() const { return 0; }
    double DNAInfusionBonus() const { return 0; }   // percent
    double ReGenesistsOutput() const { return 0; }  // percent for each ReGenesist
    // The archive's.
    double ArchbotCost() const { return 1; }
    double TrinketCost() const { return 1; }
    double OutpostCost1() const { return 1; }
    double OutpostAndTrinketCostY7() const { return 1; }
    BD InfArchBotsTrinketsOutputCostsDivider() const { return 1; }
    int ArchbotExtraBase() const { return 0; }
    double ArchbotBonusAmount() const { return 0; }  // percent
    int TrinketsExtraBase() const { return 0; }
    int OutpostsExtraBase() const { return 0; }
    double ArchiveExpertOutputBonus() const { return 0; }  // percent for each archive expert
    double ArchiveOutputBonus() const { return 0; }        // percent
    double O3ArchBonus() const { return 0; }               // percent
    double CSBonusToArchFound() const { return 0; }        // percent, from the cool scientists
    double YIA1ArchiveBonus() const { return 1; }
    double YIA2ArchiveBonus() const { return 1; }
    double YIA3ArchiveBonus() const { return 1; }
    // The laboratory's.
    double ScientistCost() const { return 1; }
    double ScientistCost2() const { return 1; }
    double EquipmentCost() const { return 1; }
    double MoraleCost() const { return 1; }
    double MoraleCost2() const { return 1; }
    BD InfLaboratoryCostDivider() const { return 1; }
    double ScientistBonus() const { return 0; }  // percent
    int BaseEquipment() const { return 0; }
    int BaseMorale() const { return 0; }
    double BLUE6_3() const { return 0; }     // percent
    double O3LabBonus() const { return 0; }  // percent
    BD TotalLabOutputBonus() const { return 1; }
    double BIA1LabOutputBonus() const { return 1; }
    double BIA2LabOutputBonus() const { return 1; }
    double BIA3LabOutputBonus() const { return 1; }
    double CoolScientistsOutputBonus() const { return 0; }   // percent for each cool scientist
    double CoolScientistsOutputBonus2() const { return 0; }  // percent for each cool scientist
    int OrangeBonusCSAE() const { return 0; }                // cool scientists and archive experts
    BD RIAResearchesDoneBonus(int /*tier*/) const { return 1; }
    double InfResearchesPurchased() const { return 1; }  // multiplies the researches done
    double ChevronsBonus() const { return 0; }           // percent more researches done
    int OrangeRSCHbonus() const { return 0; }            // researches that active ReGenesists add
    int TotalPerksOwnedCounter = 0;
    int ColoredPerksOwned = 0;
    int UniquePerksOwned = 0;
    int WhitePerks = 0, OrangePerks = 0, YellowPerks = 0, PurplePerks = 0, BluePerks = 0, LimePerks = 0;
    double GREEN5_3() const { return 0; }
    void CheckEverything() {}
    int LIME4_1() const { return 0; }   // more hours of time away
    int WHITE4_4() const { return 0; }  // more levels for the infinity multipliers
    void PerksCounterCalc() {}
    void CheckAllPerkBools() {}
    int SENumber() const { return mm.SENumber; }
    int RED1_2() const { return 0; }
    int BLUE1_2() const { return 0; }
    double GammaSRCostBonus() const { return 1; }
    double GammaVOCostBonus() const { return 1; }
    double IxionLTCostBonus() const { return 1; }
    double IxionCOCostBonus() const { return 1; }
    double AlphaBonus2() const { return 1; }
    BD InfOutputBonus(Particle) const { return 1; }
    double CostBonus(Particle) const { return 1; }
    double DeltaCostBonus2() const { return 1; }
    int WhiteAllParticlesOutput() const { return 0; }
    int WhiteAllParticlesOutput2() const { return 0; }
    double InfAllParticleBonus() const { return 1; }
    int WhiteBuyersBonus() const { return 0; }
    int BurgundyBUBonus() const { return 0; }
    int LimeBUBonus() const { return 0; }
    int YellowAEBUBonus1() const { return 0; }
    double YellowAEBUBonus2() const { return 1; }
    int ArchiveEPFromArchbots() const { return 0; }
    int ArchiveEPFromTrinkets() const { return 0; }
    double ArchiveEPFromOutposts() const { return 0; }
    int PurpleEPBonus() const { return 0; }
    int OrangeEPFromDNAFound() const { return 0; }
    int WhiteEPBonus() const { return 0; }
    int BurgundyEPBonus() const { return 0; }
    int LimeEPBonus() const { return 0; }
    double SCBonus() const { return 0; }  // percent
    int TealSCBonus() const { return 0; }
    int InstituteSCFromRG() const { return 0; }
    double ArchiveSCFromAE() const { return 1; }
    double GreenPathSCBonus() const { return 1; }
    int ProjectRetain() const { return 0; }         // percent of Corvus's project stages a reset keeps
    int EmblemsRetainability() const { return 0; }  // percent of this run's emblems a reset keeps
    int DCMBonus() const { return 0; }              // percent of Data Cube milestones
    int OrangeDCMbonus() const { return 0; }        // milestones counted
    double WIA1DCMPurchasedBonus() const { return 1; }
    double WIA2DCMPurchasedBonus() const { return 1; }
    double WIA3DCMPurchasedBonus() const { return 1; }
    Bonus OutputBonus(Particle particle) const { return particle == Particle::Delta ? Bonus(0) : Bonus(0.0); }
    BD DCBonus() const { return 0; }
    int TealDCBonus() const { return 0; }
    double ArchiveDCFromAE() const { return 1; }
    double L6DCBonus() const { return 1; }
    double L7DCBonus() const { return 1; }
    double ResearchDataCube() const { return 0; }
    BD YellowInfDCGainedBonus() const { return 1; }
    BD AttachmentDCBonus(int /*attachment*/) const { return 1; }  // 1 to 12: white, red, blue, yellow; three each
    // The Singularity Cubes that battery 1, 2 or 3 of the next event stands for.
    BD NextSECostBattery(int battery) const { return Pow(BD(10), static_cast<std::int64_t>(SENumber() + battery - 1)); }
    void OpenActivePerkBonuses() {}
};

}  // namespace orvak
