/*
 * Paces frames by a due time that moves on one period a call.
 */
#include "frontend/FramePace.h"

namespace orvak {

void FramePace::SetRate(int framesPerSecond) {
    period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
    due = {};
}

std::chrono::milliseconds FramePace::Next(Clock::time_point now) {
    // Stepping from the old due time keeps millisecond rounding from adding up.
    due += period;
    if (due < now - period || due > now + 2 * period) due = now + period;
    return std::max(std::chrono::round<std::chrono::milliseconds>(due - now), std::chrono::milliseconds(0));
}

}  // namespace orvak
