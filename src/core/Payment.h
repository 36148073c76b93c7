#pragma once

#include <algorithm>
#include <concepts>
#include <utility>

#include "core/BD.h"

// Every purchase of the game is made in two steps: its owner asks what it costs, in which currency, and whether it may
// be made at all, and then the purchase is paid for and applied, or refused without a word. Buttons, holds, buy-max,
// tiers bought whole and the automations all spend through here, so a price that one of them takes is taken by all.

namespace orvak {

// The answer to "what would this cost now?".
struct Quote {
    BD* Currency = nullptr;  // what pays; none for what is given once it is allowed
    BD Price;
    // Whether the owner allows the purchase at all, whatever the price: false for what is owned or at its last level,
    // and for a tap that only ends a long press.
    bool Allowed = true;

    // Paid for with exactly the price or more. BD's order keeps an infinite price out of reach and a NaN out of trade.
    [[nodiscard]] bool Affordable() const { return Allowed && (!Currency || *Currency >= Price); }
};

// The same for a currency counted in whole numbers, as crystals are.
struct WholeQuote {
    int* Currency = nullptr;
    int Price = 0;
    bool Allowed = true;

    [[nodiscard]] bool Affordable() const { return Allowed && (!Currency || *Currency >= Price); }
};

template <class T>
concept PriceQuote = std::same_as<T, Quote> || std::same_as<T, WholeQuote>;

// Takes the price and then applies what was bought, if the quote is affordable. Says whether it bought.
// A quote written in braces is one in big numbers.
template <PriceQuote Q = Quote, std::invocable Apply>
[[nodiscard]] bool Pay(const Q& quote, Apply&& apply) {
    if (!quote.Affordable()) return false;
    if (quote.Currency) *quote.Currency -= quote.Price;
    std::forward<Apply>(apply)();
    return true;
}

// For the rest of something that has been paid for as a whole, such as a tier: the part is allowed and paid for even
// where a big number's rounding has left the currency a hair below its price, which then stops at zero.
template <std::invocable Apply>
[[nodiscard]] bool PayPart(const Quote& quote, Apply&& apply) {
    if (!quote.Allowed) return false;
    if (quote.Currency) *quote.Currency = std::max(*quote.Currency - quote.Price, BD::Zero);
    std::forward<Apply>(apply)();
    return true;
}

}  // namespace orvak
