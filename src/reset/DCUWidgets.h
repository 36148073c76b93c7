#pragma once

#include "kit/Choices.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "reset/DCMilestoneTable.h"

namespace orvak {

// A tier of three: its fold, the button that buys what is left of it, and the mark that it is complete.
struct DCMTierWidgets {
    Fold* Group = nullptr;
    SolidButton* BuyAll = nullptr;
    Node* Maxed = nullptr;
};

// Its number and title, what it does, and its price or, once it is owned, its bonus in the button's place.
struct DCMilestoneRowWidgets {
    PurchaseWidgets Card;
    Label* SecondBonus = nullptr;  // milestone 11's alone: its percentage, under the divider
};

// What milestone 42 carries into the next simulation.
struct DCM42Widgets {
    Node* Panel = nullptr;
    Button* Open = nullptr;  // on its row
    Button* Close = nullptr;
    Label* HeaderText = nullptr;
    Label *ArtifactsThisSRText = nullptr, *ArtifactsCarryoverText = nullptr;
    Label *SolutionsThisSRText = nullptr, *SolutionsCarryoverText = nullptr;
    Label *GPThisSRText = nullptr, *GPCarryoverText = nullptr;
};

enum class DataCubeTab { Milestones, Infinity, Multipliers };

struct DCUWidgets {
    PanelWidgets Panel;
    Label* DataCubesText = nullptr;  // the amount in the header
    Segments* Tabs = nullptr;        // milestones, infinity, multipliers
    Node* Milestones = nullptr;      // the milestone tab's page

    Label* CurrentTotalDCMsText = nullptr;
    Label* DCMsBreakdownText = nullptr;
    Button* OpenAllTiers = nullptr;
    Button* CloseAllTiers = nullptr;

    PerDCMTier<DCMTierWidgets> Tiers;
    PerDCMilestone<DCMilestoneRowWidgets> Rows;
    DCM42Widgets DCM42;
};

// "data-cubes", with the milestones as "data-cubes/tier-3/milestone-7/buy" and the tabs as "data-cubes/tabs/infinity".
// Its second tab is the infinity upgrades', its last the infinity multipliers'.
View DataCubesScreen(DCUWidgets& widgets, struct DCIMWidgets& multiplierWidgets, const View& infinityTab);

// The details of milestone 42, over the menu.
View DCM42Screen(DCM42Widgets& widgets);

}  // namespace orvak
