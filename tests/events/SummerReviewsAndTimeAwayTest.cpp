#include <climits>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventsGeneralFunctions.h"
#include "events/summer/Calculations_SummerEvent.h"
#include "harness/FakePlatform.h"
#include "tuning/SummerCruise.h"

// The cruise's reviews and its time away, worked by hand: the star roll and its table, the rating and its multiplier,
// the groups that come and go while the player is away, and what the offline panel is given.

namespace orvak {
namespace {

using enum CalculationType;
using Weights = Calculations_SummerEvent::StarWeights;

struct SummerReviews : testing::Test {
    SummerReviews() {
        // Fifteen shop upgrades that give nothing until a test says otherwise; the factors among them give 1.
        tuning.Upgrades.assign(ShopBonus::Count, {.calculationType = additive, .maxLevel = 10});
        state.upgradeLevels_SummerEvent.assign(ShopBonus::Count, 0);
        Shop(ShopBonus::ReviewRating, exponential, 0, 0);
        Shop(ShopBonus::OfflineStars, exponential, 0, 0);
    }

    void Shop(int index, CalculationType kind, double step, int level) {
        tuning.Upgrades[index].calculationType = kind;
        tuning.Upgrades[index].bonusPerLevel = step;
        state.upgradeLevels_SummerEvent[index] = level;
    }

    // Guests every `between` seconds, aboard for `stays`, with `capacity` berths.
    void Guests(float between, float stays, double capacity) {
        tuning.baseSecGuestArrives = between;
        tuning.baseSecGuestStays = stays;
        tuning.baseGuestCapacity = capacity;
    }

