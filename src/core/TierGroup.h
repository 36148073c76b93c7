#pragma once

#include <functional>

#include "core/BD.h"
#include "core/Payment.h"

namespace orvak {

// A list of one-time purchases shown in tiers of equal size, numbered from 1, of which a whole tier can also be bought
// with one press: the researches and the Data Cube milestones. The owner says what a member costs, whether it is
// owned and what buying it does; the prices of the tiers and both kinds of purchase follow alike for every list.
//
// A tier costs all its members, owned or not, so a tier that is partly bought still asks the whole price. Once the
// currency covers that, every missing member is bought in order, each as its own purchase would be, and none is left
// behind by a big number's rounding (see PayPart).
class TierGroup {
public:
    struct Rules {
        int Tiers = 0;
        int PerTier = 0;
        BD* Currency = nullptr;
        std::function<BD(int member)> Price;  // of one alone
        std::function<bool(int member)> Owned;
        std::function<void(int member)> Apply;  // once it has been paid for

        // Up to this tier the members' prices are added as doubles, which rounds differently from BD and has always
        // priced those tiers; beyond it they are added as BD.
        int LastTierSummedInDoubles = 0;
        // What a member adds to its tier's price, if that isn't its own price.
        std::function<BD(int member)> TierShare;
        // What the tier costs, given that sum: the last tiers of a list are priced out of reach this way.
        std::function<BD(int tier, BD sum)> TierPrice;
    };

    explicit TierGroup(Rules rules) : rules(std::move(rules)) {}

    bool IsMember(int member) const { return member >= 1 && member <= rules.Tiers * rules.PerTier; }
    bool IsTier(int tier) const { return tier >= 1 && tier <= rules.Tiers; }
    int FirstOf(int tier) const { return rules.PerTier * (tier - 1) + 1; }
    int TierOf(int member) const { return (member + rules.PerTier - 1) / rules.PerTier; }

    // One member: not one of the list, or owned, is not allowed; its price is infinite if it isn't one of the list.
    [[nodiscard]] Quote QuoteFor(int member) const;
    [[nodiscard]] bool Buy(int member);

    // A tier: infinite for a number outside the list, which is never owned.
    BD TierPrice(int tier) const;
    bool TierOwned(int tier) const;
    // Whatever is missing of the tier, if the currency covers the whole tier's price. Says whether it did.
    [[nodiscard]] bool BuyTier(int tier);

private:
    Rules rules;
};

}  // namespace orvak
