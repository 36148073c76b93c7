#pragma once

#include <vector>

#include "haulermine/HaulerMineTuning.h"

namespace orvak {

struct HaulerLaneWidgets;
struct HaulerMilestoneWidgets;

// A lane as the mine runs it, made once from its table row and the widgets of its row.
struct LaneReward {
    std::vector<RewardType> type;
    int index = 0;
    int requirement = 0;   // hours of the lane clock at which it is ready
    bool claimed = false;  // as it was when the record was made, and set by a claim: the state's list is what counts
    std::vector<int> rewardAmounts;
    const HaulerLaneWidgets* widgets = nullptr;
};

// A milestone as its menu shows it: the table's row, the level it has reached and the price of the next one.
struct Milestone {
    HaulerMineMilestoneType type = HaulerMineMilestoneType::exchange;
    int exchangeAmount = 0;
    int layerToUnlock = 0;
    int rewardToUnlock = 0;
    HaulerMineMilestoneRessource ressource = HaulerMineMilestoneRessource::rareDirt;
    RewardType rewardType = RewardType::Crystals;
    int level = 0;
    int cost = 0;
    int index = 0;
    int unlockRequirement = 0;
    int maxLevel = 1;
    const HaulerMilestoneWidgets* widgets = nullptr;
};

}  // namespace orvak
