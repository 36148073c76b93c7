#pragma once

#include <array>
#include <vector>

#include "kit/Buttons.h"
#include "kit/Panels.h"
#include "ouroboros/ZagreusTuning.h"

namespace orvak {

// One node of the tree and what lies on it.
struct ZagreusNodeWidgets {
    Button* Face = nullptr;       // opens its tooltip; bright while the Penrose points pay for a level
    std::vector<Image*> Pips;     // a pip a level, up to its last
    Node* Description = nullptr;  // what an owned node gives now
    Label* Bonus = nullptr;
    Label* Price = nullptr;      // in its place while it isn't owned
    Node* NeedsCover = nullptr;  // the node it needs isn't owned yet
    Node* Maxed = nullptr;       // the mark at its last level
};

// A branch line, lit once the node at its far end is owned.
struct ZagreusLineWidgets {
    int To = 0;
    Node* Lit = nullptr;
};

// The one tooltip, filled for the node tapped.
struct ZagreusTooltipWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* Title = nullptr;
    Label* Boosts = nullptr;
    Label* Level = nullptr;
    Node* Description = nullptr;  // shown for an owned node: what it gives now
    Label* Bonus = nullptr;
    Label* Next = nullptr;   // what the next level would make it
    Label* Grows = nullptr;  // what it grows with, and how much of that there is
    SolidButton* Buy = nullptr;
    Label* Cost = nullptr;
    Node* NeedsCover = nullptr;
    Label* Needs = nullptr;
    Node* MaxedCover = nullptr;
};

// What the Zagreus project writes to: its page with the loop dial, the tree over it and the node's tooltip over that.
struct ZagreusWidgets {
    PanelWidgets Panel;
    Label* Penrose = nullptr;
    Node* UnlockBox = nullptr;  // until the project is unlocked
    SolidButton* Unlock = nullptr;
    Image* Dial = nullptr;  // how far the loop under way has come
    Label* LoopProgress = nullptr;
    Label* Cycles = nullptr;
    Label* Advancements = nullptr;
    Node* TreeBox = nullptr;  // the way to the tree, once unlocked
    Button* OpenTree = nullptr;
    Node* TreeDot = nullptr;  // a node waits that the Penrose points pay for

    PanelWidgets Tree;
    Label* TreePenrose = nullptr;
    Label* TreeAdvancements = nullptr;
    Toggle* Respec = nullptr;  // give the points back at the next Singularity Event
    std::array<ZagreusNodeWidgets, ZagreusNodes> Nodes{};
    std::vector<ZagreusLineWidgets> Lines;
    ZagreusTooltipWidgets Tooltip;
};

// "zagreus" with "zagreus/unlock/go" and "zagreus/tree/open"; the tree "zagreus-tree" with its nodes
// "zagreus-tree/tree/ZAT0" … "ZAT16" and "zagreus-tree/respec"; the tooltip "zagreus-node" and its "zagreus-node/buy".
View ZagreusScreen(ZagreusWidgets& widgets, const ZagreusTuning& tuning);

}  // namespace orvak
