#pragma once

#include "core/Manager.h"

namespace orvak {

// The City of Tomorrow, whose districts raise the output of the particles.
class CoT : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void CoTTextUpdateTick() {}
    BD OutputBonus(Particle) const { return 0; }
    BD CoTBonusToDC() const { return 0; }
    BD SolutionCostRedux(Particle) const { return 1; }
};

}  // namespace orvak
