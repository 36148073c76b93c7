#pragma once

#include "engine/Time.h"

namespace orvak {

// The moment in game time at which some work falls due: work done every so many seconds, or a wait of so many seconds
// after something happened. Whoever keeps one asks it, with the scene's time, whether it has come.
//
// The two ways of repeating differ in what becomes of a frame's lateness:
// - Passes keeps the beat. The next moment is a period after this one, so the lateness is made up. After a frame later
//   than a whole period, the work runs once a frame until the deadline is ahead again, never twice in one frame.
// - Exceeded comes once now is beyond the moment, and counts afresh from that frame. The lateness is forgotten.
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
