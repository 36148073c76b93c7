/*
 * Runs the reward lane: it makes a row for each reward in the balance, keeps the rows in step with
 * the stars gained, and pays out claims. Opening the lane, or a change of stars while it shows,
 * leads to IntiailizeRewardLane, which sizes the claimed lists, makes missing rows and refreshes
 * each one. A press on a claim button goes through ClaimReward, which rests on the same ClaimQuote
 * that decides whether the button is enabled. The claimed flags live in the cruise's state, while
 * the rows hold only widgets and their requirements.
 */
#include "events/summer/RewardLane_SummerEvent.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "events/EventsGeneralFunctions.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "haulermine/RewardLooks.h"
#include "kit/Buttons.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {

// The widgets are copied, so their pointers must be bound by now; the rewards are held by
// reference and must outlive the lane.
RewardLane_SummerEvent::RewardLane_SummerEvent(Cruise& cruise, const RewardLaneMenuWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets), rewardSOs(cruise.tuning.Rewards) {
    cruise.Lane = this;
    // Count reads rewardSOs, which the initializer list has already set. Calc gets the number
    // before the lane first asks it for a requirement.
    cruise.Calc.amountOfRewards = Count();
    cruise.hooks.OnOpen(CruisePlace::RewardLane) += [this] { IntiailizeRewardLane(); };
    // A closed lane is brought up to date as it opens.
    cruise.hooks.StarsChanged += [this] {
        // Written with this-> because the constructor's parameter, also called cruise, hides the
        // member and is not captured.
        const Navigation_SummerEvent* navigation = this->cruise.Navigation;
        if (navigation && navigation->Widgets().rewardLanePanel.Panel->IsActive()) IntiailizeRewardLane();
    };
}

int RewardLane_SummerEvent::Count() const {
    return static_cast<int>(rewardSOs.size());
}

double RewardLane_SummerEvent::Stars() const {
    return cruise.state.stars_SummerEvent_AllTime;
}

std::vector<bool>& RewardLane_SummerEvent::ClaimedList(bool isPaidReward) {
    return isPaidReward ? cruise.state.rewardsClaimedPaid_SummerEvent : cruise.state.rewardsClaimedFree_SummerEvent;
}

const std::vector<bool>& RewardLane_SummerEvent::ClaimedList(bool isPaidReward) const {
    return isPaidReward ? cruise.state.rewardsClaimedPaid_SummerEvent : cruise.state.rewardsClaimedFree_SummerEvent;
}

// Safe to repeat, as a list of the right length is left alone. With 10 rows, a saved list of 8
// gains two unclaimed entries, and one of 12 loses its last two.
void RewardLane_SummerEvent::SetLists() {
    // A save of a lane with other rows keeps what it had claimed of the rows both have.
    ClaimedList(false).resize(rewardSOs.size(), false);
    ClaimedList(true).resize(rewardSOs.size(), false);
}

void RewardLane_SummerEvent::IntiailizeRewardLane() {
    SetLists();
    for (int i = 0; i < Count(); ++i) {
        // Rows are made in order on the first pass, so row i lands at rewards[i]; later passes
        // find the vector full and only refresh. A row's shade and bar read the row before it,
        // which is why each row is made and refreshed in ascending order.
        if (static_cast<int>(rewards.size()) < Count()) rewards.push_back(InitializeClass(i));
        SetButtonsState(i);
        SetTexts(i);
        SetIcons(i);
        SetShadowOverlay(i);
        SetClaimedOverlay(i);
        SetFill(i);
    }
    SetMenuUI();
}

RewardLane_SummerEvent::Reward RewardLane_SummerEvent::InitializeClass(int index) {
    // The requirement is stored once, for the text, the shade and the bar. CheckClaimCondition
    // asks Calc for it afresh instead.
    Reward reward{.index = index, .requirement = cruise.Calc.RewardRequirement(index)};
    std::shared_ptr<Node> row = LaneRow(fmt::format("row-{}", index), reward.widgets);
    if (widgets.layoutGroup) widgets.layoutGroup->Add(row);
    cruise.Stage.GetPlatform().Log(fmt::format("Reward {} requirement = {}", index, GeneralText(reward.requirement)));
    SetButtonMethod(reward);
    return reward;
}

// Bound once, as the row is made: each claim button claims its own half.
void RewardLane_SummerEvent::SetButtonMethod(const Reward& reward) {
    // Copied out for the handlers: the reward is still a local of InitializeClass here and then
    // goes into a vector that moves its items as it grows, so a captured reference would dangle.
    const int index = reward.index;
    for (const bool isPaidReward : {false, true})
        reward.widgets.Half(isPaidReward).claimButton->OnClick +=
            [this, index, isPaidReward] { ClaimReward(index, isPaidReward); };
}

// Both halves open at the same stars, hence the unused flag. The bound is inclusive: 90 stars open
// a row that needs 90. The index is checked first, so that Calc is not asked about a row outside
// the lane.
bool RewardLane_SummerEvent::CheckClaimCondition(int index, bool /*isPaidReward*/) const {
    return index >= 0 && index < Count() && Stars() >= cruise.Calc.RewardRequirement(index);
}

// Bounded by the list's own length rather than Count, since a quote may be asked for before
// SetLists has run. A row beyond the list reads as unclaimed.
bool RewardLane_SummerEvent::Claimed(int index, bool isPaidReward) const {
    const std::vector<bool>& claimed = ClaimedList(isPaidReward);
    return index >= 0 && index < static_cast<int>(claimed.size()) && claimed[index];
}

Quote RewardLane_SummerEvent::ClaimQuote(int index, bool isPaidReward) const {
    return {.Allowed = CheckClaimCondition(index, isPaidReward) && !Claimed(index, isPaidReward)};
}

