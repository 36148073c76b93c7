#pragma once

#include <vector>

#include "core/Payment.h"
#include "events/summer/CruiseComponent.h"
#include "events/summer/RewardLaneMenu.h"

namespace orvak {

// The cruise's reward lane: a row for each of the balance's rewards, opened by the stars gained in all, the later
// rows further apart, up to the goal at the last. Each row has a free and a premium half, both open to every player,
// each claimed once by its own button and paid into the station as every event pays its rewards.
class RewardLane_SummerEvent : public CruiseComponent {
public:
    RewardLane_SummerEvent(Cruise& cruise, const RewardLaneMenuWidgets& widgets);

    // A built row: where it stands in the lane and the stars it needs.
    struct Reward {
        int index = 0;
        double requirement = 0;
        LaneRowWidgets widgets;
    };

    // Makes the rows the first time, and refreshes them each time: as the lane opens, and as the stars change while
    // it shows.
    void IntiailizeRewardLane();

    // The stars reach the row, for either half.
    bool CheckClaimCondition(int index, bool isPaidReward) const;
    bool Claimed(int index, bool isPaidReward) const;
    // A claim costs nothing; it is allowed for a half not yet claimed of a row the stars reach.
    Quote ClaimQuote(int index, bool isPaidReward) const;
    // Pays the half's reward into the station. Says whether it paid.
    bool ClaimReward(int index, bool isPaidReward);

    const std::vector<Reward>& allRewards() const { return rewards; }

private:
    void SetLists();
    Reward InitializeClass(int index);
    void SetButtonMethod(const Reward& reward);
    void SetButtonsState(int index);
    void SetTexts(int index);
    void SetIcons(int index);
    void SetShadowOverlay(int index);
    void SetClaimedOverlay(int index);
    void SetFill(int index);
    void SetMenuUI();

    int Count() const;
    double Stars() const;
    std::vector<bool>& ClaimedList(bool isPaidReward);
    const std::vector<bool>& ClaimedList(bool isPaidReward) const;

    const RewardLaneMenuWidgets widgets;
    const std::vector<RewardSO_SummerEvent>& rewardSOs;
    std::vector<Reward> rewards;
};

}  // namespace orvak
