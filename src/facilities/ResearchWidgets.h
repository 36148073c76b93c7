#pragma once

#include "automation/ToggleBar.h"
#include "facilities/ResearchTable.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "ui/QuickNavBar.h"

namespace orvak {

struct ResearchRowWidgets {
    PurchaseWidgets Card;  // once it is done, its `Now` says what it gives
};

struct ResearchTierWidgets {
    Fold* Body = nullptr;
    Node* BuyAll = nullptr;  // shown while the whole tier can be paid for
    SolidButton* BuyAllButton = nullptr;
    Node* Maxed = nullptr;  // a double tick on the heading of a tier that is done
};

struct ResearchWidgets {
    PanelWidgets Panel;
    Label* Cash = nullptr;
    Label* Total = nullptr;      // the researches done
    Label* Breakdown = nullptr;  // "(12 x 1.1550)", while a multiplier is in force

    Segments* Groups = nullptr;  // the three tabs
    Numbered<Node*, 1, 3> GroupPage{};
    Numbered<Node*, 1, 3> GroupMaxed{};  // a tick on the tab of a group that is done
    Numbered<ResearchTierWidgets, 1, ResearchTierCount> Tiers{};
    Numbered<ResearchRowWidgets, 1, ResearchCount> Rows{};

    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;  // the steps to the facilities beside it
};

// "research", with its groups "research/group-2", its tiers "research/tier-12" and its rows
// "research/tier-12/research-58/buy", and at its foot the steps "research/nav/left" and "research/nav/right".
View ResearchScreen(ResearchWidgets& widgets);

}  // namespace orvak
