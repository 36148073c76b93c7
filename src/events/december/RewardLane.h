#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "events/december/RewardLaneTuning.h"
#include "events/december/RewardLaneWidgets.h"

namespace orvak {

// The two reward lanes of the December present hunt. Every present found moves them on by one; each full day of
// presents opens a reward of the free row and one of the premium row, which is open to every player alike. A reward is
// claimed by its own button and pays straight into the game.
class RewardLane : public Manager {
public:
    RewardLane(MM& mm, const RewardLaneWidgets& widgets, const RewardLaneTuning& tuning);

    // The lane's claimed flags fit its list, and every reward has its amount, requirement, label and icon.
    void InitializeMilestones();
    // Starts the lane at 1, shows what can be claimed and fills the bars.
    void CheckMilestonesProgress();
    void CheckAllMilestoneUnlocks();
    void SetFillForRewardLane();

    // Another amount table, for a test that works its figures out by hand. The rewards' kinds, tiers and rows stay
    // those the lanes were built with.
    void Retune(const std::array<TierAmounts, 10>& tiers);

    // The claim button of the reward at list position index - 1: it pays only an open, unclaimed reward.
    void ClaimDiamondMilestone(int index);

    void SetAllMilestoneTexts();
    void SetInfoPanel();

    // Brings the first free reward not yet claimed to the top of the lane, or the lane's start when none is claimed.
    void MoveScrollViewToProgressPoint();

    // As the hunt's menu opens: the fill, the scroll and the progress.
    void OnMenuOpened();

    const std::vector<atnas::LaneReward>& Rewards() const { return laneRewards; }
    // Open and not yet claimed: its claim button shows.
    bool Claimable(const atnas::LaneReward& reward) const;
    // The reward's line in the lanes' page, and its button there: "day5/reward29", "closing/reward49".
    static std::string PathOf(const atnas::LaneReward& reward);

private:
    void ClaimMilestone(atnas::LaneReward& reward);
    void SetLabelAndIcon(const atnas::LaneReward& reward);
    void OpenAndSetRewardPopUp(int rewardAmount, const atnas::LaneReward& reward);
    void Log(const std::string& line);

    RewardLaneWidgets widgets;
    RewardLaneTuning tuning;
    std::vector<atnas::LaneReward> laneRewards;
};

}  // namespace orvak
