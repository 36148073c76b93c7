#pragma once

#include "effects/EffectSetters.h"
#include "effects/Effects.h"

namespace orvak {

// The stats at which each effect reaches its limits at Max quality; a late game's where it has none.
inline constexpr PerStat<float> LimitStats = {{
    {25, 20, 15},
    {600, 90, 200, 4},
    {200, 60, 20, 80},
    {300, 70},
    {24, 83, 83, 307},
    {600, 80, 7},
    {317, 100},
    {15, 3},
    {55, 200, 55},
    {100'000, 1.5, 1, 1},
}};

// A particle's effect, this share of the way to its limits. At 0 it is as it starts.
inline View SampleEffect(Particle particle, float share) {
    View effect = ParticleEffect(particle);
    EffectInputs inputs{.Stats = LimitStats[particle]};
    for (float& stat : inputs.Stats) stat *= share;
    if (share > 0) ApplyStats(effect.As<Effect>(), particle, inputs);
    return effect;
}

}  // namespace orvak
