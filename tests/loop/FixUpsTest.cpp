/*
 * Checks the one-time steps that repair saves, by what they give back, which flags they settle and
 * which notices they bring up. Most tests start a game at a chosen player level, use Before to
 * leave just the steps under test pending, damage the state by hand, then call Mend, which
 * refreshes the game and runs its clock. Before must come ahead of Mend, since a step whose flag
 * is already true is taken as done. The tests at the end work on whole saves instead, enciphered
 * as text and either typed into the import panel or placed as the main file, so that the steps run
 * together and in their own order.
 */
#include <set>

#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "facilities/Egetuarium.h"
#include "harness/TestGame.h"
#include "loop/EventHandler.h"
#include "loop/FixUpWidgets.h"
#include "loop/OfflineIncome.h"
#include "loop/StatisticsRounding.h"
#include "loop/TickHandler.h"
#include "progression/Achievements.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "singularity/PerksSingularity.h"
#include "support/Saves.h"

namespace orvak {
namespace {

using Step = bool GameState::*;

// A flag that is true marks its step as settled, and false leaves it pending. A step missing from
// this list would keep whatever value the starting game gave it, so Before could no longer promise
// that it stays out of a test.
constexpr Step Steps[] = {&GameState::v08200,  &GameState::v08207CrystalCostRefundCheck,
                          &GameState::v08209,  &GameState::v08209a,
                          &GameState::v08211,  &GameState::v08212c,
                          &GameState::v08212m, &GameState::v08212o,
                          &GameState::v08213,  &GameState::v08213a};

// A save of today's version but for the steps named, which it has yet to go through.
void Before(MM& mm, std::initializer_list<Step> pending) {
    // All flags are set first and the pending ones cleared after. The other way round, the first
    // loop would settle the very steps the test asks for.
    for (const Step step : Steps) mm.*step = true;
    for (const Step step : pending) mm.*step = false;
}

// Loaded: the checker runs its first step two seconds after the load and the others a second later.
void Mend(TestGame& game, Seconds more = 2s) {
    // The wait is one second plus the argument: 3 seconds by default, 1.5 for a test that looks
    // before the flags settle, and 7 for the booster refund, which comes later than the rest.
    game.Refresh();
    game.Run(1s + more);
}

// The reference is bound to the game declared above it, so the two members must keep this order.
// Tests that loop over cases declare their own game and mm, which hide these, because each case
// needs a state no earlier case has touched.
struct FixUps : testing::Test {
    TestGame game = TestGame::AtLevel(60, true);
    MM& mm = game.mm;
};

// The teal path and the white perks above the seventh once needed nothing before them.
TEST_F(FixUps, TealAndWhitePerksBoughtOutOfOrderAreTakenBackForTheirPrisms) {
    // W7 says whether the seventh white perk is owned, Prisms how many come back, and Kept whether
    // the perks survive.
    struct Case {
        bool W7;
        int Prisms;
        bool Kept;
    };
    for (const auto& [w7, prisms, kept] : {Case{true, 0, true}, Case{false, 7, false}}) {
        TestGame game = TestGame::AtLevel(60, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08200});
        // Without the seventh white perk everything set here is returned: three perks at one prism
        // each and the four levels of InfPLvl[1], so 3 + 4 = 7. With it, nothing moves and the
        // prisms stay at 0.
        mm.Perk_T[1] = mm.Perk_T[3] = mm.Perk_W[9] = true;
        mm.Perk_W[7] = w7;
        mm.InfPLvl[1] = 4;
        mm.ChargedPrisms = 0;
        // The perks were set behind the counters' back, so the counters are brought up to date
        // before they are read. The checks below compare against these values, and a stale count
        // would make the expected drop of 3 coloured and 1 white come out wrong.
        mm.PS->PerksCounterCalc();
        const int coloured = mm.PS->ColoredPerksOwned, white = mm.PS->WhitePerks;
        Mend(game);

        EXPECT_EQ(mm.ChargedPrisms, prisms) << w7;
        EXPECT_EQ(mm.Perk_T[1] && mm.Perk_T[3] && mm.Perk_W[9], kept) << w7;
        EXPECT_EQ(mm.Perk_W[7], w7);
        EXPECT_EQ(mm.InfPLvl[1], kept ? 4 : 0);
        EXPECT_EQ(mm.PS->ColoredPerksOwned, coloured - (kept ? 0 : 3));
        EXPECT_EQ(mm.PS->WhitePerks, white - (kept ? 0 : 1));
        EXPECT_EQ(mm.PS->TealPerks, kept ? 2 : 0);
        // The flag that a notice is still unseen, the notice itself and its box on the main screen
        // have to agree: all three appear with a refund, and none without one.
        EXPECT_EQ(mm.v082HasntSeenPerkPanel, !kept);
        EXPECT_EQ(game.Shows("fix-ups/perk-refund"), !kept);
        EXPECT_EQ(game.Shows("fix-up-boxes/perks"), !kept);
    }
}

// From level 22 the white perks above the third, and yellow perks without the perks owned that they ask for.
TEST_F(FixUps, WhiteAndYellowPerksAreRepairedFromLevel22) {
    // The perks are held as functions that find them in a given game, not as pointers, because
    // each case builds its own game and a pointer would belong to another one.
    struct Case {
        int Level;
        std::vector<bool* (*)(MM&)> Owned;
        int Prisms;
        std::string_view Notice;
    };
    const auto w4 = [](MM& mm) { return &mm.Perk_W[4]; };
    const auto w7 = [](MM& mm) { return &mm.Perk_W[7]; };
    const auto t1 = [](MM& mm) { return &mm.Perk_T[1]; };
    const auto t2 = [](MM& mm) { return &mm.Perk_T[2]; };
    const auto y2 = [](MM& mm) { return &mm.Perk_Y[2]; };
    const auto r1 = [](MM& mm) { return &mm.Perk_R[1]; };
    const auto r2 = [](MM& mm) { return &mm.Perk_R[2]; };
    const auto r3 = [](MM& mm) { return &mm.Perk_R[3]; };
    const Case cases[] = {
        {21, {w4, t1, t2, w7}, 0, ""},
        {22, {w4, t1, t2, w7}, 4, "fix-ups/white-perk-refund"},
        {22, {y2, r1, r2}, 1, "fix-ups/yellow-perk-refund"},  // three owned, where the second asks for four
        {22, {y2, r1, r2, r3}, 0, ""},
    };
    for (const Case& test : cases) {
        TestGame game = TestGame::AtLevel(test.Level, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08212m});
        mm.ChargedPrisms = 100;  // enough Singularity Events for the teal perks
        // Each function yields the address of one perk flag in this case's game, and writing
        // through it makes the perk owned.
        for (const auto& perk : test.Owned) *perk(mm) = true;
        mm.PS->PerksCounterCalc();
        const int coloured = mm.PS->ColoredPerksOwned, white = mm.PS->WhitePerks;
        Mend(game);

        const std::string what = std::to_string(test.Level) + " " + std::string(test.Notice);
        EXPECT_EQ(mm.ChargedPrisms, 100 + test.Prisms) << what;
        // One prism comes back for each perk lost, so the same number is added to the prisms and
        // taken from the coloured count. In the yellow case that is 1, and the two red perks
        // remain.
        EXPECT_EQ(mm.PS->ColoredPerksOwned, coloured - test.Prisms) << what;
        if (test.Notice == "fix-ups/white-perk-refund") {
            EXPECT_EQ(mm.PS->WhitePerks, white - 2);
            EXPECT_EQ(mm.PS->TealPerks, 0);
            EXPECT_TRUE(mm.v08207HasntSeenWPerkPanel);
        }
        // A case without a notice passes here whatever is on screen; the check on the yellow flag
        // below still applies to it.
        EXPECT_TRUE(test.Notice.empty() || game.Shows(test.Notice)) << what;
        EXPECT_EQ(mm.v08207HasntSeenYPerkPanel, test.Notice == "fix-ups/yellow-perk-refund") << what;
    }
}

