#pragma once

#include <vector>

#include "kit/Panels.h"
#include "kit/Rows.h"
#include "progression/LevelRewards.h"
#include "ui/Menu.h"

namespace orvak {

// The bar across the top of the main screen.
struct ExperienceWidgets {
    Label* Level = nullptr;
    Label* SEText = nullptr;
    Label* Amount = nullptr;
    Image* Fill = nullptr;
};

struct LevelUpPanelWidgets {
    Node* LevelUpPanel = nullptr;
    Label* Level = nullptr;
    Label* LUPMessage = nullptr;
    Image* ExtraLUIcon = nullptr;  // of the menu that the level has opened
    Node* LUPRewardBox = nullptr;
    Label* Points = nullptr;
    SolidButton* Continue = nullptr;
    Button* Close = nullptr;
};

// "level-up". It blocks nothing, as a level can come at any moment.
View LevelUpScreen(LevelUpPanelWidgets& widgets);

// A menu that the player menu leads to. It is covered until its gate, if it has one, is set.
struct PlayerLink {
    Menu Leads;
    bool GameState::*Gate = nullptr;
    Button* Open = nullptr;
    Node* Overlay = nullptr;
    Node* Dot = nullptr;
    Node* QuestDot = nullptr;  // another thing waits, of a colour of its own
};

struct RewardBox {
    RewardSlot Slot;
    PurchaseWidgets Box = {};
    Node* Marker = nullptr;  // lit once its level is reached
};

struct PlayerMenuWidgets {
    PanelWidgets Panel;
    Button* Gender = nullptr;
    Image* GenderIcon = nullptr;
    Button* Name = nullptr;
    Label* NameText = nullptr;
    Node* NameHint = nullptr;
    Label* PlayerLevelText = nullptr;

    Label* CurrentLPText = nullptr;
    Node* LevelPointsTile = nullptr;  // there once the talents, which spend them, are open
    Label* CurrentCrystalsText = nullptr;
    Label* CurrentTokensText = nullptr;
    Label* CurrentTicketsText = nullptr;

    std::vector<PlayerLink> Links;
    const PlayerLink& LinkTo(Menu menu) const;

    Node* PMNotificationDot = nullptr;
    Toggle* HideClaimed = nullptr;
    ScrollList* RewardList = nullptr;
    std::vector<RewardBox> Rewards;  // the offered ones
    Node* AllClaimed = nullptr;

    // On the main screen's button.
    Image* MS_GenderIcon = nullptr;
    Node* MainNotificationDot = nullptr;
};

struct ProfileWidgets;

// "player", with its rewards named by level and index: "player/30/claim", "player/30-2/claim". The profile's card of
// the online services stands under the player's name.
View PlayerMenuScreen(PlayerMenuWidgets& widgets, Node* mainScreenDot, ProfileWidgets& profile);

struct ChangeUsernameWidgets {
    Node* Panel = nullptr;
    TextField* Input = nullptr;
    Label* StatusText = nullptr;
    Node* SuccessOverlay = nullptr;
    Button* Confirm = nullptr;
    Button* Cancel = nullptr;
};

View ChangeUsernameScreen(ChangeUsernameWidgets& widgets);

struct PlayerWidgets {
    ExperienceWidgets Experience;
    LevelUpPanelWidgets LevelUp;
    PlayerMenuWidgets PlayerMenu;
    ChangeUsernameWidgets Rename;
};

}  // namespace orvak
