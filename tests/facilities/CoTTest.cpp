/*
 * Checks what Solutions give, what an investment costs and brings, and which investments the
 * automation may make. Investing spends a particle, raises its level in SolL and adds to Sol_Amt,
 * from which the output and Data Cube bonuses are worked out; a Simulation Reset clears both. Each
 * test starts from a new level-12 game, and perk effects are set through the tuning together with
 * the owned flags.
 */
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "facilities/CoT.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct City : testing::Test {
    City() {
        for (const Particle particle : {Beta, Ceti, Delta, Epsilon}) mm.Unlocked[particle] = true;
        mm.CoTP = true;
        game.Refresh();
    }

    // Must stay declared before mm, which binds to a member of it.
    TestGame game = TestGame::AtLevel(12);
    MM& mm = game.mm;
};

TEST_F(City, SolutionsRaiseAlphaToDeltaEachByItsPercentAndThePerkTheDataCubes) {
    mm.Sol_Amt = 30;
    // 5, 4, 3 and 2 % a Solution.
    const std::pair<Particle, double> bonuses[] = {{Alpha, 150}, {Beta, 120}, {Ceti, 90}, {Delta, 60}, {Epsilon, 0}};
    for (const auto& [particle, percent] : bonuses) EXPECT_THAT(mm.CoT->OutputBonus(particle), IsAbout(percent));

    // Perk P6 at 250 counts whole hundreds: 30 × 3 % × (1 + 2).
    PerkTuning perks = mm.PS->Tuning();
    // Not a multiple of 100 on purpose: the 50 left over must add nothing, or Ceti would get 90 ×
    // 3.5 = 315 instead of 270.
    perks.P6_1Bonus = 250;
    mm.PS->Retune(perks);
    mm.Perk_P[6] = true;
    EXPECT_THAT(mm.CoT->OutputBonus(Ceti), IsAbout(270));

    mm.Sol_Amt = 0;
    EXPECT_EQ(mm.CoT->CoTBonusToDC(), 0);
    mm.Perk_P[7] = true;
    EXPECT_THAT(mm.CoT->CoTBonusToDC(), IsAbout(166)) << "with the perk and no Solutions";
    mm.Sol_Amt = 6'666;
    EXPECT_THAT(mm.CoT->CoTBonusToDC(), IsAbout(167));
}

TEST_F(City, InvestingByTapsBringsSolutionsThatRaiseAlpha) {
    // Lets production run first, so that the output read next is a settled baseline.
    game.Run(1s);
    const BD before = mm.Producers[Alpha]->OutputPerSec;
    // A million Epsilon and then 1.25 million for the second investment; two Solutions each, before the bonuses.
    mm.Amt[Epsilon] = 2'250'000;
    const BD each = mm.CoT->SolutionsPerInvest(Epsilon);
    EXPECT_THAT(each, IsAbout(mm.CoT->SolutionsBonus() * 2));
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/city-of-tomorrow");
    ASSERT_TRUE(game.Shows("city"));
    EXPECT_FALSE(game.Shows("city/alpha-solutions")) << "until perk P4";
    game.Tap("city/epsilon-solutions/buy");
    game.Tap("city/epsilon-solutions/buy");
    // The first two taps spend all 2,250,000, so this one finds nothing to pay with and must leave
    // the level at 2.
    game.Tap("city/epsilon-solutions/buy");
    EXPECT_EQ(mm.SolL[Epsilon], 2);
    EXPECT_THAT(mm.Sol_Amt, IsAbout(each * 2));
    EXPECT_THAT(mm.Sol_GainedWith[Epsilon].ThisSR, IsAbout(each * 2));
    EXPECT_EQ(mm.Amt[Epsilon], 0);
    game.Run(3s);
    // Each Solution adds 5 % to Alpha. If an investment brought exactly 2, the two would make 4
    // Solutions and a factor of 4 × 5 / 100 + 1 = 1.2.
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec, IsAbout(before * (each * 2 * 5 / 100 + 1), 1e-6));

    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.SolL[Epsilon], 0);
    EXPECT_EQ(mm.Sol_Amt, 0);
    EXPECT_THAT(mm.CoT->COT_SOL(Epsilon, 1), IsAbout(1'000'000)) << "back to the first investment's price";
}

