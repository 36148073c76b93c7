#pragma once

#include <string>

#include "events/summer/CruiseComponent.h"

namespace orvak {

class Label;

// This many reviews held, as one more arrives, bring the reply tutorial, which opens the replies.
inline constexpr int ReviewsForReplies = 6;

// The locks that lie over the deck's buttons until what opens them is done.
struct UnlockWidgets {
    Node* particleMenuLock = nullptr;
    Node* upgradeMenuLock = nullptr;
    Node* rewardLaneMenuLock = nullptr;
    Node* missionsButtonLock = nullptr;
    Node* reviewsButtonLock = nullptr;  // the large reviews open with the replies, as the missions' button does

    // The missions wait for the sun's tutorial too, after the replies have lifted their lock: this one lies over
    // their button meanwhile, and says what is still to do.
    Node* missionsWaitLock = nullptr;
    Label* missionsWaitText = nullptr;
};

// Which of the cruise's features are open: the menus open with the tutorial's steps, the rest with the ship's
// milestones. A step the tutorial hasn't listed counts as not done.
class UnlockHandler_SummerEvent : public CruiseComponent {
public:
    UnlockHandler_SummerEvent(Cruise& cruise, const UnlockWidgets& widgets);

    bool CruiseShipIsBuilt() const;
    bool ParticleMenuUnlocked() const;
    bool UpgradeMenuUnlocked() const;
    bool RewardMenuUnlocked() const;
    bool offlineIncomeUnlocked() const;
    bool repliesUnlocked() const;
    bool missionsUnlocked() const;
    bool GuestsArriveInGroupsUnlocked() const;
    bool OverallRatingMultiplierUnlocked() const;
    bool CritPlinkiesPerGuestUnlocked() const;

    // Shows each lock while what it waits for isn't done.
    void SetButtonLockedOverlays();
    // All that the missions still wait for, a line each: the ship's level that brings the sun's tutorial (the next
    // level where she has it and the tutorial was left) and the reviews that bring the replies; or, with both done, a
    // tutorial that was left unread.
    std::string MissionsWaitFor() const;
    void CheckMenuUnlocks() { SetButtonLockedOverlays(); }

private:
    bool Finished(TutorialName_SummerEvent step) const;
    bool Reached(MainUpgradeMilestoneEnums milestone) const;
    std::string LevelToBuy(MainUpgradeMilestoneEnums milestone) const;

    const UnlockWidgets widgets;
};

}  // namespace orvak
