#pragma once

#include <chrono>
#include <optional>

#include "core/Manager.h"
#include "events/EventsTuning.h"

namespace orvak {

class Platform;

// Which seasonal event is on. The cruise runs while the server's record says so, or, where the server has none, within
// its days of the local calendar; the December present hunt by the calendar alone. Both read the date of the game's day
// (DayClock.h), not the clock's, so that a clock set wrong in play closes no season the real day is in. A setting
// turns either on whatever the date, for tests and pictures. The other two events aren't built, and stay off.
class EventManager : public Manager {
public:
    EventManager(MM& mm, const EventsTuning& tuning);

    const EventsTuning& Tuning() const { return tuning; }
    // Another balance for the cruise, for a test that works its figures out by hand; a visit takes it when it boards.
    void RetuneCruise(const SummerCruiseTuning& changed) { tuning.Cruise = changed; }

    // Seconds spent away from the event, handed over by the main game; the event's own time away reads them.
    double awayTimeInSec = 0;

    bool summerEventActive = false;
    bool augustEventActive = false;
    bool halloweenEventActive = false;
    bool christmasEventActive = false;     // the December present hunt
    bool christmasEventAnnounced = false;  // in the days before the hunt, which its door then says

    // The year of the December whose hunt is on or announced, which starts in that year's late autumn: on the game's
    // day (DayClock.h), so that a calendar leaping between years brings no December the time hasn't.
    std::optional<std::chrono::year> HuntYear() const;
    std::chrono::year HuntYearAt(DateTime moment) const;

    // Chooses the event on. Runs at start, on each new local day and when the server's record comes.
    void CheckEvents();
    void OfflineForEvent(double awayTimeInSecFromMainGame) { awayTimeInSec = awayTimeInSecFromMainGame; }

    // The online client's one call, once it has read the server's record of the cruise: its `isEventActive` holds
    // over the calendar from then on.
    void SummerCruiseRecord(bool isEventActive);

    // Runs `CheckEvents` when the local date has moved on since it last ran: a new day, or the date first known.
    void CheckForNewDay();

    // The player's local date of the game's day now, if the time is known.
    std::optional<std::chrono::year_month_day> LocalDate() const;
    // The summer whose cruise is on: the local year of the game's day, like the hunt's December.
    std::optional<std::chrono::year> CruiseYear() const;

private:
    void Start() override { CheckEvents(); }
    bool SummerByCalendar() const;
    bool Within(std::chrono::month_day from, std::chrono::month_day to) const;

    EventsTuning tuning;
    std::optional<bool> serverSummer;
    std::optional<std::chrono::year_month_day> checkedOn;
};

}  // namespace orvak
