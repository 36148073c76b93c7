#pragma once

#include <array>
#include <vector>

#include "kit/Choices.h"
#include "kit/Panels.h"
#include "kit/Rows.h"

namespace orvak {

// One item's card: what it is and gives, its claim, the mark once claimed, and the cover until its preview is revealed.
struct ItemCardWidgets {
    Node* Card = nullptr;
    PurchaseWidgets Row;
    Label* Requirement = nullptr;
    Node* Cover = nullptr;
    Button* Reveal = nullptr;    // on the cover
    Image* CoverLock = nullptr;  // its padlock, lit and pulsing while a tap can reveal the item
    Label* CoverText = nullptr;
};

inline constexpr int ItemsAPage = 15;
inline constexpr int ItemPages = 3;

struct SingularityItemWidgets {
    PanelWidgets Menu;
    std::vector<ItemCardWidgets> Cards;  // in the order of the table
    Segments* Pages = nullptr;
    Label* ItemAmountText = nullptr;  // "12 / 37"
    Label* TotalPerksText = nullptr;  // the events done
    Label* BotText = nullptr;
    // The two states of the hide-claimed option: the button that hides, and the one that shows again.
    Button* HideItemsButton = nullptr;
    Button* ShowItemsButton = nullptr;
    // On the card of item 100: what each level of the yellow, blue and red infinity perks gives.
    std::array<Label*, 3> Item100Texts{};
};

// The compact checklist of the items, which works on the same table.
struct ItemChecklistWidgets {
    PanelWidgets Panel;
    struct Line {
        int Item = 0;
        Button* Claim = nullptr;
        Node* Claimed = nullptr;
    };
    std::vector<Line> Lines;
    Label* CurrentPerksText = nullptr;
};

}  // namespace orvak
