#pragma once

#include <array>

#include "core/Particle.h"
#include "engine/Effect.h"

// How stats and quality settings become the properties of effects. Nothing here keeps state.

namespace orvak {

enum class Quality { Min, Low, Med, Max };

// All that a particle's effect depends on. Stats and qualities are in the order of the particle's panel.
struct EffectInputs {
    std::array<float, MaxStatCount> Stats{};  // Juno's are its visual values
    std::array<Quality, MaxStatCount> Qualities{Quality::Max, Quality::Max, Quality::Max, Quality::Max};
    bool SpawnRateBought = false;  // the first stat has a level
    bool Disabled = false;
    bool LowVFX_Device = false;  // some limits are lower
    Point Screen{1, 1};          // only its shape matters
};

// An ultra twin has limits of its own. It keeps its values, but is never shown.
enum class Twin { Normal, Ultra };

// Writes what follows from one stat, counted from 0, or from all of them in order.
void ApplyStat(Effect& effect, Particle particle, int stat, const EffectInputs& inputs, Twin twin = Twin::Normal);
void ApplyStats(Effect& effect, Particle particle, const EffectInputs& inputs, Twin twin = Twin::Normal);

// A stat after the curve of its quality, before the limits of either twin.
float CurvedStat(Particle particle, int stat, const EffectInputs& inputs);

// The play rate of a particle's effect at a render speed.
float PlayRateOf(Particle particle, float renderSpeed);

// How large Beta's sphere may get on a screen.
float MaxSphereSize(Point screen);

// The effects that follow no stat, numbered as their quality rows.
enum class EtcEffect { SimReset = 1, SingVortex, SingEvent, GCorp };

struct EtcInputs {
    Quality Tier = Quality::Max;
    bool Disabled = false;
    bool LowVFX_Device = false;
};

void ApplyQuality(Effect& effect, EtcEffect which, const EtcInputs& inputs);

}  // namespace orvak