// The limit is exclusive. With 30 prisms and the teal perk there are 31 events and the perk stays;
// with 29 and the perk there are 30, and it is taken back.
TEST_F(FixUps, TealPerksWaitThirtySingularityEventsMore) {
    for (const auto& [prisms, kept] : {std::pair{31, true}, {30, false}}) {
        TestGame game = TestGame::AtLevel(60, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08212m});
        mm.Perk_T[1] = true;
        mm.ChargedPrisms = prisms - 1;  // and the teal perk makes one more event
        Mend(game);
        EXPECT_EQ(mm.Perk_T[1], kept) << prisms;
        EXPECT_EQ(mm.v08211HasntSeenPerkPanel, !kept) << prisms;
    }
}

// Below level 50 there was nothing to give back but the points; from 50 the talents too, and the notice waits.
TEST_F(FixUps, LevelPointsAndAutomationsAreRefundedOnceWhateverTheNoticeSays) {
    // The two levels lie on either side of the limit, so a comparison that is off by one fails in
    // one of them.
    for (const int level : {49, 50}) {
        TestGame game = TestGame::AtLevel(level, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08200});
        // The automation level returns to 0 at both levels, unlike the talent in PPLVL[1], which
        // keeps its 2 at level 49.
        mm.AutoLvl = {};
        mm.AutoLvl[AutoRow::Sales] = 3;
        mm.PPLVL[1] = 2;
        mm.LevelPointsSpent = 2;
        mm.TalentsP = true;
        Mend(game);

        EXPECT_EQ(mm.AutoLvl[AutoRow::Sales], 0) << level;
        EXPECT_EQ(mm.LevelPointsSpent, 0) << level;
        EXPECT_EQ(mm.PPLVL[1], level == 50 ? 0 : 2) << level;
        EXPECT_EQ(mm.v082HasntSeenLPPanel, level == 50);
        EXPECT_EQ(game.Shows("talents"), level == 50) << "the refund opens the trees, to show the points back";
        // The notice is held back while the talent trees are open, so they must be closed and the
        // clock run on before it can be looked for.
        if (level == 50) {  // and its notice follows once they close
            game.Back();
            game.Run(1s);
        }
        EXPECT_EQ(game.Shows("fix-ups/level-point-refund"), level == 50);
        // At level 49 no notice is pending, so there is nothing to carry over to a second load.
        if (level == 49) continue;

        // The notice is still pending at the next start: it comes up again, and nothing more is reset.
        mm.PPLVL[1] = 1;
        // Values other than 0 are needed here: a second reset would bring both back to 0, and
        // leaving them at 0 would hide it.
        mm.LevelPointsSpent = 1;
        Mend(game);
        EXPECT_EQ(mm.PPLVL[1], 1);
        EXPECT_EQ(mm.LevelPointsSpent, 1);
        EXPECT_TRUE(game.Shows("fix-ups/level-point-refund"));
        // Reading the notice is what clears its flag, and with the flag its box goes too.
        game.Tap("fix-ups/level-point-refund/seen");
        EXPECT_FALSE(mm.v082HasntSeenLPPanel);
        EXPECT_FALSE(game.Shows("fix-up-boxes/level-points"));
    }
}

