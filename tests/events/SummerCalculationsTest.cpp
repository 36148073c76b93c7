/*
 * Checks the cruise's formulas by calling Calculations_SummerEvent directly, without a stage or
 * widgets. The calculations work on the fixture's own state, tuning and platform, so a test
 * changes these between calls and the next result follows. Where a formula draws at random, the
 * test first puts the draw into platform.NextRandoms, which makes the result exact. SummerSun
 * extends the fixture with a sun whose output is worked out by hand, while the balance tests at
 * the end take the game's real tuning and check bounds instead of exact values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/summer/Calculations_SummerEvent.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/SunClock.h"
#include "harness/FakePlatform.h"
#include "support/BDMatchers.h"
#include "tuning/Shops.h"
#include "tuning/SummerCruise.h"

// The summer cruise's formulas, worked by hand: the guests, what they pay, the sun, the ship's and the shop's prices,
// the reward lane and the missions' goals.

namespace orvak {
namespace {

using enum CalculationType;

struct SummerCalculations : testing::Test {
    SummerCalculations() {
        // Fifteen shop upgrades that give nothing until a test says otherwise.
        tuning.Upgrades.assign(ShopBonus::Count, {.calculationType = additive, .maxLevel = 10});
        state.upgradeLevels_SummerEvent.assign(ShopBonus::Count, 0);
    }

    // Shop upgrade `index` at `level`, growing by `kind` with `step`.
    void Shop(int index, CalculationType kind, double step, int level) {
        // Replaces only the kind, the step and the level; the price fields stay as they were. The
        // level isn't held to maxLevel, and the group test goes to 16 where the maximum is 10.
        tuning.Upgrades[index].calculationType = kind;
        tuning.Upgrades[index].bonusPerLevel = step;
        state.upgradeLevels_SummerEvent[index] = level;
    }

    SummerCruiseTuning tuning;
    SummerEventState state;
    FakePlatform platform;
    // Declared last because members are initialized in order and this one is built from the three
    // above.
    Calculations_SummerEvent calc{state, tuning, platform};
};

TEST_F(SummerCalculations, TheShopsBonusGrowsByItsKind) {
    // Additive and subtractive both give step x level, and the formula that uses a subtractive
    // bonus takes it away. Exponential is 1 + step x level, so 0.25 at level 3 gives 1.75, and
    // multiplicative is step^level. At level 0 the first two give 0 and the others 1, which leaves
    // a sum or a product unchanged.
    const struct {
        CalculationType kind;
        double step;
        int level;
        double bonus;
    } cases[] = {
        {additive, 2, 3, 6},
        {subtractive, 0.25, 4, 1},
        {exponential, 0.1, 2, 1.2},
        {exponential, 0.25, 3, 1.75},
        {exponential, 0.25, 0, 1},
        {multiplicative, 1.1, 2, 1.21},
        {multiplicative, 1.2, 2, 1.44},
        {multiplicative, 1.2, 0, 1},
    };
    for (const auto& c : cases) {
        Shop(0, c.kind, c.step, c.level);
        EXPECT_DOUBLE_EQ(calc.CurrentUpgradeBonusCalc(0), c.bonus) << c.step << " at " << c.level;
    }
    // A level the shop hasn't written yet is level 0.
    state.upgradeLevels_SummerEvent.clear();
    // Upgrade 7 is additive in this fixture, so level 0 means a bonus of 0. The index lies beyond
    // the emptied list and must not be read from it.
    EXPECT_EQ(calc.CurrentUpgradeBonusCalc(7), 0);
}

TEST_F(SummerCalculations, TheShopsPriceFollowsTheTierOfItsLevel) {
    tuning.Upgrades[3].baseCost = 20;
    // The tier in force is the last one whose first level has been reached. A new tier prices the
    // whole level afresh: at level 4 both the 10 per level and the factor 2 count from level 0,
    // which makes the jump from 50.112 to 960.
    tuning.Upgrades[3].costBalancing = {{0, 1.2, 3}, {4, 2, 10}};
    const struct {
        int level;
        double cost;
    } cases[] = {
        {0, 27.6},    // priced as level 1: (20 + 3) x 1.2
        {1, 27.6},    //
        {2, 37.44},   // 26 x 1.44
        {3, 50.112},  // 29 x 1.728
        {4, 960},     // (20 + 40) x 2^4
    };
    for (const auto& c : cases) {
        state.upgradeLevels_SummerEvent[3] = c.level;
        EXPECT_THAT(calc.UpgradeCost(3), IsAbout(c.cost)) << c.level;
    }
    // Below the first tier, the base alone.
    tuning.Upgrades[3].costBalancing = {{5, 1.2, 3}};
    for (const int level : {0, 4}) {
        state.upgradeLevels_SummerEvent[3] = level;
        EXPECT_THAT(calc.UpgradeCost(3), IsAbout(20)) << level;
    }
    state.upgradeLevels_SummerEvent[3] = 5;
    // The tier begins at 5, yet its amount and power still count all five levels, not the levels
    // since it began.
    EXPECT_THAT(calc.UpgradeCost(3), IsAbout((20 + 15) * 2.48832));  // 1.2^5
}

TEST_F(SummerCalculations, TheShipHoldsHerCapacityRoundedHalfToEven) {
    const struct {
        double base;
        double bonus;
        int capacity;
    } cases[] = {{3, 1.5, 4}, {2, 0.5, 2}, {2, 1.5, 4}, {2, 0.75, 3}, {5, 0, 5}};
    for (const auto& c : cases) {
        tuning.baseGuestCapacity = c.base;
        Shop(ShopBonus::GuestCapacity, additive, c.bonus, 1);
        EXPECT_EQ(calc.maxGuestCapacity(), c.capacity) << c.base << " + " << c.bonus;
    }
}

TEST_F(SummerCalculations, TheShopShortensTheGuestsTimes) {
    tuning.baseSecGuestArrives = 2;
    tuning.baseSecGuestStays = 10;
    Shop(ShopBonus::ArrivalInterval, subtractive, 0.05, 10);
    Shop(ShopBonus::StayLength, subtractive, 0.25, 4);
    // 2 - 0.05 x 10 seconds between guests, and a stay of 10 - 0.25 x 4.
    EXPECT_FLOAT_EQ(calc.secBetweenGuests(), 1.5f);
    EXPECT_FLOAT_EQ(calc.secGuestStays(), 9);
}

TEST_F(SummerCalculations, GroupsComeOnceTheShipHasReachedThemAndNeverAtTheirLargest) {
    tuning.baseMaxGroupSize = 3;
    Shop(ShopBonus::GroupSize, exponential, 0.1, 0);
    // The cases below rest on a largest size of 3.
    ASSERT_EQ(calc.maxGroupSize(), 3);
    const struct {
        int shipLevel;
        double draw;
        // Below ship level 30 a group is one guest whatever the draw. From 30 on, the draw picks
        // from 1 up to but not including the largest size: with 3, draws under 0.5 give 1 and the
        // rest give 2.
        int size;
    } cases[] = {{29, 0.999, 1}, {30, 0, 1}, {30, 0.49, 1}, {30, 0.5, 2}, {30, 0.999, 2}, {100, 0.999, 2}};
    for (const auto& c : cases) {
        state.mainUpgradeLevel_SummerEvent = c.shipLevel;
        platform.NextRandoms = {c.draw};
        EXPECT_EQ(calc.GuestGroupMultiplier(), c.size) << c.shipLevel << " drawing " << c.draw;
    }
    // The bonus rounds before it multiplies: 1.5 to 2, 2.5 to 2 as well.
    for (const auto& [level, largest] : {std::pair{5, 6}, std::pair{15, 6}, std::pair{16, 9}}) {
        state.upgradeLevels_SummerEvent[ShopBonus::GroupSize] = level;
        EXPECT_EQ(calc.maxGroupSize(), largest) << level;
    }
}

TEST_F(SummerCalculations, ACritComesInItsShareOfAHundredDrawsOnceTheShipHasReachedIt) {
    tuning.baseCritPlinkiesChance = 12;
    tuning.baseCritPlinkiesMult = 2;
    Shop(ShopBonus::CritChance, additive, 0.5, 1);    // 12.5 %
    Shop(ShopBonus::CritMult, exponential, 0.25, 2);  // x 1.5
    ASSERT_DOUBLE_EQ(calc.plinkieCritMult(), 3);
    // The draw becomes a whole number from 0 to 99 and is compared with 12.5. A draw of 0.129
    // becomes 12 and is a crit, 0.13 becomes 13 and isn't, so 13 of the hundred numbers win. Below
    // ship level 100 even a 0 wins nothing.
    const struct {
        int shipLevel;
        double draw;  // a hundredth of the draw from 0 to 99
        double factor;
    } cases[] = {{100, 0.129, 3}, {100, 0, 3}, {100, 0.13, 1}, {100, 0.99, 1}, {99, 0, 1}};
    for (const auto& c : cases) {
        state.mainUpgradeLevel_SummerEvent = c.shipLevel;
        platform.NextRandoms = {c.draw};
        EXPECT_EQ(calc.PlinkiesPerGuestCritMult(), c.factor) << c.shipLevel << " drawing " << c.draw;
    }
    state.mainUpgradeLevel_SummerEvent = 100;
    // The comparison is strict: a chance of 0 loses even to a draw of 0, and a chance of 100 wins
    // with the highest number, 99.
    tuning.baseCritPlinkiesChance = 0;
    Shop(ShopBonus::CritChance, additive, 0, 0);
    platform.NextRandoms = {0};
    EXPECT_EQ(calc.PlinkiesPerGuestCritMult(), 1);
    tuning.baseCritPlinkiesChance = 100;
    platform.NextRandoms = {0.999};
    EXPECT_EQ(calc.PlinkiesPerGuestCritMult(), 3);
}

TEST_F(SummerCalculations, AGroupPaysItsDrawTimesTheShipsLevelAndTheSphereOnceTheShopLetsIt) {
    tuning.basePlinkiesPerGuestMin = 2;
    tuning.basePlinkiesPerGuestMax = 4;
    tuning.baseMainUpgradePerLevelBonus = 0.25;
    // 1 + 0.25 x 4.
    state.mainUpgradeLevel_SummerEvent = 4;  // x 2
    // Paid is the draw x 2 for the ship x the sphere's factor. The draw runs from the minimum to
    // one above the maximum, so 0.5 gives 2 + 0.5 x 3 = 3.5. The sphere's factor is its level x
    // the shop's bonus: 7 x 1 multiplies by 7, while 7 x 0.1 = 0.7 is left out so that the upgrade
    // can't lower the pay.
    const struct {
        int sphereUpgrade;
        double sphereBonus;
        int sphereLevel;
        double draw;
        double paid;
    } cases[] = {
        {0, 1, 7, 0.5, 7},    // 3.5, between 2 and 4 + 1
        {1, 1, 7, 0.5, 49},   // x 7
        {1, 1, 0, 0.5, 7},    // a sphere of level 0 doesn't count
        {1, 0.1, 7, 0.5, 7},  // nor one whose bonus makes it less than 1
        {1, 1, 7, 0, 28},     // the least: 2
        {1, 1, 7, 1, 70},     // the most: 5
    };
    for (const auto& c : cases) {
        Shop(ShopBonus::SphereGuests, additive, c.sphereBonus, c.sphereUpgrade);
        state.artSun(SunStat::SZ) = c.sphereLevel;
        platform.NextRandoms = {c.draw};
        EXPECT_DOUBLE_EQ(calc.PlinkiesPerGuestCalculation(), c.paid) << c.sphereUpgrade << " " << c.sphereLevel;
    }
    // The shop raises both ends.
    Shop(ShopBonus::PlinkiesMin, additive, 0.5, 2);
    // 2 + 0.5 x 2 and 4 + 1 x 3. The extra 1 at the top of the draw isn't part of this maximum.
    Shop(ShopBonus::PlinkiesMax, additive, 1, 3);
    EXPECT_EQ(calc.plinkiesPerGuestMin(), 3);
    EXPECT_EQ(calc.plinkiesPerGuestMax(), 7);
}

struct SummerSun : SummerCalculations {
    SummerSun() {
        tuning.SpawnRateBase = 3;
        tuning.LifeTimeBase = 1;
        tuning.AttractionBase = 0.5;
        tuning.SphereBase = 1;
        tuning.UpgradeBase = {2, 1, 0.5, 0.25};
        tuning.OutputDivider = 10;
        // Levels in the order spawn rate, lifetime, attraction, sphere. Each stat is its base +
        // step x level: 3 + 2 x 5, 1 + 1 x 4, 0.5 + 0.5 x 4 and 1 + 0.25 x 0.
        state.artSun_level = {5, 4, 4, 0};  // 13, 5, 2.5, 1
        Shop(ShopBonus::SunBonus, multiplicative, 1.2, 1);
        // At level 0 a multiplicative bonus is 1, so it stays neutral in the product.
        Shop(ShopBonus::SunBonusSecond, multiplicative, 1.5, 0);
    }
};

TEST_F(SummerSun, PaysItsSpawnRateTimesOneAndItsBonusTerm) {
    EXPECT_EQ(calc.SpawnRate(), 13);
    EXPECT_EQ(calc.LifeTime(), 5);
    EXPECT_EQ(calc.Attraction(), 2.5);
    EXPECT_EQ(calc.SphereSize(), 1);
    // 13 x 5 x 2.5 x 1 x 1.2 x 1 = 195, / 10 = 19.5, + 1, x 13.
    EXPECT_THAT(calc.ArtSun_OutputPerSec(), IsAbout(266.5));
    EXPECT_THAT(calc.ArtSun_OutputPerSec() * BD(60), IsAbout(15990));
    // Without either bonus, the spawn rate alone.
    Shop(ShopBonus::SunBonusSecond, additive, 1, 0);
    EXPECT_THAT(calc.ArtSun_OutputPerSec(), IsAbout(13));
}

TEST(SummerSunClock, PaysOnTheStepAfterTheCountReachesASecond) {
    // Fifty steps of 20 ms fall just short of a second in single precision: the 51st reaches it, the 52nd pays.
    SunClock clock;
    std::vector<int> paying;
    for (int step = 1; step <= 104; ++step)
        if (clock.Step(0.02f)) paying.push_back(step);
    // The second payment shows that the count starts again from zero: steps 53 to 103 are again 51
    // steps, and the paying step's own 20 ms isn't carried over.
    EXPECT_THAT(paying, testing::ElementsAre(52, 104));
}

TEST_F(SummerSun, PricesItsUpgradesDividedByTheShopsRedux) {
    // A stat's costs are its base, its growth per level and the exponent used from level 100 on.
    // None of the cases in the table reaches 100, so the 1.1 has no effect there.
    tuning.SunCosts[static_cast<int>(SunStat::SR)] = {10, 1.5, 1.1};
    tuning.SunCosts[static_cast<int>(SunStat::LT)] = {10, 1.5, 1.1};
    // 1 + 1 x 1 = 2, which halves the base of 10 to 5.
    Shop(ShopBonus::SunCostRedux, exponential, 1, 1);  // 2
    const struct {
        SunStat stat;
        int level, bulk;
        double cost;
    } cases[] = {
        {SunStat::SR, 3, 2, 42.1875},  // 5 x 1.5^3 + 5 x 1.5^4
        {SunStat::SR, 0, 5, 0},        // the first purchase is free, however many levels
        {SunStat::LT, 0, 1, 5},        // the others aren't
        {SunStat::LT, 2, 1, 11.25},
    };
    for (const auto& c : cases) {
        state.artSun(c.stat) = c.level;
        EXPECT_THAT(calc.ArtSun_Cost(c.stat, c.bulk), IsAbout(c.cost)) << c.level << " x " << c.bulk;
    }
    // From level 100 the level's price is raised to the exponent.
    tuning.SunCosts[static_cast<int>(SunStat::AF)] = {2, 1, 2};
    // Two levels from 99 straddle the limit: the first is priced plainly and the second, level
    // 100, with the exponent.
    state.artSun(SunStat::AF) = 99;
    EXPECT_THAT(calc.ArtSun_Cost(SunStat::AF, 2), IsAbout(1 + 1));  // 1, then 1^2
    tuning.SunCosts[static_cast<int>(SunStat::AF)] = {6, 1, 2};
    // The redux divides before the exponent applies: 6 / 2 = 3, then 3^2 = 9. Dividing afterwards
    // would give 18 for that level. The case above can't tell the two apart from a missing
    // exponent, since 1^2 is 1.
    EXPECT_THAT(calc.ArtSun_Cost(SunStat::AF, 2), IsAbout(3 + 9));
}

TEST_F(SummerCalculations, TheShipsNextLevelCostsAShareOfTheWayToHerNextMilestone) {
    // Between milestones the price climbs in even steps, as from 11 to 19 by 2.5 a level up to 100
    // at level 20. Just past a milestone it jumps, from 100 at 20 to 380 at 21. Level 0 and the
    // levels from 100 on cost 1e20.
    const struct {
        int level;
        double cost;
    } cases[] = {
        {0, 1e20}, {1, 5},     {9, 45},    {10, 50},    {11, 77.5},  {19, 97.5},  {20, 100},   {21, 380},
        {30, 500}, {40, 8100}, {49, 9810}, {50, 10000}, {51, 55900}, {99, 99100}, {100, 1e20}, {120, 1e20},
    };
    for (const auto& c : cases) {
        state.mainUpgradeLevel_SummerEvent = c.level;
        EXPECT_THAT(calc.MainUpgradeCost(), IsAbout(c.cost)) << c.level;
    }
    EXPECT_EQ(Calculations_SummerEvent::mainUpgradeMaxLevel, 100);
}

TEST_F(SummerCalculations, TheRewardLaneAsksForTheSquareOfEachRowsPlace) {
    tuning.starsProgressGoal = 1000;
    // The number of rows is set on the calculations themselves. Row 4 is the fifth of ten, so it
    // needs (5/10)^2 of 1,000 stars.
    calc.amountOfRewards = 10;
    EXPECT_DOUBLE_EQ(calc.RewardRequirement(0), 10);
    EXPECT_DOUBLE_EQ(calc.RewardRequirement(4), 250);
    EXPECT_DOUBLE_EQ(calc.RewardRequirement(9), 1000);
    calc.amountOfRewards = 0;
    // With no rows there is nothing to divide by, and the requirement is 0.
    EXPECT_EQ(calc.RewardRequirement(0), 0);
}

TEST_F(SummerSun, SetsTheMissionsGoals) {
    using enum MissionType_SummerEvent;
    // 10,000 seconds of the 266.5 worked out above. The spawn rate and attraction goals are one
    // and a half times their present values, 13 and 2.5.
    EXPECT_THAT(calc.GetGoalCalc(sunOutput), IsAbout(2665000));
    EXPECT_THAT(calc.GetGoalCalc(spawnRate), IsAbout(19.5));
    EXPECT_THAT(calc.GetGoalCalc(attraction), IsAbout(3.75));
    EXPECT_THAT(calc.GetGoalCalc(replyToReviews), IsAbout(25));
    EXPECT_THAT(calc.GetGoalCalc(getOfflineIncome), IsAbout(18000));
    // The shop mission's goal depends on a draw, so the draw is fixed first.
    platform.NextRandoms = {0.999};
    EXPECT_THAT(calc.GetGoalCalc(buyUpgradesInShop), IsAbout(14));
    // With no guests leaving yet, no stars to gather.
    EXPECT_EQ(calc.GetGoalCalc(starsGained), BD::Zero);
    // A sun that gives nothing still asks for something.
    tuning.SpawnRateBase = 0;
    // Base and level both have to be 0: with the base alone at 0, the five levels would still give
    // a spawn rate of 10.
    state.artSun(SunStat::SR) = 0;
    EXPECT_THAT(calc.GetGoalCalc(sunOutput), IsAbout(10000));
    tuning.SpawnRateBase = 40;
    // The level is still 0, so the rate is the base of 40, and half as much again is 60.
    EXPECT_THAT(calc.GetGoalCalc(spawnRate), IsAbout(60));
}

// Every upgrade of the shop at any level keeps the cruise's formulas defined: guests keep coming and going, the
// factors start at 1, the sun's divider and the groups are sound.
TEST(SummerCruiseBalance, EveryUpgradeUpToItsTopKeepsTheFormulasSound) {
    const SummerCruiseTuning tuning = tuning::SummerCruise();
    // The formulas find their upgrades by ShopBonus index, so the real shop needs an entry for
    // each one.
    ASSERT_GE(tuning.Upgrades.size(), std::size_t{ShopBonus::Count});
    EXPECT_GT(tuning.OutputDivider, 0);
    SummerEventState state;
    FakePlatform platform;
    const Calculations_SummerEvent calc(state, tuning, platform);
    state.upgradeLevels_SummerEvent.assign(tuning.Upgrades.size(), 0);
    // These bonuses multiply, so each must be 1 before anything is bought. An additive or
    // subtractive kind here would start at 0 and wipe out the product.
    for (const int factor : {5, 6, 7, 8, 9, 10, 12, 14})
        EXPECT_DOUBLE_EQ(calc.CurrentUpgradeBonusCalc(factor), 1) << "upgrade " << factor;
    for (std::size_t k = 0; k < tuning.Upgrades.size(); ++k) {
        const UpgradeSO_SummerEvent& upgrade = tuning.Upgrades[k];
        EXPECT_GT(upgrade.maxLevel, 0) << upgrade.upgradeName;
        EXPECT_FALSE(upgrade.upgradeName.empty()) << k;
        // The top level is included. An upgrade stays at its top when the loop moves on, so each
        // one climbs with those before it full and those after it still at 0.
        for (int level = 0; level <= upgrade.maxLevel; ++level) {
            state.upgradeLevels_SummerEvent[k] = level;
            EXPECT_GT(calc.secBetweenGuests(), 0) << upgrade.upgradeName << " at " << level;
            EXPECT_GT(calc.secGuestStays(), 0) << upgrade.upgradeName << " at " << level;
            EXPECT_GE(calc.maxGroupSize(), 3) << upgrade.upgradeName << " at " << level;
            EXPECT_GT(calc.ParticlesCostRedux(), BD::Zero) << upgrade.upgradeName << " at " << level;
            // The minimum and maximum are raised by separate upgrades, so the order in which they
            // are bought must not push the least pay above the most.
            EXPECT_LE(calc.plinkiesPerGuestMin(), calc.plinkiesPerGuestMax()) << upgrade.upgradeName;
            EXPECT_GT(calc.UpgradeCost(static_cast<int>(k)), BD::Zero) << upgrade.upgradeName << " at " << level;
        }
    }
    // All at their tops at once.
    for (std::size_t k = 0; k < tuning.Upgrades.size(); ++k)
        state.upgradeLevels_SummerEvent[k] = tuning.Upgrades[k].maxLevel;
    EXPECT_GT(calc.secBetweenGuests(), 0);
    EXPECT_GT(calc.secGuestStays(), 0);
    EXPECT_LE(calc.plinkiesPerGuestMin(), calc.plinkiesPerGuestMax());
}

// A day's three missions pay about what the bot hub's supply bots and chests do in a day at their limits.
TEST(SummerCruiseBalance, ADaysMissionsAreWorthAboutADayOfTheBotHubsCrystals) {
    const BotHubTuning hub = tuning::BotHub();
    const double hubsDay = hub.SupplyBotDailyLimit * hub.SupplyBaseCrystals
                           + hub.BasicChestDailyLimit * hub.BasicChestCrystals
                           + hub.RareChestDailyLimit * hub.RareChestCrystals;
    // The most that missions can pay in a day: the number paid times the crystals for each.
    const double missionsDay = Missions_SummerEvent::MissionsPaidADay * tuning::SummerCruise().crystalsPerMission;
    // The bounds mirror each other, as 1 / 1.25 is 0.8, so neither source may exceed the other by
    // a quarter or more. A change to the hub's limits or chests can break this as well as one to
    // the missions.
    EXPECT_GT(missionsDay / hubsDay, 0.8);
    EXPECT_LT(missionsDay / hubsDay, 1.25);
}

}  // namespace
}  // namespace orvak
