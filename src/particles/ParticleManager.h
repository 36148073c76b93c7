#pragma once

#include "core/Manager.h"

namespace orvak {

// The particles as a set: unlocking them, and choosing the one on the main screen.
class ParticleManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void SetActiveParticle() {}
    void SelectParticle(Particle) {}
    void CheckUnlockNotification() {}
    void ParticleManagerTextUpdateTick() {}
    void ParticleUpgradeBatcher() {}
    void CloseParticleQuickChangePanel() {}
};

}  // namespace orvak
