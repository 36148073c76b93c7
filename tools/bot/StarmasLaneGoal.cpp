/*
 * Steers the bot to the hunt's two reward rows and reports on them, reading the lanes' state
 * afresh at each call. The goal names one reward at a time, the count says how many can be
 * claimed, and the notice prints a line once for each row whose rewards are all claimed.
 */
#include <algorithm>

#include "Bot.h"
#include "events/december/RewardLane.h"

namespace orvak {

// The lanes' rewards cost nothing but taps, so they are errands: while the dot on the hunt's button shows, the first
// reward that waits, of either row.
std::optional<Bot::Goal> Bot::StarmasLaneGoal() {
    const MM& state = mm();
    const Node* dot = session.Find("main/starmas/dot");
    if (!state.AtnasLanes || !dot || !dot->IsVisible()) return {};
    for (const atnas::LaneReward& reward : state.AtnasLanes->Rewards()) {
        const std::string target = "starmas-lanes/content/" + RewardLane::PathOf(reward) + "/claim";
        // A target given up is passed over, so that it can't block the rewards behind it;
        // HuntRewardsLeft still counts it.
        if (state.AtnasLanes->Claimable(reward) && !GivenUp(target)) return GoalOf(target);
    }
    return {};
}

int Bot::HuntRewardsLeft() const {
    const MM& state = mm();
    if (!state.AtnasLanes) return 0;
    return static_cast<int>(std::ranges::count_if(
        state.AtnasLanes->Rewards(),
        [&state](const atnas::LaneReward& reward) { return state.AtnasLanes->Claimable(reward); }));
}

void Bot::NoticeClosedLanes() {
    const MM& state = mm();
    // Without this, an empty list would be indexed below, where ID - 1 turns IDs that count from 1
    // into places.
    if (!state.AtnasLanes || state.atnasLaneRewardClaimed.empty()) return;
    const auto closed = [&state](bool premium) {
        for (const atnas::LaneReward& reward : state.AtnasLanes->Rewards())
            if (reward.isPaidReward == premium && !state.atnasLaneRewardClaimed[reward.ID - 1]) return false;
        return true;
    };
    if (!freeLaneClosed && closed(false)) Print("free lane closed"), freeLaneClosed = true;
    if (!premiumLaneClosed && closed(true)) Print("premium lane closed"), premiumLaneClosed = true;
}

}  // namespace orvak
