#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// A reset locks the next for this many seconds of play. The lock counts down past zero and stops at the floor.
inline constexpr int ResetLockSeconds = 120;
inline constexpr int ResetLockFloor = -3;

// The Simulation Reset (SR) and the Data Cubes (DC) it pays.
struct ResetState {
    bool ResetSimP = false;  // It is unlocked.
    bool ResetSimPAT = false;
    bool SR_inProgress = false;  // Saved, but cleared at start-up.
    int ResetTimer = 0;          // Seconds until the next one is allowed, down to ResetLockFloor.

    BD DC_Amt;
    int SRsThisSE = 0;
    int TotalSRsDone = 0;
    int HardResetsDone = 0;  // Stops at 30.

    bool operator==(const ResetState&) const = default;
};

// What Data Cubes buy once (milestones, DCM) and the infinity multipliers (DCIM).
struct DataCubeState {
    Numbered<bool, 1, 121> DCUP;  // Milestones owned. The game offers the first 90.
    int DCMsPurchased = 0;

    // The multipliers' levels: output and cost.
    PerParticle<int> DCIMOLevel;
    PerParticle<int> DCIMCLevel;

    // The tiers that are shown open.
    Numbered<bool, 1, 30> TierOpenState_DCM = {{true}};
    PerParticle<bool> TierOpenState_DCIM = PerParticle<bool>::Filled(true);

    bool operator==(const DataCubeState&) const = default;
};

}  // namespace orvak
