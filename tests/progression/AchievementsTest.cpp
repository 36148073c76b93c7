/*
 * Checks the achievement table and its screen: what each claim requires, what it pays and when
 * rows, buttons and dots react. A row counts its claims, the count sets the next requirement, and
 * a claim whose goal is met pays by the row's tier and raises the count. One-time rows keep a flag
 * instead of a count. The tests plant counts and progress directly in the game and then press the
 * buttons, so that payouts and dots come from the game itself.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/Achievements.h"
#include "singularity/PerksSingularity.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

// The name must be one of the table's, since the result of the search is dereferenced unchecked.
const Achievement& Named(std::string_view name) {
    return *std::ranges::find(AchievementTable(), name, &Achievement::Name);
}

TEST(Achievements, Requirements) {
    // Each step pairs the claims already made with the next requirement. The steps sit around
    // places where the growth changes: tasks rise by 1,000 from claim 94 to 95, but by 71,000 from
    // 111 to 112. Cash goals beyond about 1.8e308 don't fit a double and are given as mantissa and
    // exponent.
    const std::pair<std::string_view, std::vector<std::pair<int, BD>>> ladders[] = {
        {"cash",
         {{0, 5e5},
          {100, 5e305},
          {101, BD(5, 310)},
          {139, BD(5, 505)},
          {199, BD(5, 1265)},
          {249, BD(5, 2275)},
          {500, BD(5, 25205)}}},
        {"tasks",
         {{3, 500},
          {4, 1000},
          {94, 91'000},
          {95, 92'000},
          {100, 121'000},
          {111, 559'000},
          {112, 630'000},
          {114, 788'513}}},
        {"resets", {{0, 1}, {1, 20}, {2, 60}}},
        {"perks", {{0, 1}, {1, 5}, {2, 10}}},
        {"data-cubes", {{0, 1e4}, {2, 1e12}}},
        {"solutions", {{1, 25'000}}},
        {"emblems", {{2, 900}}},
        {"infinity-upgrades", {{1, 209.99999046325684}}},
    };
    for (const auto& [name, steps] : ladders) {
        for (const auto& [claims, requirement] : steps)
            EXPECT_THAT(Named(name).Requirement(claims), IsAbout(requirement)) << name << " " << claims;
    }
}

TEST(Achievements, NoTwoRowsShareACounter) {
    TestGame game;
    for (const Achievement& achievement : AchievementTable()) {
        // Every row is claimed once in this loop. If two shared a counter or flag, the later one
        // would already stand above 0 here.
        ASSERT_EQ(achievement.Claims(game.mm), 0) << achievement.Name;
        achievement.IsOneTime() ? game.mm.*achievement.Claimed = true : ++achievement.Counter(game.mm);
    }
    // With one claim on every row, these totals are the numbers of rows in the three tiers.
    EXPECT_EQ(game.mm.ACH->TotalLevelsClaimed(1), 33);
    EXPECT_EQ(game.mm.ACH->TotalLevelsClaimed(2), 13);
    EXPECT_EQ(game.mm.ACH->TotalLevelsClaimed(3), 10);
}

TEST(Achievements, EachClaimPaysItsTierUntilTheRequirementIsOutOfReach) {
    TestGame game = TestGame::AtLevel(5, true);
    MM& mm = game.mm;
    mm.A_SRLevel() = 450;
    mm.EPLevel = 100;
    mm.S_TK_Level = 25;
    game.Tap("main/achievements");
    EXPECT_FALSE(game.Shows("achievements/beta-spawn-rate"));
    // Level 450 covers four goals. The fifth press meets a goal of 500 and must pay nothing.
    for (int press = 0; press < 5; ++press) game.Tap("achievements/alpha-spawn-rate/claim");
    EXPECT_EQ(game.Text("achievements/alpha-spawn-rate"), "Reach Level 500 Spawn Rate | 450 / 500 | Claim")
        << "the row tells how far the goal is, in its figures alone";

    EXPECT_TRUE(game.Shows("achievements/tabs/tier-2/dot"));
    game.Tap("achievements/tabs/tier-2");
    game.Tap("achievements/energy-price/claim");
    EXPECT_FALSE(game.Shows("achievements/tabs/tier-2/dot"));
    // Four claims of tier 1 at 10 crystals, 1 ticket and 5 trophies, and one of tier 2 at 30, 2
    // and 10: 70, 6 and 30 in all.
    EXPECT_EQ(mm.Premium, 4 * 10 + 30);
    EXPECT_EQ(mm.TaskTickets, 4 * 1 + 2);
    EXPECT_EQ(mm.AchievementTrophies, 4 * 5 + 10);
    EXPECT_EQ(game.Text("achievements/tokens/amount"), "16.25");

    game.Back();
    game.Tap("main/achievements");
    EXPECT_TRUE(game.Shows("achievements/cash")) << "it opens on tier 1";
}

// A row whose goal play can still meet at its last level, as the Data Cubes' with more than 10^800 earned, stops there:
// claimed once more, it is maxed, pays nothing further, and is saved and loaded at that level.
TEST(Achievements, EveryRowStopsAtTheLastLevelASaveHolds) {
    TestGame game = TestGame::AtLevel(5, true);
    MM& mm = game.mm;
    mm.DC_AllTimeEarned() = BD(1, 900);
    // One claim short of the end, so that a single press reaches the last level.
    mm.AchDCSpentLevel = LastAchievementLevel - 1;
    const int crystals = mm.Premium;
    game.Tap("main/achievements");
    game.Tap("achievements/tabs/tier-2");
    game.Tap("achievements/data-cubes/claim");
    EXPECT_EQ(mm.AchDCSpentLevel, 200);
    EXPECT_EQ(mm.Premium, crystals + 30) << "one claim of tier 2";
    EXPECT_EQ(game.Text("achievements/data-cubes/description"), "MAXED");
    EXPECT_FALSE(game.CanTap("achievements/data-cubes/claim"));
    // Time passes so that the screen can refresh the row; the button must not come back to life
    // although the amount earned still exceeds the goal.
    game.Run(2s);
    EXPECT_FALSE(game.CanTap("achievements/data-cubes/claim"));
    EXPECT_EQ(mm.Premium, crystals + 30);

    const TestGame again = game.Restart();
    EXPECT_EQ(again.mm.AchDCSpentLevel, 200);
}

TEST(Achievements, AClaimIsBrightOnlyWhileItsGoalIsMet) {
    TestGame game = TestGame::AtLevel(5);
    game.mm.A_SRLevel() = 450;
    game.Tap("main/achievements");
    const auto tint = [&] { return game.Find<Image>("achievements/alpha-spawn-rate/claim").Tint(); };
    EXPECT_EQ(tint(), theme::Affordable);
    for (int press = 0; press < 5; ++press) game.Tap("achievements/alpha-spawn-rate/claim");
    EXPECT_EQ(tint(), theme::Unaffordable) << "the next goal is 500";
}

TEST(Achievements, AFacilityThatWasEverUnlockedPaysOnce) {
    TestGame game = TestGame::AtLevel(5, true);
    game.mm.LabPAT = true;
    game.Tap("main/achievements");
    game.Tap("achievements/tabs/tier-3");
    game.Tap("achievements/archive/claim");
    EXPECT_EQ(game.Text("achievements/laboratory/description"), "COLLECT ACHIEVEMENT");
    game.Tap("achievements/laboratory/claim");
    EXPECT_EQ(game.Text("achievements/laboratory/description"), "MAXED");
    // Claimed, its button stays in the claimed colour under the checkmark, and a press pays nothing more.
    ASSERT_TRUE(game.Shows("achievements/laboratory/claim"));
    EXPECT_EQ(game.Find<Image>("achievements/laboratory/claim").Tint(), Color::Rgb(0xB496BE));
    EXPECT_TRUE(game.Shows("achievements/laboratory/met"));
    EXPECT_FALSE(game.CanTap("achievements/laboratory/claim"));
    // That is one claim of tier 3. Only the laboratory's flag was set, so the earlier press on the
    // archive's row paid nothing.
    EXPECT_EQ(game.mm.Premium, 50);
}

// Before the Singularity the perk row is dim and lights no dot, though a claim that meets it still pays.
TEST(Achievements, ThePerkRowLightsNoDotUntilTheSingularityOpens) {
    TestGame game = TestGame::AtLevel(5, true);
    // Counts the first player level goal as claimed, so that this row can't light the dot the test
    // is watching.
    game.mm.AchPlayerLevelLevel = 1;
    game.mm.PS->TotalPerksOwnedCounter = 5;
    game.Run(31s);
    EXPECT_FALSE(game.Shows("main/achievements/dot"));
    game.Tap("main/achievements");
    game.Tap("achievements/tabs/tier-3");
    EXPECT_FALSE(game.Shows("achievements/tabs/tier-3/dot"));
    // Five perks meet the first two goals, 1 and 5, so both presses pay 50 and the row moves on to
    // 10.
    game.Tap("achievements/perks/claim");
    game.Tap("achievements/perks/claim");
    EXPECT_EQ(game.mm.Premium, 2 * 50);
    EXPECT_EQ(game.Text("achievements/perks/description"), "5 / 10");
    game.Back();

    game.mm.SingularityPAT = true;
    // Ten perks meet the third goal, and with the Singularity open the same row may now light the
    // dot.
    game.mm.PS->TotalPerksOwnedCounter = 10;
    game.Run(31s);
    EXPECT_TRUE(game.Shows("main/achievements/dot"));
}

TEST(Achievements, AMaxedRowOrAnInfiniteRequirementLightsNoDot) {
    TestGame game = TestGame::AtLevel(5, true);
    MM& mm = game.mm;
    mm.AchPlayerLevelLevel = 1;
    mm.Cash_Gained.ThisSR = mm.Sci_Amt = BD(1, 9999);
    // The cash row has one claim left, and it alone should light the dot. The two rows below stand
    // at counts far past the last level, so if either could still light it, the dot would outlast
    // the cash claim.
    mm.AchCashThisRunLevel = 199;
    mm.AchSciAcqLevel = 1000;
    // One below the largest int, so even a further claim could not overflow the count.
    mm.AchTasksDoneLvl = std::numeric_limits<int>::max() - 1;
    game.Run(31s);
    EXPECT_TRUE(game.Shows("main/achievements/dot"));

    game.Tap("main/achievements");
    game.Tap("achievements/cash/claim");
    EXPECT_FALSE(game.CanTap("achievements/cash/claim"));
    game.Back();
    EXPECT_FALSE(game.Shows("main/achievements/dot"));
}

TEST(Achievements, ATaskCountsTwiceAndAnExtractionOperationOneAndAHalfTimes) {
    TestGame game = TestGame::AtLevel(5);
    // The row counts 6 x 2 = 12 tasks, enough for its goal of 10, and the 4 operations count 4 x
    // 1.5 = 6 of 100.
    game.mm.BaseTasksDone = 6;
    game.mm.ExtractionOps = 4;
    game.mm.CorvusPAT = true;
    game.Tap("main/achievements");
    game.Tap("achievements/tabs/tier-2");
    EXPECT_EQ(game.Text("achievements/tasks"), "Complete 10 Tasks | 12.00 / 10.00 | Claim");
    EXPECT_EQ(game.Text("achievements/extractions"), "Perform 100 Corvus Extractions | 6.00 / 100.00 | Claim");
}

}  // namespace
}  // namespace orvak
