#pragma once

#include "core/Manager.h"

namespace orvak {

// The Data Cube milestones: one-time upgrades bought with Data Cubes.
class DCU : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SetDCMTiersNewGame() {}
    void CheckEverything() {}
    void SetAllDCUBonuses() {}
    BD DCU11Bnus2() const { return 0; }
    BD DCU42Bonus() const { return 0; }  // percent of this run's artifacts, solutions and G-Points a reset keeps
    void CheckNextDCMwillBeAffordable() {}
    BD DCUBonus(int milestone) const;
    void TierBonusSetter(int /*tier*/) {}  // three milestones to a tier
};

}  // namespace orvak
