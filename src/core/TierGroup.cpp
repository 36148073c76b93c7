#include "core/TierGroup.h"

namespace orvak {

Quote TierGroup::QuoteFor(int member) const {
    if (!IsMember(member)) return {.Currency = rules.Currency, .Price = BD::PositiveInfinity, .Allowed = false};
    return {.Currency = rules.Currency, .Price = rules.Price(member), .Allowed = !rules.Owned(member)};
}

bool TierGroup::Buy(int member) {
    return Pay(QuoteFor(member), [this, member] { rules.Apply(member); });
}

BD TierGroup::TierPrice(int tier) const {
    if (!IsTier(tier)) return BD::PositiveInfinity;
    const auto share = [this](int member) { return rules.TierShare ? rules.TierShare(member) : rules.Price(member); };
    const int first = FirstOf(tier);
    BD sum = 0;
    if (tier <= rules.LastTierSummedInDoubles) {
        double inDoubles = 0;
        for (int member = first; member < first + rules.PerTier; ++member) inDoubles += share(member).ToDouble();
        sum = inDoubles;
    } else {
        for (int member = first; member < first + rules.PerTier; ++member) sum += share(member);
    }
    return rules.TierPrice ? rules.TierPrice(tier, sum) : sum;
}

bool TierGroup::TierOwned(int tier) const {
    if (!IsTier(tier)) return false;
    const int first = FirstOf(tier);
    for (int member = first; member < first + rules.PerTier; ++member)
        if (!rules.Owned(member)) return false;
    return true;
}

bool TierGroup::BuyTier(int tier) {
    if (!Quote{.Currency = rules.Currency, .Price = TierPrice(tier)}.Affordable()) return false;
    const int first = FirstOf(tier);
    for (int member = first; member < first + rules.PerTier; ++member)
        (void)PayPart(QuoteFor(member), [this, member] { rules.Apply(member); });
    return true;
}

}  // namespace orvak
