/*
 * Gives rewards to a game at level 1, and compares the player's counts before and after to see
 * what was paid. The fixture's tests work on one shared state, `mm`: they set levels, counts or
 * times in it directly, call `GiveReward` or `NewDayActive`, then read the outcome. A day's start
 * is judged from the next reset moment held there, so a rollover is acted out by moving that
 * moment on. Writing a length of time needs no game and is checked on its own.
 */
#include <gtest/gtest.h>

#include "events/EventsGeneralFunctions.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"

// What the seasonal events pay into the main game, when their day begins, and how they write a length of time.

namespace orvak {
namespace {

using namespace std::chrono;
using enum RewardType;

// `mm` and `events` are references into `game`, so `game` has to stay declared first. GoogleTest
// builds a new fixture for each test, so counts changed in one don't reach the next.
struct EventServices : testing::Test {
    TestGame game = TestGame::AtLevel(1, true);
    MM& mm = game.mm;
    EventsGeneralFunctions& events = *mm.EGF;
};

// Each bonus level adds one percent, and the product is cut toward zero once, at the end: level 5
// makes 3 x 1.05 = 3.15, which pays 3.
TEST_F(EventServices, TokensAloneHaveTheBonusOnTheAmountAsGiven) {
    const struct {
        int tokenBonusLevel;
        double amount;
        int paid;
    } cases[] = {
        {20, 7.5, 9},  // 1.2 x 7.5 = 9, where the mine's grant of 7 whole tokens pays 8
        {5, 3, 3},     // 3.15
        {50, 10, 15},
        {0, 2.99, 2},
    };
    for (const auto& reward : cases) {
        mm.S_TK_Level = reward.tokenBonusLevel;
        mm.Tokens = 100;
        mm.AllTimeTokensGained = 1000;
        mm.tokensFromHaulerAllTime = 10;
        events.GiveReward(Tokens, reward.amount);
        EXPECT_EQ(mm.Tokens, 100 + reward.paid) << reward.amount;
        EXPECT_EQ(mm.AllTimeTokensGained, 1000 + reward.paid);
        EXPECT_EQ(mm.tokensFromHaulerAllTime, 10 + reward.paid);
    }
    // The 7 comes in already whole: 7 x 1.2 = 8.4 is cut to 8, one less than the event pays for
    // 7.5.
    mm.S_TK_Level = 20;
    EXPECT_EQ(Grant(mm, Tokens, 7), 8);
}

TEST_F(EventServices, OtherKindsPayTheWholeAmountIntoTheirCountsAsTheMinesGifts) {
    const GameState before = mm.State();
    events.GiveReward(Crystals, 4.99);
    events.GiveReward(RareDirt, 2.9);
    events.GiveReward(ExoticDirt, 1);
    events.GiveReward(TaskTickets, 3.5);
    events.GiveReward(Timeskip05, 2);
    events.GiveReward(Timeskip12, 0.9);

    EXPECT_EQ(mm.Premium, before.Premium + 4);
    EXPECT_EQ(mm.AllTimePremiumGained, before.AllTimePremiumGained + 4);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime, before.crystalsFromHaulerAllTime + 4);
    EXPECT_EQ(mm.rareDirt, before.rareDirt + 2);
    EXPECT_EQ(mm.rareDirtAllTime, before.rareDirtAllTime + 2);
    EXPECT_EQ(mm.exoticDirt, before.exoticDirt + 1);
    EXPECT_EQ(mm.exoticDirtAllTime, before.exoticDirtAllTime + 1);
    EXPECT_EQ(mm.TaskTickets, before.TaskTickets + 3);
    EXPECT_EQ(mm.AllTimeTaskTicketsGained, before.AllTimeTaskTicketsGained + 3);
    EXPECT_EQ(mm.taskTicketsFromHaulerAllTime, before.taskTicketsFromHaulerAllTime + 3);
    EXPECT_EQ(mm.TimeSkip05, before.TimeSkip05 + 2);
    EXPECT_EQ(mm.timeskip05FromHaulerAllTime, before.timeskip05FromHaulerAllTime + 2);
    // The neighbouring lengths stay as they were, so a skip paid into the wrong count would show
    // here.
    EXPECT_EQ(mm.TimeSkip03, before.TimeSkip03);
    EXPECT_EQ(mm.TimeSkip12, before.TimeSkip12) << "under one whole item pays none";
    EXPECT_EQ(mm.Tokens, before.Tokens);
}

TEST_F(EventServices, TasksDoneAndAmountsNoCountCanHoldPayNothingWrong) {
    const GameState before = mm.State();
    events.GiveReward(tasksDone, 5);
    events.GiveReward(Crystals, std::nan(""));
    EXPECT_EQ(mm.State(), before);

    // Starting from zero, the counts can take INT_MAX without the sum itself overflowing.
    mm.Premium = 0;
    mm.AllTimePremiumGained = 0;
    mm.crystalsFromHaulerAllTime = 0;
    events.GiveReward(Crystals, 1e300);
    EXPECT_EQ(mm.Premium, INT_MAX) << "cut to the largest count, not wrapped";
}

// The game's day begins as the daily rewards roll over to it, moving the next reset moment on; the calendar alone,
// however far it moves, begins none.
TEST_F(EventServices, ANewDayBeginsOnceAtEachRolloverWhateverTheCalendarReads) {
    const DateTime midnight = DateTime(sys_days(2026y / March / 15));
    const auto at = [&](DateTime now, DateTime nextReset) {
        mm.OI->CurrentTime = now;
        mm.DailyResetTime = nextReset;
    };
    // With the next reset at midnight, the current day began a day earlier, which is the day
    // already started here.
    DateTime dayStarted = midnight - days(1);

    at(midnight - 1s, midnight);
    EXPECT_FALSE(events.NewDayActive(dayStarted));
    at(midnight + 2s, midnight);
    EXPECT_FALSE(events.NewDayActive(dayStarted)) << "not before the rollover";
    at(midnight + 2s, midnight + days(1));
    EXPECT_TRUE(events.NewDayActive(dayStarted)) << "after the rollover";

    dayStarted = events.LatestDailyReset();  // the event begins its day
    EXPECT_EQ(dayStarted, midnight);
    for (const DateTime now : {midnight + 4s, midnight + days(3)}) {
        at(now, midnight + days(1));
        EXPECT_FALSE(events.NewDayActive(dayStarted));
    }
    at(midnight + days(1), midnight + days(2));
    EXPECT_TRUE(events.NewDayActive(dayStarted)) << "the next day";

    at(midnight + 2s, DateTime{});
    EXPECT_FALSE(events.NewDayActive(DateTime{})) << "no reset moment known yet";
}

// Hours run on past 24 and part minutes are dropped: 90061 s is 25 h and 61 s, and 3599.9 s stays
// at 59 minutes.
TEST(EventTimeText, WholeHoursAndMinutes) {
    const struct {
        double seconds;
        std::string_view text;
    } cases[] = {
        {59, "0h : 0m"}, {3725, "1h : 2m"}, {90061, "25h : 1m"}, {3599.9, "0h : 59m"}, {0, "0h : 0m"},
    };
    for (const auto& length : cases) EXPECT_EQ(EventsGeneralFunctions::GetTimeAsString(length.seconds), length.text);
}

}  // namespace
}  // namespace orvak
