#pragma once

#include <array>
#include <vector>

#include "kit/Choices.h"
#include "kit/Panels.h"

namespace orvak {

struct HaulerMineTuning;

// One lane of the mine: its row, a lock over it while it is closed, its slots with their amounts and locks, and the
// claim button with the mark that the lane is claimed.
struct HaulerLaneWidgets {
    Node* Row = nullptr;
    Node* mainLockedOverlay = nullptr;
    Node* claimedOverlay = nullptr;
    SolidButton* claimButton = nullptr;
    std::vector<Label*> amountTexts;          // one a slot of its lane
    std::vector<Node*> singleLockedOverlays;  // over a slot that doesn't pay yet
};

// One milestone's row: what it does and has given, its level and price, and the lock over it until it is unlocked.
struct HaulerMilestoneWidgets {
    Node* Row = nullptr;
    Label* descriptionText = nullptr;
    Label* totalsText = nullptr;
    Node* progressRow = nullptr;  // the level, its bar and the totals; the requirement stands there while locked
    Label* levelText = nullptr;
    Image* fill = nullptr;
    SolidButton* buyButton = nullptr;  // its caption is the price
    Node* maxOverlay = nullptr;
    Node* lockedOverlay = nullptr;
    Label* requirementText = nullptr;
    Button* unlockButton = nullptr;  // the free press on the lock, once its conditions hold
    Node* unlockGlow = nullptr;      // draws the eye to that press
};

struct HaulerMineWidgets {
    // The mine's page.
    PanelWidgets Mine;
    Image* mineFill = nullptr;     // the dirt still to dig through this cycle
    Slider* sliderFill = nullptr;  // how far the haulers are down the lanes
    Node* botsGoToMineAnimation = nullptr;
    Label* nextLayerTimerText = nullptr;
    Label* fullyDoneTimerText = nullptr;
    SolidButton* resetHaulerMineButton = nullptr;
    Button* OpenMilestones = nullptr;
    std::vector<HaulerLaneWidgets> Lanes;

    // The dirt held, on the mine's page and on its milestones'.
    std::array<Label*, 2> rareDirtAmountText{}, exoticDirtAmountText{};

    // The milestones.
    PanelWidgets Milestones;
    Segments* Tabs = nullptr;  // rare dirt, exotic dirt
    Node* rareMilestonesScrollView = nullptr;
    Node* exoticMilestonesScrollView = nullptr;
    Label* rareDirtExchangedText = nullptr;
    Label* exoticDirtExchangedText = nullptr;
    Button* hideClaimedButton = nullptr;
    Button* showClaimedButton = nullptr;
    std::vector<HaulerMilestoneWidgets> Rows;

    // The pop-ups: buying the mine, the time that was dug while away, the dirt that the player's events brought.
    Node* unlockPopUp = nullptr;
    Label* unlockDescriptionText = nullptr;
    SolidButton* unlockButton = nullptr;  // its caption is the price, and "Unlocked" once bought
    Node* purchasedOverlayInPopUp = nullptr;
    Button* unlockClose = nullptr;
    Node* offlinePanel = nullptr;
    Label* offlineAmountText = nullptr;
    Button* offlineClose = nullptr;
    Node* startingDirtPopUp = nullptr;
    Label* startingDirtAmountText = nullptr;
    Button* startingDirtClose = nullptr;

    // In the token shop's growth tab: the way in, and the lock over it until the mine is bought, which glows once
    // the tokens are there. The dots sit on the main screen's button to the bot hub and on the hub's token shop.
    Button* Entry = nullptr;
    Node* lockedOverlay = nullptr;
    Node* lockedOverlayBuyAnimation = nullptr;
    Node* notificationMainScreen = nullptr;
    Node* notificationAdHub = nullptr;
};

// "hauler-mine" with its lanes "hauler-mine/lane-0/claim", "hauler-mine/reset" and "hauler-mine/milestones"; the
// milestones "hauler-milestones" with "hauler-milestones/tabs/exotic" and rows
// "hauler-milestones/rare-milestones/m3/buy"; the pop-ups
// "hauler-unlock", "hauler-offline" and "hauler-starting-dirt".
View HaulerMineScreen(const HaulerMineTuning& tuning, HaulerMineWidgets& widgets);
View HaulerMilestonesScreen(const HaulerMineTuning& tuning, HaulerMineWidgets& widgets);
View HaulerMinePopUps(HaulerMineWidgets& widgets);

}  // namespace orvak
