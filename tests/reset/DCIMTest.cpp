/*
 * Tests the page on which data cubes buy infinity multipliers: each particle has an output and a
 * cost line, bought singly, together or by holding. Taps go through the scene, while other checks
 * call DCIM directly to show that the rule lies in the method and not just in the button. Levels
 * and cubes live in MM; a test that writes them itself calls GeneralOpenAndUpgradeBatcher before
 * it looks at tints, labels or buttons, because the page doesn't follow such a write at once. The
 * bonuses are followed from the levels into DCUI and on to a particle's production.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "kit/Choices.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

using enum Particle;
using enum DCIMLine;

// Alpha's output line costs 1e4 × 5^L and its cost line 3e4 × 6^L, each raised to 1.05 for every ten levels; the
// maximum is 20 levels.
struct InfinityMultipliers : testing::Test {
    // The members below are built before this body runs, so the game is ready when the tab is
    // opened. The paths used by the tests need that tab on screen.
    InfinityMultipliers() { game.mm.DCU->OpenMenu(DataCubeTab::Multipliers); }

    static std::string Path(std::string_view rest) { return "data-cubes/dcim/" + std::string(rest); }
    void Tap(std::string_view rest) { game.Tap(Path(rest)); }
    bool Shows(std::string_view rest) const { return game.Shows(Path(rest)); }
    std::string Text(std::string_view rest) const { return game.Text(Path(rest)); }
    Color Tint(std::string_view rest) const { return game.Find<Button>(Path(rest)).Tint(); }

    // Must stay ahead of the two references, which are bound from it in the order of declaration.
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    DCIM& dcim = *mm.DCIM;
};

TEST_F(InfinityMultipliers, ATapBuysOneLevelWhateverTheBulkAmountAndCanSpendTheLastCube) {
    // A bulk amount of 25 is put in force to show that this page ignores it.
    mm.bulkBuyPresetValues = {25};
    mm.BB->SetBBValue();
    // Exactly the first two prices, 1e4 + 5e4. The second tap spends the last cube, so a price
    // equal to what is left counts as covered.
    mm.DC_Amt = 6e4;
    EXPECT_EQ(Text("alpha/output/buy"), "10,000");

    Tap("alpha/output/buy");
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 1);
    EXPECT_EQ(mm.DC_Amt, 5e4);
    EXPECT_EQ(Text("alpha/output/buy"), "50,000");
    EXPECT_EQ(game.Text("data-cubes/amount"), "50,000.00") << "the chip above follows at once";

    Tap("alpha/output/buy");
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 2);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(Text("alpha/output/value"), "x4");
    EXPECT_EQ(Text("alpha/output/level"), "2 / 20");
}

TEST_F(InfinityMultipliers, EachLevelMultipliesWhatTheInfinityRowsGive) {
    mm.DCIMOLevel[Alpha] = 3;
    mm.DCIMCLevel[Alpha] = 3;
    // Output doubles with each level, 2^3 = 8, and cost quadruples, 4^3 = 64.
    EXPECT_EQ(dcim.OutputMultiplier(Alpha), 8);
    EXPECT_EQ(dcim.CostMultiplier(Alpha), 64);
    EXPECT_EQ(dcim.OutputMultiplier(Beta), 1);

    // Seven output levels at 10 % each, doubled once; five spawn-rate levels at 0.2 each, quadrupled once.
    mm.DCIMOLevel[Alpha] = mm.DCIMCLevel[Alpha] = 1;
    mm.DCUI_PS_Out[Alpha] = 7;
    mm.DCUI_PS_Stat[Alpha][0] = 5;
    // The output bonus is a percentage without the base: 7 × 10 × 2 = 140. The cost bonus is a
    // factor that includes it: 1 + 5 × 0.2 × 4 = 5, and thus 1 for a line without levels.
    EXPECT_EQ(mm.DCUI->OutputBonus(Alpha), 140);
    EXPECT_THAT(mm.DCUI->CostBonus(Alpha, 0), IsAbout(5, 1e-15));
    EXPECT_EQ(mm.DCUI->CostBonus(Alpha, 1), 1);
}

TEST_F(InfinityMultipliers, AnOutputLevelReachesTheParticlesProduction) {
    mm.DCUI_PS_Out[Alpha] = 7;
    mm.Producers[Alpha]->OutputTick();
    const BD before = mm.Producers[Alpha]->OutputPerSec;
    ASSERT_GT(before, 0);

    mm.DCIMOLevel[Alpha] = 1;
    // OutputPerSec changes only when the tick works it out again. The factor goes from 1.7 to 2.4,
    // so dividing the old one out leaves the particle's other bonuses untouched.
    mm.Producers[Alpha]->OutputTick();
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec, IsAbout(before * 2.4 / 1.7, 1e-12)) << "+140 % in place of +70 %";
}

TEST_F(InfinityMultipliers, TheTenthLevelRaisesTheWholePriceToTheExponent) {
    mm.DCIMOLevel[Alpha] = 9;
    EXPECT_THAT(dcim.NextLevelCost(Alpha, Output), IsAbout(1e4 * 1'953'125, 1e-15));  // 5^9
    // Level 10 is the first with the exponent. It covers the base price too: raising only 5^10
    // would give about 2.18e11 in place of 3.46e11.
    mm.DCIMOLevel[Alpha] = 10;
    EXPECT_THAT(dcim.NextLevelCost(Alpha, Output), IsAbout(346'086'808'146.4562, 1e-12));  // (1e4 × 5^10)^1.05
}

TEST_F(InfinityMultipliers, AMaxedLineRefusesAndShowsItUntilTheMaximumGrows) {
    mm.DC_Amt = 1e30;
    mm.DCIMOLevel[Alpha] = 19;
    Tap("alpha/output/buy");
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 20);
    EXPECT_TRUE(Shows("alpha/output/maxed"));
    EXPECT_FALSE(game.CanTap(Path("alpha/output/buy")));
    // Called past the dead button, with ample cubes, to show that the method itself refuses at the
    // maximum.
    dcim.Upgrade(Alpha, Output);
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 20);

    mm.PItem[105] = true;  // eight more levels
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_EQ(Text("alpha/output/level"), "20 / 28");
    EXPECT_TRUE(game.CanTap(Path("alpha/output/buy")));
}

TEST_F(InfinityMultipliers, NoSourceOfLevelsTakesALineBeyondWhatASaveHolds) {
    mm.S_InfMulti_Level = 40;
    mm.OTB_IM = true;
    mm.PItem[95] = mm.PItem[105] = true;
    EXPECT_EQ(dcim.InfMultiMaxLevelBonus(), 52);
    // The 20 levels of the start and the bonus of 52 would make 72; the maximum is held at 63.
    EXPECT_EQ(dcim.CurrentMaxLevel(), 63);

    // Far more than the next price, so only the maximum can be what refuses the purchase.
    mm.DC_Amt = BD(1, 300);
    mm.DCIMCLevel[Alpha] = 63;
    dcim.Upgrade(Alpha, Cost);
    EXPECT_EQ(mm.DCIMCLevel[Alpha], 63);
}

TEST_F(InfinityMultipliers, TheHighestLevelAndTheTierStatesOutlastAQuit) {
    // 63 is the highest level a line can reach and has to come back from the save unchanged.
    mm.DCIMOLevel[Juno] = 63;
    mm.DCIMCLevel[Alpha] = 41;
    Tap("gamma/fold");
    TestGame again = game.Restart();
    EXPECT_EQ(again.mm.DCIMOLevel[Juno], 63);
    EXPECT_EQ(again.mm.DCIMCLevel[Alpha], 41);
    // Gamma was folded and Helion wasn't, so the states must be saved tier by tier.
    EXPECT_FALSE(again.mm.TierOpenState_DCIM[Gamma]);
    EXPECT_TRUE(again.mm.TierOpenState_DCIM[Helion]);
}

TEST_F(InfinityMultipliers, TheBuyAllPriceWeighsEachLineAgainstTheDataCubes) {
    // The price is that of the lines covered one by one. With 2e4 only the output line is, giving
    // 1e4; with 1e5 at level 2 only the cost line is, giving 3e4. When both are covered singly, or
    // neither is, the price is the sum, 1e4 + 3e4 = 4e4.
    struct Case {
        int OutputLevel;
        BD Cubes, Price;
    };
    // Output 1e4 or, at level 2, 2.5e5; cost 3e4.
    for (const auto& [outputLevel, cubes, price] : {
             Case{0, 3.5e4, 4e4},  // each is covered, both aren't
             {0, 2e4, 1e4},
             {2, 1e5, 3e4},
             {0, 5e3, 4e4},
         }) {
        mm.DCIMOLevel[Alpha] = outputLevel;
        mm.DC_Amt = cubes;
        EXPECT_EQ(dcim.BuyAllCost(Alpha), price) << cubes.ToDouble();
    }

    mm.DCIMOLevel[Alpha] = 0;
    mm.DC_Amt = 3.5e4;
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_TRUE(Shows("alpha/both/buy-all"));
    EXPECT_FALSE(game.CanTap(Path("alpha/both/buy-all"))) << "the price isn't covered";
    // Buys output first: 3.5e4 - 1e4 leaves 2.5e4, which is short of the cost line's 3e4. The
    // method thus buys what it can even where the button is dead.
    dcim.BuyAll(Alpha);
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 1);
    EXPECT_EQ(mm.DCIMCLevel[Alpha], 0) << "the cost line is weighed against what was left";
    EXPECT_EQ(mm.DC_Amt, 2.5e4);
}

TEST_F(InfinityMultipliers, AMaxedLineLeavesTheBuyAllPriceToTheOther) {
    mm.DCIMCLevel[Alpha] = 20;
    // Enough for the maxed line's next price alone, and so for the output line too, but not for both.
    mm.DC_Amt = dcim.NextLevelCost(Alpha, Cost);
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_EQ(dcim.BuyAllCost(Alpha), 1e4);
    EXPECT_TRUE(game.CanTap(Path("alpha/both/buy-all")));

    Tap("alpha/both/buy-all");
    // Just the line with room left is bought; the maxed one stays at 20.
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 1);
    EXPECT_EQ(mm.DCIMCLevel[Alpha], 20);
}

TEST_F(InfinityMultipliers, ButtonsAreBrightWhenTheCubesCoverTheNextLevelAndAMaxedOneKeepsItsTint) {
    mm.DC_Amt = 3e4;  // exactly the cost line's price
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_EQ(Tint("alpha/output/buy"), theme::Affordable);
    EXPECT_EQ(Tint("alpha/cost/buy"), theme::Affordable);
    EXPECT_EQ(Tint("beta/output/buy"), theme::Unaffordable) << "a locked particle's lines are tinted all the same";

    // With no cubes at all the maxed line stays bright, while the cost line, which still has a
    // price to meet, goes dim.
    mm.DCIMOLevel[Alpha] = 20;
    mm.DC_Amt = 0;
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_EQ(Tint("alpha/output/buy"), theme::Affordable);
    EXPECT_EQ(Tint("alpha/cost/buy"), theme::Unaffordable);
}

TEST_F(InfinityMultipliers, LinesOfAParticleNeverUnlockedAreCoveredAndHaveNoBuyAll) {
    EXPECT_TRUE(game.CanTap(Path("alpha/output/buy")));
    EXPECT_TRUE(Shows("alpha/both"));
    EXPECT_FALSE(game.CanTap(Path("beta/output/buy")));
    EXPECT_TRUE(Shows("beta/lock"));
    EXPECT_FALSE(game.CanTap(Path("beta/cost/buy")));
    EXPECT_FALSE(Shows("beta/both"));

    // What counts is having been unlocked at some time, and the cover comes off only when the page
    // is refreshed.
    mm.UnlockedAllTime[Beta] = true;
    dcim.GeneralOpenAndUpgradeBatcher();
    EXPECT_FALSE(Shows("beta/lock"));
    EXPECT_TRUE(game.CanTap(Path("beta/output/buy")));
    EXPECT_TRUE(Shows("beta/both"));
}

// A tier's heading carries the maximum mark once both its lines are at the top, and no count before that.
TEST_F(InfinityMultipliers, ATiersHeadingIsMarkedOnlyOnceBothLinesAreMaxed) {
    const std::pair<int, int> levels[] = {{0, 0}, {19, 20}, {20, 19}, {20, 20}};
    for (const auto& [output, cost] : levels) {
        mm.DCIMOLevel[Alpha] = output;
        mm.DCIMCLevel[Alpha] = cost;
        dcim.GeneralOpenAndUpgradeBatcher();
        // Neither line passes 20 here, so a sum of 40 means both are maxed; 19 and 20 make 39.
        EXPECT_EQ(Text("alpha/fold"), output + cost == 40 ? "ALPHA | MAXED" : "ALPHA") << output << " and " << cost;
    }
}

TEST_F(InfinityMultipliers, AHeldBuyAllThatMaxesItsTierEndsEveryHold) {
    // One level short on both lines, so a single purchase maxes the tier while the finger is still
    // down. The hold must end by itself, as it is never released here.
    mm.DCIMOLevel[Alpha] = mm.DCIMCLevel[Alpha] = 19;
    mm.DC_Amt = 1e40;
    dcim.GeneralOpenAndUpgradeBatcher();
    game.Press(Path("alpha/both/buy-all"));
    game.Run(1s);
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 20);
    EXPECT_EQ(mm.DCIMCLevel[Alpha], 20);
    EXPECT_FALSE(game.Shows("hold"));
    EXPECT_FALSE(Shows("alpha/both"));
    EXPECT_EQ(Text("alpha/fold"), "ALPHA | MAXED");
}

TEST_F(InfinityMultipliers, TheBuyAllThatMaxesItsTierEndsAnotherFingersHoldToo) {
    mm.UnlockedAllTime[Beta] = true;
    mm.DCIMOLevel[Alpha] = mm.DCIMCLevel[Alpha] = 19;
    mm.DC_Amt = 1e40;
    dcim.GeneralOpenAndUpgradeBatcher();
    // The last argument tells the fingers apart. Beta's is put down first, so its hold is already
    // there when Alpha's tier is maxed.
    game.Press(Path("beta/output/buy"), 1);
    game.Press(Path("alpha/both/buy-all"), 0);
    game.Run(1s);
    EXPECT_EQ(mm.DCIMOLevel[Alpha] + mm.DCIMCLevel[Alpha], 40);
    EXPECT_LE(mm.DCIMOLevel[Beta], 1) << "Beta's hold ended with Alpha's tier, where a second of it buys all twenty";
    EXPECT_FALSE(game.Shows("hold"));
}

TEST_F(InfinityMultipliers, AHoldBuysALevelAFrameAndBuyMaxAllAtOnce) {
    // The first three prices, so the hold stops at level 3 with nothing left, though the second
    // isn't over.
    mm.DC_Amt = 1e4 + 5e4 + 2.5e5;
    dcim.GeneralOpenAndUpgradeBatcher();
    game.Hold(Path("alpha/output/buy"), 1s);
    EXPECT_EQ(mm.DCIMOLevel[Alpha], 3);
    EXPECT_EQ(mm.DC_Amt, 0);

    mm.PItem[15] = true;
    // Two levels cost 3e4 + 1.8e5. The 1e5 on top is short of the third price, 1.08e6, and must be
    // left over.
    mm.DC_Amt = 3e4 + 1.8e5 + 1e5;
    game.Hold(Path("alpha/cost/buy"), 1.2s);
    EXPECT_EQ(mm.DCIMCLevel[Alpha], 2);
    EXPECT_EQ(mm.DC_Amt, 1e5);
    EXPECT_EQ(Text("alpha/cost/level"), "2 / 20") << "the page is refreshed once the levels are bought";
}

TEST_F(InfinityMultipliers, TiersKeepTheirOpenStates) {
    Tap("beta/fold");
    EXPECT_FALSE(mm.TierOpenState_DCIM[Beta]);
    EXPECT_FALSE(Shows("beta/output"));

    Tap("close-all");
    for (const Particle particle : EveryParticle) EXPECT_FALSE(mm.TierOpenState_DCIM[particle]);
    // Numbers just outside the tiers' range are ignored. Alpha and Juno, at the two ends, would be
    // the ones to open if a number were clamped or off by one.
    dcim.DCIM_tierOpen(0);
    dcim.DCIM_tierOpen(11);
    EXPECT_FALSE(mm.TierOpenState_DCIM[Alpha]);
    EXPECT_FALSE(mm.TierOpenState_DCIM[Juno]);

    mm.TierOpenState_DCIM[Gamma] = true;
    // The state was written directly, so the page has to be brought in line with it.
    dcim.CheckEverything();
    EXPECT_TRUE(Shows("gamma/output"));

    Tap("open-all");
    EXPECT_TRUE(Shows("beta/output"));
}

TEST_F(InfinityMultipliers, TheInfoButtonTellsWhatALineDoes) {
    EXPECT_FALSE(Shows("alpha/output/description"));
    Tap("alpha/output/info");
    EXPECT_EQ(Text("alpha/output/bonus"),
              "x2 bonus to Infinity Particle Series Alpha Output upgrades per level (compounding).");
    // Output lines promise x2 and cost lines x4, the factors tested above. Juno's text can be read
    // although its description hasn't been opened.
    EXPECT_EQ(Text("juno/cost/bonus"),
              "x4 bonus to Infinity Particle Series Juno Cost upgrades per level (compounding).");
    EXPECT_TRUE(Shows("alpha/output/description"));
}

}  // namespace
}  // namespace orvak
