#include "tuning/Singularity.h"

namespace orvak::tuning {

// An event pays about 10^n cubes for the n events before it, so the milestones are priced on that ladder: milestone
// m's first level costs 10^(7(m - 1)), about what the event that opens it pays, and each level ten times the last.
// Milestone 1 is bought with the first event's cube, and milestone 14 is maxed near the hundredth event.
SCMilestoneTuning SCMilestones() {
    constexpr int EventsBetweenMilestones = 7;
    SCMilestoneTuning tuning;
    for (int milestone = 0; milestone < SCMilestoneCount; ++milestone) {
        for (int level = 0; level < tuning.SCMaxLevel; ++level) {
            tuning.Costs[milestone][level] = BD(1, EventsBetweenMilestones * milestone + level);
        }
    }
    return tuning;
}

// The pots grow slowly with what is in them: a pot of the tenth event's cubes (about 1e10) gives the energy price
// about +1,000 % and a particle +900 %, one of the fiftieth's about a hundred thousand times that. A particle pot's
// addend of -1 keeps its first cubes from giving anything, so that a pot is worth filling only with a real sum.
DumpTuning Dump() {
    DumpTuning tuning;
    tuning.Pots[EnergyPricePot] = {.Exponent = 0.3};
    for (int pot = 1; pot < DumpPots; ++pot) tuning.Pots[pot] = {.Exponent = 0.1, .Multiplier = 1, .Addend = -1};
    return tuning;
}

}  // namespace orvak::tuning
