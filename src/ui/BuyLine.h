#pragma once

#include <functional>
#include <optional>

#include "core/BD.h"
#include "core/Converter.h"
#include "kit/Theme.h"

namespace orvak {

class Node;
class SolidButton;
enum class AutoRow;
enum class Tints;

// Which automation row presses a line, and when it may: the line's switch in the automation menu and whatever else it
// waits for, such as its particle. A row presses its lines by their place, lowest first, and those of one place in
// the order they were added.
struct AutoPress {
    AutoRow Row;
    std::function<bool()> When = [] { return true; };
    int Place = 0;
};

// A button that is there only while it can be paid for, and so is never dimmed: what is shown or hidden (the button,
// or a row around it), and when that is decided (while its menu shows it); otherwise it stays as it was.
struct Offer {
    Node* Shows = nullptr;
    std::function<bool()> While = [] { return true; };
};

// Something of which the player can buy more and more. Its button, the tint, a hold and an automation all ask this.
struct BuyLine {
    Tints Group;
    SolidButton* Button = nullptr;
    const BD* Currency = nullptr;
    std::function<BD(int count)> Price;
    // Nothing is left to buy: a purchase made once, or the last level. Such a line is neither affordable nor offered,
    // whatever its price reads, and its button keeps the caption and the tint it had.
    std::function<bool()> Owned = [] { return false; };
    // Pays through `Pay` (core/Payment.h), asking the same price and Owned, and so does nothing that the button
    // wouldn't offer.
    std::function<void(int count)> Buy;
    std::function<void()> BuyMax;  // empty if the line has none
    // What a hold buys and prices its ever smaller amounts with, where a tap differs from it: a tap may heed an option
    // that buys one level at a time, which a hold, choosing its own amounts, doesn't. Buy and Price if empty.
    std::function<void(int count)> HeldBuy;
    std::function<BD(int count)> HeldPrice;
    // Held for a second, it buys the bulk amount once a frame while that is affordable, rather than ever smaller
    // amounts; the click that ends such a hold buys nothing.
    bool RepeatsBulk = false;
    // The press itself buys the bulk amount once, before a hold repeats it, and the click after buys nothing.
    bool BuysOnPress = false;
    // The hold's pill waits for the repeat to begin: before, the press has bought once and the hold nothing yet.
    bool ShowsHoldAtRepeat = false;
    // Whether a press held down buys more at all; without, only taps buy.
    bool Holds = true;
    NumberStyle PriceStyle = TwoDecimals;  // on the button
    std::optional<AutoPress> Automated;    // pressed by no automation if empty
    std::optional<Offer> OfferedWhileAffordable;
    // While this says no, the button keeps the tint it has, as a family that was never open does.
    std::function<bool()> TintedWhile;
    TintPair Pair = theme::BuyTints;  // of the button's tint, bright and dim

    bool CanAfford(int count) const { return !Owned() && *Currency >= Price(count); }
    bool CanAffordHeld(int count) const { return !Owned() && *Currency >= (HeldPrice ? HeldPrice : Price)(count); }
    void BuyHeld(int count) const { (HeldBuy ? HeldBuy : Buy)(count); }
};

}  // namespace orvak
