#pragma once

#include <array>

#include "core/BD.h"

namespace orvak {

inline constexpr int SCMilestoneCount = 14;

// The levels of the Singularity Cube milestones, and what each level costs: entry L prices level L to L + 1.
struct SCMilestoneTuning {
    int SCMaxLevel = 10;
    std::array<std::array<BD, 10>, SCMilestoneCount> Costs;
};

}  // namespace orvak
