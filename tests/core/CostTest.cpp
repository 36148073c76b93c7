/*
 * Checks the price formulas against sums worked out by hand, and BuyMax against whole purchases.
 * The formulas take a curve, a count of levels and the level to start from. BuyMax takes the
 * resource and the level by reference and changes both, so each purchase is judged by the count
 * returned, the new level and what is left. Given a soft cap as well, it pays level by level.
 */
#include <climits>

#include "core/BuyMax.h"
#include "core/CostFormulas.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

// The first price is that of the current level: 10 x 1.5^2 = 22.5. Trades rise by a fixed step
// instead: 5 + 3 x 4 = 17.
TEST(CostFormulas, SumThePricesOfTheNextLevels) {
    EXPECT_THAT(GeneralFinalCost({10, 1.5}, 3, 2), IsAbout(22.5 + 33.75 + 50.625));
    EXPECT_THAT(GeneralFinalCost({3, 10}, 2, 5000), IsAbout({3.3, 5001}));
    EXPECT_EQ(TradesFinalCost(5, 3, 3, 4), 17 + 20 + 23);

    // Level 99 is still plain; level 100 is the first raised one.
    const SteppedCurve stat{.StartCost = 10, .Multiplier = 1.1, .Exponent = 1.01};
    EXPECT_THAT(ParticleCostCalculationNew(stat, 2, 99), IsAbout(125'278.29 + 155'117.64, 1e-7));
    // Level 20 has passed two jumps of 10, so the plain price of 1e10400 is squared twice: 10,400
    // x 4 = 41,600.
    const SteppedCurve huge{.StartCost = {1, 400}, .Multiplier = {1, 500}, .Exponent = 2, .LvlJump = 10};
    EXPECT_THAT(ParticleCostCalculationNew(huge, 1, 20), IsAbout({1, 41'600}));
}

// A total of 0.004 becomes 0 while 0.005 is charged. NaN must not slip through as free, or a
// broken curve would give levels away.
TEST(CostFormulas, TinyTotalsAreFreeButNaNIsNot) {
    for (const auto& [start, price] : {std::pair(0.004, 0.0), std::pair(0.005, 0.005)}) {
        EXPECT_EQ(GeneralFinalCost({start, 2}, 1, 0), price);
        EXPECT_EQ(ParticleCostCalculationNew({start, 2}, 1, 0), price);
        EXPECT_EQ(TradesFinalCost(start, 1, 1, 0), price);
    }
    EXPECT_EQ(GeneralFinalCost({10, 2}, -1, 3), 0);
    EXPECT_EQ(ParticleCostCalculationNew({10, 2}, -1, 3), 0);
    EXPECT_TRUE(IsNaN(GeneralFinalCost({10, 1}, 1, 3)));
}

struct Purchase {
    const char* what;
    GeometricCurve curve;
    BD resource;
    int level;
    int bought;
    BD left;
};

// Each purchase is copied because BuyMax writes to it. An empty pack calls the overload without a
// soft cap.
void ExpectPurchases(std::initializer_list<Purchase> purchases, const auto&... softCap) {
    for (Purchase p : purchases) {
        SCOPED_TRACE(p.what);
        const int before = p.level;
        EXPECT_EQ(BuyMax(p.resource, p.level, p.curve, softCap...), p.bought);
        EXPECT_EQ(p.level, before + p.bought);
        EXPECT_THAT(p.resource, IsAbout(p.left, 1e-6));
    }
}

TEST(BuyMax, TheClosedFormBuysWhatTheResourceCovers) {
    ExpectPurchases({
        {"levels 2 to 5", {10, 1.5}, 200, 2, 4, 17.1875},
        {"too poor", {10, 1.5}, 22, 2, 0, 22},
        {"paid levels have no limit", {9, 10}, {2, 500'000}, 0, 500'000, {1, 500'000}},
        {"but an int has", {9, 10}, {2, 4'000'000'000}, INT_MAX - 3, 3, {2, 4'000'000'000}},
        {"0.0011, 0.0022 and 0.0044 are free", {0.0011, 2}, 0.001, 0, 3, 0.001},
        {"free for ever", {0, 2}, 0, 7, MaxLevelsAtOnce, 0},
        {"free for ever, with money", {0, 2}, 50, 7, MaxLevelsAtOnce, 50},
        {"free for very long", {{1, -500'000}, 10}, 0, 0, MaxLevelsAtOnce, 0},
        {"a price that is no number", {10, 1}, 200, 2, 0, 200},
    });
}

// Rounding may cost the last level, hence count - 1, but must never leave the resource negative.
TEST(BuyMax, SpendingToTheLastCoinLeavesNoDebt) {
    const GeometricCurve curve{7, 1.07};
    for (int count = 1; count < 300; ++count) {
        BD resource = GeneralFinalCost(curve, count, 40);
        int level = 40;
        EXPECT_GE(BuyMax(resource, level, curve), count - 1);
        EXPECT_GE(resource, 0) << count;
    }
}

// A band multiplies by (multiplier + surcharge)^(levels into it, its first counting as one): at
// 10,000 that is 3e10000 x 10.06.
TEST(BuyMax, EachBandAddsItsSurchargeFromItsFirstLevel) {
    EXPECT_THAT(SoftCappedPrice({3, 10}, softcap::Archbots, 9'999), IsAbout({3, 9'999}));
    EXPECT_THAT(SoftCappedPrice({3, 10}, softcap::Archbots, 10'000), IsAbout({3.018, 10'001}));
    EXPECT_THAT(SoftCappedPrice({1, 1}, softcap::Equipment, 4'000), IsAbout(std::pow(1.05, 2001 + 1001) * 1.06));
}

TEST(BuyMax, SoftCappedLinesPayLevelByLevelAndStopAtTheCap) {
    constexpr double Surcharges[] = {1};
    ExpectPurchases(
        {
            {"exactly the price", {10, 2}, 20, 1, 1, 0},
            {"40 and 80 x 3, into the band", {10, 2}, 300, 2, 2, 20},
            {"240 and 1440, up to the cap", {10, 2}, 1e6, 3, 2, 998'320},
            {"above the cap", {10, 2}, 1e60, 9, 0, 1e60},
            {"0.002 and 0.004 are free", {0.002, 2}, 0, 0, 2, 0},
            {"free up to the cap", {0, 2}, 0, 0, 5, 0},
            {"a price that is no number", {BD::NaN, 2}, 50, 0, 0, 50},
        },
        SoftCap{.FirstBand = 3, .Surcharges = Surcharges, .Cap = 5});
    ExpectPurchases({{"free for ever", {0, 2}, 50, 0, MaxLevelsAtOnce, 50}}, SoftCap{.Cap = INT_MAX});
}

}  // namespace
}  // namespace orvak
