#pragma once

#include "core/BD.h"
#include "core/Particle.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak::tuning {

// In Cash.
PerParticle<BD> ParticleUnlockCosts();

// Each in the resource that it is paid with.
PerUnlock<BD> MenuUnlockCosts();

}  // namespace orvak::tuning
