#pragma once

#include "core/MM.h"

// What each reset clears, one feature at a time. The steps write the owners' fields directly and leave the outputs to
// the caller's recomputation. Each is told how deep the reset goes, and keeps what that depth keeps.

namespace orvak {

// The facilities, the Gamma Corporation, the logbook's two moods and the expeditions, in that order. A reset runs
// them one by one, each from its owner's hook; this is all of them at once.
void ResetMainUgradeMenus(MM& mm, ResetDepth depth);
void ResetLaboratory(MM& mm);
void ResetArchive(MM& mm);
void ResetFenixInstitute(MM& mm);
void ResetNPCMoods(MM& mm);
void ResetGCorp(MM& mm, ResetDepth depth);  // with the modules and the companions
void ResetCorvus(MM& mm, ResetDepth depth);
void ResetTiberius(MM& mm, ResetDepth depth);

// The one-time researches. With the perk that keeps them, a Simulation Reset spares the first tier.
void ResetResearches(MM& mm, bool completely);

// Particle and market levels and every computed output.
void ResetAllParticleAndMarketLevels(MM& mm);
void ResetCalculatedProductionValues(MM& mm);

// Cash and every particle's amount.
void ResetParticleAndCashOnHandAmounts(MM& mm);

// The levels and Cash, and the amounts of all the kinds that module 18 doesn't keep.
void ResetParticlesAndCashSimulationReset(MM& mm);

void ResetAllParticlesAndResources(MM& mm);
void ResetEgetuarium(MM& mm);
void ResetAllMenuUnlocks(MM& mm);
void HardResetAllMenuUnlocksAllTime(MM& mm);
void ResetOuroboros(MM& mm);

// Every milestone, infinity upgrade and multiplier; the Data Cubes themselves are the caller's to clear.
void ResetAllDCSpending(MM& mm);

// What only a hard reset clears. Each leaves alone what its comment in the .cpp file names.
void ResetPlayerToLevelZero(MM& mm);
void ResetAllAutomationsCompletely(MM& mm);
void ResetAllTutorialsAndLogbook(MM& mm);
void HardReset_AllPerksCompletely(MM& mm);
void ResetAllPerks(MM& mm);
void ResetSingularityItems(MM& mm);
void ResetTheDump(MM& mm);
void ResetDailyRewards(MM& mm);
void ResetQuendalBadges(MM& mm);
void ResetInfQBUnlocks(MM& mm);
void ResetTalentsAndLP(MM& mm);

// Particle unlocks, this run's and all of them. No reset calls them: the deeper ones write the flags themselves.
void ResetAllParticleUnlocks(MM& mm);
void ResetAllParticleUnlocksAllTime(MM& mm);

// What the super hard reset adds: every shop purchase goes, though nothing is refunded.
void ResetCrystalSpendingCompletely(MM& mm);
void ResetTokenSpendingCompletely(MM& mm);

}  // namespace orvak