bool RewardLane_SummerEvent::ClaimReward(int index, bool isPaidReward) {
    // Only a half not yet claimed of a row the stars reach pays, whatever pressed its button.
    SetLists();
    const bool paid = Pay(ClaimQuote(index, isPaidReward), [this, index, isPaidReward] {
        // Marked before the reward is given, so that a claim of the same half made during the
        // payout would already be refused.
        ClaimedList(isPaidReward)[index] = true;
        const RewardSO_SummerEvent& definition = rewardSOs[index];
        if (isPaidReward) {
            mm.EGF->GiveReward(definition.rewardTypePaid, definition.rewardAmountPaid);
        } else {
            mm.EGF->GiveReward(definition.rewardTypeFree, definition.rewardAmountFree);
        }
    });
    // A claim can be made before the lane was first opened, when no rows exist yet; the flag is
    // then kept and shown once they are made.
    if (paid && index < static_cast<int>(rewards.size())) {
        SetClaimedOverlay(index);
        SetButtonsState(index);
    }
    return paid;
}

void RewardLane_SummerEvent::SetButtonsState(int index) {
    for (const bool isPaidReward : {false, true}) {
        SolidButton& claim = *rewards[index].widgets.Half(isPaidReward).claimButton;
        const bool claimable = ClaimQuote(index, isPaidReward).Affordable();
        claim.SetInteractable(claimable);
        TintReached(claim, claimable);
        // A claim kept through a fresh start is claimed before its stars are gained again, when no cover shows.
        claim.SetCaption(Claimed(index, isPaidReward) ? "CLAIMED" : "CLAIM");
    }
}

void RewardLane_SummerEvent::SetTexts(int index) {
    const Reward& reward = rewards[index];
    const RewardSO_SummerEvent& definition = rewardSOs[index];
    for (const bool isPaidReward : {false, true}) {
        const LaneHalfWidgets& half = reward.widgets.Half(isPaidReward);
        const RewardType kind = isPaidReward ? definition.rewardTypePaid : definition.rewardTypeFree;
        half.indexText->SetText(fmt::format("#{}", index + 1));
        half.bonusText->SetText(GeneralText(isPaidReward ? definition.rewardAmountPaid : definition.rewardAmountFree));
        half.kindText->SetText(RewardCaption(kind));
        half.requirementText->SetText("Req: " + GeneralText(reward.requirement));
    }
}

void RewardLane_SummerEvent::SetIcons(int index) {
    const RewardSO_SummerEvent& definition = rewardSOs[index];
    for (const bool isPaidReward : {false, true}) {
        const RewardType kind = isPaidReward ? definition.rewardTypePaid : definition.rewardTypeFree;
        const auto found = mm.EGF->rewardIcons.find(kind);
        // A picture in the rewardIcons table wins; a kind with no entry there falls back to
        // RewardLook.
        const Motif& look = found != mm.EGF->rewardIcons.end() ? *found->second : RewardLook(kind);
        Image& icon = *rewards[index].widgets.Half(isPaidReward).rewardIcon;
        icon.SetPicture(std::string(look.Icon));
        icon.SetColor(look.Accent);
    }
}

void RewardLane_SummerEvent::SetShadowOverlay(int index) {
    // Measured against the row before, so the row being worked towards stays clear. With rows
    // needing 30 and 90, 40 stars leave the second unshaded though it can't be claimed yet. The
    // first row is never shaded.
    const bool shaded = index > 0 && Stars() < rewards[index - 1].requirement;
    rewards[index].widgets.shadowOverlay->SetActive(shaded);
}

// Needs the claim and the stars both. A half claimed earlier whose row the stars no longer reach
// shows no cover, and its button's caption tells of the claim instead.
void RewardLane_SummerEvent::SetClaimedOverlay(int index) {
    for (const bool isPaidReward : {false, true})
        rewards[index]
            .widgets.Half(isPaidReward)
            .claimedOverlay->SetActive(Claimed(index, isPaidReward) && CheckClaimCondition(index, isPaidReward));
}

void RewardLane_SummerEvent::SetFill(int index) {
    // Each row's bar takes up where the one before it ends, so that the bars read as one bar down the lane.
    const double before = index > 0 ? rewards[index - 1].requirement : 0;
    // With rows needing 30 and 90, the second bar spans 60 stars: 40 stars fill it by 10/60, about
    // 0.17, while the first bar, at 40/30, is capped at 1.
    const double stretch = rewards[index].requirement - before;
    const double share = Stars() < before ? 0 : (Stars() - before) / stretch;
    // What a goal of nothing leaves undefined shows as empty.
    const float fill = share > 0 ? std::min(static_cast<float>(share), 1.0f) : 0.0f;
    rewards[index].widgets.fillImage->SetFill(fill);
}

void RewardLane_SummerEvent::SetMenuUI() {
    if (widgets.starProgressText)
        widgets.starProgressText->SetText(GeneralText(Stars()) + "\n/\n"
                                          + GeneralText(cruise.tuning.starsProgressGoal));
}

// The lane's heading over its rows, and the lane itself.
void InstallLane(CruiseInstaller& in) {
    auto& widgets = in.Widgets<RewardLaneMenuWidgets>();
    in.Screen(CruisePlace::RewardLane, [&widgets] { return LaneProgress(widgets); });
    in.Screen(CruisePlace::RewardLane, [&widgets] { return LaneRows(widgets); });
    // std::cref passes the struct itself rather than a copy, so the component can copy the
    // pointers after the screens have bound them.
    in.Component(in.cruise.Lane, std::cref(widgets));
}

}  // namespace orvak
