#pragma once

#include <chrono>

#include "events/summer/SummerCruiseTuning.h"

namespace orvak {

// When the seasonal events run.
struct EventsTuning {
    // The cruise follows the calendar only once it is ready for players: until then it runs when asked for by name
    // (`--event summer`, the setting "event").
    bool SummerCruiseOnCalendar = false;
    // The first and last days of the cruise, both included, by the player's local date.
    std::chrono::month_day SummerFrom, SummerTo;
    // The cruise's own balance.
    SummerCruiseTuning Cruise;
};

}  // namespace orvak
