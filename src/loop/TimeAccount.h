#pragma once

#include "engine/Time.h"

namespace orvak {

class Platform;

// What the game has made of the time that has passed: every moment up to a mark, kept in the save, was either played
// or paid as time away. Within a run the mark moves by the boot clock, which nobody can set, so the calendar's leaps
// move nothing; only a launch reads the calendar, and only from the mark on, so that a clock behind shows no time away
// and its correction shows only the time not yet accounted for. The game stands still from a launch, or from where
// play stopped before a resume, until its time away is settled.
class TimeAccount {
public:
    explicit TimeAccount(Platform& platform);

    bool Standing() const { return standing; }

    // A frame was played: should the machine fall asleep now, play stopped here.
    void Frame();

    // Play stopped at the last frame, and is accounted for up to it: the machine slept, or the app was in the
    // background.
    void Stop(DateTime& mark, DateTime now);

    // Another game was loaded in its place: it stands still as at a launch.
    void Relaunch();

    // At a launch, once the calendar is trusted: the time away from the save's mark to it, no more than `most`. Once a
    // launch.
    void MeasureLaunch(DateTime mark, DateTime now, Seconds most = Seconds::max());

    // While standing: the time away so far, what the launch measured and the boot clock's time since.
    Seconds Away() const;

    // The time away is settled, paid or not, and play goes on: the mark moves past it.
    void Settle(DateTime& mark, DateTime now);

    // While playing, the boot clock's time since the mark was last moved: the mark plus this is the moment accounted
    // for now. Nothing while standing.
    Seconds Unaccounted() const;

    // While playing: the time since the last call, onto the mark. A mark never set starts at `now`.
    void Account(DateTime& mark, DateTime now);

    // The moment the game's days go by: the calendar as the launch read it, and on by the boot clock; before the launch
    // is measured, the calendar itself. A launch can't tell a clock ahead from time away, nor one behind from a lead
    // put right, so in play, and at a resume, the calendar is followed only within what the launch couldn't tell
    // apart, between the moment accounted for and the calendar then: a clock put right after a lead or a lag is
    // followed, and one set wrong in play is not.
    DateTime Days(DateTime calendar) const;
    void Follow(DateTime calendar);

private:
    void AccountUntil(Seconds until, DateTime& mark, DateTime now);

    Platform& platform;
    Seconds lastFrame;
    Seconds accountedAt;  // on the boot clock: the moment to which the mark is accounted, or the launch's measure
    Seconds launchGap{};  // from the save's mark to the calendar, at the launch
    DateTime launchMark;  // what the mark was then, or the calendar if later
    bool standing = true, launching = true, measured = false;
    // The days' moment, as the calendar read at the boot clock's `daysBoot`; and the span the launch left in doubt,
    // both ends as of the launch's boot clock. Nothing read until a launch is measured.
    DateTime daysRead, doubtFrom, doubtTo;
    Seconds daysBoot{}, doubtBoot{};
    bool daysMeasured = false;
};

}  // namespace orvak
