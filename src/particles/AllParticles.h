#pragma once

#include "core/Manager.h"

namespace orvak {

// The bonuses that all ten particles share, as one multiplier.
class AllParticles : public Manager {
public:
    using Manager::Manager;

    BD AllParticleBonus;

    void CheckEverything() {}
    void AllParticlesTick() {}
};

}  // namespace orvak
