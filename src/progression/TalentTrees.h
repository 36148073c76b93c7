#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"

namespace orvak {

// The talent trees, where the points that come with player levels are spent.
class TalentTrees : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void InitializeLoadouts() {}
    void CheckEverything() {}
    void LevelPointsChanged() {}
    void TalentsReset() {}
    void CheckRespecToggle() {}
    void RespecIfRequested() {}                    // at the end of a reset
    int CurrentProgress_All() const { return 0; }  // the points spent in all three trees
    Bonus PPBonus(int tier, int /*talent*/) const { return tier == 6 ? Bonus(BD::One) : Bonus(0.0); }
    Bonus ICBonus(int tier, int /*talent*/) const { return tier == 3 ? Bonus(0.0) : Bonus(BD(tier == 6 ? 1 : 0)); }
};

}  // namespace orvak
