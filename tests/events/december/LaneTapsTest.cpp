#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "events/december/RewardLane.h"
#include "harness/TestGame.h"

// The reward lanes by taps, from a player at the hunt's level with the hunt turned on by name, the game's own lanes
// and amounts of the test's: free reward n pays its kind of tier (n − 1) × 9 / 23, the kinds going crystals, tokens,
// 3-minute skips, crystals, tokens, tickets; premium reward 24 + n tokens, crystals, 5-minute skips, tokens, crystals,
// 12-minute skips.

namespace orvak {
namespace {

using namespace std::chrono;

// Tier 2 pays 850 crystals and 275 tokens; tickets go 5, 8, 10 and 15 on tiers 2, 5, 7 and 10, 12-minute skips 1, 2,
// 2 and 3.
constexpr std::array<TierAmounts, 10> Tiers{{
    {.Diamonds = 650, .Tokens = 200, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 850, .Tokens = 275, .Timeskip03 = 2, .Timeskip05 = 1, .Timeskip12 = 1, .TaskTickets = 5},
    {.Diamonds = 1000, .Tokens = 325, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 1100, .Tokens = 375, .Timeskip03 = 3, .Timeskip05 = 2, .Timeskip12 = 1, .TaskTickets = 6},
    {.Diamonds = 1200, .Tokens = 425, .Timeskip03 = 4, .Timeskip05 = 2, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 1300, .Tokens = 450, .Timeskip03 = 4, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 8},
    {.Diamonds = 1450, .Tokens = 500, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 1650, .Tokens = 550, .Timeskip03 = 5, .Timeskip05 = 3, .Timeskip12 = 2, .TaskTickets = 10},
    {.Diamonds = 1850, .Tokens = 625, .Timeskip03 = 6, .Timeskip05 = 4, .Timeskip12 = 3, .TaskTickets = 12},
    {.Diamonds = 3200, .Tokens = 1000, .Timeskip03 = 8, .Timeskip05 = 5, .Timeskip12 = 3, .TaskTickets = 15},
}};

struct LaneTaps : testing::Test {
    LaneTaps() {
        mm.AtnasLanes->Retune(Tiers);
        game.platform.Settings["event"] = "december";
        game.mm.EventMan->CheckEvents();
        game.Run(5s);
    }

    void OpenTheLanes() {
        game.Tap("main/starmas");
        game.Tap("starmas/lanes");
    }

    static std::string Reward(int id) {
        const int day = id == 49 || id == 50 ? 0 : id > 24 ? id - 24 : id;
        return (day ? "starmas-lanes/content/day" + std::to_string(day) : std::string("starmas-lanes/content/closing"))
               + "/reward" + std::to_string(id);
    }

    TestGame game = TestGame::AtLevel(16, true);
    MM& mm = game.mm;
};

TEST_F(LaneTaps, ADayOfPresentsOpensARewardOfEachRowWhichATapClaimsAndItsPopUpShows) {
    mm.atnasRewardLaneProgress = 121;
    OpenTheLanes();
    EXPECT_TRUE(game.Shows("starmas-lanes"));
    EXPECT_EQ(game.Text("starmas-lanes/content/progress"), "121 / 577");
    EXPECT_TRUE(game.CanTap(Reward(5) + "/claim"));
    EXPECT_TRUE(game.CanTap(Reward(29) + "/claim"));
    EXPECT_FALSE(game.Shows(Reward(6) + "/claim"));
    EXPECT_FALSE(game.Shows(Reward(30) + "/claim"));

    // Free reward 4 pays the crystals of tier 2, 850.
    const int crystals = mm.Premium;
    game.Tap(Reward(4) + "/claim");
    EXPECT_EQ(mm.Premium, crystals + 850);
    EXPECT_TRUE(game.Shows("starmas-reward"));
    EXPECT_EQ(game.Text("starmas-reward/amount"), "850");
    game.Tap("starmas-reward/cancel");
    EXPECT_FALSE(game.Shows("starmas-reward"));
    EXPECT_TRUE(game.Shows(Reward(4) + "/claimed"));
    EXPECT_FALSE(game.Shows(Reward(4) + "/claim"));

    // Premium reward 28, day 4, pays tier 2's tokens, 275, with the token bonus.
    mm.S_TK_Level = 10;
    mm.AtnasLanes->SetAllMilestoneTexts();
    const double tokens = mm.Tokens;
    game.Tap(Reward(28) + "/claim");
    EXPECT_DOUBLE_EQ(mm.Tokens - tokens, 302.5);
    EXPECT_EQ(game.Text("starmas-reward/amount"), "302");
}

TEST_F(LaneTaps, TheDotsShowOnBothWaysInWhileARewardWaits) {
    mm.atnasRewardLaneProgress = 24;  // before the lanes were ever set up
    mm.AtnasLanes->CheckMilestonesProgress();
    EXPECT_FALSE(game.Shows("main/starmas/dot"));

    mm.atnasRewardLaneProgress = 25;  // free reward 1 and premium reward 25
    mm.AtnasLanes->CheckMilestonesProgress();
    EXPECT_TRUE(game.Shows("main/starmas/dot"));
    OpenTheLanes();
    game.Tap(Reward(1) + "/claim");
    game.Tap("starmas-reward/cancel");
    EXPECT_TRUE(game.Find("main/starmas/dot").IsActive());
    game.Tap(Reward(25) + "/claim");
    EXPECT_FALSE(game.Find("main/starmas/dot").IsActive());
}

TEST_F(LaneTaps, TheInfoPanelAddsUpEachLane) {
    game.Tap("main/starmas");
    game.Tap("starmas/totals");
    EXPECT_TRUE(game.Shows("starmas-totals"));
    // Free tickets on days 6, 12, 18 and 24: tiers 2, 5, 7 and 10 give 5 + 8 + 10 + 15. Premium 12-minute skips on
    // the same days: 1 + 2 + 2 + 3.
    EXPECT_EQ(game.Text("starmas-totals/content/tickets/free"), "38");
    EXPECT_EQ(game.Text("starmas-totals/content/12-min/premium"), "8");
    EXPECT_EQ(game.Text("starmas-totals/content/12-min/free"), "0");
}

TEST_F(LaneTaps, WithEveryFreeRewardClaimedTheLaneOpensAtItsEnd) {
    mm.atnasRewardLaneProgress = 577;
    mm.atnasLaneRewardClaimed.assign(50, false);
    std::fill_n(mm.atnasLaneRewardClaimed.begin(), 24, true);
    OpenTheLanes();
    EXPECT_TRUE(game.CanTap(Reward(49) + "/claim"));
    EXPECT_TRUE(game.CanTap(Reward(50) + "/claim"));
}

}  // namespace
}  // namespace orvak
