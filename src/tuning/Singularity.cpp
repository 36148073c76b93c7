#include "tuning/Singularity.h"

namespace orvak::tuning {

// The milestones' levels cost 3^L cubes for level L, 1 to 19,683 for the tenth, but for the Data Cubes' and every
// particle's, whose levels are tenfold and whose last multiplies by 10,000 more: theirs cost 10^L, up to 1e9. An event
// pays about ten times the last one's cubes, so from the third or fourth each event buys a level or two of the
// threefold milestones, and one of each tenfold one, which then carry the next universe a step further each event
// rather than all at once. Priced at 3^L too, the two were maxed by the sixth event, and ten more events came within
// four days; priced on the events' own ladder (10^(7(m - 1) + L)), milestone 13 came near the eighty-fifth event and
// did nothing for the first month.
SCMilestoneTuning SCMilestones() {
    constexpr double LevelFactor = 3, TenfoldLevelFactor = 10;
    constexpr int FirstTenfold = 13;
    SCMilestoneTuning tuning;
    for (int milestone = 0; milestone < SCMilestoneCount; ++milestone) {
        const double factor = milestone + 1 >= FirstTenfold ? TenfoldLevelFactor : LevelFactor;
        for (int level = 0; level < tuning.SCMaxLevel; ++level) {
            tuning.Costs[milestone][level] = Pow(BD(factor), static_cast<std::int64_t>(level));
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
