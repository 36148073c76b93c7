#pragma once

#include <string>
#include <string_view>

#include "kit/Rows.h"

namespace orvak {

class Converter;

// A levelled line of a shop that sells for its own currency: what the line gives, its level out of its cap with a bar,
// and a button that buys the shop's own bulk amount ("LVL UP x10") with no hold. While the line is not open yet a
// cover says what opens it; at its cap a mark stands in the button's place. Two small marks beside the title say
// that the assistant recommends it, the stronger over the weaker. The crystal shop's rows are these, and so will the
// token shop's be.
struct ShopRowWidgets {
    Label* Bonus = nullptr;
    Label* Level = nullptr;
    Image* Fill = nullptr;
    SolidButton* Buy = nullptr;
    Label* Bulk = nullptr;
    Node* Lock = nullptr;
    Node* Maxed = nullptr;
    Node* Rank3 = nullptr;
    Node* Rank2 = nullptr;
};
View ShopRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
             std::string_view whatOpensIt, ShopRowWidgets& widgets);

// What a shop row shows, read from its line as it is now.
struct ShopRowState {
    std::string Bonus;
    int Level = 0;
    int Cap = 0;
    int Price = 0;   // of `Levels`
    int Levels = 0;  // that one press buys: the bulk amount, or fewer near the cap
};
void ShowShopRow(const ShopRowWidgets& widgets, const ShopRowState& state, const Converter& numbers);

// The levels that a press buys: the bulk amount, or what is left to the cap, 0 at the cap.
int LevelsToBuy(int bulk, int level, int cap);

// A one-time purchase of a shop: its title and what it gives, a price, and once bought a tick in the price's place.
// While it is not open a cover says what opens it.
struct ShopBoostWidgets {
    PurchaseWidgets Card;
    Node* Lock = nullptr;
    Node* Rank3 = nullptr;
    Node* Rank2 = nullptr;
};
View ShopBoostRow(std::string name, std::string_view title, std::string_view gives, const Motif& currency, Color accent,
                  std::string_view whatOpensIt, ShopBoostWidgets& widgets);

}  // namespace orvak
