#pragma once

#include <chrono>

namespace orvak {

// The waits between frames at a rate, in the whole milliseconds that a timer counts. 60 frames a second wait 17, 17
// and 16 ms in turn, where 16 ms each would make 62.5 of them, and 120 would make 125.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;

    void SetRate(int framesPerSecond);
    std::chrono::milliseconds Period() const { return std::chrono::round<std::chrono::milliseconds>(period); }

    // The wait from a frame at `now` to the next. A frame more than a period late starts the beat afresh from itself,
    // so that no run of short waits makes up for a stall.
    std::chrono::milliseconds Next(Clock::time_point now);

private:
    Clock::duration period = std::chrono::seconds(1) / 60;
    Clock::time_point due;
};

}  // namespace orvak
