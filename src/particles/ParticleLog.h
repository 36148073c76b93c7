#pragma once

#include "core/Particle.h"

namespace orvak {

struct MM;

// Unlocks the logbook entries about a particle that its levels have earned.
void LogUpdate(MM& mm, Particle particle);

}  // namespace orvak
