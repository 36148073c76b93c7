#pragma once

#include <array>
#include <vector>

#include "core/Family.h"
#include "kit/Buttons.h"
#include "singularity/PerkBars.h"
#include "singularity/PerkTable.h"

namespace orvak {

// What the player holds in the tree, at a glance.
struct PerkOverviewWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* TotalSE = nullptr;
    Label* TotalPerksText = nullptr;     // "12/73"
    std::array<Label*, 10> PathTexts{};  // by path, as `PerkPath` orders them
    Node* TotalInfMasteryNodesPanel = nullptr;
    Label* TotalInfMasteryNodesBought = nullptr;  // "3/12"
    Numbered<Node*, 1, 4> InfPanels{};            // the rows of infinity perks 1 to 4
    Numbered<Label*, 1, 4> TotalIPLevels{};       // "Lv. 2"
    Label* RevAmtTxt = nullptr;                   // "x3", or nothing without a prism
    Label* CurrentDCBonusText = nullptr;
    Numbered<Label*, 1, 14> MilestoneTexts{};    // "3/10"
    Numbered<Node*, 1, 14> MilestoneOverlays{};  // over a milestone not bought yet
    std::array<Node*, 12> AttachmentOverlays{};  // the owned mark of WIA1 … YIA3
};

// The player's card on this layer.
struct PerkSummaryWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* Username = nullptr;
    Label* SE = nullptr;
    Label* PlayerLevel = nullptr;
    Label* SimResets = nullptr;
    Label* NewGameDate = nullptr;
    Label* GameVer = nullptr;
    Numbered<Label*, 1, 4> IP{};
    Label* TimeSinceSE = nullptr;
    Label* ActiveTimeSinceSE = nullptr;
    std::array<Node*, PerkCount> Boxes{};  // the coloured perks' owned marks
};

// The bonuses in force, a tab a path.
struct ActiveBonusWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    std::array<SolidButton*, PerkStatGroups> Tabs{};
    std::array<Node*, PerkStatGroups> Groups{};
    std::array<Node*, PerkStatGroups> Empty{};  // a group with no bar shown says why
    std::vector<Node*> Bars;                    // as `PerkBars()` lists them
    std::vector<Label*> Values;                 // the same
};

struct PerkPanelWidgets {
    Button* OpenOverview = nullptr;
    Button* OpenSummary = nullptr;
    Button* OpenBonuses = nullptr;
    PerkOverviewWidgets Overview;
    PerkSummaryWidgets Summary;
    ActiveBonusWidgets Bonuses;
};

}  // namespace orvak
