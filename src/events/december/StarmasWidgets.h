#pragma once

#include <array>
#include <vector>

#include "engine/Widgets.h"
#include "kit/Panels.h"

namespace orvak {

// A present where it hides: the picture is the button that claims it.
struct PresentObjectWidgets {
    Button* PresentObject = nullptr;
};

// What the December present hunt writes to, wherever it lies: its menu, its pop-ups, its button on the main screen,
// its entry in the player menu and the presents on their hosts' pages.
struct StarmasWidgets {
    // The Starmas menu: its main page, and the lanes and the info panel it leads to.
    PanelWidgets StarmasMainMenu, StarmasMilestoneMenu, StarmasInfoPanel;
    Label* totalPresentsFoundText = nullptr;
    Label* PresentsFoundTodayText = nullptr;
    Label* huntStateText = nullptr;  // a day or a hunt with no present left to find says so
    Image* PresentsFoundTodayFill = nullptr;
    Button* LanesDoor = nullptr;
    Button* InfoDoor = nullptr;
    // Where the lanes and the info panel lay out their contents.
    Node* LanesPlace = nullptr;
    Node* InfoPlace = nullptr;
    Node* LanePlace = nullptr;  // on the main page, the lanes' progress

    // A crystal's or a token's present, opened.
    Node* giftPopUp = nullptr;
    Image* giftTypeImage = nullptr;
    Label* giftPopUpAmountText = nullptr;
    Label* giftKindText = nullptr;  // what the amount is of: crystals or tokens
    Label* PresentsFoundTodayTextPopup = nullptr;
    Button* giftPopUpClose = nullptr;
    // A present of time skips, opened.
    Node* timeSkipGiftPopUp = nullptr;
    Label* giftTimeskip03AmountText = nullptr;
    Label* giftTimeskip05AmountText = nullptr;
    Label* giftTimeskip12AmountText = nullptr;
    // The line of each length, shown only where the present holds some.
    Node* giftTimeskip03Row = nullptr;
    Node* giftTimeskip05Row = nullptr;
    Node* giftTimeskip12Row = nullptr;
    Label* PresentsFoundTodayTextPopup2 = nullptr;
    Button* timeSkipGiftPopUpClose = nullptr;

    // On the main screen: the button that opens the menu, and the note of the level that opens it.
    Node* EventButtonObject = nullptr;
    Button* EventButton = nullptr;
    Node* requirementBox = nullptr;
    Node* EventButtonNotification = nullptr;  // a lane's reward waits

    // In the player menu: the door to the menu, and the cover that says why it is shut.
    Node* EventAchievementButtonObject = nullptr;
    Button* PlayerMenuEventButton = nullptr;
    Node* PlayerMenuEventOverlay = nullptr;
    Label* StarmasAchievementOverlayText1 = nullptr;
    Label* StarmasAchievementOverlayText2 = nullptr;
    Node* EventAchievementNotification = nullptr;
    Node* PlayerMenuEventLock = nullptr;  // the level that opens it, below that

    // The presents of each kind, by their index; a host that isn't built yet leaves its places empty.
    std::array<std::vector<PresentObjectWidgets>, 3> Presents;
};

}  // namespace orvak
