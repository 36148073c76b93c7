#pragma once

#include "engine/Time.h"

namespace orvak {

// The moment in game time at which some work falls due: work done every so many seconds, or a wait of so many seconds
// after something happened. Whoever keeps one asks it each frame, with the scene's time, whether it has come.
//
// The two ways of repeating differ only when a frame comes late, by more than a period:
// - Passes keeps the beat. The work runs once in that frame, and each following frame runs it once more, until the
//   deadline is ahead again. Nothing is lost, and the work never runs twice in one frame.
// - Exceeded starts counting afresh. The work runs once, and what the late frame missed is forgotten.
class Deadline {
public:
    constexpr Deadline() = default;
    constexpr explicit Deadline(Seconds at) : at(at) {}

    Seconds At() const { return at; }

    // Whether now is the moment or past it.
    bool HasPassed(Seconds now) const { return now >= at; }

    // Once it has passed, it falls due again a period after the moment it was due. The period may change from call to
    // call; it counts from the next deadline on.
    bool Passes(Seconds now, Seconds period) {
        if (!HasPassed(now)) return false;
        at += period;
        return true;
    }

    // Once now is beyond it, it falls due again a whole period after now.
    bool Exceeded(Seconds now, Seconds period) {
        if (now <= at) return false;
        Restart(now, period);
        return true;
    }

    // Due a period from now, whatever it was before.
    void Restart(Seconds now, Seconds period) { at = now + period; }

    // Moves it on by time that doesn't count towards it.
    void Postpone(Seconds time) { at += time; }

private:
    Seconds at{};
};

}  // namespace orvak
