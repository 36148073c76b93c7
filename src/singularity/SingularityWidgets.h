#pragma once

#include <array>
#include <vector>

#include "engine/Widgets.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"

namespace orvak {

// The menu's five doors, in the order of its rows.
enum class SingularityDoor { PerkTree, Items, ActiveBonuses, SCMultipliers, VortexVault };
inline constexpr int SingularityDoors = 5;

struct SingularityWidgets {
    // The Singularity menu: the cubes on hand, the run's Data Cubes and the three batteries they charge.
    PanelWidgets Menu;
    Node* Vortex = nullptr;  // at the head of the menu; it rests while the items menu is over it
    Label* CurrentSCText = nullptr;
    Label* CurrentSimDCText = nullptr;
    Label* totalDCGainedText = nullptr;  // the Data Cubes held
    struct Battery {
        Label* Progress = nullptr;
        Label* Goal = nullptr;
        Image* Fill = nullptr;
        Node* Ready = nullptr;          // the mark of a charged battery
        Node* LockedOverlay = nullptr;  // batteries 2 and 3, until their items
    };
    std::array<Battery, 3> Batteries;

    // What the next event pays, and the button to it, which is there only while battery 1 is charged.
    Label* prismText = nullptr;
    Label* SCText = nullptr;
    Button* SingularityButton = nullptr;
    Node* SingularityButtonOverlay = nullptr;

    // The catch-up, which grows with the time since the last event, and that time.
    Node* SCCatchUpBox = nullptr;
    Label* SCCatchUpBonusText = nullptr;
    Image* SCCatchUpBonusFill = nullptr;
    Node* TimeElapsedPanel = nullptr;
    Label* TimeSinceLastSEText = nullptr;
    Label* OnlineTimeSinceLastSEText = nullptr;

    // The bot, whose greeting is typed out.
    Label* botText = nullptr;

    // The doors, each with its lock.
    struct Door {
        Button* Open = nullptr;
        Node* Lock = nullptr;
        Node* Dot = nullptr;
    };
    std::array<Door, SingularityDoors> Doors;

    // The boxes that stand in the menu only at some times.
    Node* StatisticsOverlay = nullptr;  // before the first event
    Node* ReplicatorOverlay = nullptr;  // while item 4 is unclaimed
    Node* SCAwardBox = nullptr;         // with item 3
    Node* DischargePanel = nullptr;     // while a prism is held

    // The perform panel, which says what the event pays before the pop-up asks.
    Node* PerformPanel = nullptr;
    Label* SCNeededText = nullptr;
    Label* prismText2 = nullptr;
    Label* SCText2 = nullptr;
    Button* PerformButton = nullptr;
    Button* PerformCancel = nullptr;

    // The screen after an event.
    Node* PostSingularityMenu = nullptr;
    Label* PostPrismText = nullptr;
    Label* PostSCText = nullptr;
    Button* PostSingularityPerksButton = nullptr;
    SolidButton* PostSingularityContinueButton = nullptr;

    // The notice after a perk respec.
    Node* SCRefundedPanel = nullptr;
    Label* SCRefundedText = nullptr;
    Button* SCRefundedClose = nullptr;
};

// The overview of where an event's Singularity Cubes come from: a line a factor that the player has, under headings.
inline constexpr int SCOverviewHeadings = 8;
struct SCOverviewWidgets {
    PanelWidgets Panel;
    Label* TotalSCMultiplierText = nullptr;
    struct Row {
        const struct FactorRow* Source = nullptr;
        Node* Line = nullptr;
        Label* Value = nullptr;
    };
    std::vector<Row> Rows;
    std::array<Node*, SCOverviewHeadings + 1> Headings{};  // from 1
};

// The pop-up that asks before an event, a perk respec or a Simulation Reset, and what to respec on the way.
struct RespecPopUpWidgets {
    Node* mainPanel = nullptr;
    Label* mainTitleText = nullptr;
    Label* mainDescText = nullptr;

    // The toggles: perks, talents, the Zagreus tree.
    std::array<Toggle*, 3> Toggles{};
    std::array<Node*, 3> ToggleRows{};
    Node* respecsMainLockedOverlay = nullptr;
    Node* respecTalentsLockedOverlay = nullptr;
    Node* respecZATLockedOverlay = nullptr;

    // The loadouts: whether each is chosen, and what a respec then does.
    Node* loadoutSectionLockedOverlay = nullptr;
    std::array<Node*, 3> LoadoutBoxes{};
    std::array<Label*, 3> LoadoutActiveTexts{};
    std::array<Label*, 3> RespecTexts{};

    // The three confirms, one for each mode, and the way out.
    std::array<Button*, 3> Confirms{};
    Button* Cancel = nullptr;
};

}  // namespace orvak
