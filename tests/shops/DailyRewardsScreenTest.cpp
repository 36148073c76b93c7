#include <gmock/gmock.h>

#include "harness/TestGame.h"

namespace orvak {
namespace {

using namespace std::chrono;

// A new game stands at the gifts' second day before any day's bonus is claimed: the count beside the day says what it
// counts, the bonuses claimed, so that "CURRENT DAY: 2" next to a 0 reads as what it is.
TEST(DailyRewardsScreen, TheCountBesideTheDayIsOfTheBonusesClaimed) {
    TestGame game;
    game.PassStartUp();
    game.SkipToLevel(5);
    game.Run(6s);
    game.Tap("main/daily");
    EXPECT_EQ(game.Text("daily-rewards/day").substr(0, 17), "CURRENT DAY: 2 of");
    EXPECT_THAT(game.Text("daily-rewards"), testing::HasSubstr("Bonuses claimed | 0"));
    game.Tap("daily-rewards/claim");
    EXPECT_THAT(game.Text("daily-rewards"), testing::HasSubstr("Bonuses claimed | 1"));
}

}  // namespace
}  // namespace orvak
