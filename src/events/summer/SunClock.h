#pragma once

namespace orvak {

// Counts the cruise's fixed steps towards the sun's payouts, one a second. The step that pays starts the count
// afresh and adds no time of its own, so a payout comes one step after the count has reached a second.
struct SunClock {
    float timer = 0;

    // One fixed step: true when this step pays.
    bool Step(float stepLength) {
        if (timer >= 1) {
            timer = 0;
            return true;
        }
        timer += stepLength;
        return false;
    }
};

}  // namespace orvak
