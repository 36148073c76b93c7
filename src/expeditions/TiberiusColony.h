#pragma once

#include "core/Manager.h"

namespace orvak {

// The Tiberius colony, with its emblems, their upgrades and their milestones.
class TiberiusColony : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double ActualMilestones() const { return 0; }  // emblem milestones, with their bonuses
    void CheckEM11Options() {}
    void SetAllEmblemMilestoneBonuses() {}
    void CheckEverything() {}
    void TiberiusTextUpdateTick() {}
    void SetTUDNotificationDots() {}
    double EMBonus(int /*milestone*/) const { return 0; }
    BD OutputBonus(Particle) const { return 0; }
    int EM7GpMultiMaxBonus() const { return 0; }  // levels more on the G-Point multiplier
};

}  // namespace orvak
