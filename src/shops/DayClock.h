#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/Time.h"

namespace orvak {

class MM;
struct GameState;

// The game's day, which every reward of a day asks: the daily gifts and bonus, the bots' and chests' day limits, the
// hunt's presents and its December, the cruise's summer and missions. It is the day whose next midnight the game
// keeps (`DailyResetTime`), and it follows the calendar, with one rule: it is counted by the moment accounted for
// (`TimeAccountedFor`), which moves only as time passes, and by the calendar at a launch. A day the game never stood
// on comes only once that moment has passed a midnight since the last one did, so that the days rolled over are never
// more than the days that passed, and the most the clock ever stood ahead. A day it stood on before is found again as
// it was: each day it leaves is kept, and coming back to one takes it back; going on to one paid on another way there
// rolls over as a day does and counts what was paid on it already, so that no day's reward is paid twice, and a clock
// put right finds the player where an honest one would be.
class DayClock {
public:
    // The cycle's side of a rollover, which the daily rewards own.
    struct Rewards {
        std::function<void()> DayAfter;    // one day on: the cycle goes on, or starts again if the bonus waits
        std::function<void()> DaysAfter;   // more than one day on: the cycle starts again
        std::function<void()> DayBefore;   // back to a day not stood on: the cycle stays as it stands
        std::function<void()> LimitsOpen;  // the day's counts start afresh
    };
    DayClock(MM& mm, Rewards rewards);

    // At every rollover check, with the calendar known: the day moves on, back, or stays.
    void Check();

    // A day's first check in a new game: the day before the calendar's, which the next check rolls over.
    void Begin();

    // A cycle that an older save kept aside for another day.
    void KeepOlder(int day, int count, int claims);

    // A gift claimed on the day the game stands on is claimed on the kept days of the same cycle too, before and after
    // it, so that a clock moved to one of them finds it paid.
    void Claimed(int gift);

private:
    void Credit();
    void MoveTo(int day);
    void Keep(int day);
    void Restore(std::size_t at);
    void Merge(std::size_t at);
    void Erase(std::size_t at);
    void Trim();
    std::optional<std::size_t> Find(int day) const;
    void Land(int day);

    MM& mm;
    const Rewards rewards;
    // When the last check saw the moment accounted for, and the boot clock then: a midnight passed between two checks
    // by no more than the boot clock's time is time passing; more is a launch's measure, which a clock ahead may be.
    std::optional<DateTime> lastAccounted;
    Seconds lastBoot{};
    bool inPlay = false;  // since the last check, the moment accounted for moved only as time passed
};

// The day the game stands on, in days since 1970, and the moment it began; the epoch before the first.
int GameDay(const GameState& state);
DateTime DayStarted(const GameState& state);

// The trusted time as it reads on the game's day: the calendar's time of day, on the day the game stands on. The
// hunt's December and the cruise's summer are those of this moment.
DateTime OnGameDay(const MM& mm);

}  // namespace orvak
