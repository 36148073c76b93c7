#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"

namespace orvak {

// The talent trees, where the points that come with player levels are spent.
class TalentTrees : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    Bonus PPBonus(int tier, int /*talent*/) const { return tier == 6 ? Bonus(BD::One) : Bonus(0.0); }
    Bonus ICBonus(int tier, int /*talent*/) const { return tier == 3 ? Bonus(0.0) : Bonus(BD(tier == 6 ? 1 : 0)); }
};

}  // namespace orvak
