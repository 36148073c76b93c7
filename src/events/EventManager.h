#pragma once

#include <chrono>
#include <optional>

#include "core/Manager.h"
#include "events/EventsTuning.h"

namespace orvak {

class Platform;

// Which seasonal event is on. The cruise runs while the server's record says so, or, where the server has none, within
// its days of the local calendar; a setting turns it on whatever the date, for tests and pictures. The other three
// events aren't built, and stay off.
class EventManager : public Manager {
public:
    EventManager(MM& mm, const EventsTuning& tuning);

    const EventsTuning& Tuning() const { return tuning; }

    // Seconds spent away from the event, handed over by the main game; the event's own time away reads them.
    double awayTimeInSec = 0;

    bool summerEventActive = false;
    bool augustEventActive = false;
    bool halloweenEventActive = false;
    bool christmasEventActive = false;

    // Chooses the event on. Runs at start, on each new local day and when the server's record comes.
    void CheckEvents();
    void OfflineForEvent(double awayTimeInSecFromMainGame) { awayTimeInSec = awayTimeInSecFromMainGame; }

    // The online client's one call, once it has read the server's record of the cruise: its `isEventActive` holds
    // over the calendar from then on.
    void SummerCruiseRecord(bool isEventActive);

    // Runs `CheckEvents` when the local date has moved on since it last ran: a new day, or the date first known.
    void CheckForNewDay();

    // The player's local date now, if the time is known.
    std::optional<std::chrono::year_month_day> LocalDate() const;

private:
    void Start() override { CheckEvents(); }
    bool SummerByCalendar() const;

    const EventsTuning tuning;
    std::optional<bool> serverSummer;
    std::optional<std::chrono::year_month_day> checkedOn;
};

}  // namespace orvak
