#pragma once

#include <array>
#include <vector>

#include "core/Family.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"
#include "singularity/PerkPanelWidgets.h"
#include "singularity/PerkTable.h"

namespace orvak {

// One node of the tree and what lies on it.
struct PerkNodeWidgets {
    Button* Open = nullptr;       // opens its tooltip, or buys it with rapid buy on
    Node* Owned = nullptr;        // the owned mark
    Node* Body = nullptr;         // gone while its path isn't open yet, or while a last perk isn't reached
    Node* Unavailable = nullptr;  // an attachment whose infinity level isn't reached
};

// A line of the tree between two nodes: the one drawn at an opening, and the bright one a purchase lights.
struct PerkLineWidgets {
    Perk From, To;
    Node* Static = nullptr;
    Node* Lit = nullptr;
};

// The one tooltip, filled for the node tapped.
struct PerkTooltipWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* Title = nullptr;
    Label* MainText = nullptr;
    Numbered<Label*, 1, 4> BonusTexts{};
    Label* CostText = nullptr;  // "PRISM READY"
    SolidButton* Buy = nullptr;
    Node* Unavailable = nullptr;  // over the buy part while the perk may not be bought
    Label* Requirement = nullptr;
    Node* Purchased = nullptr;
};

// What the tree writes to.
struct PerkWidgets {
    PanelWidgets Panel;
    Label* Prisms = nullptr;
    Label* PrismState = nullptr;  // "FULLY CHARGED"
    Label* Cubes = nullptr;       // the Singularity Cubes held
    Node* RapidBuyBox = nullptr;  // shown once a second prism waits
    Toggle* RapidBuy = nullptr;
    SolidButton* Zoom = nullptr;
    Button* Help = nullptr;
    Button* Vortex = nullptr;      // to the vault, shown once it opens and pressable while no prism waits
    TouchPad* Pad = nullptr;       // drags pan the tree; the wheel and a pinch zoom
    Node* Canvas = nullptr;        // moved and scaled as a whole
    Label* CentreBonus = nullptr;  // the tree's own Data Cube bonus, on the centre node
    Node* SummaryExtrasBox = nullptr;
    Button* Respec = nullptr;    // shown while perks or prisms are there to take back
    Node* SpendFirst = nullptr;  // a respec would waste the prisms that wait
    Node* Dot = nullptr;         // on the Singularity menu's Perks button: a prism to spend
    std::array<PerkNodeWidgets, PerkCount> Nodes{};
    std::vector<PerkLineWidgets> Lines;
    PerkTooltipWidgets Tooltip;
    PerkPanelWidgets Panels;
    // The boxes of what is owned in each path, with the buttons that hide and bring them back.
    std::array<Node*, 10> OwnedBoxes{};
    std::array<Label*, 10> OwnedBoxTexts{};
    Button* HideBoxes = nullptr;
    Button* ExpandBoxes = nullptr;
};

// "perks", with the nodes "perks/tree/R1" … "perks/tree/YIA3", the tooltip "perk" and its "perk/buy".
View PerkTreeScreen(PerkWidgets& widgets, Button*& loadouts);
// "perk-overview", "perk-summary" and "perk-bonuses", with the tabs "perk-bonuses/tabs/R" … "Inf".
View PerkPanelsScreen(PerkPanelWidgets& widgets);

}  // namespace orvak