// The box waits on the main screen while any of its notices is pending, and brings them up again.
TEST_F(FixUps, ANoticesBoxWaitsUntilEveryNoticeItStandsForIsSeen) {
    // No step is pending here. The notices come from their unseen flags alone, as they would in a
    // save that was mended earlier but closed before they were read.
    Before(mm, {});
    mm.v082HasntSeenPerkPanel = mm.v08207HasntSeenYPerkPanel = true;
    Mend(game);
    EXPECT_TRUE(game.Shows("fix-ups/perk-refund"));
    game.Tap("fix-ups/perk-refund/seen");
    // The second notice is not lost behind the first: it comes up as soon as the first is marked
    // as seen.
    EXPECT_TRUE(game.Shows("fix-ups/yellow-perk-refund"));
    game.Tap("fix-ups/yellow-perk-refund/seen");
    EXPECT_FALSE(game.Shows("fix-ups"));
    EXPECT_FALSE(mm.v082HasntSeenPerkPanel || mm.v08207HasntSeenYPerkPanel);
    EXPECT_FALSE(game.Shows("fix-up-boxes/perks"));
    // The first notice came up under the title, and the welcome back waited for them.
    game.Run(3.5s);
    // The welcome panel has to be closed before the boxes on the main screen can be tapped.
    game.Tap("welcome/continue");

    // Its box brings a pending notice up again, before the steps come round after a load.
    mm.v08207HasntSeenWPerkPanel = true;
    // Called directly instead of through Mend, so that the box is refreshed while the load steps
    // have not had their turn. That is why the box shows and the notice does not.
    mm.Event->CheckEverything();
    game.Frame();
    EXPECT_TRUE(game.Shows("fix-up-boxes/perks"));
    EXPECT_FALSE(game.Shows("fix-ups"));
    game.Tap("fix-up-boxes/perks");
    EXPECT_TRUE(game.Shows("fix-ups/white-perk-refund"));
    game.Tap("fix-ups/white-perk-refund/seen");
    EXPECT_FALSE(game.Shows("fix-up-boxes/perks"));
}

// Follows one refund through its panel: look around, search, find, then collect. The payment and
// the flag belong to the last tap, so leaving at an earlier point keeps the whole refund pending.
TEST_F(FixUps, TheCrystalRefundIsCollectedThroughItsPanelOnce) {
    Before(mm, {&GameState::v08207CrystalCostRefundCheck});
    mm.OTB_BU = true;
    // With this special level at 0, the boost alone counts and the refund is exactly 250.
    mm.S_BU_Level = 0;
    mm.Premium = 10;
    mm.AllTimePremiumSpent = 100;
    Mend(game);
    EXPECT_TRUE(game.Shows("fix-up-boxes/crystals"));
    EXPECT_TRUE(game.Shows("fix-ups/crystal-refund/look-around"));
    game.Tap("fix-ups/crystal-refund/look-around/search");
    EXPECT_TRUE(game.Shows("fix-ups/crystal-refund/look-around/searching"));
    // The search has ended by 4.1 seconds, and the panel that offers the find has taken its place.
    game.Run(4.1s);
    EXPECT_FALSE(game.Shows("fix-ups/crystal-refund/look-around"));
    game.Tap("fix-ups/crystal-refund/found/found-it");
    EXPECT_EQ(game.Text("fix-ups/crystal-refund/refund/amount"), "You've been\nrefunded:\n250 Crystals");
    EXPECT_EQ(mm.Premium, 10) << "nothing until it is collected";

    // Closed before it was collected, it comes back at the next start.
    Mend(game);
    EXPECT_TRUE(game.Shows("fix-ups/crystal-refund"));
    game.Tap("fix-ups/crystal-refund/look-around/search");
    game.Run(4.1s);
    game.Tap("fix-ups/crystal-refund/found/found-it");
    game.Tap("fix-ups/crystal-refund/continue");
    // A second call after collecting must pay nothing: 10 + 250 = 260, where paying again would
    // give 510.
    mm.Event->V08207CrystalCostRefunderPt2();
    EXPECT_EQ(mm.Premium, 260);
    // 100 spent less 250 refunded would be -150, so the total stops at 0.
    EXPECT_EQ(mm.AllTimePremiumSpent, 0) << "floored";
    EXPECT_TRUE(mm.v08207CrystalCostRefundCheck);
    EXPECT_FALSE(game.Shows("fix-ups/crystal-refund") || game.Shows("fix-up-boxes/crystals"));

    // The flag is set by now, so one more load neither pays nor shows the panel.
    Mend(game);
    EXPECT_EQ(mm.Premium, 260);
    EXPECT_FALSE(game.Shows("fix-ups/crystal-refund"));
}

