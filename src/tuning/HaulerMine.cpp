#include "tuning/HaulerMine.h"

namespace orvak::tuning {
namespace {

using enum RewardType;
using enum HaulerMineMilestoneType;
using enum HaulerMineMilestoneRessource;

// A lane every four hours: a full cycle of the eight is a day and a half, and a player who looks in morning and
// evening claims two or three lanes a time. The first slot of each lane pays from the start, mostly rare dirt; the
// later ones, opened by milestones, pay what tokens can't buy. The deep lanes bring the exotic dirt.
HaulerMineLaneRewardSO Lane(std::vector<RewardType> kinds, std::vector<int> amounts) {
    return {.type = std::move(kinds), .rewardAmounts = std::move(amounts)};
}

HaulerMineTuning Make() {
    return {
        .hoursBetweenEachReward = 4,
        // About three days of the bots' and chests' tokens at their limits.
        .unlockHaulerCost = 1500,
        .StartingDirtPerEvent = 10,
        .rewardSOs =
            {
                Lane({RareDirt, Tokens, Crystals, TaskTickets}, {3, 20, 10, 1}),
                Lane({RareDirt, Timeskip03, Tokens, Crystals}, {3, 1, 30, 15}),
                Lane({RareDirt, Crystals, Timeskip05, TaskTickets}, {4, 20, 1, 2}),
                Lane({RareDirt, ExoticDirt, Tokens, Timeskip03}, {4, 1, 40, 2}),
                Lane({RareDirt, Crystals, Timeskip12, ExoticDirt}, {5, 30, 1, 1}),
                Lane({ExoticDirt, RareDirt, Tokens, TaskTickets}, {1, 5, 60, 3}),
                Lane({RareDirt, Timeskip05, Crystals, ExoticDirt}, {6, 2, 40, 2}),
                Lane({ExoticDirt, RareDirt, Timeskip12, Tokens}, {2, 8, 1, 100}),
            },
        // A first cycle's three dirt buys the second layer; from there each layer needs a few more levels bought
        // before it, so that the layers open over a couple of weeks. The exotic tab opens with the first exotic
        // dirt, from layer 3 once its second slot is open, or from layer 5.
        .milestoneSOs =
            {
                {.type = unlockLayer, .layerToUnlock = 1, .baseCost = 3},
                {.type = unlockReward, .layerToUnlock = 0, .rewardToUnlock = 1, .baseCost = 4, .unlockRequirement = 1},
                {.type = exchange,
                 .rewardType = Tokens,
                 .exchangeAmount = 10,
                 .baseCost = 3,
                 .additiveCostIncrease = 1,
                 .unlockRequirement = 1,
                 .maxLevel = 10},
                {.type = unlockLayer, .layerToUnlock = 2, .baseCost = 8, .unlockRequirement = 2},
                {.type = unlockReward, .layerToUnlock = 1, .rewardToUnlock = 1, .baseCost = 8, .unlockRequirement = 3},
                {.type = exchange,
                 .rewardType = Crystals,
                 .exchangeAmount = 20,
                 .baseCost = 5,
                 .additiveCostIncrease = 1.5f,
                 .unlockRequirement = 3,
                 .maxLevel = 10},
                {.type = unlockLayer, .layerToUnlock = 3, .baseCost = 12, .unlockRequirement = 5},
                {.type = unlockReward, .layerToUnlock = 0, .rewardToUnlock = 2, .baseCost = 10, .unlockRequirement = 6},
                {.type = unlockReward, .layerToUnlock = 3, .rewardToUnlock = 1, .baseCost = 12, .unlockRequirement = 6},
                {.type = unlockReward, .layerToUnlock = 2, .rewardToUnlock = 1, .baseCost = 12, .unlockRequirement = 7},
                {.type = unlockLayer, .layerToUnlock = 4, .baseCost = 16, .unlockRequirement = 8},
                {.type = exchange,
                 .rewardType = TaskTickets,
                 .exchangeAmount = 2,
                 .baseCost = 6,
                 .additiveCostIncrease = 2,
                 .unlockRequirement = 8,
                 .maxLevel = 10},
                {.type = unlockLayer, .layerToUnlock = 5, .baseCost = 20, .unlockRequirement = 10},
                {.type = unlockReward,
                 .layerToUnlock = 1,
                 .rewardToUnlock = 2,
                 .baseCost = 16,
                 .unlockRequirement = 11},
                {.type = exchange,
                 .rewardType = Timeskip05,
                 .exchangeAmount = 1,
                 .baseCost = 8,
                 .additiveCostIncrease = 2,
                 .unlockRequirement = 12,
                 .maxLevel = 5},
                {.type = unlockLayer, .layerToUnlock = 6, .baseCost = 25, .unlockRequirement = 14},
                {.type = unlockReward,
                 .layerToUnlock = 4,
                 .rewardToUnlock = 1,
                 .baseCost = 20,
                 .unlockRequirement = 15},
                {.type = unlockLayer, .layerToUnlock = 7, .baseCost = 30, .unlockRequirement = 18},
                {.type = unlockReward,
                 .layerToUnlock = 2,
                 .rewardToUnlock = 2,
                 .baseCost = 24,
                 .unlockRequirement = 20},

                {.type = unlockReward, .ressource = exoticDirt, .layerToUnlock = 0, .rewardToUnlock = 3, .baseCost = 1},
                {.type = exchange,
                 .ressource = exoticDirt,
                 .rewardType = Tokens,
                 .exchangeAmount = 50,
                 .baseCost = 1,
                 .additiveCostIncrease = 1,
                 .unlockRequirement = 1,
                 .maxLevel = 10},
                {.type = unlockReward,
                 .ressource = exoticDirt,
                 .layerToUnlock = 3,
                 .rewardToUnlock = 2,
                 .baseCost = 2,
                 .unlockRequirement = 2},
                {.type = exchange,
                 .ressource = exoticDirt,
                 .rewardType = Timeskip12,
                 .exchangeAmount = 1,
                 .baseCost = 2,
                 .additiveCostIncrease = 1,
                 .unlockRequirement = 3,
                 .maxLevel = 5},
                {.type = exchange,
                 .ressource = exoticDirt,
                 .rewardType = tasksDone,
                 .exchangeAmount = 5,
                 .baseCost = 3,
                 .additiveCostIncrease = 1,
                 .unlockRequirement = 4,
                 .maxLevel = 5},
                {.type = unlockReward,
                 .ressource = exoticDirt,
                 .layerToUnlock = 4,
                 .rewardToUnlock = 2,
                 .baseCost = 3,
                 .unlockRequirement = 5},
                {.type = unlockReward,
                 .ressource = exoticDirt,
                 .layerToUnlock = 5,
                 .rewardToUnlock = 3,
                 .baseCost = 4,
                 .unlockRequirement = 6},
            },
    };
}

}  // namespace

HaulerMineTuning HaulerMine() {
    return Make();
}

}  // namespace orvak::tuning
