#pragma once

#include "core/Manager.h"

namespace orvak {

// The items that are earned by the number of Singularity Events done.
class SingularityItemHandler : public Manager {
public:
    using Manager::Manager;

    // Extra levels for every infinity multiplier.
    int IMultMaxLevelBonus() const {
        int levels = 0;
        for (const int item : {6, 8, 9, 10, 65, 85}) levels += mm.PItem[item] ? 1 : 0;
        return levels + (mm.PItem[95] ? 2 : 0) + (mm.PItem[105] ? 8 : 0);
    }

    // Levels more for the supply bot's particle lines in the token shop.
    int Si030SuppliesMaxLVLBonus() const { return mm.PItem[30] ? 15 : 0; }
    int Si115SupplyBotParticleBonusMaxLVLBonus() const { return mm.PItem[115] ? 50 : 0; }

    // Corvus's extractions a operation and its radar, and the colony's emblems, in percent.
    int Si010ExtractionsBonus() const { return mm.PItem[10] ? 20 : 0; }
    int Si015ExtractionsBonus() const { return mm.PItem[15] ? 20 : 0; }
    int Si095ExtractionsBonus() const { return mm.PItem[95] ? 50 : 0; }
    double Si037RadarBonus() const { return 0.04; }  // added to each radar level's multiplier once claimed
    int Si020EmblemsBonus() const { return mm.PItem[20] ? 20 : 0; }
    int Si100EmblemsBonus() const { return mm.PItem[100] ? 1000 : 0; }

    // Not built yet
    int Si006SolutionsBonus() const { return 0; }  // percent
    int Si105SolutionsBonus() const { return 0; }  // percent
    int Si007EgeDCBonus() const { return 0; }      // percent a Data Cube trade
    int Si025EgeDCBonus() const { return 0; }
    int Si005RebirthologistAndInstutesBonus() const { return 0; }  // percent
    int Si075RebirthDNABonus() const { return 0; }
    double Si004FoundationsBonus() const { return 0; }  // percent
    double Si055ArchBotsBonus() const { return 0; }     // percent
    double Si008ArchiveBonus() const { return 0; }      // percent
    int Si100ArcheologistExpertBonus() const { return 0; }
    double Si045SpecialistBonus() const { return 0; }  // percent
    double Si003LabBonus() const { return 0; }         // percent
    int Si100CoolScientistBonus() const { return 0; }
    double ResearchesBonus(int /*item*/) const { return 0; }  // percent more researches done
    void SetSingularityItemsOnStart() {}
    int Si018DeltaOutputBonus() const { return 0; }
    int Si009HelionBonus() const { return 0; }
    double Si100AllParticlesBonus() const { return 1; }
    int Si033ExoticCompanionNerf() const { return 2; }  // divides the exotic companions' growth until lifted
    int Si035DCSCBonus() const { return 0; }

    // Item 120 lets the Singularity Cube catch-up grow a third faster, and twice as far.
    int Si120SCReplicatorMaxSCBonus() const { return 4; }
    int Si120SCReplicatorBuildUpBonus() const { return 33; }
    int Si004DCMPurchasedBonus() const { return 0; }
    int Si090DCMPurchasedBonus() const { return 0; }
    int Si110DCMilestonesBonus() const { return 0; }
    // The Gamma Corporation's.
    int Si007FreeAndMaxLevel() const { return 0; }  // a free level and a level more on each of the three lines
    int Si015GPBonus() const { return 0; }          // percent more G-Points
    int Si070GPBonus() const { return 0; }          // percent more G-Points
};

}  // namespace orvak