TEST_F(FixUps, TheCrystalRefundCountsTwoHundredASpecialLevelAndTwoFiftyABoost) {
    // The starting game owns nothing that is refunded, which makes the sum below depend on the
    // levels and boosts set here alone.
    EXPECT_EQ(mm.Event->CrystalCostRefund(), 0);
    mm.S_Sci_Level = 2;
    mm.S_Rebirth_Level = 1;
    mm.OTB_Arch = mm.OTB[Particle::Fenix] = true;
    // Three special levels at 200 make 600, and two boosts at 250 make 500, together 1,100.
    EXPECT_EQ(mm.Event->CrystalCostRefund(), 1100);

    // With nothing to refund the step is settled at once.
    TestGame other = TestGame::AtLevel(30, true);
    Before(other.mm, {&GameState::v08207CrystalCostRefundCheck});
    Mend(other);
    // Settling without a panel matters, because the flag is otherwise set by collecting, and with
    // nothing to collect it would stay pending for good.
    EXPECT_TRUE(other.mm.v08207CrystalCostRefundCheck);
    EXPECT_FALSE(other.Shows("fix-ups/crystal-refund"));
}

// At level 22 the step is settled whether or not the booster level earns a refund. At 21 it pays
// nothing and stays open, so the refund is not lost to a player who has yet to reach 22.
TEST_F(FixUps, TheBoosterRefundGoesByItsLevelFromPlayerLevel22) {
    struct Case {
        int Level, Booster, Refund;
        bool Settled;
    };
    for (const Case test : {Case{22, 5, 1000, true}, Case{22, 7, 250, true}, Case{22, 1, 250, true},
                            Case{22, 8, 0, true}, Case{22, 0, 0, true}, Case{21, 5, 0, false}}) {
        TestGame game = TestGame::AtLevel(test.Level, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08209, &GameState::v08209a});
        mm.GpBoosterLevel = test.Booster;
        mm.Premium = 0;
        // 600 lies between the refunds: 250 leaves 350 spent, while 1,000 exceeds it and the total
        // is floored at 0.
        mm.AllTimePremiumSpent = 600;
        // Seven seconds in all, since this refund waits longer after a load than the other steps.
        Mend(game, 6s);
        const std::string what = std::to_string(test.Level) + " " + std::to_string(test.Booster);
        EXPECT_EQ(mm.Premium, test.Refund) << what;
        EXPECT_EQ(mm.AllTimePremiumSpent, std::max(600 - test.Refund, 0)) << what;
        // The refund leaves the booster's level as it is, so the flag, not the level, is what
        // prevents a second payment.
        EXPECT_EQ(mm.GpBoosterLevel, test.Booster);
        EXPECT_EQ(mm.v08209, test.Settled) << what;
        EXPECT_TRUE(mm.v08209a);
        EXPECT_EQ(game.Shows("fix-ups/booster-refund"), test.Refund > 0) << what;
        if (test.Refund == 1000) {
            EXPECT_EQ(game.Text("fix-ups/booster-refund/amount"), "Refunded:\n1,000 Crystals!");
        }
    }
}

TEST_F(FixUps, TrophiesAreCountedAgainFromTheClaims) {
    Before(mm, {&GameState::v08211});
    // Read before the levels are raised, so that the expected total can be built from the old
    // claims plus the exact additions: two in the first group and one in each of the others.
    const int claims[] = {mm.ACH->TotalLevelsClaimed(1), mm.ACH->TotalLevelsClaimed(2), mm.ACH->TotalLevelsClaimed(3)};
    mm.AchCashThisRunLevel += 2;
    mm.AchSRsLevel += 1;
    mm.ACHPerksAcqLevel += 1;
    // A plainly wrong count, which shows that the step replaces the total and does not add to it.
    mm.AchievementTrophies = 999;
    Mend(game, 1s);
    // Mend has run for two seconds, too early for this step. The next 1.1 seconds carry the clock
    // past three, where it runs.
    EXPECT_EQ(mm.AchievementTrophies, 999) << "two seconds on";
    game.Run(1.1s);
    // A claim is worth 5, 10 or 15 trophies by its group, so the additions alone are worth 5 * 2 +
    // 10 + 15 = 35.
    EXPECT_EQ(mm.AchievementTrophies, 5 * (claims[0] + 2) + 10 * (claims[1] + 1) + 15 * (claims[2] + 1));
    EXPECT_TRUE(mm.v08211);
}

// The requirements are 10, 50, 250, 500, 1000, ...: the level is how many lie below the tasks done, of which each
// counts twice here.
TEST_F(FixUps, TheTasksDoneAchievementIsCountedAgainFromTheTasks) {
    // Before is the stored level, Tasks the doubled number of tasks done and After the level
    // expected once the step has run.
    struct Case {
        int Before, Tasks, After;
    };
    // A stored 150 is left alone, and 1000 goes to 0 without a recount. A stored 300 is counted
    // again: 30 tasks pass the requirement of 10 and give 1, exactly 50 does not pass 50 and still
    // gives 1, and 52 gives 2.
    for (const auto& [before, tasks, after] : {Case{150, 30, 150}, Case{1000, 30, 0}, Case{300, 30, 1},
                                               Case{300, 50, 1}, Case{300, 52, 2}, Case{300, 0, 0}}) {
        TestGame game = TestGame::AtLevel(30, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08212m});
        mm.AchTasksDoneLvl = before;
        // Each base task counts twice, so half the wanted number is stored: 52 becomes 26. The
        // cases use even numbers, as an odd one would lose a task in the division.
        mm.BaseTasksDone = tasks / 2;
        Mend(game, 2s);
        EXPECT_EQ(mm.AchTasksDoneLvl, after) << before << " " << tasks;
    }
}

