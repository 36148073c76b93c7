/*
 * Checks when the hauler mine's lanes become ready, what a claim pays and how the clock runs, on
 * small tables whose numbers can be worked out by hand. The mine and the tests share one game
 * state: a test writes the clock, the open lanes or a saved list into it, lets the mine initialize
 * itself from those values, then claims, resets or steps the mine directly. Results are read back
 * from the same state or from the table's widgets. No taps or menus are involved, so a failure
 * here points at the mine's own rules.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "haulermine/HaulerMineNavigation.h"
#include "haulermine/TableMine.h"

// The mine's lanes on tables of the tests' own. The game's own mine stays locked, so only the table's clock runs.

namespace orvak {
namespace {

using enum RewardType;

// Four lanes four hours apart; lane 1 pays tokens from its first slot, lane 2 crystals from its second.
HaulerMineTuning FourLanes() {
    // Lane n is ready after (n + 1) × 4 hours, so at 4, 8, 12 and 16. Lane 2 carries four kinds of
    // reward, which lets one lane show a shut slot, a slot opened by the milestone below and a
    // kind that isn't paid even from an open slot.
    return {.hoursBetweenEachReward = 4,
            .rewardSOs = {{.type = {RareDirt, Crystals}, .rewardAmounts = {2, 50}},
                          {.type = {Tokens}, .rewardAmounts = {3}},
                          {.type = {RareDirt, Crystals, Timeskip05, tasksDone}, .rewardAmounts = {1, 7, 2, 9}},
                          {.type = {ExoticDirt}, .rewardAmounts = {1}}},
            .milestoneSOs = {{.type = HaulerMineMilestoneType::unlockReward, .layerToUnlock = 2, .rewardToUnlock = 1}}};
}

struct HaulerLanes : testing::Test {
    HaulerLanes() { mm.haulerMineUnlocked = true; }

    // The mine as its opening shows it, with the clock there.
    void At(double clock, int lanesOpen) {
        mm.haulerMineLaneProgress = clock;
        // The state keeps the index of the last open lane, not a count: three open lanes are
        // stored as 2, and 0 still leaves lane 0 open.
        mm.haulerMineLanesUnlocked = lanesOpen - 1;
        // This comes after both writes because the tests read buttons, overlays and timer texts
        // straight after At, with no step in between.
        mine.Initialize();
    }

    bool Claimable(int lane) const { return table.widgets.Lanes[lane].claimButton->IsInteractable(); }

    // Members are built in the order they are declared, and each needs the one before it: the
    // state belongs to the game, the table is built on that state, and the mine belongs to the
    // table.
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    TableMine table{mm, FourLanes()};
    TableMine::Mine& mine = *table.mine;
};

TEST_F(HaulerLanes, ALaneIsReadyOnTheSecondOfItsWholeHoursAndOnlyOpenLanesAreEverClaimed) {
    At(4 * 3600 - 1, 3);
    EXPECT_FALSE(mine.RequirementMet(0));
    At(4 * 3600, 3);
    EXPECT_TRUE(mine.RequirementMet(0));
    EXPECT_TRUE(Claimable(0));
    EXPECT_FALSE(Claimable(1));

    // Three open lanes end the cycle at 3 × 4 = 12 hours, while the whole table would run to 4 × 4
    // = 16.
    At(12 * 3600, 3);
    EXPECT_EQ(mine.currentMaxLaneTimeHours(), 12);
    EXPECT_EQ(mine.maxLaneTimeAllRewardsHours(), 16);
    mine.FixedStep();
    EXPECT_FALSE(mine.TimerRunning()) << "the cycle ends with the last open lane";
    EXPECT_TRUE(Claimable(0) && Claimable(1) && Claimable(2));
    EXPECT_FALSE(Claimable(3));
    EXPECT_TRUE(table.widgets.Lanes[3].mainLockedOverlay->IsActive());

    // Lane 1 already claimed: the reset claims lanes 0 and 2, not the closed lane 3 whose hour has come too.
    mm.haulerMineLaneProgress = 16 * 3600;
    mine.ClaimReward(1);
    // Taken after lane 1 has paid, so that an unchanged count after the reset shows its tokens
    // weren't paid a second time.
    const int tokens = static_cast<int>(mm.Tokens);
    mine.HaulerMineResetButton();
    // One claim by hand and two by the reset. Since claiming a claimed lane still raises this
    // count, 3 also shows that the reset passes over lane 1 instead of claiming it again.
    EXPECT_EQ(mm.totalHaulerClaims, 3);
    EXPECT_EQ(mm.Tokens, tokens);
    // Lane 0 gives 2 and lane 2 gives 1. Lane 3 is the only one with exotic dirt, so the 0 below
    // shows it was left out.
    EXPECT_EQ(mm.rareDirt, 2 + 1);
    EXPECT_EQ(mm.exoticDirt, 0);
    EXPECT_EQ(mm.haulerMineLaneProgress, 0);
    EXPECT_EQ(mm.currentLaneRewardsClaimed, std::vector<bool>(4, false));
    EXPECT_TRUE(mine.TimerRunning());
}

TEST_F(HaulerLanes, OnlyOpenSlotsPayAndAClaimedLanePaysNothingMore) {
    mm.S_TK_Level = 50;  // tokens × 1.5
    At(12 * 3600, 3);
    EXPECT_EQ(mm.unlockedLaneRewardBoxes[2], (LaneRewardBoxes{true, false, false, false}));
    // The text and the payment round differently: 3 × 1.5 = 4.5 is shown as 5, but the claim below
    // pays 4.
    EXPECT_EQ(table.widgets.Lanes[1].amountTexts[0]->Text(), "+5") << "4.5, to the nearest token";
    EXPECT_TRUE(table.widgets.Lanes[2].singleLockedOverlays[1]->IsActive());

    // A copy of the state, so the checks below compare gains and don't depend on what a game at
    // this level starts with.
    const GameState before = mm;
    mine.ClaimReward(0);
    mine.ClaimReward(1);
    EXPECT_EQ(mm.rareDirt, before.rareDirt + 2);
    EXPECT_EQ(mm.Premium, before.Premium) << "lane 0's second slot is shut";
    EXPECT_EQ(mm.Tokens, before.Tokens + 4) << "4.5, floored";
    EXPECT_EQ(mm.AllTimeTokensGained, before.AllTimeTokensGained + 4);
    EXPECT_EQ(mm.tokensFromHaulerAllTime, 4);

    // The maxed milestone opens lane 2's second slot at the next look; the time skips skip the items' own records.
    mm.HaulerMineMilestoneLevels = {1};
    // No milestone of this table opens these two slots, so they are opened by hand. With the last
    // one open, the missing 9 tasks come from the kind of reward and not from a shut slot.
    mm.unlockedLaneRewardBoxes[2][2] = mm.unlockedLaneRewardBoxes[2][3] = true;
    mine.Initialize();
    mine.ClaimReward(2);
    EXPECT_EQ(mm.Premium, before.Premium + 7);
    EXPECT_EQ(mm.AllTimePremiumGained, before.AllTimePremiumGained + 7);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime, 7);
    EXPECT_EQ(mm.TimeSkip05, before.TimeSkip05 + 2);
    EXPECT_EQ(mm.timeskip05FromHaulerAllTime, 2);
    EXPECT_EQ(mm.BaseTasksDone, before.BaseTasksDone) << "a lane pays no tasks";
    EXPECT_EQ(mm.tasksDoneFromHaulerAllTime, 0);

    const GameState claimed = mm;
    mine.ClaimReward(2);
    EXPECT_EQ(mm.Premium, claimed.Premium);
    EXPECT_EQ(mm.rareDirt, claimed.rareDirt);
    EXPECT_EQ(mm.totalHaulerClaims, claimed.totalHaulerClaims + 1) << "it still counts";
}

// Asked directly, as the reset and the bot might, a lane pays only if it is open and its hour has come.
TEST_F(HaulerLanes, AClosedLaneOrOneNotReadyPaysNothingWhoeverAsks) {
    // Lane 1 is asked before, just before and at its 8 hours. Lane 3 is asked at its 16 hours,
    // first closed and then open, and lane 4 lies past the end of the table.
    const struct {
        double Hours;
        int LanesOpen, Lane;
        bool Pays;
    } cases[] = {{4, 3, 1, false},  {7.99, 3, 1, false}, {8, 3, 1, true},
                 {16, 3, 3, false}, {16, 4, 3, true},    {16, 3, 4, false}};
    for (const auto& [hours, lanesOpen, lane, pays] : cases) {
        // Without this, a lane claimed in an earlier row would still be marked, and the flag read
        // below wouldn't speak for this row alone.
        mm.currentLaneRewardsClaimed.assign(4, false);
        At(hours * 3600, lanesOpen);
        const GameState before = mm;
        mine.ClaimReward(lane);
        EXPECT_EQ(mm.totalHaulerClaims, before.totalHaulerClaims + (pays ? 1 : 0)) << hours << "h, lane " << lane;
        // The bound is tested first because the last row's lane 4 has no entry in a list of four.
        const bool claimed = lane < 4 && mm.currentLaneRewardsClaimed[lane];
        EXPECT_EQ(claimed, pays) << hours << "h, lane " << lane;
        if (!pays) {
            EXPECT_EQ(mm.Tokens, before.Tokens);
            EXPECT_EQ(mm.exoticDirt, before.exoticDirt);
        }
    }
}

TEST_F(HaulerLanes, TheTimersCountToTheNextLaneAndToTheEndOfTheCycle) {
    // The end of the cycle follows the open lanes. At 1:54:51 with four open, the next lane is due
    // at 4:00:00, which leaves 2:05:09, and the last at 16:00:00, which leaves 14:05:09. When the
    // next lane is also the last open one, both timers agree.
    const struct {
        double Clock;
        int LanesOpen;
        std::string_view Next, End;
    } cases[] = {
        {5.5 * 3600, 2, "2:30:00", "2:30:00"},
        {2 * 3600 + 59 * 60 + 50, 1, "1:00:10", "1:00:10"},
        {1 * 3600 + 54 * 60 + 51, 4, "2:05:09", "14:05:09"},
    };
    for (const auto& [clock, lanes, next, end] : cases) {
        At(clock, lanes);
        EXPECT_EQ(table.widgets.nextLayerTimerText->Text(), next) << clock;
        EXPECT_EQ(table.widgets.fullyDoneTimerText->Text(), end) << clock;
    }
}

TEST_F(HaulerLanes, TimeAwayFromAMinuteOnUpToTheCap) {
    // Exactly 60 seconds still counts as nothing, while 61 are added in full. The text drops the
    // odd seconds, so 2:05:59 reads as 2h : 5m although the clock gains all of it.
    const struct {
        double Away;
        double Added;
        std::string_view Shown;
    } cases[] = {
        {60, 0, "No offline accumulated"},
        {61, 61, "0h : 1m"},
        {2 * 3600 + 5 * 60 + 59, 2 * 3600 + 5 * 60 + 59, "2h : 5m"},
        {30 * 3600, 12 * 3600, "12h : 0m"},
    };
    for (const auto& [away, added, shown] : cases) {
        // Four open lanes put the end of the cycle at 16 hours, so in the 30 hour row it is the 12
        // hour cap passed below that limits the gain.
        At(0, 4);
        mm.HaulerNav->hasOfflineGain = false;
        mine.HaulerMineOfflineCalc(away, 12);
        EXPECT_EQ(mm.haulerMineLaneProgress, added) << away;
        EXPECT_EQ(table.widgets.offlineAmountText->Text(), shown);
        EXPECT_EQ(mm.HaulerNav->hasOfflineGain, added > 0);
    }
    // The clock still holds the 12 hours of the last row, so an unchanged value means the hour
    // offered here was refused.
    mm.haulerMineUnlocked = false;
    mine.HaulerMineOfflineCalc(3600, 12);
    EXPECT_EQ(mm.haulerMineLaneProgress, 12 * 3600) << "a mine not bought digs nothing";
}

// A float clock in 20 ms steps would run slow from a few hours in and stop by 146 hours.
TEST(HaulerLaneClock, GainsEveryStepOnLongLanes) {
    TestGame game = TestGame::AtLevel(2, true);
    MM& mm = game.mm;
    TableMine table{mm, {.hoursBetweenEachReward = 100, .rewardSOs = {{}, {}}}};
    mm.haulerMineUnlocked = true;
    // Opens both lanes, which moves the end of the cycle to 200 hours. With lane 0 alone it would
    // end at 100, before the first clock tried here.
    mm.haulerMineLanesUnlocked = 1;

    // 150 hours are 540,000 seconds, where neighbouring floats lie 0.0625 apart. Adding 0.02 is
    // less than half that gap and would round back to the same value, so this step only shows with
    // a double.
    mm.haulerMineLaneProgress = 150 * 3600;
    table.mine->Initialize();
    table.mine->FixedStep();
    EXPECT_DOUBLE_EQ(mm.haulerMineLaneProgress, 150 * 3600 + 0.02);

    mm.haulerMineLaneProgress = 30 * 3600;
    // Cleared so that the total holds the long run below and not the single step above.
    mm.secondsAddedToHaulerAllTime = 0;
    constexpr int TenHoursOfSteps = 10 * 3600 * 50;
    for (int step = 0; step < TenHoursOfSteps; ++step) table.mine->FixedStep();
    // 1,800,000 additions of 0.02 gather a little rounding even in a double, so the result may be
    // off by up to one step.
    EXPECT_NEAR(mm.haulerMineLaneProgress, 40 * 3600, 0.02);
    EXPECT_NEAR(mm.secondsAddedToHaulerAllTime.ToDouble(), 10 * 3600, 0.02);
}

// What a save holds is made safe as the mine looks it over.
TEST_F(HaulerLanes, ALoadedMineIsKeptWithinItsLanesAndRunsOnlyWhenBought) {
    // With four lanes the stored index must lie between 0 and 3. Values outside are moved to the
    // nearer end, and one inside is left alone.
    const struct {
        int Saved;
        int Kept;
    } lanes[] = {{99, 3}, {-4, 0}, {2, 2}};
    for (const auto& [saved, kept] : lanes) {
        mm.haulerMineLanesUnlocked = saved;
        mine.Initialize();
        EXPECT_EQ(mm.haulerMineLanesUnlocked, kept) << saved;
    }

    // Two flags don't match four lanes, so the whole list starts again and even the two claims it
    // held are dropped.
    mm.currentLaneRewardsClaimed = {true, true};
    mm.unlockedLaneRewardBoxes.assign(6, {true, true, true, true});
    mine.Initialize();
    EXPECT_EQ(mm.currentLaneRewardsClaimed, std::vector<bool>(4, false)) << "a list of another length is cleared";
    EXPECT_EQ(mm.unlockedLaneRewardBoxes.size(), 4U) << "lanes past the table are dropped, the others kept";
    EXPECT_EQ(mm.unlockedLaneRewardBoxes[3], (LaneRewardBoxes{true, true, true, true}));

    EXPECT_TRUE(mine.TimerRunning());
    // The timer was running a moment ago, so initializing has to stop it and not merely leave it
    // unstarted.
    mm.haulerMineUnlocked = false;
    mine.Initialize();
    EXPECT_FALSE(mine.TimerRunning()) << "a load of a game without the mine stops its clock";
}

}  // namespace
}  // namespace orvak
