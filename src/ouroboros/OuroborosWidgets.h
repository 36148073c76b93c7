#pragma once

#include <array>

#include "core/Family.h"
#include "kit/Panels.h"
#include "ouroboros/OuroborosTuning.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"

namespace orvak {

// The share panel, the Ouroboros menu's first layer.
struct OuroborosWidgets {
    PanelWidgets Panel;
    Label* Cash = nullptr;
    Label* Juno = nullptr;
    Node* PenroseTile = nullptr;  // from the shares that open the Zagreus project
    Label* Penrose = nullptr;

    Label* Shares = nullptr;       // "12.35%"
    Label* SharesCount = nullptr;  // "247 / 2,000 shares"
    Label* BulkShares = nullptr;   // "+0.50% SHARES"
    SolidButton* Buy = nullptr;
    Node* Capped = nullptr;                        // over the button once every share is held
    Numbered<Label*, 1, ShareBonusCount> Bonus{};  // "x1.27"
    Numbered<Label*, 1, ShareBonusCount> Adds{};   // what the bulk amount multiplies in

    Button* LoopTechs = nullptr;
    Node* LoopTechsLock = nullptr;
    Button* Zagreus = nullptr;
    Node* ZagreusLock = nullptr;
    Node* ZagreusDot = nullptr;  // a node of the tree that can be bought
    QuickNavBarWidgets Ring;     // the steps to the facilities beside it
};

// One tech's tile in the grid, and its tooltip.
struct LoopTechNodeWidgets {
    Button* Open = nullptr;
    Label* Level = nullptr;   // "12 / 50"
    Image* Marker = nullptr;  // bright while the bulk amount can be paid for, grey at the last level
};

struct LoopTechTooltipWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* Level = nullptr;
    std::array<Node*, 4> Rows{};
    std::array<Label*, 4> Bonus{};    // "x1.27", "^0.11" for OG0
    std::array<Label*, 4> PerBulk{};  // what the bulk amount multiplies in, "+0.10" for OG0
    SolidButton* Buy = nullptr;
    Node* Maxed = nullptr;
};

// The loop techs, the Ouroboros menu's second layer.
struct LoopTechWidgets {
    PanelWidgets Panel;
    Label* Juno = nullptr;
    Label* TotalLevels = nullptr;
    std::array<LoopTechNodeWidgets, LoopTechCount> Nodes{};
    std::array<LoopTechTooltipWidgets, LoopTechCount> Tooltips{};
};

// "ouroboros", with "ouroboros/buy", "ouroboros/loop-techs" and "ouroboros/zagreus", each door under its "lock".
View OuroborosScreen(OuroborosWidgets& widgets, BulkBuyWidgets& bulk);
// "loop-techs", with the tiles "loop-techs/og-0" .. "og-15", each opening its tooltip "og-0-tip" with "buy" and
// "cancel".
View LoopTechScreen(LoopTechWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