// One pass over many unrelated gaps in a single state. The values are chosen so that each repair
// can be told apart, and some, such as CL[2] and CL[7], are there to show what must be left alone.
TEST_F(FixUps, RecordsThatOlderVersionsLeftEmptyAreFilledIn) {
    Before(mm, {&GameState::v08212m});
    mm.SCDumped[Particle::Alpha] = BD(1, 40);
    mm.SCDumped[Particle::Beta] = 7;
    mm.SCDumped[Particle::Juno] = 5;
    mm.Perk_R[7] = true;
    // The dumped amounts of Beta and Juno come back into this one: 1 + 7 + 5 = 13. Alpha's 10^40
    // is kept in place by the perk above and would swamp the sum if it were returned.
    mm.SC_Amt = 1;
    // CL[1] at 200 is cleared at this rank, while 199 and the 300 of CL[7] are kept. With a rank
    // of 11 the same 200 stays, as a later test shows.
    mm.GammaRank = 10;
    mm.UnlockedAllTime[Particle::Juno] = false;
    mm.TimeWarpsDone = 0;
    mm.CL[1] = 200;
    mm.CL[2] = 199;
    mm.CL[7] = 300;  // the highest a companion reaches
    mm.LabP = true;
    mm.LabPAT = false;
    mm.Unlocked[Particle::Ceti] = true;
    mm.UnlockedAllTime[Particle::Ceti] = false;
    mm.BatteryEtc = {};
    // With BatteryEtc emptied, each of its entries is expected to take over this one tier.
    mm.Battery[Particle::Alpha][0] = {.Low = true};
    // Three resets done but no time recorded for the last one: that contradiction is what gets the
    // two zero values below filled in.
    mm.TotalSRsDone = 3;
    mm.TicksAtSR = 0;
    mm.TimeofLastSR = 0;
    // Fewer base tasks than quiz tasks is impossible to keep, so the count is raised to the 4 quiz
    // tasks.
    mm.BaseTasksDone = 1;
    mm.TotalQuizTasks = 4;
    mm.FBTradesBool = mm.FBBeastBool = mm.FBBeast_x3 = false;
    // Taken before the clock moves, so that the filled-in time can be held between this moment and
    // the present one.
    const std::int64_t before = mm.OI->UnixNow();
    // Stops 1.5 seconds after the refresh, when the records are already mended but the step's flag
    // is still false.
    Mend(game, 0.5s);

    EXPECT_EQ(mm.SCDumped[Particle::Alpha], BD(1, 40)) << "its path's seventh perk uses it";
    EXPECT_EQ(mm.SCDumped[Particle::Beta], 0);
    EXPECT_EQ(mm.SCDumped[Particle::Juno], 0);
    EXPECT_EQ(mm.SC_Amt, 13);
    EXPECT_EQ(mm.CL[1], 0);
    EXPECT_EQ(mm.CL[2], 199);
    EXPECT_EQ(mm.CL[7], 300);
    EXPECT_TRUE(mm.LabPAT && mm.UnlockedAllTime[Particle::Ceti]);
    for (const QualityTier& tier : mm.BatteryEtc) EXPECT_EQ(tier, QualityTier{.Low = true});
    EXPECT_GT(mm.TicksAtSR, 0);
    EXPECT_GT(mm.TimeofLastSR, before);
    EXPECT_LE(mm.TimeofLastSR, mm.OI->UnixNow());
    EXPECT_EQ(mm.BaseTasksDone, 4);
    EXPECT_TRUE(mm.FBTradesBool && mm.FBBeast_x3);

    EXPECT_FALSE(mm.v08212m) << "settled two seconds after the clock is known";
    game.Run(2s);
    EXPECT_TRUE(mm.v08212m);
}

// The two openings that share a second with a note are moved a second on: the research centre's from its first
// note, the Archive's from Beta's first, and no other.
TEST_F(FixUps, AnOpeningStampedInItsNotesSecondMovesOn) {
    // Pointers to members let one loop check either opening time, whichever the case names.
    const struct {
        LogGroup Note;
        std::int64_t GameState::*Opened;
        std::int64_t Moved;
    } cases[] = {{LogGroup::Research, &GameState::ResearchOpenedTimeStamp, 1'000'001},
                 {LogGroup::Beta, &GameState::ArchiveOpenedTimeStamp, 1'000'001},
                 {LogGroup::Arch, &GameState::ArchiveOpenedTimeStamp, 1'000'000}};
    for (const auto& [note, opened, moved] : cases) {
        TestGame game = TestGame::AtLevel(60, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08212m});
        // Both openings get the same second but just one note does, so a change in the opening
        // under test can come from that note alone. The Arch case shows that a shared second is
        // not enough: the note must be of the right group.
        mm.ResearchOpenedTimeStamp = mm.ArchiveOpenedTimeStamp = 1'000'000;
        mm.PersonalLog[note][1].TimeStamp = 1'000'000;
        Mend(game, 0.5s);
        EXPECT_EQ(mm.*opened, moved) << static_cast<int>(note);
    }
}

// The counterpart of rank 10 above: one rank higher, the same companion level of 200 is valid and
// must survive the step.
TEST_F(FixUps, CompanionsStayAtAHigherGammaRank) {
    Before(mm, {&GameState::v08212m});
    mm.GammaRank = 11;
    mm.CL[1] = 200;
    Mend(game);
    EXPECT_EQ(mm.CL[1], 200);
}

