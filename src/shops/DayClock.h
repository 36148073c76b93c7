#pragma once

#include <cstddef>
#include <functional>

#include "engine/Time.h"

namespace orvak {

class MM;
struct GameState;

// The game's day, which every reward of a day asks: the daily bonus and gifts, the cruise's missions and replies, the
// hunt's presents, and, by its date, the hunt's December and the cruise's summer. It is the day whose next midnight
// the game keeps (`DailyResetTime`), and it goes by the moment the game's days go by (`OfflineIncome::DaysNow`): the
// calendar as a launch reads it, on by the time that passes, so that a clock put right at a launch stands the game on
// the real day at once, and a clock set wrong in play moves nothing.
//
// Each day the game stands on is kept (`DaysStoodOn`): the gift's cycle there, whether its bonus waited when the game
// left it, whether its own gift was paid, and the cruise's counts of it. A day's cycle goes on from the day before it
// if the game stood there and its bonus didn't wait, and starts again otherwise, as an honest player's does: so a lead
// put right finds every real day with the cycle of a player who never moved the clock, and a day paid on a lead keeps
// what it paid. A gift is the day's on which its cycle reached it, and is paid once whatever way the clock comes to
// that day; so is each day's bonus. A day the clock shows that the game never stood on opens as a new one, unless it
// lies before the game's first day or among the days forgotten.
//
// The daily limits of the bots and chests open once for each day the game moves on to, and only once the moment
// accounted for, which never goes back and passes each midnight once however the clock is set, has passed a midnight
// since they last did: so neither a day gone back to nor a clock set back and forth opens them again.
class DayClock {
public:
    // Each may be left empty.
    struct Hooks {
        std::function<void()> LimitsOpen;  // the day's counts start afresh
        std::function<void()> MovedOn;     // to a later day
        std::function<void()> Moved;       // to another day, its rewards set as they stand there
    };
    DayClock(GameState& state, Hooks hooks);

    // Every check, with the time known: `days` is the moment the game's days go by, `accounted` the moment accounted
    // for, the epoch while nothing is, and `standing` whether the time away is still unsettled, so that the moment
    // accounted for doesn't show it yet. A new game's first stands on the day before that of `days`, which the next
    // rolls over.
    void Check(DateTime days, DateTime accounted, bool standing);

    // The claims of the day the game stands on, where the cycle allows them; false when there is nothing to claim.
    bool ClaimGift(int gift);
    bool ClaimBonus();

    // Past these, the lowest days are forgotten, never those of the cycle the game stands in.
    static constexpr std::size_t MostDays = 128;

private:
    void Begin(DateTime days);
    // The cycle's first day, the bonus as it stands or ready.
    void ResetDailyRewardToDay1();
    // The cycle's count on a day: a day on from the day before if the game stood there and its bonus didn't wait, and
    // the first otherwise.
    int DailyGiftCycleCheck(int day) const;
    void TakeInOlderDays();
    void Older(int day, int count, int claims, int missions, int replies);
    void Capture();
    void OpenLimits(DateTime accounted, bool standing);
    void Land(int day);
    void KeepHuntDay();
    void Trim();
    void Order();

    int* Find(int day);
    const int* Find(int day) const;
    int* At(int day);
    bool GiftPaidOn(int day) const;

    GameState& state;
    const Hooks hooks;
};

// The day the game stands on, in days since 1970, and the moment it began; the epoch before the first.
int GameDay(const GameState& state);
DateTime DayStarted(const GameState& state);

// The calendar's time of day, on the day the game stands on. The hunt's December and the cruise's summer are those of
// this moment.
DateTime OnGameDay(const MM& mm);

// The hunt's part of the day the game stands on, kept when the game left it in the hunt now under way: taken back into
// the hunt, and true; false when none is kept.
bool TakeKeptHuntDay(GameState& state);

}  // namespace orvak
