/*
 * Runs the two reward lanes from two values kept in MM, the progress and the claimed flags. A
 * reward's state is not stored but worked out from these at each refresh, which then sets buttons,
 * ticks, colours and notification dots. InitializeMilestones has to run before a claim can pay,
 * since it sizes the flags and sets the amounts; CheckMilestonesProgress then shows the result. A
 * claim sets its flag, pays into MM, opens the pop-up and refreshes the lanes.
 */
#include "events/december/RewardLane.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "events/december/LaneLooks.h"
#include "events/december/LaneRules.h"
#include "progression/Payouts.h"
#include "shops/CrystalShop.h"

namespace orvak {

using namespace atnas;
using Type = RewardType;

// Widgets, tuning and rewards are copies, so pointers bound or tables changed afterwards at the
// caller's do not reach the lane. The click handlers keep this object's address, so it has to stay
// in place for as long as the buttons can be pressed.
RewardLane::RewardLane(MM& mm, const RewardLaneWidgets& widgets, const RewardLaneTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning), laneRewards(tuning.laneRewards) {
    // What a reward waits for is known from the start, so that no refresh before the first set-up opens them all.
    for (LaneReward& reward : laneRewards) reward.requirement = Requirement(reward);
    // Cards and rewards are matched by list position, up to the shorter of the two lists. Position
    // 0 claims index 1.
    for (std::size_t p = 0; p < this->widgets.laneRewards.size() && p < laneRewards.size(); ++p)
        if (Button* claim = this->widgets.laneRewards[p].claimButton)
            claim->OnClick += [this, p] { ClaimDiamondMilestone(static_cast<int>(p) + 1); };
    if (this->widgets.rewardPopUpClose)
        this->widgets.rewardPopUpClose->OnClick += [this] { this->widgets.rewardPopUp->SetActive(false); };
}

void RewardLane::Log(const std::string& line) {
    mm.MainScene.GetPlatform().Log(line);
}

void RewardLane::InitializeMilestones() {
    // Flags of another length are replaced by a full set of unclaimed ones. A change in the number
    // of rewards therefore forgets the claims made so far.
    if (mm.atnasLaneRewardClaimed.size() != laneRewards.size())
        mm.atnasLaneRewardClaimed.assign(laneRewards.size(), false);
    // The bonus is read once and worked into each token amount. If it changes later, the lane
    // keeps the old amounts until this runs again.
    const double tkBonus = mm.PU->TKBonus();
    for (LaneReward& reward : laneRewards) {
        std::string error;
        // An error is logged and the loop goes on, so one bad row does not leave the rewards after
        // it without values.
        if (!SetValues(reward, tuning, tkBonus, error)) Log(error);
        SetLabelAndIcon(reward);
    }
}

void RewardLane::Retune(const std::array<TierAmounts, 10>& tiers) {
    tuning.Tiers = tiers;
    // The new table shows only once the amounts are worked out again. Claimed flags and progress
    // stay as they are.
    SetAllMilestoneTexts();
}

void RewardLane::SetLabelAndIcon(const LaneReward& reward) {
    // An ID of 0 wraps to a huge position here, which the range check turns away along with IDs
    // past the last card.
    const auto p = static_cast<std::size_t>(reward.ID - 1);
    if (p >= widgets.laneRewards.size()) return;
    const LaneRewardWidgets& row = widgets.laneRewards[p];
    if (row.valueText) row.valueText->SetText(AmountText(reward, mm.Numbers));
    if (row.icon) row.icon->SetPicture(std::string(LaneLook(reward.Type).Icon));
    // The lane starts at 1, so the label takes that one off again: the closing rewards open at 577
    // and show 576 presents.
    if (row.requirementText) row.requirementText->SetText(mm.Numbers.NumberToString(reward.requirement - 1));
}

void RewardLane::CheckMilestonesProgress() {
    int& progress = mm.atnasRewardLaneProgress;
    // The reference writes the starting 1 back into MM. It comes before the unlock check and the
    // texts so that they all see the same progress.
    if (progress == 0) progress = 1;
    CheckAllMilestoneUnlocks();
    // A plain share of the goal, not cut off here: 1 of 577 gives about 0.002, and progress past
    // the goal gives more than 1.
    const float fill = static_cast<float>(progress) / static_cast<float>(tuning.rewardLaneProgressGoal);
    const std::string text = fmt::format("{} / {}", mm.Numbers.NumberToString(progress),
                                         mm.Numbers.NumberToString(tuning.rewardLaneProgressGoal));
    for (Image* bar : {widgets.MilestoneProgressBar, widgets.MainMilestoneProgressBar})
        if (bar) bar->SetFill(fill);
    for (Label* label : {widgets.MilestoneProgressBarText, widgets.MainMilestoneProgressBarText})
        if (label) label->SetText(text);
}

void RewardLane::SetFillForRewardLane() {
    if (widgets.rewardLaneFill)
        widgets.rewardLaneFill->SetFill(LaneFill(mm.atnasRewardLaneProgress, tuning.rewardLaneProgressGoal));
}

void RewardLane::CheckAllMilestoneUnlocks() {
    bool anyClaimable = false;
    const int progress = mm.atnasRewardLaneProgress;
    for (const LaneReward& reward : laneRewards) {
        const auto p = static_cast<std::size_t>(reward.ID - 1);
        // A missing flag counts as unclaimed, so the lanes can be refreshed before the flags are
        // sized.
        const bool claimed = p < mm.atnasLaneRewardClaimed.size() && mm.atnasLaneRewardClaimed[p];
        const ClaimState state = StateOf(reward, claimed, progress);
        if (state == ClaimState::Claimed)
            Log(fmt::format("Milestone {}Claimed\nPresents claimed: {}", reward.ID, progress));
        if (state == ClaimState::Claimable) {
            anyClaimable = true;
            Log(fmt::format("Milestone {}Unlocked\nPresents claimed: {}", reward.ID, progress));
        }
        // Comes after anyClaimable is set, so a claimable reward without a card still lights the
        // dots.
        if (p >= widgets.laneRewards.size()) continue;
        const LaneRewardWidgets& row = widgets.laneRewards[p];
        if (row.claimButton) row.claimButton->SetActive(state == ClaimState::Claimable);
        if (row.claimedOverlay) row.claimedOverlay->SetActive(state == ClaimState::Claimed);
        // A reward lights up once it opens and stays lit; a locked one waits in the quiet colours.
        const bool open = state != ClaimState::Locked;
        // The outline marks a reward waiting to be claimed and goes once it is claimed, while the
        // text and icon keep their open colours.
        if (row.bgFrame) row.bgFrame->SetOutline(state == ClaimState::Claimable ? theme::Notice : Clear);
        if (row.valueText) row.valueText->SetInk(open ? theme::Text : theme::QuietText);
        if (row.icon) row.icon->SetColor(open ? LaneLook(reward.Type).Accent : theme::QuietText);
    }
    for (Node* dot : {widgets.EventButtonNotification, widgets.EventAchievementNotification})
        if (dot) dot->SetActive(anyClaimable);
}

// Makes the same test as CheckAllMilestoneUnlocks, so the button shown and the claim accepted
// agree.
bool RewardLane::Claimable(const LaneReward& reward) const {
    const auto p = static_cast<std::size_t>(reward.ID - 1);
    const bool claimed = p < mm.atnasLaneRewardClaimed.size() && mm.atnasLaneRewardClaimed[p];
    return StateOf(reward, claimed, mm.atnasRewardLaneProgress) == ClaimState::Claimable;
}

// These names repeat those given to the lines and cards in LaneScreens.cpp and have to change with
// them. IDs 24 and 25 give day 24 and day 1: the premium row counts its days from the start again.
std::string RewardLane::PathOf(const LaneReward& reward) {
    const bool closing = reward.ID == FreeClosingID || reward.ID == PaidClosingID;
    const int day = reward.ID > LastFreeRewardBeforeClosing ? reward.ID - LastFreeRewardBeforeClosing : reward.ID;
    return closing ? fmt::format("closing/reward{}", reward.ID) : fmt::format("day{}/reward{}", day, reward.ID);
}

void RewardLane::ClaimDiamondMilestone(int index) {
    if (index < 1 || index > static_cast<int>(laneRewards.size())) return;
    ClaimMilestone(laneRewards[static_cast<std::size_t>(index - 1)]);
}

void RewardLane::ClaimMilestone(LaneReward& reward) {
    // The flag has to exist as well. Claimable takes a missing one as unclaimed, and without this
    // check a reward could be paid with nowhere to record it.
    const auto p = static_cast<std::size_t>(reward.ID - 1);
    // Only an open reward not yet claimed pays, whatever pressed its button.
    if (p >= mm.atnasLaneRewardClaimed.size() || !Claimable(reward)) return;
    // Marked before it pays, so a refresh or second claim from here on finds it claimed.
    mm.atnasLaneRewardClaimed[p] = true;
    // Adds in 64 bits and then holds the sum within int, so a count close to the limit stops there
    // instead of wrapping to a negative number.
    const auto add = [](int& held, int amount) { held = Saturate<int>(std::int64_t{held} + amount); };
    switch (reward.Type) {
        // TokenValue already holds the token bonus from the last set-up.
        case Type::Token: AddFinalTokens(mm, reward.TokenValue); break;
        case Type::Crystal: AddCrystals(mm, reward.CrystalValue); break;
        case Type::Timeskip03: add(mm.TimeSkip03, reward.timeSkip03Value); break;
        case Type::Timeskip05: add(mm.TimeSkip05, reward.timeSkip05Value); break;
        case Type::Timeskip12: add(mm.TimeSkip12, reward.timeSkip12Value); break;
        case Type::TaskTicket: add(mm.TaskTickets, reward.taskTicketValue); break;
    }
    SetLabelAndIcon(reward);
    // The pop-up shows whole numbers: a reward of 7.70 tokens reads 7 here, though the full 7.70
    // is paid and its card says so.
    OpenAndSetRewardPopUp(static_cast<int>(std::trunc(Amount(reward))), reward);
    CheckAllMilestoneUnlocks();
    CheckMilestonesProgress();
    Log(fmt::format("Claimed milestone {}", reward.ID));
}

void RewardLane::OpenAndSetRewardPopUp(int rewardAmount, const LaneReward& reward) {
    // Without a pop-up the claim has still paid; there is just nothing to show it.
    if (!widgets.rewardPopUp) return;
    widgets.rewardPopUp->SetActive(true);
    if (widgets.popUpRewardAmountText) widgets.popUpRewardAmountText->SetText(mm.Numbers.NumberToString(rewardAmount));
    const Motif& look = LaneLook(reward.Type);
    if (widgets.rewardTypeImage) {
        widgets.rewardTypeImage->SetPicture(std::string(look.Icon));
        widgets.rewardTypeImage->SetColor(look.Accent);
    }
    if (widgets.rewardTypeText) widgets.rewardTypeText->SetText(LaneCaption(reward.Type));
}

void RewardLane::SetAllMilestoneTexts() {
    // Amounts and flags come first, as the refresh after it reads the flags.
    InitializeMilestones();
    CheckMilestonesProgress();
}

void RewardLane::SetInfoPanel() {
    // Adds up the amounts of the last set-up, so InitializeMilestones has to run before the sums
    // mean anything.
    const LaneTotals totals = SumLanes(laneRewards);
    for (std::size_t kind = 0; kind < totals.free.size(); ++kind) {
        if (Label* text = widgets.freeLaneTexts[kind]) text->SetText(mm.Numbers.NumberToString(totals.free[kind]));
        if (Label* text = widgets.premiumLaneTexts[kind])
            text->SetText(mm.Numbers.NumberToString(totals.premium[kind]));
    }
}

void RewardLane::MoveScrollViewToProgressPoint() {
    SetFillForRewardLane();
    if (!widgets.scrollViewContent) return;
    // The flags may still be fewer than 24, even none before the first set-up, and the count must
    // not run past their end.
    const auto freeRow = std::min<std::size_t>(LastFreeRewardBeforeClosing, mm.atnasLaneRewardClaimed.size());
    const auto claimed = std::count(mm.atnasLaneRewardClaimed.begin(),
                                    mm.atnasLaneRewardClaimed.begin() + static_cast<std::ptrdiff_t>(freeRow), true);
    // The first free reward not yet claimed, when they are claimed in order; past the 24th, the closing pair, which
    // ends the list, so that the list stops at its end.
    const int target = claimed < LastFreeRewardBeforeClosing ? static_cast<int>(claimed) + 1 : FreeClosingID;
    // With 3 free rewards claimed the target is ID 4 at position 3; with all 24 claimed it is ID
    // 49 at position 48.
    const auto p = static_cast<std::size_t>(target - 1);
    // With nothing claimed, or no card for the target, the line is null and the list is given
    // itself to scroll to, which is its start.
    const Node* line = claimed > 0 && p < widgets.laneRewards.size() ? widgets.laneRewards[p].Row : nullptr;
    widgets.scrollViewContent->ScrollTo(line ? *line : *widgets.scrollViewContent);
}

void RewardLane::OnMenuOpened() {
    SetFillForRewardLane();
    MoveScrollViewToProgressPoint();
    // Brings states and bars up to date but not the amounts, which stay as last set up.
    CheckMilestonesProgress();
}

}  // namespace orvak
