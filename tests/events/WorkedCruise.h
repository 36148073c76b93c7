#pragma once

#include "tuning/SummerCruise.h"

namespace orvak {

// The cruise's balance as its rule tests work their figures out by hand: a group every 2 s who stays 10, the sun's
// upgrades from 10, 25, 50 and 100 plinkies, its bonus term over 10, and the lane's rows to 500,000 stars. The shipped
// balance moves with what the bot's visits show; these stay.
inline SummerCruiseTuning WorkedCruise() {
    SummerCruiseTuning cruise = tuning::SummerCruise();
    cruise.OutputDivider = 10;
    cruise.SunCosts = {{{10, 1.15, 1.02}, {25, 1.2, 1.02}, {50, 1.25, 1.02}, {100, 1.3, 1.02}}};
    cruise.baseSecGuestArrives = 2;
    cruise.baseSecGuestStays = 10;
    cruise.starsProgressGoal = 500000;
    return cruise;
}

}  // namespace orvak
