#pragma once

#include <vector>

#include "core/state/PresentHuntState.h"
#include "core/state/SummerEventState.h"

namespace orvak {

// What the game's day keeps of the days it has stood on, so that a clock set wrong and put right finds each day as it
// was, and pays none of it again (DayClock.h).
struct DayClockState {
    // Each day the game has stood on, lowest first, as `DayFields` numbers (DayClock.cpp): the day (days since 1970),
    // the gift's cycle there, its marks (the day's bonus waiting, the day's own gift paid, its limits opened), and the
    // cruise's missions claimed and replies given that day.
    std::vector<int> DaysStoodOn;
    // The present hunt's part of each day it drew presents on that the game has left, each known by its
    // `atnasDrawnForReset` and its year.
    std::vector<PresentHunt> KeptHuntDays;
    // Days up to this one open nothing: the eve of the game's first day, or the latest day forgotten. 0 before it is
    // set.
    int ClosedThrough = 0;
    // The limits of the bots and chests open for a day the game moved on to (`LimitsDue`, till they do) once the moment
    // accounted for has passed a midnight since they last opened: this is its day then, 0 before the first check.
    int LimitsDay = 0;
    bool LimitsDue = false;
    // The cruise of another summer, kept aside for the clock to come back to its year; its year 0 when none is.
    SummerEventState KeptCruise;

    // The days an older save kept, nine numbers each (the day, the cycle, its gifts claimed as bits 1 to 16 with bit 0
    // for the bonus waiting, then five counts of which the last two are the cruise's): read into the days above at the
    // next check, and written back empty.
    std::vector<int> KeptDays;

    bool operator==(const DayClockState&) const = default;
};

}  // namespace orvak
