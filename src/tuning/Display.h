#pragma once

#include "effects/BatterySettings.h"

namespace orvak::tuning {

// No calculation rate is above the lowest frame rate, so that a frame never owes two ticks.
inline constexpr DisplayTuning Display{
    .FrameRates = {15, 30, 60, 120},
    .CalcRates = {1, 5, 10, 15},
    .BloomStrengths = {0.5f, 1, 1.4f},
    .RenderSpeeds = {0.15f, 0.3f, 0.5f, 0.75f, 1},
};

}  // namespace orvak::tuning
