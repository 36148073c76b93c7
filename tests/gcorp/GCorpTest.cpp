#include <gtest/gtest.h>

#include "harness/TestGame.h"

namespace orvak {
namespace {

TEST(GCorp, TheResourceListShowsTheGPointsOnHandWhenAskedTo) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.GCorpP = true;
    game.mm.GPnts = 1234.5;
    game.Refresh();
    EXPECT_FALSE(game.Shows("main/g-points"));

    game.mm.MainScreenGpsBool = true;
    game.Refresh();
    EXPECT_EQ(game.Text("main/g-points"), "1,234.50 | 0.00/s");
}

}  // namespace
}  // namespace orvak
