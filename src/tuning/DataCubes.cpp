#include "tuning/DataCubes.h"

namespace orvak::tuning {

// A reset pays one Data Cube for 1.2 million Energy. The first milestone is the first reset's prize and triples Alpha's
// output; each after it costs five times as much, so that resets go on buying one or two while many of the later ones
// do little yet, even as the Laboratory multiplies the Energy that pays for them. Tier 30 is priced out of reach by the
// rules, whatever is set here.
DCMilestoneTuning DCMilestones() {
    DCMilestoneTuning tuning;
    tuning.FirstCost = 4;
    tuning.CostGrowth = 5;

    // The value I of each milestone, ten to a line. Those that multiply per perk, stat level or companion level
    // compound, and stay close to 1. Milestone 11's divider is 20, and 75 and 78 add 0.01, as their texts say.
    // Milestone 24 adds 200 % to the Singularity Cubes for each milestone owned: an event's goal falls as the cube
    // multiplier's power 5.7, so at the thirty-odd milestones of the second and third events its 2 % left them two to
    // three days apart, and at 25 % to 150 % one of the fifth to seventh came a day and a visit after the last.
    // clang-format off
    tuning.Value = {{
        200,   50,    2,     2,     100,   25,    20,    2,     10,    50,
        20,    5,     5,     5,     1,     25,    5,     1,     0.25,  100,
        25,    200,   300,   200,   1,     1,     1,     25,    2,     2,
        1,     5,     10,    10,    0.1,   25,    50,    5,     0.5,   5,
        2,     10,    10,    10,    25,    2,     1,     10,    10,    10,
        10,    10,    50,    2,     1,     50,    5,     10,    75,    1,
        25,    75,    0.25,  10,    100,   5,     15,    10,    50,    2,
        2,     2,     1.05,  1.02,  0.01,  1.1,   1.02,  0.01,  1.05,  1.05,
        1.001, 1.01,  1.01,  1.01,  1.005, 1.002, 1.002, 0,     0,     0,
    }};
    // clang-format on
    // While their White perks are owned.
    tuning.Improved = {{300, 100, 3, 3, 200, 50}};
    tuning.DeltaSpawnRateAndLifetime = 100;
    return tuning;
}

}  // namespace orvak::tuning
