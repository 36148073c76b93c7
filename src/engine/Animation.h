#pragma once

#include <span>

#include "engine/Layout.h"
#include "engine/Time.h"

namespace orvak {

// How a node is drawn relative to its place in the layout. Scale and rotation are about its centre.
struct Pose {
    float Alpha = 1;
    Point Offset;
    float Scale = 1;
    float Degrees = 0;

    // Both poses at once.
    Pose operator*(const Pose& other) const;
    bool operator==(const Pose&) const = default;
};

// A movement through a few poses. It only changes the picture: no rule waits for one.
struct Animation {
    struct Key {
        Seconds At;
        Pose Is;
    };
    enum class Easing { Out, InOut, Linear };

    std::span<const Key> Keys;
    Easing Ease = Easing::Out;
    bool Loops = false;

    Seconds Length() const { return Keys.back().At; }

    // One that doesn't loop stays at its last pose.
    Pose PoseAt(Seconds time) const;
};

}  // namespace orvak
