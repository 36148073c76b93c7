#include <gtest/gtest.h>

#include "frontend/FramePace.h"

namespace orvak {
namespace {

using std::chrono::milliseconds;

// A timer that fires exactly when asked: the waits of a second's frames, from a frame at `start`.
milliseconds WaitsOfASecond(FramePace& pace, int frames, FramePace::Clock::time_point& now) {
    milliseconds waited{};
    for (int frame = 0; frame < frames; ++frame) {
        const milliseconds wait = pace.Next(now);
        waited += wait;
        now += wait;
    }
    return waited;
}

TEST(FramePace, FramesKeepTheRateAskedForThoughATimerCountsWholeMilliseconds) {
    for (const int rate : {15, 30, 60, 120, 240}) {
        FramePace pace;
        pace.SetRate(rate);
        FramePace::Clock::time_point now{std::chrono::hours(5)};
        now += pace.Next(now);  // the first frame starts the beat
        for (int second = 0; second < 3; ++second) {
            const milliseconds waited = WaitsOfASecond(pace, rate, now);
            EXPECT_GE(waited.count(), 999) << rate << " frames a second";
            EXPECT_LE(waited.count(), 1001) << rate << " frames a second";
        }
    }
}

TEST(FramePace, AStalledFrameStartsTheBeatAfreshRatherThanHurryingTheNext) {
    FramePace pace;
    pace.SetRate(60);
    FramePace::Clock::time_point now{std::chrono::hours(5)};
    now += pace.Next(now);
    now += pace.Next(now);
    EXPECT_EQ(pace.Next(now + milliseconds(500)), milliseconds(17));
    EXPECT_EQ(pace.Period(), milliseconds(17));

    // A new rate doesn't keep the old beat.
    pace.SetRate(30);
    EXPECT_EQ(pace.Next(now), milliseconds(33));
}

}  // namespace
}  // namespace orvak
