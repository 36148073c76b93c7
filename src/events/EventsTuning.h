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

    // The December present hunt: announced from the first day, on from the second to the third, all by the player's
    // local date and each day included. Off the calendar it runs only when asked for (`--event december`).
    bool PresentHuntOnCalendar = true;
    std::chrono::month_day HuntAnnounced, HuntFrom, HuntTo;

    // The cruise's own balance.
    SummerCruiseTuning Cruise;
};

}  // namespace orvak
