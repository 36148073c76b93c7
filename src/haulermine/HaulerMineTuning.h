#pragma once

#include <vector>

#include "haulermine/RewardType.h"

namespace orvak {

// One lane of the hauler mine: what each of its slots pays, slot by slot. A lane has at most four slots, and its
// first is open from the start.
struct HaulerMineLaneRewardSO {
    std::vector<RewardType> type;
    std::vector<int> rewardAmounts;
};

enum class HaulerMineMilestoneType { unlockLayer, unlockReward, exchange };
enum class HaulerMineMilestoneRessource { rareDirt, exoticDirt };

// One milestone of the mine's shop, bought level by level with one of the two dirts.
struct HaulerMineMilestoneSO {
    HaulerMineMilestoneType type = HaulerMineMilestoneType::exchange;
    HaulerMineMilestoneRessource ressource = HaulerMineMilestoneRessource::rareDirt;
    // An unlock-layer milestone opens lanes up to this one; an unlock-reward one opens a slot of this lane. Either
    // waits for the lanes before it to be open.
    int layerToUnlock = 0;
    int rewardToUnlock = 0;                        // the slot, 1 to 3, that an unlock-reward milestone opens
    RewardType rewardType = RewardType::Crystals;  // what an exchange pays, each level
    int exchangeAmount = 0;
    int baseCost = 0;                // in dirt, for the first level
    float additiveCostIncrease = 0;  // dirt added to the price each level
    int unlockRequirement = 0;       // levels bought with the same dirt before it can be unlocked
    int maxLevel = 1;

    bool IsUnlockLayer() const { return type == HaulerMineMilestoneType::unlockLayer; }
    bool IsUnlockReward() const { return type == HaulerMineMilestoneType::unlockReward; }
    bool IsExchange() const { return type == HaulerMineMilestoneType::exchange; }
    bool IsUnlockLayerOrReward() const { return IsUnlockLayer() || IsUnlockReward(); }
};

struct HaulerMineTuning {
    int hoursBetweenEachReward = 4;  // lane i is ready at (i + 1) times this
    int unlockHaulerCost = 0;        // in tokens
    int StartingDirtPerEvent = 10;   // rare dirt given once, for each Singularity Event done
    // For a developer's game: every lane second added, by the step or for time away, counts this many times.
    bool DEVEnable = false;
    int timeMultiplier = 1;
    std::vector<HaulerMineLaneRewardSO> rewardSOs;
    std::vector<HaulerMineMilestoneSO> milestoneSOs;
};

}  // namespace orvak