// Module 0 is given a level for each that its G-Points earned ever paid for, up to twenty, once: never past its last
// level, which the save would keep and read back lower.
TEST(OneTimeChecks, ModuleZeroIsGivenItsLevelsOnlyUpToItsLast) {
    // Starting from 11 separates filling up to 20 from adding 20, which would end at 31. Starting
    // from 20 shows that a full module gains nothing.
    for (const auto& [from, to] : {std::pair{0, 20}, {11, 20}, {20, 20}}) {
        SCOPED_TRACE(from);
        GameState stored = BegunGame(60, FakePlatform().Clock, true);
        stored.GCorpP = true;
        stored.ModL[0] = from;
        // 10^300 G-Points pay for far more than twenty levels, so the module's last level is the
        // limit that counts here and not the price.
        stored.GPnts_Gained.AllTime = BD(1, 300);
        FakePlatform machine;
        // The state goes through a real save file, so the levels are given by the ordinary load at
        // start-up.
        FileOf(machine, MainFile) = SaveOf(stored);
        TestGame game(machine);
        game.PassStartUp();
        EXPECT_EQ(game.mm.ModL[0], to);
        EXPECT_TRUE(game.mm.oneTimeSetModule0);
        // The restart shows two things at once: the levels are not given a second time, and the
        // saved number is read back unchanged.
        EXPECT_EQ(game.Restart().mm.ModL[0], to) << "as it was saved";
    }
}

TEST(StatisticsRounding, CoversEveryStatisticOnce) {
    // A set keeps a name once, so a row that repeats a name in place of a missing one lowers the
    // count: 165 needs 33 different names, and 32 would give 160.
    std::set<std::string_view> names;
    for (const StatisticPlaces& row : StatisticRounding()) names.insert(row.Name);
    EXPECT_EQ(names.size() * 5, 165);

    GameState state;
    // The same digits go into each field, so the results differ only by the places each one keeps:
    // 3 for the all-time cash, 5 for this run's, and 7 for this run's artifacts. The exponent of
    // 20 is untouched.
    state.Cash_Gained.AllTime = BD(1.23456789, 20);
    state.Cash_Gained.ThisSR = BD(1.23456789, 20);
    state.Art_Gained.ThisSR = BD(1.23456789, 20);
    state.Emb_GainedWith[Particle::Ixion].LastSE = BD(1.23456789, 20);
    RoundStatistics(state);
    EXPECT_EQ(state.Cash_Gained.AllTime, BD(1.235, 20));
    EXPECT_EQ(state.Cash_Gained.ThisSR, BD(1.23457, 20));
    EXPECT_EQ(state.Art_Gained.ThisSR, BD(1.2345679, 20));
    EXPECT_EQ(state.Emb_GainedWith[Particle::Ixion].LastSE, BD(1.23457, 20));
}

// Levels 1001 to 1005 cost 11, 11.01, ... 55.1 in all; the second tier's cost 11, 14, 17, 20, ...
TEST_F(FixUps, TokenLevelsAboveTheFirstTierBuySecondTierLevelsAndTheRestIsPaid) {
    // First and Second are the levels held before the step, SecondAfter the second tier's level
    // afterwards, and Tokens what is paid out.
    struct Case {
        int First, Second, SecondAfter;
        double Tokens;
    };
    for (const Case test :
         {Case{1000, 0, 0, 0}, Case{1001, 0, 0, 11}, Case{1005, 0, 3, 13.1}, Case{1005, 500, 500, 55.1}}) {
        TestGame game = TestGame::AtLevel(30, true);
        MM& mm = game.mm;
        Before(mm, {&GameState::v08212o});
        mm.TokenCash_OutLvl = 0;
        mm.Token_OutLvl[Particle::Delta] = test.First;
        mm.Token_Out2Lvl[Particle::Delta] = test.Second;
        mm.Tokens = 0;
        Mend(game);
        // Levels within the first tier are left as they are; those above 1000 are cut back to it.
        EXPECT_EQ(mm.Token_OutLvl[Particle::Delta], std::min(test.First, 1000)) << test.First;
        EXPECT_EQ(mm.Token_Out2Lvl[Particle::Delta], test.SecondAfter) << test.First;
        // Compared with a tolerance, since prices in hundredths cannot be held exactly in a double
        // and their sum may be off by a trace.
        EXPECT_NEAR(mm.Tokens, test.Tokens, 1e-9) << test.First;
    }
}

TEST_F(FixUps, SpendingTheShopsDontExplainIsGivenBackWithAQuarterMore) {
    Before(mm, {&GameState::v08213a});
    // The starting game's shops hold nothing that accounts for these 40 crystals and 10.5 tokens,
    // so the whole of both is unexplained.
    mm.AllTimePremiumSpent = 40;
    mm.AllTimeTokensUsed = 10.5;
    mm.Premium = 1;
    mm.AllTimePremiumGained = 2;
    mm.Tokens = 3;
    mm.AllTimeTokensGained = 4;
    Mend(game);
    // 40 with a quarter more is 50, added to the 1 held.
    EXPECT_EQ(mm.Premium, 51);
    // The all-time gain rises by the extra quarter alone, 10 on top of 2, because the other 40 are
    // crystals that were counted when first gained.
    EXPECT_EQ(mm.AllTimePremiumGained, 12);
    // 3 held plus 13.
    EXPECT_EQ(mm.Tokens, 16);              // 13.125 rounded
    // 4 plus 3.
    EXPECT_EQ(mm.AllTimeTokensGained, 7);  // 2.625 rounded
    EXPECT_EQ(mm.UnaccountedForPremiumSpent, 0);
    EXPECT_TRUE(mm.Proj_IBB && mm.v08213a);
}