// The Epsilon and Fenix lines bring more by whole percents of the perks, each factor in single precision: 10 % is
// 1.10000002384, not nothing.
TEST_F(City, ThePerksRaiseTheEpsilonAndFenixSolutionsByTheirPercents) {
    // Read before any perk is set, so that dividing by these later leaves the perks' factor alone,
    // without the other Solution bonuses.
    const BD plain[] = {mm.CoT->SolutionsPerInvest(Epsilon), mm.CoT->SolutionsPerInvest(Fenix)};
    struct Case {
        int epsilon, fenix, fenixPerRun;  // perk P1's, perk O1's, perk O6's for each perk owned
        double epsilonFactor, fenixFactor;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {10, 10, 0, 1.1000000238418579, 1.1000000238418579},
        // O6 owned with two others counts three perks: 150 % and 3 × 50 %, 2.5 × 2.5.
        {150, 150, 50, 2.5, 6.25},
    };
    for (const Case& c : cases) {
        PerkTuning perks;
        perks.P1_4Bonus = c.epsilon;
        perks.O1_4Bonus = c.fenix;
        perks.O6_2Bonus = c.fenixPerRun;
        mm.PS->Retune(perks);
        mm.Perk_P[1] = mm.Perk_O[1] = mm.Perk_O[6] = true;
        // The flags above are set directly, so the count that O6 multiplies by is set by hand to
        // match the three of them.
        mm.PS->TotalPerksOwnedCounter = 3;
        // The comparison allows only a few units in the last place, so a factor of 1.1 worked out
        // in double precision would fail the 10 % case.
        EXPECT_DOUBLE_EQ((mm.CoT->SolutionsPerInvest(Epsilon) / plain[0]).ToDouble(), c.epsilonFactor) << c.epsilon;
        EXPECT_DOUBLE_EQ((mm.CoT->SolutionsPerInvest(Fenix) / plain[1]).ToDouble(), c.fenixFactor) << c.fenix;
    }
}

TEST_F(City, ABuyMaxInvestsAllThatTheParticlePaysFor) {
    // A million × (1.25^5 − 1) / 0.25 = 8,207,031.25 for five; six would cost 11,758,800.
    mm.Amt[Epsilon] = 10'000'000;
    // Five leave 1,792,968.75, and the sixth alone costs 1,000,000 × 1.25^5, about 3,051,758.
    mm.CoT->InvestMax(Epsilon);
    EXPECT_EQ(mm.SolL[Epsilon], 5);
    EXPECT_THAT(mm.Amt[Epsilon], IsAbout(10'000'000 - 8'207'031.25));
    EXPECT_THAT(mm.Sol_Amt, IsAbout(mm.CoT->SolutionsPerInvest(Epsilon) * 5));
}

TEST_F(City, TheAutomationInvestsWhatItsSwitchesAndThePerksAllow) {
    for (const Particle particle : {Alpha, Epsilon}) {
        // Both particles are plentiful, so a line that stays at 0 is held back by its perk and not
        // by its price.
        mm.Amt[particle] = BD(1, 30);
        mm.CoT_Sit[particle] = true;
    }
    mm.AutoLvl[AutoRow::CoT] = 1;
    mm.Auto->StartRow(AutoRow::CoT);
    mm.BB->BBval = 1;
    const auto fire = [&] {
        // Puts the row 0.05 s short of its timer, so the 0.15 s that follow carry it over the mark
        // for one firing.
        mm.Auto->Counter[AutoRow::CoT] = mm.Auto->Timer[AutoRow::CoT] - 0.05;
        game.Run(0.15s);
    };
    fire();
    EXPECT_EQ(mm.SolL[Epsilon], 1);
    EXPECT_EQ(mm.SolL[Alpha], 0) << "without perk P4";
    mm.Perk_P[4] = true;
    fire();
    EXPECT_EQ(mm.SolL[Epsilon], 2);
    EXPECT_EQ(mm.SolL[Alpha], 1);
}

}  // namespace
}  // namespace orvak
