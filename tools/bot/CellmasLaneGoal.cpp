#include "Bot.h"
#include "events/december/RewardLane.h"

namespace orvak {

// The lanes' rewards cost nothing but taps, so they are errands: while the dot on the hunt's button shows, the first
// reward that waits, of either row.
std::optional<Bot::Goal> Bot::CellmasLaneGoal() {
    const MM& state = mm();
    const Node* dot = session.Find("main/cellmas/dot");
    if (!state.AtnasLanes || !dot || !dot->IsVisible()) return {};
    for (const atnas::LaneReward& reward : state.AtnasLanes->Rewards()) {
        const std::string target = "cellmas-lanes/content/" + RewardLane::PathOf(reward) + "/claim";
        if (state.AtnasLanes->Claimable(reward) && !GivenUp(target)) return GoalOf(target);
    }
    return {};
}

}  // namespace orvak