// A negative difference in one currency lowers it, but not below nothing; with no difference in all nothing is paid.
TEST_F(FixUps, ANegativeDifferenceTakesNoMoreThanThePlayerHolds) {
    Before(mm, {&GameState::v08213a});
    mm.AllTimePremiumSpent = 0;
    mm.Premium = 50;
    // After this call the counter is taken as what the token shop accounts for, so adding 200
    // makes exactly 200 unexplained. The crystal counter is prepared in the same way below.
    mm.TokenShop->EntireTokenShopValue(false);
    mm.AllTimeTokensUsed += 200;
    mm.PU->EntireCrystalShopValue(false);
    const int shop = mm.AllTimePremiumSpent;
    mm.AllTimePremiumSpent = shop - 100;  // 100 less spent than the shop holds
    mm.Tokens = 0;
    Mend(game);
    // The 50 crystals held are fewer than the 100 missing, so the balance ends at 0 and not below.
    EXPECT_EQ(mm.Premium, 0);
    // The tokens are settled on their own: 200 with a quarter more is 250, undiminished by the
    // crystals' shortfall.
    EXPECT_EQ(mm.Tokens, 250);

    Before(mm, {&GameState::v08213a});
    // Now the two differences cancel out, -100 crystals against +100 tokens, and neither balance
    // may move. The 250 tokens are those of the first half.
    mm.AllTimePremiumSpent = shop - 100;
    mm.TokenShop->EntireTokenShopValue(false);
    mm.AllTimeTokensUsed += 100;
    mm.Premium = 50;
    Mend(game);
    EXPECT_EQ(mm.Premium, 50);
    EXPECT_EQ(mm.Tokens, 250);
    EXPECT_EQ(mm.UnaccountedForPremiumSpent, -100) << "kept";
}

TEST_F(FixUps, NewOptionsWaitOnTheMainScreenUntilTheOptionsOpen) {
    // The step is settled and the ribbon turned back on at both levels; the box is shown from
    // level 5.
    for (const int level : {4, 5}) {
        TestGame game = TestGame::AtLevel(level, true);
        Before(game.mm, {&GameState::v08213});
        game.mm.ParticleRibbon_Disabled = true;
        Mend(game);
        EXPECT_TRUE(game.mm.v08213);
        EXPECT_FALSE(game.mm.ParticleRibbon_Disabled);
        EXPECT_EQ(game.Shows("fix-up-boxes/new-options"), level == 5) << level;
    }
    TestGame game = TestGame::AtLevel(5, true);
    Before(game.mm, {&GameState::v08213});
    Mend(game);
    game.Tap("fix-up-boxes/new-options");
    // Opening the options through the box counts as having seen them, so the box is gone once they
    // are closed.
    EXPECT_TRUE(game.Shows("options"));
    game.Back();
    EXPECT_FALSE(game.Shows("fix-up-boxes/new-options"));
}

TEST_F(FixUps, RebalancingCountsStaffAndArtifactsAgainFromTheirLevels) {
    mm.SciL = 10;
    // An amount that contradicts the ten levels above, so that a count above 0 afterwards must
    // have come from the levels.
    mm.Sci_Amt = 0;
    mm.ArtL[Particle::Alpha] = 3;
    mm.Art_Gained.ThisSR = 100;
    mm.Art_Amt = 40;  // 60 of this run's spent
    // The expected total is built from the worth of one level, read before the change.
    const BD perLevel = mm.Ege->PerLevel(Particle::Alpha);
    mm.Event->RebalanceThings();
    EXPECT_EQ(mm.SciL, 10);
    EXPECT_GT(mm.Sci_Amt, 0);
    EXPECT_EQ(mm.ArtL[Particle::Alpha], 3);
    EXPECT_EQ(mm.Art_Gained.ThisSR, perLevel * 3);
    // What was spent stays spent: 100 gained less 40 held is 60, which is taken from the new total
    // and floored at zero, in case three levels are now worth less than that.
    EXPECT_EQ(mm.Art_Amt, Max(perLevel * 3 - 60, BD::Zero));
    game.Run(0.5s);
    EXPECT_TRUE(game.Shows("fix-ups/rebalancing"));
}

}  // namespace
}  // namespace orvak

