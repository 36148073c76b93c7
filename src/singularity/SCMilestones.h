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
    int FinalCompanionLevelIncrease() const { return 0; }  // levels more for every companion card

    // A hard reset. The last twelve have no unlock of their own.
    void ResetSCMilestones() {
        mm.SCMilestone = {};
        for (int milestone = 1; milestone <= 14; ++milestone) mm.milestoneUnlocked[milestone] = false;
    }
};

}  // namespace orvak
