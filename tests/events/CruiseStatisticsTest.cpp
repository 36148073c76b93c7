#include <gtest/gtest.h>

#include "CruiseAboard.h"
#include "events/summer/Statistics_SummerEvent.h"

// The cruise's statistics: a row for each figure whose feature is open, under the header of its group, made afresh
// each time the panel opens.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// The headers and the names of the rows on show, in order.
std::vector<std::string> Shown(TestGame& game) {
    std::vector<std::string> shown;
    for (const auto& row : game.Find("statistics/rows").Children()) shown.push_back(std::string(row->Name()));
    return shown;
}

TEST(CruiseStatistics, ShowsARowForEachFigureThatIsOpenUnderItsGroupsHeader) {
    TestGame game = TestGame::AtLevel(1, true);
    Board(game);
    game.Tap("stats");
    const std::vector<std::string> before{
        "guests",  "guest-stay-time", "time-between-guests", "guest-capacity", "plinkies-min",  "plinkies-max",
        "reviews", "1-star-chance",   "2-star-chance",       "3-star-chance",  "4-star-chance", "5-star-chance"};
    EXPECT_EQ(Shown(game), before) << "nothing open yet: no sun, no time away";

    game.Tap("statistics/close");
    EXPECT_TRUE(game.Find("statistics/rows").Children().empty()) << "the rows go as the panel closes";

    // The ship at her top, the sun open, the replies done, and the shop's cost reduction bought.
    game.mm.mainUpgradeLevel_SummerEvent = 100;
    FinishTutorials(game.mm, {particleTutorial, replyTutorial});
    game.mm.upgradeLevels_SummerEvent.assign(ShopBonus::Count, 0);
    game.mm.upgradeLevels_SummerEvent[ShopBonus::SunCostRedux] = 1;
    game.Tap("stats");
    game.Tap("statistics/close");
    game.Tap("stats");
    const std::vector<std::string> after{"guests",
                                         "guest-stay-time",
                                         "time-between-guests",
                                         "guest-capacity",
                                         "plinkies-min",
                                         "plinkies-max",
                                         "max-group-size",
                                         "plinkie-crit-chance",
                                         "plinkie-crit-multiplier",
                                         "reviews",
                                         "1-star-chance",
                                         "2-star-chance",
                                         "3-star-chance",
                                         "4-star-chance",
                                         "5-star-chance",
                                         "overall-rating-multiplier",
                                         "max-replies-per-day",
                                         "particle",
                                         "artificial-sun-output",
                                         "spawn-rate",
                                         "life-time",
                                         "attraction",
                                         "sphere-size",
                                         "particle-cost-redux",
                                         "offline",
                                         "offline-stars-multiplier"};
    EXPECT_EQ(Shown(game), after) << "opening twice leaves one set of rows";
    EXPECT_EQ(CruiseOf(game.mm.EventSwitch->Aboard())->Statistics->spawnedObjects.size(), after.size());
    EXPECT_EQ(game.Text("statistics/rows/particle"), "PARTICLE");
}

TEST(CruiseStatistics, WritesEachFigureInItsOwnWords) {
    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = Board(game);
    FinishTutorials(game.mm, {particleTutorial});
    // The shop's rating upgrade at its top: 49.5 x 2, held at 99, the star table's last row.
    cruise.state.upgradeLevels_SummerEvent[ShopBonus::ReviewRating] = 20;
    game.Tap("stats");
    const auto value = [&game](std::string_view row) { return game.Text("statistics/rows/" + std::string(row)); };
    EXPECT_EQ(value("1-star-chance"), "1 Star chance | You have 0.2% chance for 1 star.");
    EXPECT_EQ(value("4-star-chance"), "4 Star chance | You have 0.4% chance for 4 star.");
    EXPECT_EQ(value("5-star-chance"), "5 Star chance | You have 99% chance for 5 star.");
    EXPECT_EQ(game.Find("statistics/rows").Find("particle-cost-redux"), nullptr) << "no reduction: the redux is 1";

    // The sun at level 0: one a second of spawn rate, and a second of life.
    EXPECT_EQ(value("spawn-rate"), "Spawn Rate | 1");
    EXPECT_EQ(value("life-time"), "Life Time | 1");
}

}  // namespace
}  // namespace orvak
