#pragma once

#include <array>
#include <vector>

#include "core/BD.h"
#include "engine/Time.h"

namespace orvak {

// Which of a lane's reward boxes pay out.
using LaneRewardBoxes = std::array<bool, 4>;

// The hauler mine. Its lists start empty, and may have any length after a load: the mine sizes them.
struct HaulerMineState {
    bool haulerMineUnlocked = false;
    DateTime haulerMineUnlockDate;

    // Lanes.
    int haulerMineLanesUnlocked = 0;    // The index of the last open one.
    double haulerMineLaneProgress = 0;  // Seconds into the current cycle.
    std::vector<bool> currentLaneRewardsClaimed;
    std::vector<LaneRewardBoxes> unlockedLaneRewardBoxes;

    // Dirt.
    int rareDirt = 0, rareDirtAllTime = 0, rareDirtTimesExchanged = 0;
    int exoticDirt = 0, exoticDirtAllTime = 0, exoticDirtTimesExchanged = 0;
    bool hasRecievedStartingDirt = false;
    int startingDirtAmount = 0;  // Not yet announced to the player.

    // Milestones.
    std::vector<int> HaulerMineMilestoneLevels;
    std::vector<bool> HaulerMineMilestonesUnlocked;
    std::vector<int> tokensGainedFromMilestones;
    bool oneTimeSetTokenGains = false;
    bool claimedHaulerMilestonesHidden = false;

    // Records.
    BD secondsAddedToHaulerAllTime;
    int totalHaulerClaims = 0;
    int crystalsFromHaulerAllTime = 0;
    int tokensFromHaulerAllTime = 0;
    int timeskip03FromHaulerAllTime = 0;
    int timeskip05FromHaulerAllTime = 0;
    int timeskip12FromHaulerAllTime = 0;
    int taskTicketsFromHaulerAllTime = 0;
    int tasksDoneFromHaulerAllTime = 0;

    bool operator==(const HaulerMineState&) const = default;
};

}  // namespace orvak
