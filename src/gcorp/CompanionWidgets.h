#pragma once

#include "core/Family.h"
#include "gcorp/CompanionCards.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "particles/BulkBuy.h"

namespace orvak {

// One card's row: its portrait and name, its level out of its maximum, its bonuses, and its level-up button, which a
// mark takes the place of at the maximum. While the card is locked a cover lies over the row with the rank it needs,
// its unlock price and the unlock button. The lore opens under the row.
struct CompanionRowWidgets {
    Node* Row = nullptr;
    Label* CurrentLevelText = nullptr;
    Numbered<Label*, 1, 5> BonusText{};
    SolidButton* BuyButton = nullptr;
    Node* MaxOverlay = nullptr;
    Node* DCFill = nullptr;  // the level survives a Simulation Reset
    Node* SCFill = nullptr;  // and a Singularity Event
    Button* Info = nullptr;
    Node* InfoPanel = nullptr;
    Label* InfoText = nullptr;
    Node* Bonuses = nullptr;  // with the level and the price: what the cover lies over
    Node* LevelAndPrice = nullptr;
    Node* LockedOverlay = nullptr;  // while the card isn't enlisted
    Node* LockIcon = nullptr;       // with the rank, only while the rank isn't reached
    Node* GRankReq = nullptr;       // the word and the rank asked, as a pair
    Label* GRankReqText = nullptr;
    Label* UnlockCostText = nullptr;
    SolidButton* UnlockButton = nullptr;
};

struct CompanionWidgets {
    PanelWidgets Panel;
    Label* CompMenuGPntsText = nullptr;
    Segments* Tiers = nullptr;
    Numbered<Node*, 1, CompanionTiers> TierPages{};
    Numbered<Node*, 1, CompanionTiers> TierMaxed{};  // on the tab, once every card of the tier is at its maximum
    Numbered<CompanionRowWidgets, 1, CompanionCount> Cards;
};

// "companions", with its tabs "companions/tabs/tier-2" and each card's row "companions/card-7" holding
// "companions/card-7/buy", "companions/card-7/info" and, on its cover, "companions/card-7/lock/unlock".
View CompanionScreen(CompanionWidgets& widgets, BulkBuyWidgets& bulk);

// The lore of each card, the picture of its portrait, and what a total raises, in a word or two.
std::string_view CompanionLore(int card);
std::string CompanionPortrait(int card);
std::string_view CompanionTarget(CompanionTotal total);

}  // namespace orvak
