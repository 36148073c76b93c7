#pragma once

#include "core/Manager.h"

namespace orvak {

// The particle effects: which one shows, how it follows its stats, and pausing it behind menus.
class VFXManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void PauseRendering() {}
    void UnPauseRendering() {}
    void MainParticleVFX_On(bool /*force*/) {}
    void MainParticleVFX_Off(bool /*force*/) {}
    void ShowSelectedParticle() {}  // and hides the full-screen effects
    void UpdateAll(Particle) {}
    void UpdateAllParticleVFX() {}
    void UpdateStat(Particle, int /*stat*/) {}
};

}  // namespace orvak
