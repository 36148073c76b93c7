/*
 * Checks the cards' bonuses and prices against numbers worked out by hand, and the card table
 * against a few known entries. The bonus tests share a fixture with round parameters of its own,
 * which BonusAt() gets by pointer, so a test may change them before it asks. The price tests need
 * no fixture: each builds one card and passes the divider, level, maximum and count itself.
 */
#include <gtest/gtest.h>

#include "gcorp/CompanionCards.h"
#include "support/BDMatchers.h"

// The two rules of the cards, with illustrative parameters in place of the game's own.

namespace orvak {
namespace {

using enum CardGroup;

// Both numbers count from 1, and k must not go beyond the number of the card's bonuses.
const CompanionBonus& BonusOf(int card, int k) {
    return BonusesOf(card)[k - 1];
}

// Round values chosen so that a bonus can be followed on paper. A weight of 0 turns the factor
// (per level × weight + 1) into 1, so cards 25 and 28 show the rest of their formula alone.
struct Illustrative : testing::Test {
    Illustrative() {
        CompanionGroupTuning& groups = tuning.Groups;
        groups.ComBonusPerLvl = 0.1;
        groups.ComDividerPrimary = 10;
        groups.ComPowPrimary = 1;
        groups.ExoticBonusPerLvl = 0.01;
        groups.ExoticDividerPrimary = 20;
        groups.ExoticDividerSecondary = 1'000;
        groups.ExoticPowPrimary = 1;
        groups.ExoticPowSecondary = 0.9;
        tuning.Cards[2].Weight = 2;
        tuning.Cards[5].Weight = 5;
        tuning.Cards[22].Weight = 10;
        tuning.Cards[25].Weight = tuning.Cards[28].Weight = 0;  // F = 1
    }

    // Nerf divides the part above 1 for the cards that take it plainly: 2 halves it, 1 leaves it
    // whole.
    BD At(int card, int k, int level, int nerf = 2, bool g1 = false) const {
        return BonusAt(BonusOf(card, k), {.Tuning = &tuning, .G1 = g1}, level, nerf);
    }

