/*
 * Finds the pose of an animation at a given time by blending the two keys around it, and combines
 * poses. PoseAt needs at least one key, with the keys sorted by time.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

namespace orvak {
namespace {

float Eased(Animation::Easing easing, float t) {
    switch (easing) {
        // Starts fast and settles: halfway through the time, 0.875 of the way is done.
        case Animation::Easing::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Animation::Easing::InOut: return t * t * (3 - 2 * t);
        case Animation::Easing::Linear: break;
    }
    return t;
}

}  // namespace

// Offsets simply add up: neither pose's scale or rotation acts on the other's offset.
Pose Pose::operator*(const Pose& other) const {
    return {Alpha * other.Alpha,
            {Offset.X + other.Offset.X, Offset.Y + other.Offset.Y},
            Scale * other.Scale,
            Degrees + other.Degrees};
}

Pose Animation::PoseAt(Seconds time) const {
    // A looping animation needs a last key later than 0, as that is the divisor here.
    if (Loops) time = Seconds(std::fmod(time.count(), Length().count()));

    // Finds the first key strictly later than time, so of two keys at one moment the second wins,
    // and the span divided by below is never 0.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::At);
    if (next == Keys.begin()) return Keys.front().Is;
    if (next == Keys.end()) return Keys.back().Is;

    const auto& [start, from] = *std::prev(next);
    const auto& [end, to] = *next;
    const float t = Eased(Ease, static_cast<float>((time - start) / (end - start)));
    return {std::lerp(from.Alpha, to.Alpha, t),
            {std::lerp(from.Offset.X, to.Offset.X, t), std::lerp(from.Offset.Y, to.Offset.Y, t)},
            std::lerp(from.Scale, to.Scale, t),
            std::lerp(from.Degrees, to.Degrees, t)};
}

}  // namespace orvak
