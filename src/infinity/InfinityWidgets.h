#pragma once

#include <array>

#include "infinity/InfinityTable.h"
#include "kit/Buttons.h"
#include "kit/Choices.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

// A row: what it is and does, its level and bonus (and, on an Ultima row, the bonus after the bulk amount), and its
// buy button with the price of the bulk amount. A row of a particle, building or tier not open yet lies under a cover.
struct InfinityRowWidgets {
    Label* Description = nullptr;
    Label* Level = nullptr;
    Label* Bonus = nullptr;
    Label* Next = nullptr;  // Ultima rows
    SolidButton* Buy = nullptr;
    Node* Cover = nullptr;  // none on the rows that are always open
};

// A particle's, a building's or a tier's fold, with the buy-all of the first two in its heading.
struct InfinityGroupWidgets {
    Fold* Group = nullptr;
    SolidButton* BuyAll = nullptr;
};

// The quick buy's panel: the budget, the menus it buys in, the six unlocks, and the start with what a run left.
inline constexpr int QuickBuyUnlockCount = 6;
struct QuickBuyWidgets {
    Node* QuickBuyMenu = nullptr;
    Button* Close = nullptr;
    Segments* Budget = nullptr;      // 0.1 %, 1 %, 10 %, 25 %, 50 %
    std::array<Toggle*, 3> Menus{};  // PS, ES, US
    // Each unlock's row, while it isn't bought, and the lock over what it opens: the last four budget steps, then
    // the station and Ultima toggles.
    std::array<Node*, QuickBuyUnlockCount> Covers{};
    std::array<SolidButton*, QuickBuyUnlockCount> Unlocks{};
    std::array<Node*, QuickBuyUnlockCount> Locks{};
    Label* InfQBMultiText = nullptr;  // "x10": the levels each of the run's purchases buys
    Button* Start = nullptr;
    Node* InfQBFinishedOverlay = nullptr;      // over the start, until the next reset
    Node* InfQBFinishedAnimOverlay = nullptr;  // from the start until the result is shown
};

struct InfinityWidgets {
    Node* Page = nullptr;
    UnlockCover TabCover{Unlock::IUDC};  // the tab's page until it is bought

    Label* TotalInfinityUpgradesText = nullptr;
    Label* InfUpgsBreakdownText = nullptr;
    Segments* Menus = nullptr;  // PS, ES, US
    std::array<Node*, 3> MenuPages{};
    Node* MenuOverlay = nullptr;    // until the level-18 reward
    Node* UltimaOverlay = nullptr;  // until the level-36 reward
    Label* MenuLockText = nullptr;  // the level, or, once it is reached, that its reward waits to be claimed
    Label* UltimaLockText = nullptr;
    std::array<Button*, 3> OpenAll{}, CloseAll{};
    Button* Help = nullptr;
    Node* HelpPanelDCUI_PS = nullptr;
    Button* QuickBuyButton = nullptr;  // with singularity item 25
    Image* InfQBButtonImage = nullptr;

    Numbered<InfinityRowWidgets, 1, InfinityRowCount> Rows;
    Numbered<InfinityGroupWidgets, 1, InfinityGroupCount> Groups;
    QuickBuyWidgets QB;
};

// The infinity tab of the Data Cube menu: "data-cubes/infinity", with the rows as "ps/alpha/a1/buy" and the families'
// buy-alls in their headings as "ps/alpha/fold/buy-all".
View InfinityTab(InfinityWidgets& widgets, struct BulkBuyWidgets& bulk);

// The quick buy's panel, over the menu.
View QuickBuyPanel(QuickBuyWidgets& widgets);

}  // namespace orvak
