/*
 * Fills the game's counters with distinct values and reads them back as text from the statistics
 * menu. The first test keeps one menu open while values change, which separates the figures that
 * follow the game from those written only on opening, and then closes and reopens it. The others
 * cover rows that depend on progress and the duration format by itself.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "records/Statistics.h"

namespace orvak {
namespace {

constexpr std::int64_t Day = 86400, Hour = 3600;

TEST(StatisticsMenu, ShowsThePeriodsTheCountersAndTheTimes) {
    TestGame game = TestGame::AtLevel(5);
    MM& mm = game.mm;
    mm.Cash_Gained = {.ThisSR = 1, .LastSR = 2, .ThisSE = 3, .LastSE = 4, .AllTime = 5};
    mm.Ext_Gained = {.ThisSR = 10, .ThisSE = 30, .AllTime = 100};
    mm.DC_Gained = {.ThisSR = 99, .ThisSE = 7, .AllTime = 12};
    mm.J_Penrose_Gained = {.ThisSR = 3, .ThisSE = 3, .AllTime = 3};
    mm.GpConversionsThisSR = 2;
    mm.AllTimeTaskTicketsGained = 12;
    mm.TaskTickets = 5;
    mm.AllTimeTokensGained = 10.5;
    mm.TicksAllTime = 400 * Day + 5 * Hour;
    mm.TimeofNewGame = 0;

    game.Tap("main/settings");
    game.Tap("settings/statistics");
    const auto value = [&](std::string_view row, std::string_view period) {
        return game.Text(fmt::format("statistics/{}/subbars/{}", row, period));
    };
    // A wider period adds the narrower ones: 10, then 30 + 10 = 40, then 100 + 30 + 10 = 140. Data
    // cubes have no figure for this-sr, and the 99 stored there is left out of the next sum as
    // well, which stays at 7.
    EXPECT_EQ(value("extractions", "this-sr"), "10.00");
    EXPECT_EQ(value("extractions", "this-se"), "40.00");
    EXPECT_EQ(value("extractions", "all-time"), "140.00");
    EXPECT_EQ(value("data-cubes", "this-sr"), "N/A");
    EXPECT_EQ(value("data-cubes", "this-se"), "7.00");
    EXPECT_EQ(value("g-point-conversions", "this-sr"), "2");
    EXPECT_EQ(game.Text("statistics/cash/last/last-sim"), "2.00");
    EXPECT_EQ(game.Text("statistics/cash/last/last-se"), "4.00");
    // Tickets used are those ever gained less those still held: 12 - 5 = 7.
    EXPECT_EQ(game.Text("statistics/task-tickets-used"), "7");
    EXPECT_EQ(game.Text("statistics/tokens"), "10.50");
    EXPECT_EQ(game.Text("statistics/time-played"), "Y: 1 D: 35 H: 5");

    // Juno never made, no loop closed, and the rows that are kept out.
    for (const char* hidden : {"stones", "penrose", "gamma-artifacts", "helion-emblems", "simbot-says-tasks",
                               "huge-time-skips", "cash/last"}) {
        EXPECT_FALSE(game.Shows(fmt::format("statistics/{}", hidden))) << hidden;
    }
    EXPECT_TRUE(game.Shows("statistics/cash"));

    // No start stored: a shrug once, and the launch date from then on.
    EXPECT_EQ(game.Text("statistics/since-new-game"), "\u00AF\\_(\u30C4)_/\u00AF");
    EXPECT_EQ(mm.TimeofNewGame, 1'691'107'200);
    mm.TimeofNewGame = mm.OI->UnixNow() - (364 * Day + 12 * Hour);
    mm.Cash_Gained.LastSR = 9;
    mm.Ext_Gained.ThisSR = 11;
    // Lets the open menu refresh. The five seconds also add to the time since the start, but 364
    // days, 12 hours and 5 s still reads H: 12.
    game.Run(5s);
    EXPECT_EQ(game.Text("statistics/since-new-game"), "D: 364 H: 12");
    EXPECT_EQ(value("extractions", "this-sr"), "11.00");
    EXPECT_EQ(game.Text("statistics/cash/last/last-sim"), "2.00") << "written only as the menu opens";

    game.Tap("statistics/cash/subbars");
    // Unfolding the row doesn't rewrite it; the 9 set above appears only once the menu is opened
    // again.
    EXPECT_EQ(game.Text("statistics/cash/last/last-sim"), "2.00");
    EXPECT_TRUE(game.Shows("statistics/cash/last"));
    game.Back();
    EXPECT_FALSE(mm.Stats->StatisticsMenuIsOpen());
    game.Tap("settings/statistics");
    EXPECT_FALSE(game.Shows("statistics/cash/last")) << "every opening folds them";
    EXPECT_EQ(game.Text("statistics/cash/last/last-sim"), "9.00");
}

TEST(StatisticsMenu, ShowsJunoAndPenroseOnceThereAreAny) {
    TestGame game = TestGame::AtLevel(5);
    game.mm.Gained[Particle::Juno].AllTime = 1;
    // In the first test J_Penrose_Gained was filled and the row stayed hidden. Here OuroCycles
    // alone brings it up and supplies its all-time figure.
    game.mm.OuroCycles = 2;
    game.Tap("main/settings");
    game.Tap("settings/statistics");
    EXPECT_TRUE(game.Shows("statistics/stones"));
    EXPECT_TRUE(game.Shows("statistics/penrose"));
    EXPECT_EQ(game.Text("statistics/penrose/subbars/all-time"), "2");
}

TEST(StatisticsMenu, WritesDurationsInYearsOnlyFromTheThreeHundredAndSixtyFifthDay) {
    // A year is a flat 365 days, so 400 days is 1 year and 35 days. Units are cut and not rounded:
    // 23 hours and 59 minutes stay H: 23. The year is left out below 365 days, while days and
    // hours are written even at 0.
    const struct {
        std::int64_t Seconds;
        std::string_view Shown;
    } cases[] = {
        {400 * Day + 5 * Hour, "Y: 1 D: 35 H: 5"},
        {364 * Day + 12 * Hour, "D: 364 H: 12"},
        {365 * Day, "Y: 1 D: 0 H: 0"},
        {2 * 365 * Day + 23 * Hour + 59 * 60, "Y: 2 D: 0 H: 23"},
        {0, "D: 0 H: 0"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(StatisticsDuration(seconds), shown) << seconds;
}

}  // namespace
}  // namespace orvak