namespace orvak {
namespace {

// A save of an older version, as a text to import: none of the steps' flags set, at level 60, with something for
// the first steps to mend; or at level 30 with only the booster's refund, and no notice to be read first.
std::string OlderSave(int booster, int premium, bool muchToMend = true) {
    GameState state;
    HoldBots(state);
    // These flags and the tutorials' below mark the introductory panels as seen, so that none of
    // them stands between the test and the notices it wants to tap.
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.TimeOfSave = FakePlatform().Clock;
    state.PlayerLevel = 30;
    state.Premium = premium;
    state.GpBoosterLevel = booster;
    state.v08212m = !muchToMend;  // which would claim level rewards with crystals of their own
    // The smaller save leaves here, before anything with a notice of its own is added.
    if (!muchToMend) return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
    state.PlayerLevel = 60;
    state.OTB_BU = true;                       // 250 crystals back
    state.Perk_T[1] = state.Perk_W[9] = true;  // without the seventh white perk: two prisms back
    state.ChargedPrisms = 40;
    state.PPLVL[1] = 2;
    state.LevelPointsSpent = 2;
    state.FrameRate15 = true;
    // A claimed reward that the steps are expected to release again, unlike the smaller save,
    // whose level rewards are left out of play.
    state.LVLRewardClaimed[RewardSlot{10}] = true;
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

struct OlderSaves : testing::Test {
    // Goes through the same screens a player would use, then past the news and the warning, since
    // an import starts the game up again.
    void Import(const std::string& text) {
        game.Tap("main/settings");
        game.Tap("settings/transfer");
        game.Tap("import-export/import");
        game.Type("paste-save/text", text);
        game.Tap("paste-save/load");
        game.Run(2.5s);
        game.PassStartUp();
    }

    // The reference below stays good across an import, because the loaded save is written into the
    // same object.
    TestGame game = TestGame::AtLevel(7, true);
    MM& mm = game.mm;
};

TEST_F(OlderSaves, AreMendedOnceByImportAndTheNextStartChangesNothing) {
    Import(OlderSave(5, 100));
    // Long enough for the booster refund as well, which comes after the other steps.
    game.Run(8s);
    EXPECT_TRUE(mm.v08200 && mm.v08209 && mm.v08211 && mm.v08212c && mm.v08212m && mm.v08212o && mm.v08213);
    EXPECT_TRUE(mm.v08213a && mm.Proj_IBB);
    EXPECT_FALSE(mm.v08207CrystalCostRefundCheck) << "until the player collects";
    // The 40 stored plus one prism for each of the two perks.
    EXPECT_EQ(mm.ChargedPrisms, 42);
    EXPECT_FALSE(mm.Perk_T[1] || mm.Perk_W[9]);
    EXPECT_EQ(mm.PPLVL[1], 0);
    EXPECT_EQ(mm.LevelPointsSpent, 0);
    EXPECT_TRUE(mm.FrameRate30 && !mm.FrameRate15);
    EXPECT_FALSE(mm.LVLRewardClaimed[RewardSlot{10}]);

    // The notices, one after another.
    game.Tap("fix-ups/perk-refund/seen");
    game.Tap("fix-ups/level-point-refund/seen");
    EXPECT_TRUE(game.Shows("fix-ups/crystal-refund"));
    game.Tap("fix-ups/crystal-refund/look-around/search");
    game.Run(4.1s);
    game.Tap("fix-ups/crystal-refund/found/found-it");
    game.Tap("fix-ups/crystal-refund/continue");
    game.Tap("fix-ups/booster-refund/close");
    EXPECT_FALSE(game.Shows("fix-ups"));
    // The 100 stored, 250 for the boost and 1,000 for the booster at level 5.
    EXPECT_EQ(mm.Premium, 100 + 250 + 1000);

    // A level-point notice left pending, and a talent bought since.
    mm.v082HasntSeenLPPanel = true;
    mm.PPLVL[1] = 1;
    mm.LevelPointsSpent = 1;
    // A copy, so that the restarted game is compared with the state as it was saved and not with
    // one that has moved on.
    const GameState mended = mm.State();
    mm.SS->SaveGame(true);
    TestGame again = game.Restart();
    again.PassStartUp();
    again.Run(10s);
    EXPECT_EQ(again.mm.Premium, mended.Premium);
    EXPECT_EQ(again.mm.ChargedPrisms, mended.ChargedPrisms);
    EXPECT_EQ(again.mm.PPLVL[1], 1) << "a pending level-point notice resets nothing";
    EXPECT_EQ(again.mm.LevelPointsSpent, 1);
    EXPECT_TRUE(again.Shows("fix-ups/level-point-refund"));
    again.Tap("fix-ups/level-point-refund/seen");
    EXPECT_FALSE(again.Shows("fix-ups"));
}

// The first game's booster refund was still waiting for the start-up to settle when the second was imported.
TEST(OlderSave, ALoadDuringTheBoosterRefundsWaitPaysOnceIntoTheLoadedGame) {
    FakePlatform machine;
    // Written straight to the main file, so the first game starts with its booster refund pending.
    machine.Files[std::string(MainFile)] = OlderSave(5, 0, false);
    TestGame game(machine);
    MM& mm = game.mm;
    game.PassStartUp();
    game.Run(1s);
    ASSERT_TRUE(mm.v08209a && !mm.v08209) << "waiting";

    game.Tap("main/settings");
    game.Tap("settings/transfer");
    game.Tap("import-export/import");
    // Another booster level and another balance, so the result tells which game's refund was paid:
    // 750 belongs to level 3 and 1,000 to level 5.
    game.Type("paste-save/text", OlderSave(3, 7, false));
    game.Tap("paste-save/load");
    game.Run(2.5s);
    game.PassStartUp();
    game.Run(1.5s);
    ASSERT_TRUE(mm.v08213a && !mm.v08209) << "the other steps are done, and the refund waits for the start-up";
    // Taken after the other steps have run, so that the rise below is the booster's alone. If the
    // first game's wait had survived the load, more than 750 would arrive.
    const int before = mm.Premium;
    game.Run(10s);
    EXPECT_EQ(mm.GpBoosterLevel, 3);
    EXPECT_EQ(mm.Premium, before + 750);
    EXPECT_TRUE(mm.v08209);
}

}  // namespace
}  // namespace orvak
