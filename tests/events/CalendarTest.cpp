#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"

// Which seasonal event is on: the cruise's days of the local calendar on the game's day, the switch that lets the
// calendar decide, the server's record and the setting that turns the cruise on whatever the date.

namespace orvak {
namespace {

using namespace std::chrono;

DateTime At(year_month_day date, std::chrono::minutes time) {
    return DateTime(sys_days(date)) + time;
}

const EventsTuning OnTheCalendar{.SummerCruiseOnCalendar = true, .SummerFrom = July / 1, .SummerTo = August / 31};

struct Calendar : testing::Test {
    bool SummerAt(DateTime utc, hours zone, const EventsTuning& tuning = OnTheCalendar) {
        game.platform.Facts.ZoneOffset = zone;
        mm.OI->CurrentTime = utc;
        mm.DailyResetTime = floor<days>(utc) + days(1);  // standing on it
        EventManager events(mm, tuning);
        events.CheckEvents();
        EXPECT_FALSE(events.augustEventActive || events.halloweenEventActive || events.christmasEventActive);
        return events.summerEventActive;
    }

    TestGame game = TestGame::AtLevel(1);
    MM& mm = game.mm;
};

TEST_F(Calendar, TheCruiseSailsFromTheFirstOfJulyToTheLastOfAugustByTheLocalDate) {
    const struct {
        DateTime utc;
        hours zone;
        bool on;
    } cases[] = {
        {At(2026y / July / 1, 30min), 0h, true},          {At(2026y / June / 30, 23h + 30min), 0h, false},
        {At(2026y / June / 30, 23h + 30min), 1h, true},  // already 00:30 on the first in the east
        {At(2026y / July / 1, 30min), -1h, false},       // still the 30th of June in the west
        {At(2026y / August / 31, 23h + 59min), 0h, true}, {At(2026y / September / 1, 0min), 0h, false},
        {At(2026y / August / 31, 23h), 2h, false},        {At(2027y / July / 20, 12h), 0h, true},
        {At(2026y / March / 14, 12h), 0h, false},
    };
    for (const auto& day : cases)
        EXPECT_EQ(SummerAt(day.utc, day.zone), day.on) << "case " << &day - cases << ", zone " << day.zone.count();
}

TEST_F(Calendar, OffTheCalendarTheCruiseRunsOnlyWhenAskedFor) {
    const EventsTuning off{.SummerCruiseOnCalendar = false, .SummerFrom = July / 1, .SummerTo = August / 31};
    EXPECT_FALSE(SummerAt(At(2026y / July / 15, 12h), 0h, off));
    game.platform.Settings["event"] = "summer";
    EXPECT_TRUE(SummerAt(At(2026y / March / 14, 12h), 0h, off));
}

TEST_F(Calendar, TheServersRecordHoldsOverTheDates) {
    game.platform.Facts.ZoneOffset = 0h;
    mm.OI->CurrentTime = At(2026y / July / 15, 12h);
    EventManager events(mm, OnTheCalendar);
    events.SummerCruiseRecord(false);
    EXPECT_FALSE(events.summerEventActive) << "the server ended it early";
    mm.OI->CurrentTime = At(2026y / March / 14, 12h);
    events.SummerCruiseRecord(true);
    EXPECT_TRUE(events.summerEventActive);
    events.CheckEvents();
    EXPECT_TRUE(events.summerEventActive) << "a later check still follows the server";
}

TEST_F(Calendar, ANewLocalDayChecksAgain) {
    game.platform.Facts.ZoneOffset = 2h;
    mm.OI->CurrentTime = At(2026y / June / 30, 21h + 59min);  // 23:59 local
    mm.DailyResetTime = At(2026y / July / 1, 0min);
    EventManager events(mm, OnTheCalendar);
    events.CheckEvents();
    EXPECT_FALSE(events.summerEventActive);
    mm.OI->CurrentTime += 1min;
    events.CheckForNewDay();
    EXPECT_TRUE(events.summerEventActive);
}

// The present hunt is announced from the 27th of November, on from the 4th of December to the 6th of January, and
// belongs to the year of its December, also in January.
TEST_F(Calendar, ThePresentHuntIsAnnouncedThenOnOverTheNewYear) {
    constexpr EventsTuning hunt{
        .PresentHuntOnCalendar = true, .HuntAnnounced = November / 27, .HuntFrom = December / 4, .HuntTo = January / 6};
    const struct {
        DateTime utc;
        hours zone;
        bool announced, on;
        int year;
    } cases[] = {
        {At(2026y / November / 26, 23h), 0h, false, false, 2025},
        {At(2026y / November / 26, 23h), 2h, true, false, 2026},  // already the 27th in the east
        {At(2026y / December / 3, 23h + 59min), 0h, true, false, 2026},
        {At(2026y / December / 4, 0min), 0h, false, true, 2026},
        {At(2027y / January / 6, 23h), 0h, false, true, 2026},
        {At(2027y / January / 7, 1h), 0h, false, false, 2026},
        {At(2027y / March / 14, 12h), 0h, false, false, 2026},
    };
    for (const auto& day : cases) {
        game.platform.Facts.ZoneOffset = day.zone;
        mm.OI->CurrentTime = day.utc;
        mm.DailyResetTime = std::chrono::floor<std::chrono::days>(day.utc) + std::chrono::days(1);  // standing on it
        EventManager events(mm, hunt);
        events.CheckEvents();
        SCOPED_TRACE(&day - cases);
        EXPECT_EQ(events.christmasEventAnnounced, day.announced);
        EXPECT_EQ(events.christmasEventActive, day.on);
        EXPECT_EQ(events.HuntYear(), std::chrono::year(day.year));
    }
    game.platform.Settings["event"] = "december";
    mm.OI->CurrentTime = At(2026y / July / 15, 12h);
    EventManager asked(mm, hunt);
    asked.CheckEvents();
    EXPECT_TRUE(asked.christmasEventActive && !asked.summerEventActive);
}

// The player's own game: the cruise in its summer window whether asked for or not, and out of it only when asked.
TEST(Events, ThePlayersGameHasTheCruiseInSummerAndOtherwiseOnlyWhenAskedFor) {
    const struct {
        DateTime Clock;
        bool Asked, On;
    } cases[] = {
        {At(2026y / July / 15, 12h), false, true},
        {At(2026y / July / 15, 12h), true, true},
        {At(2026y / March / 14, 12h), false, false},
        {At(2026y / March / 14, 12h), true, true},
    };
    for (const auto& [clock, asked, on] : cases) {
        FakePlatform machine;
        machine.Clock = clock;
        if (asked) machine.Settings["event"] = "summer";
        TestGame game(std::move(machine));
        game.Run(1s);
        EXPECT_EQ(game.mm.EventMan->summerEventActive, on) << asked;
        EXPECT_EQ(game.mm.EventMan->awayTimeInSec, 0);
    }
}

// The setting holds the event it names whatever the other's calendar says: the cruise asked for over the new year
// sails beside the December hunt in its own season, and the hunt asked for in July hides its presents beside a cruise
// on the calendar. Neither cancels the other, since the hunt plays in the station's own screens.
TEST(Events, TheEventAskedForHoldsBesideTheOthersSeason) {
    const struct {
        DateTime Clock;
        const char* Asked;
        bool Summer, December;
    } cases[] = {
        {At(2027y / January / 1, 12h), "summer", true, true}, {At(2026y / December / 20, 12h), "summer", true, true},
        {At(2026y / July / 15, 12h), "december", true, true}, {At(2026y / March / 14, 12h), "summer", true, false},
        {At(2027y / January / 1, 12h), "", false, true},
    };
    for (const auto& day : cases) {
        FakePlatform machine;
        machine.Clock = day.Clock;
        machine.Settings["event"] = day.Asked;
        TestGame game(std::move(machine));
        game.Run(1s);
        SCOPED_TRACE(&day - cases);
        EXPECT_EQ(game.mm.EventMan->summerEventActive, day.Summer);
        EXPECT_EQ(game.mm.EventMan->christmasEventActive, day.December);
    }
}

}  // namespace
}  // namespace orvak
