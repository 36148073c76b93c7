#include "tuning/Singularity.h"

namespace orvak::tuning {

// Every milestone's levels cost the same, 3^L cubes for level L: 1, 3, 9 and on to 19,683 for the tenth. An event
// pays about ten times the last one's cubes, so from the third or fourth each event buys a level or two of every
// milestone unlocked, and the Data Cube and all-particle milestones (x10 a level) carry the next universe. The
// fourteen are maxed by some 4e5 cubes, near the tenth event.
SCMilestoneTuning SCMilestones() {
    constexpr double LevelFactor = 3;
    SCMilestoneTuning tuning;
    for (int milestone = 0; milestone < SCMilestoneCount; ++milestone) {
        for (int level = 0; level < tuning.SCMaxLevel; ++level) {
            tuning.Costs[milestone][level] = Pow(BD(LevelFactor), static_cast<std::int64_t>(level));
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
