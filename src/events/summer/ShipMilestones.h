#pragma once

#include <array>

#include "core/state/SummerEventState.h"

namespace orvak {

// The cruise ship's milestones, in the order of their levels.
enum class MainUpgradeMilestoneEnums {
    buildCruiseShip,
    unlockTheArtificalSun,
    unlockTheUpgradeMenu,
    unlockGroups,
    overallRatingMult,
    plinkiesCrit,
};

// One milestone: the ship's level that reaches it, and the plinkies its level costs, which anchor the price of the
// levels around it.
struct ShipMilestone {
    MainUpgradeMilestoneEnums key;
    int levelRequirement;
    double cost;
};

inline constexpr std::array<ShipMilestone, 6> ShipMilestones{{
    {MainUpgradeMilestoneEnums::buildCruiseShip, 1, 1e20},
    {MainUpgradeMilestoneEnums::unlockTheArtificalSun, 10, 50},
    {MainUpgradeMilestoneEnums::unlockTheUpgradeMenu, 20, 100},
    {MainUpgradeMilestoneEnums::unlockGroups, 30, 500},
    {MainUpgradeMilestoneEnums::overallRatingMult, 50, 10000},
    {MainUpgradeMilestoneEnums::plinkiesCrit, 100, 100000},
}};

static_assert(ShipMilestones.back().levelRequirement == LastShipLevel, "the save bounds the ship by her last level");

constexpr const ShipMilestone& Milestone(MainUpgradeMilestoneEnums key) {
    return ShipMilestones[static_cast<int>(key)];
}

// Whether a ship of `level` has reached the milestone.
constexpr bool Reached(MainUpgradeMilestoneEnums key, int level) {
    return Milestone(key).levelRequirement <= level;
}

}  // namespace orvak
