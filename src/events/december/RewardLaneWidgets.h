#pragma once

#include <array>
#include <vector>

#include "engine/Widgets.h"

namespace orvak {

// One reward of a lane: its card with the frame that marks it open, what it pays, its claim button and the cover
// that marks it claimed.
struct LaneRewardWidgets {
    Node* Row = nullptr;
    Image* bgBox = nullptr;
    Image* bgFrame = nullptr;
    Image* icon = nullptr;
    Label* valueText = nullptr;
    Label* requirementText = nullptr;  // the presents that open it
    Button* claimButton = nullptr;
    Node* claimedOverlay = nullptr;
};

// The Starmas lanes: the lanes' page and its bars, the reward pop-up, the info panel's twelve sums, and the dots on
// the ways into the hunt.
struct RewardLaneWidgets {
    std::vector<LaneRewardWidgets> laneRewards;  // in the order of the lane's list

    Image* MilestoneProgressBar = nullptr;  // on the lanes' page
    Label* MilestoneProgressBarText = nullptr;
    Image* MainMilestoneProgressBar = nullptr;  // on the hunt's main menu
    Label* MainMilestoneProgressBarText = nullptr;
    Image* rewardLaneFill = nullptr;  // empty at the lane's start
    ScrollList* scrollViewContent = nullptr;

    Node* rewardPopUp = nullptr;
    Label* popUpRewardAmountText = nullptr;
    Image* rewardTypeImage = nullptr;
    Label* rewardTypeText = nullptr;
    Button* rewardPopUpClose = nullptr;

    Node* EventButtonNotification = nullptr;       // on the main screen's way into the hunt
    Node* EventAchievementNotification = nullptr;  // on the player menu's

    // The info panel's twelve sums, freeLaneCrystalText to premiumLaneTaskTicketText, by kind in the order of
    // atnas::RewardType.
    std::array<Label*, 6> freeLaneTexts{}, premiumLaneTexts{};
};

}  // namespace orvak