    CompanionTuning tuning;
};

TEST_F(Illustrative, BonusesWorkedByHand) {
    // 1 + 12^1.2 / 10 × (0.1 × 2 × 3 + 1) / 1.2
    EXPECT_THAT(At(2, 1, 12), IsAbout(3.630, 1e-3));
    // 1 + 10 / 10 × (0.1 × 5 + 1); with G1, 1 + 10^1.23 / 4 × (0.134 × 5 + 1)
    EXPECT_THAT(At(5, 1, 10), IsAbout(2.5));
    // The perk changes the power, the divider and the value per level all at once, not just the
    // result.
    EXPECT_THAT(At(5, 1, 10, 2, true), IsAbout(8.090, 1e-3));
    // 200 / 20 × (0.01 × 10 + 1) × (1 + 0.2): 13.2, halved until the item is claimed
    EXPECT_THAT(At(22, 1, 200), IsAbout(7.6));
    EXPECT_THAT(At(22, 1, 200, 1), IsAbout(14.2));
}

TEST_F(Illustrative, TheExoticNerfFallsWhereEachBonusTakesIt) {
    // Card 25's second: 1000^(1 + 0.1) / 20, ÷ 10, × (1 + 1 / N).
    EXPECT_THAT(At(25, 2, 1'000, 1), IsAbout(1 + std::pow(10, 3.3) / 200 * 2));
    // Here the nerf is a bonus of its own, so going from 1 to 2 takes the factor from 2 to 1.5 and
    // not to half: about 20.95 becomes 15.96.
    EXPECT_THAT(At(25, 2, 1'000, 2), IsAbout(1 + std::pow(10, 3.3) / 200 * 1.5));
    // Card 44 ignores it; card 28's first halves once more after it: 1000^0.9 / 1000 × 2 ÷ 2 ÷ 2.
    EXPECT_EQ(At(44, 1, 150, 1), At(44, 1, 150, 2));
    // About 1.002, so a quarter of it makes the bonus about 1.251.
    const double growth = std::pow(1'000, 0.9) / 1'000 * 2;
    EXPECT_THAT(At(28, 1, 1'000, 2), IsAbout(1 + growth / 4));
}

// A card at level 0 must be a factor of exactly 1, with the perks or without.
TEST_F(Illustrative, EveryBonusIsOneAtLevelZero) {
    for (const CompanionBonus& bonus : CompanionBonuses())
        for (const bool perks : {false, true})
            EXPECT_EQ(BonusAt(bonus, {.Tuning = &tuning, .G1 = perks, .G3 = perks}, 0, 2), 1) << bonus.Card;
}

TEST_F(Illustrative, PerkG1SparesTheCardsThatReadTheBareCommonValues) {
    // The fixture sets no Uncom values, so this test brings its own.
    tuning.Groups.UncomBonusPerLvl = 0.1;
    tuning.Groups.UncomDividerPrimary = 40;
    for (const int card : {1, 2, 3, 4, 5, 6, 9, 29, 35, 36}) {
        const bool changes = card != 35 && card != 36;
        EXPECT_EQ(At(card, 1, 30, 2, true) != At(card, 1, 30), changes) << card;
    }
}

TEST(CompanionPrices, GrowByTheRecurrence) {
    const CompanionCardTuning card{.UnlockCost = 1'000, .AddCostMulti = 1.1};
    // 1000, then × (1.1 n + 1.4) from level 1 on.
    const double singles[] = {1'000, 2'500, 9'000, 42'300, 245'340};
    // The step from level n multiplies by 1.1 n + 1.4: 2.5, then 3.6, 4.7 and 5.8.
    for (int level = 1; level <= 5; ++level)
        EXPECT_THAT(NewCostCalculation(card, 1, level, 200, 1), IsAbout(singles[level - 1])) << level;
    // Three levels at once cost the sum of the single prices: 1,000 + 2,500 + 9,000.
    EXPECT_THAT(NewCostCalculation(card, 1, 1, 200, 3), IsAbout(12'500));
    // From level 0 only the unlock is bought, whatever the count.
    for (const int count : {1, 10, 100}) EXPECT_EQ(NewCostCalculation(card, 1, 0, 200, count), 1'000) << count;
    // 2,500 / 4. The divider holds from level 1 on.
    EXPECT_THAT(NewCostCalculation(card, 4, 2, 200, 1), IsAbout(625)) << "the unlock isn't divided";
    EXPECT_EQ(NewCostCalculation(card, 4, 0, 200, 1), 1'000);

    const CompanionCardTuning dear{.UnlockCost = 500, .AddCostMulti = 1.5};
    EXPECT_EQ(NewCostCalculation(dear, 5, 0, 200, 3), 500);
    // 500 / 5 is 100, then × 2.9 and × 4.4.
    EXPECT_THAT(NewCostCalculation(dear, 5, 1, 200, 3), IsAbout(100 + 290 + 1'276));
}

TEST(CompanionPrices, StopAtTheMaximumAndSteepenFromLevel200) {
    const CompanionCardTuning card{.UnlockCost = 500, .AddCostMulti = 1.5};
    EXPECT_EQ(NewCostCalculation(card, 5, 300, 300, 10), 0);
    EXPECT_EQ(NewCostCalculation(card, 5, 301, 300, 10), 0) << "above it too";
    // Only two levels are left below 300, so a count of 10 costs just those two.
    EXPECT_THAT(NewCostCalculation(card, 5, 298, 300, 10),
                IsAbout(NewCostCalculation(card, 5, 298, 300, 1) + NewCostCalculation(card, 5, 299, 300, 1)));
    EXPECT_EQ(NewCostCalculation(card, 5, 299, 300, 25), NewCostCalculation(card, 5, 299, 300, 1));
    // (199 × 1.5 + 1.4) × 2 × 1.5^20
    EXPECT_THAT(NewCostCalculation(card, 5, 200, 300, 1) / NewCostCalculation(card, 5, 199, 300, 1),
                IsAbout(1'994'488.9867, 1e-9));

    // Far beyond the design range the price stays positive and keeps growing.
    BD last = NewCostCalculation(card, 5, 700, 1'023, 1);
    for (const int level : {750, 800, 1'000}) {
        // The prices stay BD throughout: the product of so many steps is far beyond what a double
        // can hold.
        const BD price = NewCostCalculation(card, 5, level, 1'023, 1);
        EXPECT_GT(price, last) << level;
        last = price;
    }
}

TEST(CompanionTable, ClearingLevelsAndTiers) {
    struct Case {
        int Card, Simulation, Singularity;
    };
    const Case cases[] = {{1, 24, 49},  {14, NeverCleared, 49}, {22, NeverCleared, NeverCleared},
                          {41, 49, 99}, {42, NeverCleared, 99}, {47, 49, 99}};
    for (const Case& c : cases) {
        EXPECT_EQ(CompanionCardAt(c.Card).ClearedBySimulation, c.Simulation) << c.Card;
        EXPECT_EQ(CompanionCardAt(c.Card).ClearedBySingularity, c.Singularity) << c.Card;
    }
    // Counting over all cards catches a bonus lost from or added to any of them, also those not
    // named here.
    int bonuses = 0;
    for (int card = 1; card <= CompanionCount; ++card) bonuses += static_cast<int>(BonusesOf(card).size());
    EXPECT_EQ(bonuses, 101);
    EXPECT_EQ(BonusesOf(47).size(), 5U);
    EXPECT_EQ(PrefixOf(BonusOf(47, 5).Total), "/");
    EXPECT_EQ(PrefixOf(BonusOf(44, 2).Total), "Cost/");
    // Cards 20 and 21 lie on either side of the border between the first two tiers.
    EXPECT_EQ(CompanionCardAt(20).Tier, 1);
    EXPECT_EQ(CompanionCardAt(21).Tier, 2);
    EXPECT_EQ(CompanionCardAt(41).Tier, 3);
}

}  // namespace
}  // namespace orvak
