#pragma once

namespace orvak {

class Platform;

// The properties of Delta's effect that its events play with, at their resting values.
struct DeltaCurrent {
    float Intensity = 20, Drag = 1, Freq = 2;
};

// Draws a new drag or a new intensity, again and again until the two make a picture that is neither frantic nor dull.
DeltaCurrent RandomReRoll(DeltaCurrent current, Platform& platform);

}  // namespace orvak
