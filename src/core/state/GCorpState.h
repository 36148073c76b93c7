#pragma once

#include "core/BD.h"
#include "core/Family.h"

namespace orvak {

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
