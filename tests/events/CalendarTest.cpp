#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"

// Which seasonal event is on: the cruise's days of the local calendar, the switch that lets the calendar decide, the
// server's record and the setting that turns the cruise on whatever the date.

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
    EventManager events(mm, OnTheCalendar);
    events.CheckEvents();
    EXPECT_FALSE(events.summerEventActive);
    mm.OI->CurrentTime += 1min;
    events.CheckForNewDay();
    EXPECT_TRUE(events.summerEventActive);
}

TEST(Events, ThePlayersGameHasNoCruiseInSummerUnlessAskedFor) {
    for (const bool asked : {false, true}) {
        FakePlatform machine;
        machine.Clock = At(2026y / July / 15, 12h);
        if (asked) machine.Settings["event"] = "summer";
        TestGame game(std::move(machine));
        game.Run(1s);
        EXPECT_EQ(game.mm.EventMan->summerEventActive, asked);
        EXPECT_EQ(game.mm.EventMan->awayTimeInSec, 0);
    }
}

}  // namespace
}  // namespace orvak
