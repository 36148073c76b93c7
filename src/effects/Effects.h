#pragma once

#include "core/Particle.h"
#include "engine/Effect.h"
#include "engine/View.h"

// The game's effects, each an Effect node. One starts with its resting properties, and with those that follow stats as
// they are early in a game. At a spawn rate of 0 it shows nothing.

namespace orvak {

View ParticleEffect(Particle particle);

View SimResetEffect();
View SingVortexEffect();
View SingEventEffect();  // has no spawn rate
View GCorpEffect();
View LoadScreenEffect();

}  // namespace orvak
