#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// The locks that lie over the deck's buttons until what opens them is done.
struct UnlockWidgets {
    Node* particleMenuLock = nullptr;
    Node* upgradeMenuLock = nullptr;
    Node* rewardLaneMenuLock = nullptr;
    Node* missionsButtonLock = nullptr;
    Node* reviewsButtonLock = nullptr;  // the large reviews open with the replies, as the missions' button does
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
    void CheckMenuUnlocks() { SetButtonLockedOverlays(); }

private:
    bool Finished(TutorialName_SummerEvent step) const;
    bool Reached(MainUpgradeMilestoneEnums milestone) const;

    const UnlockWidgets widgets;
};

}  // namespace orvak
