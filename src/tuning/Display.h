#pragma once

#include "effects/BatterySettings.h"
#include "effects/ParticleEvents.h"

namespace orvak::tuning {

// No calculation rate is above the lowest frame rate, so that a frame never owes two ticks.
inline constexpr DisplayTuning Display{
    .FrameRates = {15, 30, 60, 120},
    .CalcRates = {1, 5, 10, 15},
    .BloomStrengths = {0.5f, 1, 1.4f},
    .RenderSpeeds = {0.15f, 0.3f, 0.5f, 0.75f, 1},
};

// A roll every 8 s and an event's look held for 20 s: at the top rungs about one event in half a minute, which is a
// treat and never a strobe. Ixion's starfall stages last minutes, and its slowest changes take about 50 s.
inline constexpr UltraEventTuning UltraEvents{
    .Usual = {.Timer1 = 8s, .Timer2 = 20s, .Timer3 = 12s},
    .Starfall = {.Timer1 = 60s, .Timer2 = 120s},
};

}  // namespace orvak::tuning
