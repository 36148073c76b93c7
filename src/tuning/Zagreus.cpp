#include "tuning/Zagreus.h"

namespace orvak::tuning {

// The first two loops come at 1e5 and 1e10 all-time Juno's Stones; from the third on each needs ten times the last,
// from 1e14: a point every few hours while Juno's output still climbs fast, and a day or more once it settles.
// Node bonuses are raised to the loop techs' total level, hundreds at first and some 15,000 at the end, so the steps
// stay small: a branch's 3 levels at 1e-4 give x1.06 at 200 tech levels and x90 at 15,000. The centre and the hubs
// grow with the shares as well, at most x7.4 (the centre) over the 2,000 shares. The whole tree takes 89 points.
ZagreusTuning Zagreus() {
    constexpr ZagreusNodeTuning Branch{.Bonus1Exponent = 1e-4, .MaxLevel = 3};
    constexpr ZagreusNodeTuning Small{.Bonus1Exponent = 5e-5,
                                      .MaxLevel = 3};  // Data Cubes and Juno, which compound widely
    return {
        .BaseLoopRequirement = BD(1, 13),
        .LoopRequirementExponent = 10,
        .Nodes = {{
            {.Bonus1Exponent = 5e-5,
             .Bonus2Exponent = 1e-3,
             .MaxLevel = LastZagreusNodeLevel},  // all particles, with every share
            Small,
            Branch,
            Branch,
            {.Bonus1Exponent = 5e-5, .Bonus2Exponent = 5e-4, .MaxLevel = 3, .Cost = 3},  // G-Points
            Branch,
            Branch,
            Branch,
            {.Bonus1Exponent = 2e-5, .Bonus2Exponent = 2e-4, .MaxLevel = 3, .Cost = 4},  // the City's solutions
            Branch,
            Branch,
            Small,
            {.Bonus1Exponent = 2e-5, .Bonus2Exponent = 2e-4, .MaxLevel = 3, .Cost = 4},  // the artifact bonus
            Branch,
            Branch,
            {.Bonus1Exponent = 5e-5, .MaxLevel = 3},                                     // all particles again
            {.Bonus1Exponent = 1e-5, .Bonus2Exponent = 1e-4, .MaxLevel = 3, .Cost = 5},  // common emblems
        }},
    };
}

}  // namespace orvak::tuning
