#include <cmath>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/Market.h"
#include "reset/ResetSimulation.h"
#include "shops/DailyRewards.h"
#include "support/BDMatchers.h"
#include "support/Days.h"

// Each claimed day multiplies Cash and the Data Cube gain by 1.01. The gifts: tokens 10, 20, 35, 50, 80; crystals 25,
// 50, 100, 150, 250; tickets 3, 5, 10. The fake machine's clock starts on 2026-03-14 at 12:00 UTC.

namespace orvak {
namespace {

using namespace std::chrono;

void PastMidnight(TestGame& game) {
    SleepUntil(game, game.mm.DailyResetTime + 1s);
    game.Run(6s);
}

struct Daily : testing::Test {
    // A second's recomputation ends after its tick.
    BD CashPerSec() {
        game.Run(2s);
        return mm.MarketMan->CashPerSecCalculation();
    }
    BD DataCubeMultiplier() {
        game.Run(2s);
        return mm.RS->TotalDCMultiplier;
    }

    TestGame game = TestGame::AtLevel(6, true);
    MM& mm = game.mm;
};

// However many days a save says were claimed, as many as it holds, the bonus stays a number: 1.01^100,000 is
// 10^432.137, 1.372e432 (a double gives up past some 71,000 days), and a sale pays a finite Cash.
TEST_F(Daily, TheBonusOfMoreDaysThanADoubleHoldsStaysANumber) {
    mm.DaysClaimed = 100'000;
    const BD bonus = mm.DR->DailyCashBonus();
    EXPECT_EQ(bonus.e, 432);
    EXPECT_NEAR(bonus.m, 1.372, 0.001);
    EXPECT_EQ(mm.DR->DailyDCBonus().e, 432);
    EXPECT_TRUE(IsFinite(CashPerSec()));
    // Play keeps the days where a save holds them, and the bonus there, some 1e86, is a double's still.
    mm.A_Amt() = 1000;
    game.Tap("main/sell");
    EXPECT_EQ(mm.DaysClaimed, LastDayClaimed);
    EXPECT_TRUE(IsFinite(mm.Cash_Amt));
    EXPECT_GT(mm.Cash_Amt, BD(1, 86));
    EXPECT_NEAR(mm.DR->DailyCashBonus().ToDouble(), std::pow(1.01, LastDayClaimed), 1e75);
}

// A new game's first check sets the rollover to that morning's midnight, and the next, five seconds on, runs it.
TEST_F(Daily, ANewGameReachesDayTwoWithItsBonusReady) {
    TestGame fresh;
    fresh.PassStartUp();
    fresh.Run(5s);
    EXPECT_EQ(fresh.mm.DailyGiftCycleCount, 2);
    EXPECT_TRUE(fresh.mm.DailyPermanentRewardsReady);
    // 2023-08-04 to 2026-03-14 is 953 days; the launch day counts as the first.
    EXPECT_EQ(fresh.mm.DaysSince082, 954);
    EXPECT_EQ(fresh.mm.DailyResetTime, sys_days(year(2026) / 3 / 15));
}

// The bonus that waits calls for a tap without growing: the list clips what grows past it, and a button that grew
// was cut at the window's edge.
TEST_F(Daily, TheBonusThatWaitsCallsWithoutGrowingPastItsColumn) {
    ASSERT_TRUE(mm.DailyPermanentRewardsReady);
    game.Tap("main/daily");
    const Node& claim = game.Find("daily-rewards/claim");
    EXPECT_TRUE(claim.IsAnimating());
    for (int step = 0; step < 13; ++step) {
        EXPECT_LE(claim.AnimatedPose().Scale, 1.0f) << step;
        game.Run(0.1s);
    }
}

TEST_F(Daily, GiftsAndTheBonusAreClaimedByTapsOverSeveralDaysAndRaiseCashAndDataCubes) {
    const BD cash = CashPerSec(), cubes = DataCubeMultiplier();
    const double tokens = mm.Tokens;
    const int crystals = mm.Premium;
    game.Tap("main/daily");
    EXPECT_EQ(game.Text("daily-rewards/gifts/day-3/amount"), "+20") << "what the day pays";
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-1");
    game.Tap("daily-rewards/gifts/day-2");
    game.Tap("daily-rewards/gifts/day-3");
    EXPECT_EQ(mm.DaysClaimed, 1);
    EXPECT_EQ(mm.Tokens, tokens + 10);
    EXPECT_EQ(mm.Premium, crystals + 25);
    EXPECT_FALSE(mm.DailyGiftClaimed[3]) << "not open yet";
    EXPECT_FALSE(game.Shows("main/daily/dot"));
    EXPECT_EQ(game.Text("daily-rewards/cash"), "x1.010");
    game.Back();
    EXPECT_THAT(CashPerSec(), IsAbout(cash * 1.01));
    EXPECT_THAT(DataCubeMultiplier(), IsAbout(cubes * 1.01));

    PastMidnight(game);
    EXPECT_TRUE(game.Shows("main/daily/dot"));
    game.Tap("main/daily");
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-3");
    EXPECT_EQ(mm.Tokens, tokens + 10 + 20);
    game.Back();
    PastMidnight(game);
    game.Tap("main/daily");
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-4");
    EXPECT_EQ(mm.TaskTickets, 3);
    EXPECT_EQ(mm.DaysClaimed, 3);
    EXPECT_EQ(game.Text("daily-rewards/cash"), "x1.030");  // 1.01³ = 1.030301
    game.Back();
    EXPECT_THAT(CashPerSec(), IsAbout(cash * 1.030301));
    EXPECT_THAT(DataCubeMultiplier(), IsAbout(cubes * 1.030301));

    // A day whose bonus waits unclaimed sends the gifts back to the first; the bonus stays ready.
    PastMidnight(game);
    EXPECT_EQ(mm.DailyGiftCycleCount, 5);
    PastMidnight(game);
    EXPECT_EQ(mm.DailyGiftCycleCount, 1);
    EXPECT_FALSE(mm.DailyGiftClaimed[1]);
    EXPECT_TRUE(mm.DailyPermanentRewardsReady);
}

// What the day does by how the time and the calendar move: a day passed rolls the cycle on, two start it again; the
// calendar moved alone, however far, moves no day, and the day's counts stay spent.
TEST_F(Daily, TheDayMovesOnlyAsTimePasses) {
    const struct {
        seconds Slept;  // the calendar and the boot clock together
        seconds Leapt;  // the calendar alone, in play
        int Cycle;
        bool CountsCleared;
    } cases[] = {
        {24h, 0s, 4, true},  {48h, 0s, 1, true},   {0s, 24h, 3, false},
        {0s, 72h, 3, false}, {0s, -96h, 3, false}, {0s, 365 * 24h, 3, false},
    };
    for (const auto& [slept, leapt, cycle, cleared] : cases) {
        TestGame game = TestGame::AtLevel(6, true);
        MM& mm = game.mm;
        mm.DailyGiftCycleCount = 3;
        mm.DailyGiftClaimed[1] = true;
        mm.DailyPermanentRewardsReady = false;
        mm.SupplyBotsToday = 7;
        const DateTime midnight = mm.DailyResetTime;
        if (slept > 0s) SleepUntil(game, game.platform.Clock + slept);
        game.platform.Clock += leapt;
        game.Run(12s);
        SCOPED_TRACE(slept.count() + leapt.count());
        EXPECT_EQ(mm.DailyGiftCycleCount, cycle);
        EXPECT_EQ(mm.SupplyBotsToday == 0, cleared);
        if (!cleared) {
            EXPECT_EQ(mm.DailyResetTime, midnight);
        }
    }
}

// The clock set a year ahead at a launch ends the cycle, as a year away would. Put right again, at the next launch, the
// cycle goes on where it stood before the leap, and so does the next midnight.
TEST_F(Daily, ACycleEndedByAClockSetAheadComesBackWhenTheClockIsPutRight) {
    mm.DailyGiftCycleCount = 3;
    mm.DailyGiftClaimed[1] = mm.DailyGiftClaimed[2] = true;
    mm.DailyPermanentRewardsReady = false;  // claimed today
    const DateTime midnight = mm.DailyResetTime;
    FakePlatform machine = game.Quit(1min);
    machine.Clock += 365 * 24h;
    TestGame ahead(machine);
    ahead.PassStartUp();
    ahead.Run(6s);
    ASSERT_EQ(ahead.mm.DailyGiftCycleCount, 1);
    ASSERT_FALSE(ahead.mm.DailyGiftClaimed[1]);

    TestGame back = ahead.Restart(-365 * 24h + 1min);
    back.PassStartUp();
    back.Run(6s);
    EXPECT_EQ(back.mm.DailyGiftCycleCount, 3);
    EXPECT_TRUE(back.mm.DailyGiftClaimed[1] && back.mm.DailyGiftClaimed[2] && !back.mm.DailyGiftClaimed[3]);
    EXPECT_EQ(back.mm.DailyResetTime, midnight);

    // The calendar reads a minute ahead of the time that passed: the day comes as that minute has passed too.
    SleepUntil(back, midnight + 2min);
    back.Run(6s);
    EXPECT_EQ(back.mm.DailyGiftCycleCount, 4);
}

// What the player claims while the clock stands a year ahead is claimed in the cycle that comes back: the first gift
// and the day's bonus are paid once for the day, and the second gift still waits.
TEST_F(Daily, GiftsClaimedWhileTheClockStoodAheadAreNotPaidAgainWhenTheCycleComesBack) {
    ASSERT_EQ(mm.DailyGiftCycleCount, 2);
    ASSERT_TRUE(mm.DailyPermanentRewardsReady && !mm.DailyGiftClaimed[1]);
    const double tokens = mm.Tokens;
    game.platform.Clock += 365 * 24h;
    game.Run(6s);
    game.Tap("main/daily");
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-1");
    ASSERT_EQ(mm.Tokens, tokens + 10);
    ASSERT_EQ(mm.DaysClaimed, 1);
    const int crystals = mm.Premium;

    TestGame back = game.Restart(-365 * 24h + 1min);
    back.PassStartUp();
    back.Run(6s);
    ASSERT_EQ(back.mm.DailyGiftCycleCount, 2);
    back.Tap("main/daily");
    EXPECT_FALSE(back.CanTap("daily-rewards/claim")) << "the day's bonus was claimed";
    if (back.CanTap("daily-rewards/gifts/day-1")) back.Tap("daily-rewards/gifts/day-1");
    back.Tap("daily-rewards/gifts/day-2");
    EXPECT_EQ(back.mm.Tokens, tokens + 10) << "the first gift once, the second pays crystals";
    EXPECT_EQ(back.mm.Premium, crystals + 25);
    EXPECT_EQ(back.mm.DaysClaimed, 1);
}

// The clock set a year back while the game runs, and put right by the next launch: the cycle goes on at its day, and
// neither the day's bonus nor the first gift, both claimed, is paid again.
TEST_F(Daily, AClockSetAYearBackAndPutRightKeepsTheCycleAndPaysNothingTwice) {
    ASSERT_EQ(mm.DailyGiftCycleCount, 2);
    const DateTime midnight = mm.DailyResetTime;
    game.Tap("main/daily");
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-1");
    const double tokens = mm.Tokens;
    game.platform.Clock -= 365 * 24h;
    game.Run(12s);  // a check waits five seconds for the clock to pass the time of the save

    TestGame right = game.Restart(365 * 24h + 1min);
    right.PassStartUp();
    right.Run(6s);
    EXPECT_EQ(right.mm.DailyGiftCycleCount, 2);
    EXPECT_EQ(right.mm.DailyResetTime, midnight);
    right.Tap("main/daily");
    EXPECT_FALSE(right.CanTap("daily-rewards/claim")) << "the day's bonus was claimed";
    if (right.CanTap("daily-rewards/gifts/day-1")) right.Tap("daily-rewards/gifts/day-1");
    EXPECT_EQ(right.mm.Tokens, tokens) << "the first gift was claimed";
    EXPECT_EQ(right.mm.DaysClaimed, 1);
}

// The clock set a year back, then two, then one again and at last put right: each day the clock left is the day it
// finds again, with its cycle at its day and the bonus and first gift, claimed before the first leap, not paid again.
TEST_F(Daily, LeapsBetweenSeveralDaysFindEachDaysCycleAsItWas) {
    ASSERT_EQ(mm.DailyGiftCycleCount, 2);
    game.Tap("main/daily");
    game.Tap("daily-rewards/claim");
    game.Tap("daily-rewards/gifts/day-1");
    game.Back();
    const double tokens = mm.Tokens;
    const int days = mm.DaysClaimed;
    const DateTime right = game.platform.Clock, midnight = mm.DailyResetTime;
    const auto year = duration_cast<DateTime::duration>(365 * 24h);
    DateTime yearBack{};
    for (const DateTime to : {right - year, right - 2 * year, right - year, right}) {
        game.platform.Clock = to;
        game.Run(12s);  // a check waits five seconds for the clock to pass the time of the save
        if (to == right - year && yearBack == DateTime{}) yearBack = mm.DailyResetTime;
        SCOPED_TRACE(duration_cast<seconds>(right - to).count());
        EXPECT_EQ(mm.DailyGiftCycleCount, 2);
        if (to == right - year) {
            EXPECT_EQ(mm.DailyResetTime, yearBack);
        }
        game.Tap("main/daily");
        EXPECT_FALSE(game.CanTap("daily-rewards/claim")) << "the day's bonus was claimed";
        if (game.CanTap("daily-rewards/gifts/day-1")) game.Tap("daily-rewards/gifts/day-1");
        game.Back();
        EXPECT_EQ(mm.Tokens, tokens) << "the first gift was claimed";
        EXPECT_EQ(mm.DaysClaimed, days);
    }
    EXPECT_EQ(mm.DailyResetTime, midnight);
}

// A save of an older game kept one cycle aside in fields of its own, waiting for the midnight ten days back: the
// clock set back to that day at a launch finds the cycle, with its four gifts and the day's bonus claimed.
TEST_F(Daily, ACycleKeptAsideByAnOlderSaveComesBackWhenTheClockReachesIt) {
    const DateTime midnight = mm.DailyResetTime - 10 * 24h;
    mm.KeptGiftReset = midnight;
    mm.KeptGiftCycleCount = 5;
    mm.KeptGiftClaims = 0b11110;
    TestGame back = game.Restart(-duration_cast<seconds>(10 * 24h));
    back.PassStartUp();
    back.Run(6s);
    EXPECT_EQ(back.mm.DailyResetTime, midnight);
    EXPECT_EQ(back.mm.DailyGiftCycleCount, 5);
    EXPECT_FALSE(back.mm.DailyPermanentRewardsReady);
    EXPECT_TRUE(back.mm.DailyGiftClaimed[4] && !back.mm.DailyGiftClaimed[5]);
}

// A gift that can be claimed now is in its kind's colour with a white icon; a claimed one and one still to come are
// grey, icon and all.
TEST_F(Daily, TheTilesShowWhatCanBeClaimedAndTheTextTheHoursAndMinutesToMidnight) {
    mm.DailyGiftCycleCount = 4;
    mm.DailyGiftClaimed[1] = true;
    mm.DailyResetTime = mm.OI->CurrentTime + 25h + 3min + 20s;
    game.Tap("main/daily");
    const Color grey = Color::Rgb(0x606060);
    const struct {
        int Day;
        Color Tile, Icon;
    } cases[] = {
        {1, grey, grey},
        {2, Color::Rgb(0xE68AD7), Color::Rgb(0xFFFFFF)},
        {3, Color::Rgba(0xFFE38196), Color::Rgb(0xFFFFFF)},
        {4, Color::Rgba(0xF693A496), Color::Rgb(0xFFFFFF)},
        {5, grey, grey},
    };
    for (const auto& [day, tile, icon] : cases) {
        const std::string path = "daily-rewards/gifts/day-" + std::to_string(day);
        EXPECT_EQ(game.Find<Image>(path).Tint(), tile) << day;
        EXPECT_EQ(game.Find<Image>(path + "/icon").Tint(), icon) << day;
    }
    // The whole day isn't shown.
    EXPECT_EQ(
        game.Find<Label>("daily-rewards/day").Text(),
        "<size=50>CURRENT DAY:</size> <color=#FF6F00FF>4</color><size=45> of </size><color=#FF6F00FF>16</color>. "
        "<size=50>NEXT DAILY:</size> <color=#FF6F00FF><b><size=65>1h<size=35>\u00A0</size>:<size=35>\u00A0</size>3m"
        "</size></b></color>");
}

// A new game's first day: the start counts as a rollover, so days 1 and 2 wait with the day's bonus, and the dot on the
// main screen goes out once all three are claimed, each claimed tile under its tick.
TEST(DailyRewards, ANewPlayerClaimsTheFirstDaysByTapsAndTheDotGoesOut) {
    TestGame game;
    game.PassStartUp();
    game.SkipToLevel(5, true);
    game.Run(6s);
    ASSERT_TRUE(game.Shows("main/daily/dot"));
    game.Tap("main/daily");
    EXPECT_EQ(game.Text("daily-rewards/day"), "CURRENT DAY: 2 of 16. NEXT DAILY: 11h\u00A0:\u00A059m");
    EXPECT_FALSE(game.Shows("daily-rewards/gifts/day-1/claimed"));

    game.Tap("daily-rewards/gifts/day-1");
    EXPECT_TRUE(game.Shows("daily-rewards/gifts/day-1/claimed"));
    EXPECT_EQ(game.Find<Image>("daily-rewards/gifts/day-1").Tint(), Color::Rgb(0x606060));
    game.Back();
    EXPECT_TRUE(game.Shows("main/daily/dot")) << "day 2 and the bonus still wait";
    game.Tap("main/daily");
    EXPECT_TRUE(game.Shows("daily-rewards/gifts/day-1/claimed"));
    game.Tap("daily-rewards/gifts/day-2");
    game.Tap("daily-rewards/claim");
    EXPECT_TRUE(game.Shows("daily-rewards/gifts/day-2/claimed"));
    EXPECT_FALSE(game.Shows("daily-rewards/gifts/day-3/claimed"));
    EXPECT_TRUE(game.Shows("daily-rewards/waiting"));
    game.Back();
    EXPECT_FALSE(game.Shows("main/daily/dot"));
    EXPECT_EQ(game.mm.DailyRewardsClaimed, 2);
    EXPECT_EQ(game.mm.DaysClaimed, 1);

    // Nothing of it is lost on a restart.
    TestGame again = game.Restart(1min);
    again.PassStartUp();
    again.Run(6s);
    EXPECT_FALSE(again.Shows("main/daily/dot"));
    again.Tap("main/daily");
    EXPECT_TRUE(again.Shows("daily-rewards/gifts/day-1/claimed"));
}

TEST(DailyRewards, ClaimingDaySixteenEarnsItsAchievementOnce) {
    TestGame game = TestGame::AtLevel(6, true);
    MM& mm = game.mm;
    mm.DailyGiftCycleCount = 16;
    game.Refresh();
    const int crystals = mm.Premium;
    game.Tap("main/daily");
    game.Tap("daily-rewards/gifts/day-16");
    game.Tap("daily-rewards/gifts/day-16");
    EXPECT_EQ(mm.Premium, crystals + 250);
    EXPECT_TRUE(mm.ACHDailies);
    EXPECT_EQ(mm.DailyRewardsClaimed, 1);
}

}  // namespace
}  // namespace orvak
