#pragma once

#include "engine/View.h"

namespace orvak {

class SolidButton;
struct UpgradeSO_SummerEvent;

// One upgrade of the cruise's shop, as its entry shows it.
struct ShopEntryWidgets {
    Node* parent = nullptr;
    Node* lockedOverlay = nullptr;  // over the whole entry while the ship is too small
    Label* lockedOverlayRequirementText = nullptr;
    Label* nameText = nullptr;
    Label* loreDescriptionText = nullptr;
    Label* bonusDescriptionText = nullptr;  // what a level gives
    Label* currentBonusText = nullptr;      // what all its levels give
    Label* levelText = nullptr;
    Image* fillImage = nullptr;
    SolidButton* buyButton = nullptr;
    Label* costText = nullptr;
    Node* maxOverlay = nullptr;  // over the button at the last level
    Image* icon = nullptr;
};

// What the shop writes to beyond its entries: the list they are made in.
struct ShopWidgets {
    Node* layoutGroup = nullptr;
};

// The shop's list, empty until the shop fills it, and an entry for one upgrade named `name`.
View ShopMenu(ShopWidgets& widgets);
View ShopEntry(std::string name, ShopEntryWidgets& widgets);

}  // namespace orvak
