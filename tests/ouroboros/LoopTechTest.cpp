/*
 * Checks how the loop techs are priced, what their bonuses multiply, and how they are bought and
 * shown. The price tests call the cost functions with tunings of their own, so they rest on the
 * steps in the table's rows and not on the game's balance. The fixture's tests write levels and
 * Juno straight into a running game's state, then act through taps or direct calls. Outputs and
 * marker tints are derived from that state, so a refresh or a recolouring comes between such a
 * write and the check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MaxBuyCircle.h"
#include "harness/TestGame.h"
#include "ouroboros/LoopTechTable.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "support/BDMatchers.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// The index isn't checked here: it must be 0 to 15, the number in the tech's name.
const LoopTechRow& RowOf(int tech) {
    return LoopTechRows()[tech];
}

// Worked by hand.
TEST(LoopTechPrice, EachStepAddsAPowerOfTheFactorFromItsLevelOn) {
    const LoopTechTuning nine{.MaxLevel = 1'000, .BaseCost = 3, .CostExponent = 2};
    EXPECT_EQ(LTLevelCost(RowOf(9), nine, 49), BD(3) * std::pow(2, 49)) << "no step yet";
    // The step at 50 adds one power at its own level and one more at each level after: 50 + 1 =
    // 51, then 51 + 2 = 53.
    EXPECT_EQ(LTLevelCost(RowOf(9), nine, 50), BD(3) * std::pow(2, 51));
    EXPECT_EQ(LTLevelCost(RowOf(9), nine, 51), BD(3) * std::pow(2, 53));

    // OG2's step at 39 first raises level 40; its step at 35 counts twice.
    const LoopTechTuning two{.MaxLevel = 1'000, .BaseCost = 1, .CostExponent = 2};
    const struct {
        int Level;
        int Power;
    } cases[] = {{34, 34}, {35, 37}, {38, 46}, {39, 49}, {40, 53}};
    // At 38 the double step has run for four levels, 38 + 2 x 4 = 46. At 40 it gives 2 x 6 and the
    // later step its first one, 40 + 12 + 1 = 53.
    for (const auto& [level, power] : cases)
        EXPECT_EQ(LTLevelCost(RowOf(2), two, level), BD(std::pow(2, power))) << level;
}

TEST(LoopTechPrice, TheFloorIsTakenBeforeTheSteps) {
    // Levels 49, 50, 51: 213, then floor(234.78) x 1.1 and floor(258.26) x 1.21.
    const LoopTechTuning five{.MaxLevel = 1'000, .BaseCost = 2, .CostExponent = 1.1};
    EXPECT_THAT(FinalLTCost(RowOf(5), five, 3, 49, 1'000), IsAbout(782.58));
    // A level that costs under one is free, whatever its steps.
    const LoopTechTuning cheap{.MaxLevel = 1'000, .BaseCost = 0.5, .CostExponent = 1.001};
    // 0.5 x 1.001^30 is about 0.515, which floors to 0, and a step's factor can't raise a zero.
    EXPECT_EQ(LTLevelCost(RowOf(15), cheap, 30), 0);
}

TEST(LoopTechPrice, OnlyTheLevelsBelowTheLastArePriced) {
    const LoopTechTuning five{.MaxLevel = 20, .BaseCost = 10, .CostExponent = 2};
    // 10 x (2^17 + 2^18 + 2^19) for the three levels left.
    const BD three = BD(10) * (std::pow(2, 17) + std::pow(2, 18) + std::pow(2, 19));
    EXPECT_EQ(FinalLTCost(RowOf(5), five, 3, 17, 20), three) << "up to the last exactly";
    // Ten asked for from level 17 of 20 are cut to the three left, so the price is that of three.
    EXPECT_EQ(FinalLTCost(RowOf(5), five, 10, 17, 20), three);
    EXPECT_EQ(FinalLTCost(RowOf(5), five, 10, 20, 20), 0);
    EXPECT_EQ(FinalLTCost(RowOf(5), five, 10, 25, 20), 0) << "above the last";
    EXPECT_EQ(FinalLTCost(RowOf(5), five, 0, 3, 20), 0);
}

TEST(LoopTechTable, SixteenTechsWithFortyFiveBonuses) {
    int bonuses = 0;
    for (const LoopTechRow& row : LoopTechRows()) bonuses += static_cast<int>(row.Bonuses.size());
    EXPECT_EQ(bonuses, 45);
    // The last step of every tech is at 950, but OG0's at 89.
    for (int tech = 1; tech < LoopTechCount; ++tech) {
        int last = 0;
        // Steps placed at a million or beyond are left out of the search for the last one.
        for (const CostStep& step : RowOf(tech).Steps)
            if (step.At < 1'000'000) last = std::max(last, step.At);
        EXPECT_EQ(last, 950) << tech;
    }
}

struct LoopTechs : testing::Test {
    LoopTechs() {
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
        mm.OuroborosP = mm.OuroborosPAT = true;
        mm.SharesBought = 5;
        game.Refresh();
    }

    // The amount is written first, then announced, so that what listens to the change reads the
    // new one.
    void Bulk(int amount) {
        mm.BB->BBval = amount;
        mm.BB->OnChanged();
    }
    // Starts from the main screen. A failed assertion here leaves only this helper, and the test
    // that called it goes on.
    void OpenTech(int tech) {
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/ouroboros");
        game.Tap("ouroboros/loop-techs");
        game.Tap(fmt::format("loop-techs/og-{}", tech));
        ASSERT_TRUE(game.Shows(fmt::format("og-{}-tip", tech)));
    }

    // The game must stay declared above the two references, which are bound to its parts in the
    // order of declaration.
    TestGame game = TestGame::AtLevel(30, true);
    MM& mm = game.mm;
    OuroborosLoopTech& techs = *mm.OLT;
};

TEST_F(LoopTechs, ANewGameChangesNothingAndJunoKeepsItsHundredthRoot) {
    for (int tech = 1; tech < LoopTechCount; ++tech)
        for (std::size_t bonus = 1; bonus <= RowOf(tech).Bonuses.size(); ++bonus)
            EXPECT_EQ(techs.LTBonus(tech, static_cast<int>(bonus)), 1) << tech << " " << bonus;
    // Juno's exponent is 0.01 at level 0, unlike the other bonuses, which start at a factor of 1.
    EXPECT_THAT(techs.LT0Bonus1(), IsAbout(0.01, 1e-6));
    EXPECT_EQ(techs.LT15Bonus3(), 1);
    EXPECT_EQ(techs.TotalLevel(), 0);
}

TEST_F(LoopTechs, ABonusIsItsFactorToTheLevelAndOG0AddsToTheExponent) {
    mm.LTLevel[0] = 10;
    // Each level adds 0.01 to the exponent: 0.01 + 10 x 0.01 = 0.11.
    EXPECT_THAT(techs.LT0Bonus1(), IsAbout(0.11, 1e-6));
    mm.LTLevel[6] = 7;
    mm.LTLevel[15] = 3;
    EXPECT_THAT(techs.LTBonus(6, 4), IsAbout(std::pow(1.01, 7)));
    EXPECT_THAT(techs.LTBonus(6, 1), IsAbout(std::pow(1.05, 7)));
    EXPECT_THAT(techs.LT15Bonus3(), testing::DoubleNear(std::pow(1.002, 3), 1e-12));
    EXPECT_EQ(techs.TotalLevel(), 20);
}

TEST_F(LoopTechs, TheirLevelsReachTheOutputsTheyMultiply) {
    // Taken before the levels are written, so that the ratio below holds their effect alone: 10 +
    // 3 levels of x1.05.
    const BD alpha = mm.Producers[Alpha]->OutputPerSec;
    mm.LTLevel[4] = 10;  // x1.05 Alpha a level
    mm.LTLevel[11] = 3;  // and x1.05 more
    game.Refresh();
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec / alpha, IsAbout(std::pow(1.05, 13), 1e-6));
}

TEST_F(LoopTechs, ByTapsABulkOfTenBuysTheThreeLevelsLeftAtTheirPrice) {
    const int max = techs.LTMaxLevel(3);
    mm.LTLevel[3] = max - 3;
    Bulk(10);
    // The price of three is asked for while the bulk is ten; both must agree, since only three
    // levels are left.
    const BD three = techs.LTCurrentCost(3, 3);
    mm.Amt[Juno] = three;
    OpenTech(3);
    EXPECT_EQ(techs.LTCurrentCost(3, 10), three);
    EXPECT_EQ(game.Find<Image>("og-3-tip/buy").Tint(), theme::Affordable) << "exactly the price";
    game.Tap("og-3-tip/buy");
    EXPECT_EQ(mm.LTLevel[3], max);
    EXPECT_EQ(mm.Amt[Juno], 0);
    EXPECT_TRUE(game.Shows("og-3-tip/maxed"));
    EXPECT_EQ(game.Text("og-3-tip/level"), fmt::format("{} / {}", max, max));
    // Its per-level label still shows the factor of the whole bulk amount.
    EXPECT_EQ(game.Text("og-3-tip/bonus-1/adds"), "x" + mm.Numbers.NumberToString(std::pow(1.05, 10), TwoDecimals));

    // With Juno for any price, the marker of a maxed tech stays grey while another's is bright.
    mm.Amt[Juno] = BD(1, 900);
    // Juno was written directly, so the markers are recoloured by hand before their tints are
    // read.
    mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
    EXPECT_EQ(game.Find<Image>("loop-techs/og-3/marker").Tint(), theme::Unaffordable);
    EXPECT_EQ(game.Find<Image>("loop-techs/og-4/marker").Tint(), theme::Affordable);
}

// A level, its last and the total are plain whole numbers, with no separator of thousands, whatever the notation.
TEST_F(LoopTechs, LevelsAndTheirTotalArePlainWholeNumbers) {
    mm.LTLevel[2] = 12;
    mm.LTLevel[5] = 999;
    mm.LTLevel[9] = 400;
    OpenTech(2);
    EXPECT_EQ(game.Text("og-2-tip/level"), "12 / 1000");
    EXPECT_EQ(game.Text("loop-techs/og-2/level"), "12 / 1000");
    EXPECT_EQ(game.Text("loop-techs/og-0/level"), "0 / 100");
    EXPECT_EQ(game.Text("loop-techs/total"), "1411");
}

TEST_F(LoopTechs, TooLittleJunoBuysNoneOfTheBulk) {
    Bulk(5);
    // A buy is all or nothing: a balance a thousandth short of five levels isn't spent on fewer.
    mm.Amt[Juno] = techs.LTCurrentCost(1, 5) * 0.999;
    techs.BuyLT(1, 5);
    EXPECT_EQ(mm.LTLevel[1], 0);
}

TEST_F(LoopTechs, ALevelAboveTheLastFallsToItAtTheNextBuyForNothing) {
    mm.LTLevel[7] = techs.LTMaxLevel(7) + 40;
    mm.Amt[Juno] = 1'000;
    // Nothing is left to buy above the last level, so the price is 0 and the call only brings the
    // level down, 40 levels here.
    techs.BuyLT(7, 1);
    EXPECT_EQ(mm.LTLevel[7], techs.LTMaxLevel(7));
    EXPECT_EQ(mm.Amt[Juno], 1'000);
}

// A loop tech's button is no buy-max's: another finger's long press keeps none of its taps back.
TEST_F(LoopTechs, ATapBuysWhileAnotherFingersLongPressIsDown) {
    mm.Amt[Juno] = BD(1, 900);
    Bulk(1);
    OpenTech(8);
    mm.PItem[15] = true;
    mm.MBC->StartMaxBuy([] {});
    game.Run(3s);
    // Without the long press in force the tap below would prove nothing, so the test stops here if
    // it isn't.
    ASSERT_TRUE(mm.MBC->MBCDelay());
    game.Tap("og-8-tip/buy");
    EXPECT_EQ(mm.LTLevel[8], 1);
}

TEST_F(LoopTechs, AHeldButtonStopsAtTheLastLevel) {
    mm.LTLevel[8] = techs.LTMaxLevel(8) - 4;
    mm.Amt[Juno] = BD(1, 900);
    Bulk(1);
    OpenTech(8);
    game.Press("og-8-tip/buy");
    game.Run(3s);
    EXPECT_EQ(mm.LTLevel[8], techs.LTMaxLevel(8));
    // The four levels are bought by now. The button stays down for another second, and Juno must
    // not move.
    const BD left = mm.Amt[Juno];
    game.Run(1s);
    game.Release();
    EXPECT_EQ(mm.Amt[Juno], left);
}

TEST_F(LoopTechs, TheReturnButtonWalksOutOfTheTooltipThenTheTechsThenTheShares) {
    OpenTech(2);
    game.Back();
    EXPECT_FALSE(game.Shows("og-2-tip"));
    EXPECT_TRUE(game.Shows("loop-techs"));
    game.Back();
    EXPECT_FALSE(game.Shows("loop-techs"));
    EXPECT_TRUE(game.Shows("ouroboros"));
    game.Back();
    EXPECT_FALSE(game.Shows("ouroboros"));
}

TEST_F(LoopTechs, ANewBulkAmountRepricesTheMarkersWhileTheMenuIsOpen) {
    OpenTech(5);
    Bulk(1);
    // Juno covers one level exactly, so the move to 25 must turn the marker grey.
    mm.Amt[Juno] = techs.LTCurrentCost(5, 1);
    mm.BR->SetColoredButtons(Tints::LoopTechCostIndicators);
    EXPECT_EQ(game.Find<Image>("loop-techs/og-5/marker").Tint(), theme::Affordable);
    // No recolouring is called after this: the change of amount must bring both the new price and
    // the new tint.
    Bulk(25);
    EXPECT_EQ(techs.LTCostHolder(5), techs.LTCurrentCost(5, 25));
    EXPECT_EQ(game.Find<Image>("loop-techs/og-5/marker").Tint(), theme::Unaffordable);
}

}  // namespace
}  // namespace orvak
