#pragma once

#include <vector>

#include "core/state/PresentHuntState.h"
#include "core/state/SummerEventState.h"

namespace orvak {

// What the game's day keeps of the days it has stood on, so that a clock set wrong and put right finds each day as it
// was, and pays none of it again (DayClock.h).
struct DayClockState {
    // Each kept day as a record of `KeptDayFields` numbers, and the hunt's part of that day, in the same order.
    std::vector<int> KeptDays;
    std::vector<PresentHunt> KeptHuntDays;
    // What was claimed on the day the game stands on: gift n as bit n, the day's bonus as bit 0.
    int GiftsToday = 0;
    // Days that the moment accounted for has passed and no rollover has used yet, and the day (since 1970) it was
    // counted to; and the real day: the latest the game rolled over to, or came back to at a launch, which time passes
    // on.
    int DayCredit = 0;
    int DayCreditedTo = 0;
    int RealDay = 0;
    // The cruise of another summer, kept aside for the clock to come back to its year; its year 0 when none is.
    SummerEventState KeptCruise;

    bool operator==(const DayClockState&) const = default;
};

}  // namespace orvak
