/*
 * Sells the members of a list one at a time or by the tier, asking the callbacks in Rules what
 * each costs and whether it is owned, and keeping no record of purchases itself. The constructor
 * turns the tier sizes into ranges of member numbers, which the tier methods walk. BuyTier either
 * makes an ordinary purchase of each member or checks one price for the tier and then pays member
 * by member. SumOf doesn't check its tier, so its callers must.
 */
#include "core/TierGroup.h"

namespace orvak {

TierGroup::TierGroup(Rules rules) : rules(std::move(rules)), firsts{1} {
    // Each entry is the one before plus a tier's size: sizes 3 and 2 give 1, 4, 6, so tier 2 holds
    // members 4 and 5.
    for (const int size : this->rules.TierSizes) firsts.push_back(firsts.back() + size);
}

Quote TierGroup::QuoteFor(int member, int count) const {
    if (!IsMember(member)) return {.Currency = rules.Currency, .Price = BD::PositiveInfinity, .Allowed = false};
    return {.Currency = rules.Currency, .Price = rules.Price(member, count), .Allowed = !rules.Owned(member)};
}

bool TierGroup::Buy(int member, int count) {
    return Pay(QuoteFor(member, count), [this, member, count] { rules.Apply(member, count); });
}

BD TierGroup::TierPrice(int tier, int count) const {
    if (!IsTier(tier)) return BD::PositiveInfinity;
    if (rules.Whole == WholeTier::AllOrNothing)
        return rules.TierPrice ? rules.TierPrice(tier, SumOf(tier)) : SumOf(tier);

    BD covered = 0, all = 0;
    bool anyCovered = false;
    for (int member = FirstOf(tier); member < EndOf(tier); ++member) {
        if (rules.Owned(member)) continue;
        const BD price = rules.Price(member, count);
        // Each price is held against the whole currency: with 10 in hand, prices of 6, 7 and 20
        // make covered 13 and all 33, and 13 is returned.
        if (*rules.Currency >= price) {
            covered += price;
            anyCovered = true;
        }
        all += price;
    }
    return anyCovered ? covered : all;
}

BD TierGroup::SumOf(int tier) const {
    const auto share = [this](int member) {
        return rules.TierShare ? rules.TierShare(member) : rules.Price(member, 1);
    };
    if (tier <= rules.LastTierSummedInDoubles) {
        double sum = 0;
        for (int member = FirstOf(tier); member < EndOf(tier); ++member) sum += share(member).ToDouble();
        return sum;
    }
    BD sum = 0;
    for (int member = FirstOf(tier); member < EndOf(tier); ++member) sum += share(member);
    return sum;
}

bool TierGroup::TierOwned(int tier) const {
    if (!IsTier(tier)) return false;
    for (int member = FirstOf(tier); member < EndOf(tier); ++member)
        if (!rules.Owned(member)) return false;
    return true;
}

bool TierGroup::BuyTier(int tier, int count) {
    if (!IsTier(tier)) return false;
    if (rules.Whole == WholeTier::WhatIsCovered) {
        bool bought = false;
        // Buy stands before the || because a purchase already made would otherwise short-circuit
        // it and skip the remaining members.
        for (int member = FirstOf(tier); member < EndOf(tier); ++member) bought = Buy(member, count) || bought;
        return bought;
    }
    if (!Quote{.Currency = rules.Currency, .Price = TierPrice(tier, count)}.Affordable()) return false;
    for (int member = FirstOf(tier); member < EndOf(tier); ++member)
        (void)PayPart(QuoteFor(member, count), [this, member, count] { rules.Apply(member, count); });
    return true;
}

}  // namespace orvak
