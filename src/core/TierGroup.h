#pragma once

#include <functional>
#include <vector>

#include "core/BD.h"
#include "core/Payment.h"

namespace orvak {

// A list of purchases shown in tiers, numbered from 1 as their members are, of which a whole tier can also be bought
// with one press: the researches and the Data Cube milestones, and the infinity rows after them. The owner says what
// a member costs, whether it is owned (bought once, or at its last level) and what buying it does; the prices of the
// tiers and both kinds of purchase then follow alike for every list.
class TierGroup {
public:
    // How a whole tier is priced and bought.
    enum class WholeTier {
        // It costs all its members, owned or not, so a tier that is partly bought still asks the whole price. Once the
        // currency covers that, every missing member is bought in order, and none is left behind by a big number's
        // rounding (see PayPart).
        AllOrNothing,
        // It costs those of its members still to buy that the currency covers, each weighed alone, or all of them if
        // it covers none; it buys in order each that what is left still covers.
        WhatIsCovered,
    };

    struct Rules {
        std::vector<int> TierSizes;  // the members of tier 1, tier 2, ...
        BD* Currency = nullptr;
        std::function<BD(int member, int count)> Price;  // of `count` levels, or of the one purchase
        std::function<bool(int member)> Owned;
        std::function<void(int member, int count)> Apply;  // once it has been paid for
        WholeTier Whole = WholeTier::AllOrNothing;

        // Up to this tier the members' prices are added as doubles, which rounds differently from BD and has always
        // priced those tiers; beyond it they are added as BD.
        int LastTierSummedInDoubles = 0;
        // What a member adds to its tier's price, if that isn't its own price.
        std::function<BD(int member)> TierShare;
        // What the tier costs, given that sum: the last tiers of a list are priced out of reach this way.
        std::function<BD(int tier, BD sum)> TierPrice;
    };

    // `tiers` tiers of `size` members each.
    static std::vector<int> Even(int tiers, int size) { return std::vector<int>(tiers, size); }

    explicit TierGroup(Rules rules);

    int Tiers() const { return static_cast<int>(firsts.size()) - 1; }
    bool IsTier(int tier) const { return tier >= 1 && tier <= Tiers(); }
    bool IsMember(int member) const { return member >= 1 && member < firsts.back(); }
    int FirstOf(int tier) const { return firsts[tier - 1]; }
    int EndOf(int tier) const { return firsts[tier]; }  // one past its last member

    // One member. One outside the list is not allowed, at an infinite price, and one that is owned is not allowed.
    [[nodiscard]] Quote QuoteFor(int member, int count = 1) const;
    [[nodiscard]] bool Buy(int member, int count = 1);

    // A tier. One outside the list costs an infinite price and is never owned.
    BD TierPrice(int tier, int count = 1) const;
    bool TierOwned(int tier) const;
    // Says whether it bought: for AllOrNothing, whether the whole price was covered; for WhatIsCovered, whether any
    // member was bought.
    [[nodiscard]] bool BuyTier(int tier, int count = 1);

private:
    BD SumOf(int tier) const;

    Rules rules;
    std::vector<int> firsts;  // the first member of each tier, and one past the last member
};

}  // namespace orvak
