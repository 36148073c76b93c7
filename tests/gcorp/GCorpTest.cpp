/*
 * Follows the Gamma Corporation from its founding to the modules. Gamma buys levels in three
 * lines, base, multiplier and interval; once an interval a conversion pays G-Points worked out
 * from the levels and bonuses; G-Points spent in the shop raise the rank, and the rank uncovers
 * the modules. The fixture starts unfounded: Found gives the first levels and OpenMenu taps the
 * way in. Levels written straight into mm need a Refresh or a direct call before a derived value
 * such as the current interval is read. Two plain cases at the end read the resource list and
 * Corvus's bonuses.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "core/state/AutomationState.h"
#include "expeditions/Corvus.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "support/BDMatchers.h"
#include "tasks/TimeSkips.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// The tuning's numbers that these cases count on.
constexpr double BaseStart = 500, BaseGrowth = 1.1;
constexpr double MultiStart = 2'000;
constexpr double FoundingCost = 25'000;

// Gamma is unlocked and on hand in plenty, but the corporation isn't founded yet: a case founds it
// by taps, calls Found, or checks what happens without it.
struct Corporation : testing::Test {
    Corporation() {
        mm.Unlocked[Gamma] = true;
        mm.Amt[Gamma] = 1e6;
        game.Refresh();
    }

    // Founded as the unlock founds it, with its first levels.
    void Found() {
        mm.GCorpP = mm.GCorpPAT = true;
        mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 1;
        // Comes last, so that what is worked out from the levels follows those just set; level 1
        // gives an interval of 29.999 s.
        game.Refresh();
    }

    // Needs the corporation founded and the main screen in front. The ASSERT leaves only this
    // helper, not the case that called it, so a menu that fails to open shows up as further
    // failures after this one.
    void OpenMenu() {
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/gamma-corporation");
        ASSERT_TRUE(game.Shows("gcorp"));
    }

    // The bots held, so that no chest pays a time skip's G-Points.
    TestGame game = TestGame::AtLevel(30, true);
    MM& mm = game.mm;
};

TEST_F(Corporation, FoundedByTapsItConvertsOnceAnIntervalAndItsLinesBuyTheBulkAmount) {
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/gamma-corporation/lock/buy");
    ASSERT_TRUE(mm.GCorpP && mm.GCorpPAT);
    EXPECT_EQ(mm.Amt[Gamma], 1e6 - FoundingCost);
    EXPECT_EQ(mm.GpBaseBoughtLevel, 1);
    EXPECT_EQ(mm.GpMultiBoughtLvl, 1);
    EXPECT_EQ(mm.GpIntervalBoughtLevel, 1);
    // The first interval, worked out before the countdown starts: 30 / 1 − 0.001.
    EXPECT_NEAR(mm.GC->GpIntervalCurrent(), 29.999, 1e-9);

    game.Tap("main/upgrades/gamma-corporation");
    ASSERT_TRUE(game.Shows("gcorp"));
    // The menu's first visit brings the assistant's notes, which hold the game's time for a moment.
    game.Run(Seconds(mm.GC->GpIntervalCurrent() + 2));
    EXPECT_EQ(mm.GpConversionsThisSR, 1);
    // One level × the fixed 2 × project 9's least 1 % × 1.5 for the multiplier's level.
    EXPECT_THAT(mm.GPnts, IsAbout(2 * 1.01 * 1.5));
    EXPECT_THAT(mm.GPnts_Gained.AllTime, IsAbout(mm.GPnts));

    // Ten levels asked, three left: those three, at their own price.
    mm.GpBaseBoughtLevel = 97;
    mm.BB->BBval = 10;
    mm.BB->OnChanged();
    const BD gamma = mm.Amt[Gamma] = 1e12;
    // The sum of three prices that grow by 1.1: at level 97 the next costs 500 × 1.1^96, about 4.7
    // million, and the three together 1 + 1.1 + 1.21 = 3.31 times that, about 15.6 million.
    const double three = BaseStart * (std::pow(BaseGrowth, 3) - 1) * std::pow(BaseGrowth, 96) / (BaseGrowth - 1);
    EXPECT_THAT(mm.GC->Cost(GpBase, 10), IsAbout(three));
    game.Tap("gcorp/base/buy");
    EXPECT_EQ(mm.GpBaseBoughtLevel, 100);
    EXPECT_THAT(mm.Amt[Gamma], IsAbout(gamma - three));
    EXPECT_TRUE(game.Shows("gcorp/base-details/maxed"));
    game.Tap("gcorp/base/buy");
    EXPECT_EQ(mm.GpBaseBoughtLevel, 100) << "maxed, it buys nothing";
    EXPECT_THAT(mm.Amt[Gamma], IsAbout(gamma - three));

    // The other two lines by taps, a level each.
    mm.BB->BBval = 1;
    mm.BB->OnChanged();
    game.Tap("gcorp/multiplier/buy");
    game.Tap("gcorp/interval/buy");
    EXPECT_EQ(mm.GpMultiBoughtLvl, 2);
    EXPECT_EQ(mm.GpIntervalBoughtLevel, 2);
    EXPECT_NEAR(mm.GC->GpIntervalCurrent(), 30 / std::pow(2, 0.7) - 0.002, 1e-9) << "shorter at once";
}

// The multiplier and the interval are bare figures, their titles say what they are; the rank's goal sits under what was
// spent.
TEST_F(Corporation, TheLinesFiguresAndTheRanksProgressAreWrittenBare) {
    Found();
    mm.GPSpentAllTime = 120;
    OpenMenu();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"gcorp/multiplier/value", "1.50"},         // 1.5^1
        {"gcorp/multiplier-details/next", "2.25"},  // 1.5^2, the bulk amount of 1 bought
        {"gcorp/interval/value", "29.999"},         // 30 / 1 - 0.001
        {"gcorp/interval-details/next", "18.465"},  // 30 / 2^0.7 - 0.002
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(game.Text(path), shown) << path;
    game.Tap("gcorp/shop");
    EXPECT_EQ(game.Text("gp-shop/rank-card/progress"), "120\n/200") << "the first rank's goal is 200";
}

TEST_F(Corporation, AHeldLineWithItem15BuysAllItsGammaPaysForAndTheBoosterAsksFirst) {
    Found();
    mm.PItem[15] = true;
    // The multiplier's levels cost 2,000, 4,000 and 8,000: 14,000 pays for three.
    mm.Amt[Gamma] = 14'000;
    OpenMenu();
    // One hold takes the line from level 1 to 4 and stops when no Gamma is left. The last level
    // takes exactly the last 8,000, so a price equal to what is on hand is still paid.
    game.Hold("gcorp/multiplier/buy", 1.5s);
    EXPECT_EQ(mm.GpMultiBoughtLvl, 4);
    EXPECT_EQ(mm.Amt[Gamma], 0);

    mm.Premium = 600;
    game.Tap("gcorp/booster/buy");
    ASSERT_TRUE(game.Shows("gcorp-booster-confirm"));
    EXPECT_EQ(mm.GpBoosterLevel, 0) << "not before the confirmation";
    game.Tap("gcorp-booster-confirm/buy");
    EXPECT_EQ(mm.GpBoosterLevel, 1);
    EXPECT_EQ(mm.Premium, 350);
    EXPECT_EQ(mm.AllTimePremiumSpent, 250);
    // Doubles with each level: 2 here, 8 at level 3 and 1,024 at level 10 in the cases below.
    EXPECT_EQ(mm.GC->GpBoosterMultiplier(), 2);
}

TEST_F(Corporation, TheBoosterCostsTheCrystalShopsValuesAndStopsAtTen) {
    // Their sums are the crystal shop's value table: 250, 750, 1,500, 2,500, 4,000, 6,000, 8,500, 11,500, 15,000
    // and 19,750.
    constexpr int Prices[] = {250, 500, 750, 1'000, 1'500, 2'000, 2'500, 3'000, 3'500, 4'750};
    // The index is the level already owned, so Prices[9] buys the tenth. The price rises by 250 a
    // level up to 1,000, by 500 up to 3,500 and by 1,250 for the last.
    for (int level = 0; level < 10; ++level) {
        mm.GpBoosterLevel = level;
        EXPECT_EQ(mm.GC->GpBoosterCost(), Prices[level]) << level;
    }
    mm.GpBoosterLevel = 10;
    mm.Premium = 1'000'000;
    mm.GC->UpgradeGpntPremiumMulti();
    EXPECT_EQ(mm.GpBoosterLevel, 10);
    EXPECT_EQ(mm.Premium, 1'000'000);
}

TEST_F(Corporation, AConversionMultipliesItsBaseByTheBonusesAndTheMultiplier) {
    Found();
    mm.GpBaseBoughtLevel = 11;
    mm.GpMultiBoughtLvl = 5;
    mm.GpBoosterLevel = 3;
    mm.OTB_GC = true;
    // 11 × (8 for the booster × 1.5 for the one-time boost × the fixed 2 × 1.01) × 1.5^5.
    EXPECT_THAT(mm.GC->GpBaseBonusMain(), IsAbout(8 * 1.5 * 2 * 1.01));
    // In numbers 11 × 24.24 × 7.59375: the base level is a factor, the multiplier's level an
    // exponent.
    EXPECT_THAT(mm.GC->TotalGpsOutput(), IsAbout(2'024.7975));
    // Free levels raise the output and leave the price.
    const BD price = mm.GC->Cost(GpBase, 1);
    // The exponent is one below the level owned: the first level comes with the founding, so at
    // level 1 the next costs the starting 500 and at level 11 about 1,296.87.
    EXPECT_THAT(price, IsAbout(BaseStart * std::pow(BaseGrowth, 10)));
}

TEST_F(Corporation, TheIntervalComesFromTheLevelTotalAndNeverDividesByNothing) {
    Found();
    mm.OTB_GC = true;
    mm.GpIntervalBoughtLevel = 4;
    game.Refresh();
    // The one-time boost shortens the interval after the subtraction, not before: 30 / 4^0.7 is
    // about 11.368, less 0.004, times 0.8 gives about 9.091 s.
    EXPECT_NEAR(mm.GC->GpIntervalCurrent(), (30 / std::pow(4, 0.7) - 0.004) * 0.8, 1e-9);
    // No level at all, as after a Singularity Event: the first level's interval.
    EXPECT_DOUBLE_EQ(mm.GC->IntervalAt(0), mm.GC->IntervalAt(1));
    // Past where the formula would give nothing, a tenth of a second.
    EXPECT_DOUBLE_EQ(mm.GC->IntervalAt(BD(1e6)), 0.1);
}

TEST_F(Corporation, ALongFramePaysItsBacklogAConversionAFrame) {
    Found();
    mm.GpIntervalBoughtLevel = 48;  // a little under 2 s
    game.Refresh();
    game.Run(1s);
    mm.GC->RestartCountdown();
    const int before = mm.GpConversionsThisSR;
    const double interval = mm.GC->GpIntervalCurrent();
    ASSERT_LT(interval, 2);
    ASSERT_GT(interval, 1.9);
    // Half an interval left, then a frame of two and a half: counter −1, −0.02 a frame after, then positive again.
    game.Frame(Seconds(interval / 2));
    EXPECT_EQ(mm.GpConversionsThisSR - before, 0);
    // From half an interval left, this frame takes the counter to two intervals below zero. A
    // conversion adds one interval back and only one is paid in a frame, so the counter stands at
    // −1, the next two frames pay the rest, and the fourth finds it above zero. A long frame loses
    // no conversion.
    game.Frame(Seconds(2.5 * interval));
    EXPECT_EQ(mm.GpConversionsThisSR - before, 1);
    game.Frame();
    EXPECT_EQ(mm.GpConversionsThisSR - before, 2);
    game.Frame();
    EXPECT_EQ(mm.GpConversionsThisSR - before, 3);
    game.Frame();
    EXPECT_EQ(mm.GpConversionsThisSR - before, 3) << "nothing more was owed";
}

TEST_F(Corporation, TheAutomationPressesTheLinesItsSwitchesAllowOnceFounded) {
    // Far more Gamma than the levels cost, so a line left unbought is held back by the founding or
    // its switch and not by the price.
    mm.Amt[Gamma] = BD(1, 30);
    mm.GCorp_Sit[GpBase] = mm.GCorp_Sit[GpInterval] = true;
    mm.AutoLvl[AutoRow::GCorp] = 1;
    mm.Auto->StartRow(AutoRow::GCorp);
    mm.BB->BBval = 1;
    // Sets the row's counter to 0.05 short of its timer, so that the next 0.15 s carry it over and
    // the row fires without a full wait.
    const auto fire = [&] {
        mm.Auto->Counter[AutoRow::GCorp] = mm.Auto->Timer[AutoRow::GCorp] - 0.05;
        game.Run(0.15s);
    };
    fire();
    EXPECT_EQ(mm.GpBaseBoughtLevel, 0) << "not before the founding";
    Found();
    fire();
    EXPECT_GT(mm.GpBaseBoughtLevel, 1);
    EXPECT_EQ(mm.GpMultiBoughtLvl, 1) << "its switch is off";
    EXPECT_GT(mm.GpIntervalBoughtLevel, 1);
}

TEST_F(Corporation, TheNineThousandAndFirstConversionOfARunIsAnAchievement) {
    Found();
    game.Run(1s);
    mm.GpConversionsThisSR = 8'999;
    // Count and countdown are set together, so the next conversion comes after exactly one
    // interval and makes 9,000, which isn't enough yet.
    mm.GC->RestartCountdown();
    game.Run(Seconds(mm.GC->GpIntervalCurrent() + 0.5));
    ASSERT_EQ(mm.GpConversionsThisSR, 9'000);
    EXPECT_FALSE(mm.ACHGPntConvsOver9000);
    game.Run(Seconds(mm.GC->GpIntervalCurrent()));
    ASSERT_EQ(mm.GpConversionsThisSR, 9'001);
    EXPECT_TRUE(mm.ACHGPntConvsOver9000);
}

// A conversion brings the companions' G-Points up to date while their menu is open, and the City's texts with the
// talent ME15; a text that nothing else would write shows which are written.
TEST_F(Corporation, AConversionRefreshesTheOpenCompanionsAndWithME15TheCity) {
    Found();
    mm.CoTP = true;
    // The same game runs twice, without the talent and with it; the first pass is the proof that
    // nothing else writes the City's text in that time.
    for (const int me15 : {0, 1}) {
        mm.MELVL[15] = me15;
        mm.MN->Open(Menu::Companions);
        ASSERT_TRUE(mm.MN->IsOpen(Menu::Companions));
        // Emptied so that the first frame with G-Points on hand is the frame of the conversion.
        // The loop below steps to it frame by frame from 0.2 s before, and gives up after 100
        // frames so that a missing conversion can't hang the case.
        mm.GPnts = 0;
        game.Run(Seconds(mm.GC->GpConvCounter().count() - 0.2));
        for (int frame = 0; frame < 100 && mm.GPnts == 0; ++frame) game.Frame();
        ASSERT_GT(mm.GPnts, 0);
        EXPECT_EQ(game.Text("companions/g-points/amount"), mm.Numbers.NumberToString(mm.GPnts, TwoDecimals))
            << "in the frame of the conversion";

        mm.MN->Open(Menu::CoT);
        ASSERT_TRUE(mm.MN->IsOpen(Menu::CoT));
        auto& gain = game.Find<Label>("city/epsilon-solutions/value");
        gain.SetText("stale");
        game.Run(Seconds(mm.GC->GpConvCounter().count() + 0.05));
        EXPECT_EQ(gain.Text() != "stale", me15 == 1) << me15;
        mm.MN->Close(Menu::CoT);
    }
}

TEST_F(Corporation, AShorterIntervalPullsTheCountdownInAndATimeSkipPaysWholeIntervals) {
    Found();
    EXPECT_NEAR(mm.GC->GpConvCounter().count(), 29.999, 0.05);
    mm.GpIntervalBoughtLevel = 48;
    // The level was written and not bought, so the interval is worked out by hand. The frame then
    // pulls a countdown of nearly 30 s in to the new interval, about 1.948 s.
    mm.GC->GpIntervalCurrentTick();
    game.Frame();
    EXPECT_NEAR(mm.GC->GpConvCounter().count(), mm.GC->GpIntervalCurrent(), 1e-9);

    // Offline G-Points need module 01; a time skip pays floor(time / interval) conversions.
    const BD each = mm.GC->TotalGpsOutput();
    const double interval = mm.GC->GpIntervalCurrent();
    const BD before = mm.GPnts;
    // 100 s hold about 51.3 intervals of 1.948 s, so 51 conversions are paid and the part of an
    // interval left over pays nothing.
    mm.TimeSkips->TimeSkipBonuses(100s, false);
    EXPECT_THAT(mm.GPnts - before, IsAbout(each * std::floor(100 / interval)));
}

TEST_F(Corporation, ARunStartsItsLinesAtOneAndASingularityEventLocksIt) {
    Found();
    mm.GpBaseBoughtLevel = 40;
    mm.GPnts = 1'000;
    // The base line goes back to 1 and not to 0: its level is a factor in each conversion, so at
    // 0, with no free levels, a new run would earn no G-Points.
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.GpBaseBoughtLevel, 1);
    EXPECT_EQ(mm.GPnts, 0);
    EXPECT_TRUE(mm.GCorpP);
}

TEST_F(Corporation, TheRankConsumesWholeGoalsAndStopsAtWhatTheSaveHolds) {
    // Rank 1 asks 200, rank 2 600: 1,000 spent gives rank 2 with 200 left.
    mm.GPSpentAllTime = 1'000;
    // Takes one goal after another off what was spent while it covers the next: 1,000 − 200 − 600
    // leaves 200, short of rank 3's 1,800.
    mm.GC->GRankBoxUpdater();
    EXPECT_EQ(mm.GammaRank, 2);
    EXPECT_THAT(mm.GPSpentAllTime, IsAbout(200));

    // From rank 350, a further 100 for every rank past each fifty: rank 451 is past 349, 399 and 449.
    mm.GammaRank = 451;
    // Each rank triples the goal from 200. The extra hundreds add up over the fifties passed: 451
    // − 349 = 102, 451 − 399 = 52 and 451 − 449 = 2.
    EXPECT_THAT(mm.GC->GpntsRankGoal(), IsAbout(BD(200) * Pow(BD(3), 451) * Pow(BD(100), 102 + 52 + 2), 1e-6));
    mm.GammaRank = 350;
    const BD at350 = mm.GC->GpntsRankGoal();
    mm.GammaRank = 349;
    // The step from 349 to 350 holds the usual factor 3 and the first extra 100, so 300.
    EXPECT_THAT(at350, IsAbout(mm.GC->GpntsRankGoal() * 300, 1e-6));

    mm.GammaRank = 1'021;
    // Covers far more than one goal, so the updater has to stop at rank 1,022 by the limit and not
    // for want of G-Points.
    mm.GPSpentAllTime = BD(1, 20'000);
    mm.GC->GRankBoxUpdater();
    EXPECT_EQ(mm.GammaRank, 1'022);
    EXPECT_GT(mm.GPSpentAllTime, BD(1, 19'000)) << "the rest stays spent";
}

TEST_F(Corporation, TheShopCoversTheModulesUntilRankOneAndModule03AddsItsPanelRow) {
    Found();
    OpenMenu();
    game.Tap("gcorp/shop");
    ASSERT_TRUE(game.Shows("gp-shop"));
    EXPECT_FALSE(game.CanTap("gp-shop/modules"));
    game.Back();

    mm.GammaRank = 1;
    mm.GPnts = 40'000;  // module 03's first level: twice its start
    game.Tap("gcorp/shop");
    game.Tap("gp-shop/modules");
    ASSERT_TRUE(game.Shows("modules"));
    game.Tap("modules/module-03/buy");
    EXPECT_EQ(mm.ModL[3], 1);
    EXPECT_EQ(mm.GPnts, 0);
    // The two counters part here: GPSpentThisSR keeps the whole 40,000, while GPSpentAllTime,
    // despite its name, holds just what the ranks haven't used yet. The next goal is 48,600, so
    // 16,000 stays.
    EXPECT_THAT(mm.GPSpentThisSR, IsAbout(40'000));
    // Ranks 2 to 5 ask 600, 1,800, 5,400 and 16,200: 24,000 of it, and 16,000 towards rank 6.
    EXPECT_EQ(mm.GammaRank, 5);
    EXPECT_THAT(mm.GPSpentAllTime, IsAbout(16'000));
    EXPECT_EQ(mm.Mods->ActualGPBonus(), 15);

    game.Back();
    ASSERT_TRUE(game.Shows("gp-shop"));
    EXPECT_TRUE(game.Shows("gp-shop/rank-card/rank-up")) << "for six seconds";
    game.Back();
    ASSERT_TRUE(game.Shows("gcorp"));
    game.Tap("gcorp/base-details/bonuses");
    ASSERT_TRUE(game.Shows("gcorp-conversion-bonuses"));
    EXPECT_TRUE(game.Shows("gcorp-conversion-bonuses/row-20"));
    EXPECT_EQ(game.Text("gcorp-conversion-bonuses/row-20/value"), "15%");
    EXPECT_TRUE(game.Shows("gcorp-conversion-bonuses/row-07"));
    EXPECT_FALSE(game.Shows("gcorp-conversion-bonuses/row-25")) << "until project 9, though it gives 1 %";
    EXPECT_FALSE(game.Shows("gcorp-conversion-bonuses/row-22")) << "no booster level";
}

TEST_F(Corporation, AtTheBoostersMaximumItSaysMaxedAndTheSummaryCoversTheModulesBelowRankTwo) {
    Found();
    // Module 05 and card 2 both get levels, at a rank below what the module asks: a module's cover
    // follows the rank and not its level, while a card's follows its level.
    mm.GpBoosterLevel = 10;
    mm.ModL[5] = 3;
    mm.CL[2] = 7;
    mm.GammaRank = 1;
    OpenMenu();
    EXPECT_EQ(game.Text("gcorp/booster/next"), "MAXED");
    // The formula's price at level 10 stays on the button: 250 + (10 + 7) × 250.
    EXPECT_EQ(game.Text("gcorp/booster/buy"), "4,500");

    game.Tap("gcorp/summary");
    ASSERT_TRUE(game.Shows("gcorp-summary"));
    EXPECT_EQ(game.Text("gcorp-summary/booster"), "x1,024 / 1024");
    EXPECT_EQ(game.Text("gcorp-summary/module-05/level"), "3 / 25");
    EXPECT_TRUE(game.Shows("gcorp-summary/module-05/cover")) << "below rank 2";
    EXPECT_TRUE(game.Shows("gcorp-summary/card-1/cover"));
    EXPECT_FALSE(game.Shows("gcorp-summary/card-2/cover"));
    EXPECT_EQ(game.Text("gcorp-summary/card-2/level"), "7 / 200");
    game.Tap("gcorp-summary/cancel");

    mm.GammaRank = 2;
    game.Tap("gcorp/summary");
    EXPECT_FALSE(game.Shows("gcorp-summary/module-05/cover"));
}

// The summary's rate is always a second's, whatever unit the main screen was set to, and its label names the unit.
TEST_F(Corporation, TheSummaryGivesTheRateASecondAsABareFigure) {
    Found();
    OpenMenu();
    // Taken before the option is switched, and checked to be a second's, so it can stand as the
    // reference.
    const std::string perSecond = game.Text("gcorp/conversion/total-rate/rate");
    ASSERT_EQ(game.Text("gcorp/conversion/total-rate/unit"), "/s");
    mm.GC_GPpM = true;
    game.Tap("gcorp/summary");
    ASSERT_TRUE(game.Shows("gcorp-summary"));
    EXPECT_EQ(game.Text("gcorp-summary/rate"), perSecond);
}

// The main screen's rate gives its unit once, after the figure, in whichever unit the options choose.
TEST_F(Corporation, TheRateNamesItsUnitOnce) {
    Found();
    // Option points to a member of the state; a null one stands for the default, a second. Both
    // options are switched off at the start of each pass, since the one before may have left its
    // own on.
    const struct {
        bool GameState::*Option;
        std::string_view Unit;
    } units[] = {{nullptr, "/s"}, {&GameState::GC_GPpM, "/m"}, {&GameState::GC_GPpH, "/h"}};
    for (const auto& [option, unit] : units) {
        SCOPED_TRACE(unit);
        mm.GC_GPpM = mm.GC_GPpH = false;
        if (option) mm.*option = true;
        if (!game.Shows("main/upgrades")) game.Tap("main/bar/upgrades/open");  // Back leaves the sheet up
        game.Tap("main/upgrades/gamma-corporation");
        const std::string rate = game.Text("gcorp/conversion/total-rate/rate");
        EXPECT_EQ(game.Text("gcorp/conversion/total-rate"), "Total G-Points | " + rate + " | " + std::string(unit));
        game.Back();
    }
}

TEST_F(Corporation, ADamagedSavesLevelsComeBackWithinTheirBounds) {
    GameState state = mm;
    state.GCorpP = true;
    state.GpBaseBoughtLevel = -4;
    state.GpBoosterLevel = 14;
    state.ModL[5] = -1;
    state.GpMultiBoughtLvl = 500;  // above its maximum: only maxed
    const TestGame loaded = TestGame::From(state);
    // The levels are repaired in three ways: one below zero becomes 0, the booster is cut to its
    // maximum of 10, and a line above its maximum keeps its number.
    EXPECT_EQ(loaded.mm.GpBaseBoughtLevel, 0);
    EXPECT_EQ(loaded.mm.GpBoosterLevel, 10);
    EXPECT_EQ(loaded.mm.ModL[5], 0);
    EXPECT_EQ(loaded.mm.GpMultiBoughtLvl, 500);
}

TEST_F(Corporation, AConversionLightsTheLinesAndBothTotalsForAMoment) {
    Found();
    mm.hasOpenedGCorp = true;  // its notes read
    OpenMenu();
    const std::string nine[] = {"gcorp/base/flash",
                                "gcorp/multiplier/flash",
                                "gcorp/interval/flash",
                                "gcorp/conversion/total/flash",
                                "gcorp/conversion/total/arrow-left",
                                "gcorp/conversion/total/arrow-right",
                                "gcorp/conversion/total-rate/flash",
                                "gcorp/conversion/total-rate/arrow-left",
                                "gcorp/conversion/total-rate/arrow-right"};
    for (const std::string& path : nine) EXPECT_FALSE(game.Shows(path)) << path;
    const int before = mm.GpConversionsThisSR;
    game.Run(Seconds(mm.GC->GpConvCounter().count() + 0.05));
    ASSERT_EQ(mm.GpConversionsThisSR, before + 1);
    for (const std::string& path : nine) EXPECT_TRUE(game.Shows(path)) << path;
    game.Run(0.2s);
    for (const std::string& path : nine) EXPECT_FALSE(game.Shows(path)) << path << " after its moment";
}

// The booster's two marks of advice, by the level, the Singularity Events and the crystal shop's stages.
TEST_F(Corporation, TheBoostersMarksFollowTheCrystalShopsStages) {
    // Strong and Mild are the two marks expected. The designated initialisers have to keep the
    // order of these fields, and the two marks have no default here, so each case names both.
    struct Case {
        std::string_view Name;
        int Level, Events;
        bool Early = false;    // the crystal shop's first buys done
        bool Starter = false;  // and its starter one-timers, with G-Corp's, and a few lines
        bool MidLate = false;  // and its middle-game lines
        int PlayerLevel = 30;
        bool IU = false, CF = false;
        bool Strong, Mild;
    };
    const Case cases[] = {
        {.Name = "a new player", .Level = 0, .Events = 0, .Strong = false, .Mild = true},
        {.Name = "level 9, late for both", .Level = 9, .Events = 0, .Strong = false, .Mild = false},
        {.Name = "early, up to event 5", .Level = 3, .Events = 5, .Early = true, .Strong = true, .Mild = true},
        {.Name = "early at event 6, only the mild one by the low level",
         .Level = 3,
         .Events = 6,
         .Early = true,
         .Strong = false,
         .Mild = true},
        {.Name = "level 1 at event 6", .Level = 1, .Events = 6, .Early = true, .Strong = true, .Mild = true},
        {.Name = "level 1 at event 7, without Corvus's one-timer",
         .Level = 1,
         .Events = 7,
         .Early = true,
         .Strong = false,
         .Mild = false},
        {.Name = "level 1 at event 7, with it",
         .Level = 1,
         .Events = 7,
         .Early = true,
         .CF = true,
         .Strong = true,
         .Mild = true},
        {.Name = "level 1 at event 6, past player level 180",
         .Level = 1,
         .Events = 6,
         .Early = true,
         .PlayerLevel = 200,
         .Strong = false,
         .Mild = false},
        {.Name = "the same with the infinity one-timer",
         .Level = 1,
         .Events = 6,
         .Early = true,
         .PlayerLevel = 200,
         .IU = true,
         .Strong = true,
         .Mild = true},
        {.Name = "the starter one-timers at level 8",
         .Level = 8,
         .Events = 5,
         .Early = true,
         .Starter = true,
         .Strong = true,
         .Mild = true},
        {.Name = "level 8 without them", .Level = 8, .Events = 5, .Early = true, .Strong = false, .Mild = true},
        {.Name = "the middle game, level 5",
         .Level = 5,
         .Events = 6,
         .Early = true,
         .MidLate = true,
         .Strong = true,
         .Mild = true},
        {.Name = "the middle game, level 8",
         .Level = 8,
         .Events = 6,
         .Early = true,
         .MidLate = true,
         .Strong = false,
         .Mild = true},
        {.Name = "level 8 at event 6, before it",
         .Level = 8,
         .Events = 6,
         .Early = true,
         .Strong = false,
         .Mild = false},
    };
    Found();
    mm.hasOpenedGCorp = true;
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        mm.GpBoosterLevel = c.Level;
        // One game runs through all the cases, so each pass has to write every field the cases
        // vary; one left out would keep the value of the case before.
        mm.SENumber = mm.ChargedPrisms = c.Events;
        mm.OTB_Ege = mm.OTB_Lab = mm.OTB_COT = mm.OTB[Alpha] = c.Early;
        // The stages build on each other: 50 levels stand for the first buys and 100 for the
        // middle game, which also brings the starter's one-timers, but for G-Corp's.
        mm.Out_Level[Alpha] = c.MidLate ? 100 : c.Early ? 50 : 0;
        mm.OTB_AP = mm.OTB_SC = c.Starter || c.MidLate;
        mm.OTB_GC = c.Starter;
        mm.Out_AP_Level = c.MidLate ? 20 : c.Starter ? 10 : 0;
        mm.S_Art_Level = c.MidLate ? 3 : c.Starter ? 1 : 0;
        mm.S_DC_Level = c.MidLate ? 10 : 0;
        mm.OTB_DC = c.MidLate;
        mm.PlayerLevel = c.PlayerLevel;
        mm.OTB_IU = c.IU;
        mm.OTB_CF = c.CF;
        mm.GC->AllMainGCorpTextBatchers();
        EXPECT_EQ(game.Shows("gcorp/booster/recommended"), c.Strong);
        EXPECT_EQ(game.Shows("gcorp/booster/worthwhile"), c.Mild);
    }

    // At the maximum the strong mark stands and the mild one stays as it was.
    mm.GpBoosterLevel = 10;
    mm.GC->AllMainGCorpTextBatchers();
    EXPECT_TRUE(game.Shows("gcorp/booster/recommended"));
    // Hidden because the last case of the table left it so; at the maximum it isn't changed.
    // Whichever case stands last therefore has to end with the mild mark off.
    EXPECT_FALSE(game.Shows("gcorp/booster/worthwhile"));
}

TEST_F(Corporation, TheMultiplierPanelExplainsAndTheIntervalPanelShowsTheOneTimeBoostOnlyWhenOwned) {
    Found();
    mm.hasOpenedGCorp = true;
    OpenMenu();
    game.Tap("gcorp/multiplier-details/bonuses");
    ASSERT_TRUE(game.Shows("gcorp-multiplier-bonuses"));
    game.Tap("gcorp-multiplier-bonuses/cancel");
    EXPECT_FALSE(game.Shows("gcorp-multiplier-bonuses"));

    game.Tap("gcorp/interval-details/bonuses");
    ASSERT_TRUE(game.Shows("gcorp-interval-bonuses"));
    EXPECT_FALSE(game.Shows("gcorp-interval-bonuses/row-01"));
    game.Tap("gcorp-interval-bonuses/cancel");

    // Written while the panel is closed, so the row is decided as the panel opens. The 20 % is the
    // × 0.8 of the interval.
    mm.OTB_GC = true;
    game.Tap("gcorp/interval-details/bonuses");
    ASSERT_TRUE(game.Shows("gcorp-interval-bonuses/row-01"));
    EXPECT_EQ(game.Text("gcorp-interval-bonuses/row-01/label"), "GCorp One-Timer");
    EXPECT_EQ(game.Text("gcorp-interval-bonuses/row-01/value"), "-20%");
}

TEST_F(Corporation, TheFirstVisitsNotesPointAtTheThreeLines) {
    Found();
    mm.hasOpenedGCorp = false;
    OpenMenu();
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_FALSE(game.Shows("tutorial/ring")) << "the first page points at nothing";
    // In the order of the pages: each turn moves the ring to the next line. Anchors are compared
    // by address, so the ring must hang on that very element.
    for (const char* line : {"gcorp/base", "gcorp/multiplier", "gcorp/interval"}) {
        game.TurnTutorialPage();
        ASSERT_TRUE(game.Shows("tutorial/ring")) << line;
        EXPECT_EQ(game.Find("tutorial/ring").Anchor(), &game.Find(line)) << line;
    }
    game.TurnTutorialPage();
    EXPECT_FALSE(game.Shows("tutorial/ring"));
    while (game.Shows("tutorial")) game.TurnTutorialPage();
    EXPECT_TRUE(mm.hasOpenedGCorp);
}

// With the game's tuning, card 1 unlocks for 100 G-Points and its levels cost 20, 48 and 163.20: 331.20 in all,
// past rank 1's 200.
TEST_F(Corporation, GPointsSpentOnACompanionRaiseTheRankAndOpenTheModules) {
    Found();
    mm.hasOpenedGCorp = true;
    mm.hasOpenedCompanionsMenu = true;
    mm.GPnts = 1'000;
    OpenMenu();
    game.Tap("gcorp/shop");
    EXPECT_FALSE(game.CanTap("gp-shop/modules"));
    game.Tap("gp-shop/companions");
    ASSERT_TRUE(game.Shows("companions"));
    game.Tap("companions/card-1/lock/unlock");
    // Set after the unlock, which took 100 and left the rank at 0; the three levels, 231.20
    // together, carry the spending past 200.
    mm.BB->BBval = 3;
    mm.BB->OnChanged();
    game.Tap("companions/card-1/buy");
    ASSERT_EQ(mm.CL[1], 4);
    EXPECT_THAT(mm.GPnts, IsAbout(1'000 - 331.2));
    EXPECT_EQ(mm.GammaRank, 1);
    EXPECT_THAT(mm.GPSpentAllTime, IsAbout(131.2));

    game.Back();
    ASSERT_TRUE(game.Shows("gp-shop"));
    EXPECT_EQ(game.Text("gp-shop/rank-card/rank"), "1");
    game.Tap("gp-shop/modules");
    EXPECT_TRUE(game.Shows("modules"));
}

TEST(GCorp, TheResourceListShowsTheGPointsOnHandWhenAskedTo) {
    TestGame game = TestGame::AfterTutorial();
    // Founded by the flag alone, without the first levels that Found gives, so there is no output
    // and the rate reads 0.00.
    game.mm.GCorpP = true;
    game.mm.GPnts = 1234.5;
    game.Refresh();
    EXPECT_FALSE(game.Shows("main/g-points"));

    game.mm.MainScreenGpsBool = true;
    game.Refresh();
    EXPECT_EQ(game.Text("main/g-points"), "1,234.50 | 0.00/s");
}

// A new game's Corvus: a percent and a flat addition give nothing, a divider and project 9's floored percent 1.
TEST(CorvusStub, EveryBonusIsNeutralByItsKind) {
    TestGame game = TestGame::AtLevel(1);
    const Corvus& corvus = *game.mm.CF;
    // Each row is a project, a bonus and the value expected. A divider can't start at 0, since a
    // division by it would fail, and project 9's least 1 % is the × 1.01 in the conversion cases
    // above.
    const std::tuple<int, int, double> cases[] = {{1, 1, 0}, {1, 2, 1},  {8, 1, 0},  {8, 2, 0},  {9, 1, 1},
                                                  {9, 2, 1}, {17, 1, 1}, {17, 2, 0}, {18, 1, 0}, {18, 2, 1}};
    for (const auto& [project, bonus, neutral] : cases)
        EXPECT_EQ(corvus.BResult(project, bonus), neutral) << project << "B" << bonus;
}

}  // namespace
}  // namespace orvak
