#pragma once

#include "core/Factors.h"
#include "core/Manager.h"

namespace orvak {

Factors AllParticleBonuses(const MM& mm);

// The bonuses that all ten particles share, as one multiplier.
class AllParticles : public Manager {
public:
    explicit AllParticles(MM& mm) : Manager(mm) { mm.Computed.Keep(AllParticleBonus); }

    // As of the last AllParticlesTick.
    BD AllParticleBonus;

    void CheckEverything() { AllParticlesTick(); }
    void AllParticlesTick() { AllParticleBonus = Product(AllParticleBonuses(mm)); }
    void ResetAllPVariables() { AllParticleBonus = 0; }

    // For when the particles are drawn again after a pause.
    void CheckIfCorectParticleIsShowing();

private:
    void Start() override { CheckEverything(); }
};

}  // namespace orvak
