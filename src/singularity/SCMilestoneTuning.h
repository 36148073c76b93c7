#pragma once

#include <array>

#include "core/BD.h"
#include "core/state/SingularityState.h"

namespace orvak {

inline constexpr int SCMilestoneCount = 14;

// The levels of the Singularity Cube milestones, and what each level costs: entry L prices level L to L + 1.
struct SCMilestoneTuning {
    int SCMaxLevel = LastVaultMilestoneLevel;
    std::array<std::array<BD, LastVaultMilestoneLevel>, SCMilestoneCount> Costs;
};

}  // namespace orvak
