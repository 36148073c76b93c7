#pragma once

#include <functional>

#include "core/BD.h"
#include "core/Converter.h"

namespace orvak {

class SolidButton;
enum class Tints;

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
    std::function<void()> BuyMax;          // empty if the line has none
    NumberStyle PriceStyle = TwoDecimals;  // on the button

    bool CanAfford(int count) const { return !Owned() && Covers(*Currency, Price(count)); }

    // Whether an amount pays for a price: BD's own order, in which an infinite price is beyond every amount.
    static bool Covers(BD amount, BD price) { return amount >= price; }
};

}  // namespace orvak
