#include "tuning/Events.h"

#include "tuning/SummerCruise.h"

namespace orvak::tuning {

using namespace std::chrono;

EventsTuning Events() {
    // The cruise sails through the northern summer holidays; its intro gives a new passenger the plinkies that build
    // the ship.
    // The present hunt is announced a week ahead, and runs over the holidays with ten days to spare for days missed
    // beyond the twenty-four that a player who finds every present needs.
    return {.SummerCruiseOnCalendar = true,
            .SummerFrom = July / 1,
            .SummerTo = August / 31,
            .PresentHuntOnCalendar = true,
            .HuntAnnounced = November / 27,
            .HuntFrom = December / 4,
            .HuntTo = January / 6,
            .Cruise = SummerCruise()};
}

}  // namespace orvak::tuning
