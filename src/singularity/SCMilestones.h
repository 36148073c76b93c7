#pragma once

#include "core/Manager.h"

namespace orvak {

// The levelled milestones bought with Singularity Cubes.
class SCMilestones : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void InitializeOnLoad() {}
    BD FinalBonus(Particle) const { return 1; }
    BD FinalAPBonus() const { return 1; }
    BD FinalCashBonus() const { return 1; }
    BD FinalDCBonus() const { return 1; }
    BD SC13BonusCalc() const { return 1; }
};

}  // namespace orvak
