#include "tuning/Kappa.h"

namespace orvak::tuning {

// Eight balls fill the flask, about half a minute of tapping with the walls in the way. Each kind asks one more
// organism than the last, and costs some fifteen times as much, so that the shown prices climb as a run of the game's
// own would.
KappaTuning Kappa() {
    return {
        .flaskRequirement = 120,
        .basePlasmPerBall = 15,
        .convertedKappaPlasm = 0,
        .LeastShot = 300,
        .MostShot = 800,
        .Kinds = {{.BaseCost = 10, .Requirement = 3},
                  {.BaseCost = 150, .Requirement = 4},
                  {.BaseCost = 2'500, .Requirement = 5},
                  {.BaseCost = 40'000, .Requirement = 6},
                  {.BaseCost = 750'000, .Requirement = 0}},
        .costExponent = 1.35,
    };
}

}  // namespace orvak::tuning
