#include <fmt/format.h>

#include "Bot.h"
#include "haulermine/HaulerMineBase.h"
#include "haulermine/HaulerMineMilestones.h"

namespace orvak {
namespace {

// The growth tab's way in, from player level 5000 with the token shop's tabs open.
bool MineOffered(const MM& state) {
    return state.L2UpgAdsPremP && state.PlayerLevel >= 5000 && state.TokenSubMenusUnlocked;
}

}  // namespace

// Once the mine is offered, tokens wait for it rather than go on the output lines.
bool Bot::SavingForHaulerMine() const {
    return MineOffered(mm()) && !mm().haulerMineUnlocked;
}

// Claims and dirt cost nothing but taps, so they are errands: a lane as soon as it is ready, the reset when the cycle
// is done, an unlock as soon as it is allowed, and the cheapest milestone level the dirt covers.
std::optional<Bot::Goal> Bot::HaulerGoal() {
    const MM& state = mm();
    if (!MineOffered(state)) return {};
    const auto offer = [this](const std::string& target) -> std::optional<Goal> {
        if (GivenUp(target)) return {};
        return GoalOf(target);
    };
    const HaulerMineBase& mine = *state.HaulerMine;
    if (!state.haulerMineUnlocked) {
        // The way in offers the mine, and the offer's button buys it.
        if (state.Tokens < 1500 || !mine.LaneCount()) return {};
        return offer(session.CanTap("hauler-unlock/buy") ? "hauler-unlock/buy" : "tokens/growth/hauler-mine");
    }
    const auto& lanes = mine.LaneRewards();
    for (const LaneReward& lane : lanes) {
        if (lane.index > state.haulerMineLanesUnlocked) break;
        if (mine.RequirementMet(lane.index) && !state.currentLaneRewardsClaimed[lane.index])
            return offer(fmt::format("hauler-mine/lane-{}/claim", lane.index));
    }
    if (!mine.TimerRunning() && state.haulerMineLaneProgress >= 1) return offer("hauler-mine/reset");

    const HaulerMineMilestones& shop = *state.HaulerMilestones;
    const std::vector<Milestone>& milestones = shop.Milestones();
    // The records are made at the menu's first opening.
    if (milestones.empty()) return state.rareDirt > 0 ? offer("hauler-mine/milestones") : std::nullopt;
    const Milestone* cheapest = nullptr;
    for (const Milestone& milestone : milestones) {
        const std::string tab =
            milestone.ressource == HaulerMineMilestoneRessource::rareDirt ? "rare-milestones" : "exotic-milestones";
        const std::string row = fmt::format("hauler-milestones/{}/m{}", tab, milestone.index);
        const bool unlocked = milestone.index == 0 || state.HaulerMineMilestonesUnlocked[milestone.index];
        if (!unlocked && shop.UnlockConditionsHold(milestone.index)) return offer(row + "/lock/unlock");
        const int dirt =
            milestone.ressource == HaulerMineMilestoneRessource::rareDirt ? state.rareDirt : state.exoticDirt;
        if (unlocked && milestone.level < milestone.maxLevel && dirt >= milestone.cost
            && (!cheapest || milestone.cost < cheapest->cost))
            cheapest = &milestone;
    }
    if (!cheapest) return {};
    const std::string tab =
        cheapest->ressource == HaulerMineMilestoneRessource::rareDirt ? "rare-milestones" : "exotic-milestones";
    return offer(fmt::format("hauler-milestones/{}/m{}/buy", tab, cheapest->index));
}

}  // namespace orvak