    SummerCruiseTuning tuning;
    SummerEventState state;
    FakePlatform platform;
    Calculations_SummerEvent calc{state, tuning, platform};
};

TEST_F(SummerReviews, TheStarChancesKeepTheirSettledRowsExactly) {
    const std::pair<int, Weights> settled[] = {
        {0, {99, 0.2f, 0.2f, 0.2f, 0.4f}},
        {1, {97.12f, 0.4f, 1.4f, 0.4f, 0.69f}},
        {2, {95.24f, 0.59f, 2.59f, 0.59f, 0.98f}},
        {25, {52, 5.1f, 30.1f, 5.1f, 7.7f}},
        {30, {42.6f, 6.08f, 36.08f, 6.08f, 9.16f}},  // not settled: the curves, to the hundredth
        {42, {20.04f, 8.43f, 50.43f, 8.43f, 12.57f}},
        {50, {5, 10, 60, 10, 15}},
        {51, {4.9f, 9.8f, 57.6f, 9.8f, 17.9f}},
        {74, {2.6f, 5.1f, 2.59f, 5.1f, 84.61f}},
        {75, {2.5f, 4.9f, 1.4f, 4.9f, 86.3f}},
        {81, {1.9f, 3.67f, 0.3f, 3.67f, 90.46f}},
        {98, {0.2f, 0.2f, 0.2f, 0.2f, 99.2f}},
        {99, {0.2f, 0.2f, 0.2f, 0.4f, 99}},
    };
    ASSERT_EQ(calc.starChances.size(), 100u);
    for (const auto& [row, weights] : settled)
        for (int stars = 0; stars < 5; ++stars)
            EXPECT_FLOAT_EQ(calc.starChances[row][stars], weights[stars]) << "row " << row << ", " << stars + 1;
}

// Each weight within a hundredth of its curve, kept to the hundredth, and each row adding up to 100 within two.
TEST_F(SummerReviews, TheStarChancesFollowTheirCurvesToTheHundredth) {
    const auto early = [](int i) {
        return Weights{float(99 - 1.88 * i), float(0.2 + 0.196 * i), float(0.2 + 1.196 * i), float(0.2 + 0.196 * i)};
    };
    for (int i = 0; i < 99; ++i) {
        Weights curve = early(i);
        if (i > 50) {
            const double twoOrFour = 10 - 9.8 * (i - 50) / 48;
            const double lateThree[] = {1.4, 1.2, 1.0, 0.8, 0.6, 0.4};
            const double three = i <= 74 ? early(150 - 2 * i)[2] : i <= 80 ? lateThree[i - 75] : i <= 97 ? 0.3 : 0.2;
            curve = {float(5 - 0.1 * (i - 50)), float(twoOrFour), float(three), float(twoOrFour)};
        }
        const Weights& row = calc.starChances[i];
        float sum = 0;
        for (int stars = 0; stars < 5; ++stars) {
            if (stars < 4) {
                EXPECT_NEAR(row[stars], curve[stars], 0.0101) << "row " << i << ", " << stars + 1;
            }
            EXPECT_NEAR(row[stars] * 100, std::round(row[stars] * 100), 0.01) << "row " << i << ", " << stars + 1;
            sum += row[stars];
        }
        EXPECT_NEAR(sum, i == 42 ? 99.9 : 100, 0.0201) << "row " << i;
    }
}

TEST_F(SummerReviews, TheRatingChanceIsTheBaseTimesTheCrewUpToTheLastRow) {
    const struct {
        double base;
        double step;
        int level;
        float chance;
    } cases[] = {
        {20, 0.05, 10, 30},                                                         // x 1.5
        {20, 0.05, 0, 20},  {0.9, 0, 0, 0.9f}, {250, 0, 0, 99}, {60, 0.25, 4, 99},  // 120
    };
    for (const auto& c : cases) {
        tuning.baseReviewRatingChance = c.base;
        Shop(ShopBonus::ReviewRating, exponential, c.step, c.level);
        EXPECT_FLOAT_EQ(calc.ReviewRatingChance(), c.chance) << c.base << " at " << c.level;
    }
}

TEST_F(SummerReviews, AReviewsStarsFallWhereTheDrawLandsInItsRow) {
    const struct {
        double chance;
        double draw;  // a share of the row's sum
        int stars;
    } cases[] = {
        // Row 30 reaches 42.6, 48.68, 84.76, 90.84 and 100.
        {30, 0.5, 3},
        {30, 0, 1},
        {30, 0.43, 2},
        {30, 0.85, 4},
        {30, 0.95, 5},
        {30, 1, 5},
        {30.9, 0.43, 2},  // the whole part picks the row
        // Row 0: one star up to 99.
        {0.9, 0.98, 1},
        {0, 0.995, 4},
        // Row 99, from a chance capped there: five stars from 1.
        {250, 0.99, 5},
        {250, 0.005, 3},
        // Below 0 there is no row; it rolls on row 0.
        {-5, 0.995, 4},
    };
    for (const auto& c : cases) {
        tuning.baseReviewRatingChance = c.chance;
        platform.NextRandoms = {c.draw};
        EXPECT_EQ(calc.CalculateStarsPerReview(), c.stars) << c.chance << " drawing " << c.draw;
    }
    // The statistics show the row rolled on.
    for (const auto& [chance, row] : {std::pair{30.9, 30}, std::pair{250.0, 99}, std::pair{-5.0, 0}}) {
        tuning.baseReviewRatingChance = chance;
        EXPECT_EQ(calc.StarChanceRow(), row) << chance;
    }
}

// The rating multiplier opens at ship level 50. The stars a review pays multiply it by the roll, the group and the
// Captain's Dinner: a 3-star review of a group of 2, with the dinner at 1.25 and this 1.6, pays 12.
TEST_F(SummerReviews, TheRatingMultipliesTheAverageByATenthMoreForEachReply) {
    const struct {
        int shipLevel;
        std::vector<int> ratings;
        int replies;
        double average;
        double multiplier;
    } cases[] = {
        {50, {3, 4, 4, 3}, 2, 3.5, 4.2},
        {50, {4}, 3, 4, 5.2},
        {50, {4, 4}, 0, 4, 4},
        {50, {1, 2, 2, 1, 2}, 0, 1.6, 1.6},
        {50, {}, 4, 0, 0},
        {49, {5, 5}, 10, 5, 1},
        {0, {}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        state.mainUpgradeLevel_SummerEvent = c.shipLevel;
        state.last50ReviewsStarAmount = c.ratings;
        state.currentRepliesThisDay = c.replies;
        EXPECT_DOUBLE_EQ(calc.OverallReviewRatingAverage(), c.average) << testing::PrintToString(c.ratings);
        EXPECT_DOUBLE_EQ(calc.overallRatingMultiplier(), c.multiplier)
            << "level " << c.shipLevel << ", " << c.replies << " replies";
    }
}

TEST(SummerTimeAway, IsTheStationsTimeLessTheTimeAboardWithinADay) {
    const struct {
        double handedOver, inMainScene, inEvent;
        double away;
        std::string_view shown;
    } cases[] = {
        {0, 9000, 1800, 7200, "2h : 0m"}, {120, 3600, 0, 3720, "1h : 2m"}, {0, 100000, 0, 86400, "24h : 0m"},
        {0, 10, 20, 0, "0h : 0m"},        {NAN, 10, 0, 0, "0h : 0m"},
    };
    for (const auto& c : cases) {
        const double away = Calculations_SummerEvent::AwayTime(c.handedOver, c.inMainScene, c.inEvent);
        EXPECT_EQ(away, c.away) << c.inMainScene << " - " << c.inEvent;
        EXPECT_EQ(EventsGeneralFunctions::GetTimeAsString(away), c.shown);
    }
}

TEST_F(SummerReviews, GroupsComeAndGoAwayAsTheShipWouldHaveTakenThem) {
    const struct {
        float between, stays;
        double capacity;
        double away;
        int arrived, left;
    } cases[] = {
        // 600 intervals, but the berths turn over 480 times: a third of those arrive, four in five leave.
        {12, 90, 6, 7200, 168, 384},
        // 100 intervals, 83 turnovers: 29.05 and 66.4.
        {10, 60, 5, 1000, 29, 66},
        // Shorter than a stay: nobody has left.
        {10, 60, 5, 50, 1, 0},
        // A ship that can't time its guests, or has no room, has none.
        {0, 60, 5, 1000, 0, 0},
        {10, 0, 5, 1000, 0, 0},
        {10, 60, 0, 1000, 0, 0},
        // Counts stop at what an integer holds.
        {10, 60, 5, 1e12, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        Guests(c.between, c.stays, c.capacity);
        EXPECT_EQ(calc.CalculateGuestsArrived(c.away), c.arrived) << c.between << ", " << c.away << " s";
        EXPECT_EQ(calc.CalculateGuestsLeaveAmount(c.away), c.left) << c.between << ", " << c.away << " s";
    }
}

TEST_F(SummerReviews, StarsEarnedAwayTakeTheBaseTimesPostcardsUpToOne) {
    tuning.baseStarsWhileOfflineMultiplier = 0.4;
    Shop(ShopBonus::OfflineStars, exponential, 0.5, 4);  // 3
    EXPECT_DOUBLE_EQ(calc.StarsWhileOfflineMultiplier(), 1);
    Shop(ShopBonus::OfflineStars, exponential, 0.5, 2);
    EXPECT_DOUBLE_EQ(calc.StarsWhileOfflineMultiplier(), 0.8);
}

struct SummerOffline : SummerReviews {
    SummerOffline() {
        Guests(10, 60, 5);  // in 1000 s, 29 groups arrive and 66 leave
        tuning.basePlinkiesPerGuestMin = 2;
        tuning.basePlinkiesPerGuestMax = 4;
        tuning.baseReviewRatingChance = 30;
        tuning.baseStarsWhileOfflineMultiplier = 0.5;
        Shop(ShopBonus::OfflineStars, exponential, 0.5, 1);  // x 1.5: 0.75
        tuning.SpawnRateBase = 2;                            // 2 a second
        tuning.OutputDivider = 1;
        // Each arriving group pays the least, 2; each leaving one writes five stars.
        platform.NextRandoms.assign(29, 0);
        platform.NextRandoms.insert(platform.NextRandoms.end(), 66, 0.95);
    }
};

TEST_F(SummerOffline, PaysTheSunThePlinkiesOfTheArrivalsAndTheStarsOfTheDepartures) {
    using Result = Calculations_SummerEvent::OfflineResult;
    // 66 x 5 x 0.75 stars.
    EXPECT_EQ(calc.OfflineCalc(1000), (Result{1000, 58, 247.5, 2000, false}));
    EXPECT_TRUE(platform.NextRandoms.empty());
}

TEST_F(SummerOffline, AMinuteOrLessPaysNothingAndDrawsNothing) {
    using Result = Calculations_SummerEvent::OfflineResult;
    EXPECT_EQ(calc.OfflineCalc(45), (Result{45, 0, 0, 0, true}));
    EXPECT_EQ(calc.OfflineCalc(60), (Result{60, 0, 0, 0, true}));
    EXPECT_EQ(calc.OfflineCalc(-3), (Result{0, 0, 0, 0, true}));
    EXPECT_EQ(platform.NextRandoms.size(), 95u);
    EXPECT_FALSE(calc.OfflineCalc(61).lessThanAMinute);
}

TEST_F(SummerOffline, TheSceneCanSumItInSlicesAndGetsTheSame) {
    Calculations_SummerEvent::OfflineTally tally = calc.StartOffline(1000);
    ASSERT_EQ(tally.arrivalsLeft, 29);
    ASSERT_EQ(tally.departuresLeft, 66);
    calc.ContinueOffline(tally, 10);
    EXPECT_EQ(tally.arrivalsLeft, 19);
    EXPECT_EQ(tally.departuresLeft, 66);
    EXPECT_EQ(tally.result.offlinePlinkies, 20);
    // Nine arrivals, then ten departures, in the third.
    int slices = 1;
    for (; !tally.Done(); ++slices) calc.ContinueOffline(tally, 10);
    EXPECT_EQ(slices, 9);
    EXPECT_EQ(tally.result, (Calculations_SummerEvent::OfflineResult{1000, 58, 247.5, 2000, false}));
}

TEST_F(SummerOffline, AwayForMoreThanADayPaysADay) {
    tuning.baseSecGuestArrives = 1e9;  // no groups, only the sun
    const Calculations_SummerEvent::OfflineResult result = calc.OfflineCalc(100'000);
    EXPECT_EQ(result.awayTimeInSec, 86'400);
    EXPECT_EQ(result.offlineSunOutput, 172'800);
}

// The crew and the postcards at every level: the chance climbs to the last row only at the crew's last level, and
// time away never pays more than the whole of its stars, each level of either paying something.
TEST(SummerCruiseBalance, EveryLevelOfTheCrewAndThePostcardsCountsWithinItsBounds) {
    const SummerCruiseTuning tuning = tuning::SummerCruise();
    SummerEventState state;
    FakePlatform platform;
    const Calculations_SummerEvent calc(state, tuning, platform);
    state.upgradeLevels_SummerEvent.assign(tuning.Upgrades.size(), 0);
    for (const int upgrade : {ShopBonus::ReviewRating, ShopBonus::OfflineStars}) {
        const int top = tuning.Upgrades[upgrade].maxLevel;
        float chance = -1;
        double factor = -1;
        for (int level = 0; level <= top; ++level) {
            state.upgradeLevels_SummerEvent[upgrade] = level;
            EXPECT_GE(calc.ReviewRatingChance(), 0) << level;
            EXPECT_LE(calc.ReviewRatingChance(), 99) << level;
            EXPECT_GT(calc.StarsWhileOfflineMultiplier(), 0) << level;
            EXPECT_LE(calc.StarsWhileOfflineMultiplier(), 1) << level;
            if (upgrade == ShopBonus::ReviewRating) {
                EXPECT_GT(calc.ReviewRatingChance(), chance) << "the crew's level " << level << " gives nothing";
                EXPECT_EQ(calc.ReviewRatingChance() >= 99, level == top) << level;
            } else {
                EXPECT_GT(calc.StarsWhileOfflineMultiplier(), factor) << "postcards' level " << level;
                EXPECT_LT(calc.StarsWhileOfflineMultiplier(), 1) << level;
            }
            chance = calc.ReviewRatingChance();
            factor = calc.StarsWhileOfflineMultiplier();
        }
        state.upgradeLevels_SummerEvent[upgrade] = 0;
    }
    // The allowance covers the reply mission.
    EXPECT_GE(BD(tuning.baseRepliesPerDay), calc.GetGoalCalc(MissionType_SummerEvent::replyToReviews));
}

}  // namespace
}  // namespace orvak
