#pragma once

#include <string>
#include <string_view>

#include "kit/Choices.h"
#include "kit/Rows.h"

namespace orvak {

class Converter;

// A levelled line of a shop that sells for its own currency: what the line gives, its level out of its cap with a bar,
// and a button that buys the shop's own bulk amount ("LVL UP x10") with no hold. While the line is not open yet a
// cover says what opens it; at its cap a mark stands in the button's place. Two small marks beside the title say
// that the assistant recommends it, the stronger over the weaker. The crystal shop's rows are these, and so are the
// token shop's, which also say what one more level gives and, for a line in two tiers, show a bar for each and a star
// once the first is full.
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
    Label* Gain = nullptr;   // with ShopRowParts::Gain
    Image* Fill2 = nullptr;  // with ShopRowParts::TwoTiers: the second tier's bar, beside the first's
    Node* Star = nullptr;    // the same: the first tier is full
};
struct ShopRowParts {
    int GainLines = 0;  // the lines that what a level gives takes, under the bonus
    bool TwoTiers = false;
};
View ShopRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
             std::string_view whatOpensIt, ShopRowWidgets& widgets, ShopRowParts parts = {});

// What a shop row shows, read from its line as it is now.
struct ShopRowState {
    std::string Bonus;
    int Level = 0;
    int Cap = 0;
    int Price = 0;   // of `Levels`
    int Levels = 0;  // that one press buys: the bulk amount, or fewer near the cap
    // The price as written, for a currency counted to the hundredth; Price is then not read.
    std::string PriceText;
    std::string Gain;  // what one more level gives, on a row that says so
    // The level over the cap as written, for a shop that writes it its own way; else the level through the number
    // writer, over the cap.
    std::string LevelText;
};
void ShowShopRow(const ShopRowWidgets& widgets, const ShopRowState& state, const Converter& numbers);

// The levels that a press buys: the bulk amount, or what is left to the cap: 0 at the cap, and below 0 past it, as
// the bulk label says.
int LevelsToBuy(int bulk, int level, int cap);

// A count over its top as the shops and the free rewards write it, the top against the stroke: "120 /300".
std::string OverTop(std::string_view count, std::string_view top);
std::string OverTop(int count, int top);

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

// Beside a shop's tabs: the lock and count of the gate that keeps its later tabs shut, "99/100 OUTPUT UPGRADES".
View ShopTabGate(Label*& progress, Node*& gate);
// Under them, while an item allows it: the shop's own bulk amount, x1, x10 or x50.
View ShopMultiBuy(Color accent, Segments*& choice, Node*& row);

}  // namespace orvak
