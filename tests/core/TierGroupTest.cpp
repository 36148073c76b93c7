/*
 * Buys rows in tiers through TierGroup and checks the two ways it can treat a whole tier. Rows
 * holds the currency, prices and levels that the group reads and changes through a pointer and
 * callbacks, so levels and held show what a purchase really did. Members and tiers both count from
 * 1.
 */
#include <vector>

#include "core/TierGroup.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

// A list of levelled rows at fixed prices, in tiers of three and two: members 1 to 3, and 4 and 5.
struct Rows {
    // The group points at held and its callbacks capture this, so a Rows must stay where it was
    // built, neither copied nor moved.
    explicit Rows(std::vector<BD> prices, TierGroup::WholeTier whole)
        : prices(std::move(prices)),
          group({.TierSizes = {3, 2},
                 .Currency = &held,
                 .Price = [this](int member, int count) { return this->prices[member - 1] * count; },
                 .Owned = [this](int member) { return levels[member - 1] >= 9; },
                 .Apply = [this](int member, int count) { levels[member - 1] += count; },
                 .Whole = whole}) {}

    BD held = 0;
    std::vector<BD> prices;
    std::vector<int> levels = std::vector<int>(5, 0);
    TierGroup group;
};

// Each row is weighed alone against what is held, and bought with what the rows before it left.
TEST(TierGroup, WhatIsCoveredPricesTheRowsTheCurrencyCoversAndBuysThoseStillCovered) {
    Rows rows({6, 6, 3, 50, 70}, TierGroup::WholeTier::WhatIsCovered);
    rows.held = 10;
    // 6, 6 and 3 are each within 10, so the price is 15 although only 10 is held. Buying takes 6,
    // passes over the second 6 with 4 left, then takes 3, leaving 1.
    EXPECT_EQ(rows.group.TierPrice(1), 15);
    EXPECT_TRUE(rows.group.BuyTier(1));
    EXPECT_EQ(rows.levels, (std::vector{1, 0, 1, 0, 0}));
    EXPECT_EQ(rows.held, 1);

    EXPECT_EQ(rows.group.TierPrice(2), 120) << "none is covered, so all of them";
    EXPECT_FALSE(rows.group.BuyTier(2));
    rows.held = 200;
    EXPECT_EQ(rows.group.TierPrice(2, 2), 240);
    EXPECT_TRUE(rows.group.BuyTier(2, 2));
    EXPECT_EQ(rows.levels, (std::vector{1, 0, 1, 2, 0})) << "the second row's 140 isn't covered after the first's 100";
    EXPECT_EQ(rows.held, 100);
}

TEST(TierGroup, AllOrNothingAsksForTheWholeTierAndThenBuysWhatIsMissing) {
    Rows rows({6, 6, 3, 50, 70}, TierGroup::WholeTier::AllOrNothing);
    rows.levels[1] = 9;  // the second row is owned, yet counted
    rows.held = 14;
    EXPECT_EQ(rows.group.TierPrice(1), 15);
    EXPECT_FALSE(rows.group.BuyTier(1));
    EXPECT_EQ(rows.levels, (std::vector{0, 9, 0, 0, 0}));

    rows.held = 15;
    // Holding 15 only opens the purchase: the owned row is not paid for, so 6 and 3 are taken and
    // 6 is left.
    EXPECT_TRUE(rows.group.BuyTier(1));
    EXPECT_EQ(rows.levels, (std::vector{1, 9, 1, 0, 0}));
    EXPECT_EQ(rows.held, 6);
    EXPECT_FALSE(rows.group.TierOwned(1));
    rows.levels[3] = rows.levels[4] = 9;
    EXPECT_TRUE(rows.group.TierOwned(2));

    // Refusal has to come before the callbacks, which index with member - 1 and check no range.
    for (const int outside : {0, 6}) {
        EXPECT_FALSE(rows.group.Buy(outside));
        EXPECT_EQ(rows.group.QuoteFor(outside).Price, BD::PositiveInfinity);
    }
    for (const int outside : {0, 3}) {
        EXPECT_FALSE(rows.group.BuyTier(outside));
        EXPECT_FALSE(rows.group.TierOwned(outside));
    }
    EXPECT_EQ(rows.held, 6);
}

}  // namespace
}  // namespace orvak
