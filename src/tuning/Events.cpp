#include "tuning/Events.h"

#include "tuning/SummerCruise.h"

namespace orvak::tuning {

using namespace std::chrono;

EventsTuning Events() {
    // The cruise sails through the northern summer holidays. It stays off the calendar until its first steps are
    // there to give a new passenger the plinkies that build the ship.
    return {.SummerCruiseOnCalendar = false, .SummerFrom = July / 1, .SummerTo = August / 31, .Cruise = SummerCruise()};
}

}  // namespace orvak::tuning
