#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/state/SingularityState.h"

namespace orvak {

// The last level of each module the game offers, 00 to 20, which the tuning's table ends at. No bonus raises them.
// clang-format off
inline constexpr int LastModuleLevel[] = {
    20, 20, 20, 25, 25, 25, 25, 25, 25, 25,  // 00 to 09
    20, 25, 25, 20, 25, 25, 25, 10, 10, 10,  // 10 to 19
    10,                                      // 20
};
// clang-format on

// A companion's last level is 200, and vault milestone 12 raises it by 8 a level and 20 more at its last: 300 at most.
inline constexpr int LastCompanionLevelBase = 200;
inline constexpr int HighestCompanionLevel = LastCompanionLevelBase + 8 * LastVaultMilestoneLevel + 20;

// The Gamma Corporation: G-Points (GP), and the companions and modules they buy.
struct GCorpState {
    BD GPnts;
    BD GPSpentThisSR;
    BD GPSpentAllTime;
    int GammaRank = 0;

    // The upgrades of a conversion.
    int GpBaseBoughtLevel = 0;
    int GpMultiBoughtLvl = 0;
    int GpIntervalBoughtLevel = 0;
    int GpBoosterLevel = 0;  // Bought with crystals.

    Numbered<int, 1, 47> CL;    // Companion levels.
    Numbered<int, 0, 46> ModL;  // Module levels. The game offers 0 to 20.
    bool ModulesHideMaxed = false;

    // The replicator bonuses that modules 19 and 20 carry over a Singularity Event.
    double Mod19DCReplicatorRetained = 0;
    double Mod20SCReplicatorRetained = 0;

    bool operator==(const GCorpState&) const = default;
};

}  // namespace orvak
