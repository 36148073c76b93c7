#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/CruiseAboard.h"
#include "particles/BulkBuy.h"
#include "support/BDMatchers.h"

// The cruise played by taps, aboard: the ship built with the first plinkies, the guests that come and go on the deck,
// the sun bought at the station's bulk amount, and the shop.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

TEST(CruisePlay, ABuiltShipTakesAGroupAfterTheIntervalWhoPaysAsItBoardsAndLeavesAfterItsStay) {
    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = Board(game);
    SummerEventState& state = cruise.state;
    state.plinkies_SummerEvent = 1e20;
    cruise.hooks.PlinkiesChanged();
    game.Run(3s);
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "0 / 5") << "nobody boards an unbuilt ship";

    game.Tap("deck/ship/ship-box/buy");
    EXPECT_EQ(state.mainUpgradeLevel_SummerEvent, 1);
    EXPECT_EQ(state.plinkies_SummerEvent, BD(0));
    EXPECT_THAT(game.Text("deck/wallet/amounts"), testing::StartsWith("0 | Plinkies | "));

    // Two seconds between groups, each of one guest until groups open, ten seconds aboard.
    game.Run(1.9s);
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "0 / 5");
    game.Run(0.2s);
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "1 / 5");
    EXPECT_GT(state.plinkies_SummerEvent, BD(1)) << "paid as it boarded";
    EXPECT_EQ(game.Text("deck/guests/guest-deck/groups"), "1");

    game.Run(9.8s);  // four more have come, and the first is still aboard
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "5 / 5");
    EXPECT_NEAR(state.currentGuestLeaveTimes.front(), 9.9, 0.1);
    game.Run(0.3s);
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "4 / 5") << "the first has gone";
    EXPECT_EQ(state.currentGuestGroupSizes.size(), 4u);
    EXPECT_EQ(game.Text("deck/guests/guest-deck/groups"), "1 | 1 | 1 | 1");
}

TEST(CruisePlay, TheSunBuysTheStationsBulkAmountAndBanksWhatItMakes) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {particleTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 10;
    game.mm.BB->BBval = 10;
    Board(game);
    game.Tap("bar/sun/open");
    game.Tap("sun-menu/spawn-rate/buy");
    EXPECT_EQ(game.mm.artSun(SunStat::SR), 10) << "the first ten for nothing";
    EXPECT_EQ(game.Text("sun-menu/spawn-rate/level"), "lvl. 10");

    // 11 x (1 + 11 / 10) = 23.1 a second, banked each 52 steps of 20 ms.
    EXPECT_EQ(game.Text("sun-menu/rate"), "23.10/s");
    const BD before = game.mm.sunOutput_SummerEvent_Current;
    for (int frame = 0; frame < 70 && game.mm.sunOutput_SummerEvent_Current == before; ++frame) game.Frame();
    const BD paid = game.mm.sunOutput_SummerEvent_Current;
    EXPECT_THAT(paid - before, IsAbout(23.1));
    game.Run(0.95s);
    EXPECT_EQ(game.mm.sunOutput_SummerEvent_Current, paid);
    game.Run(0.15s);
    EXPECT_THAT(game.mm.sunOutput_SummerEvent_Current - paid, IsAbout(23.1));
}

TEST(CruisePlay, TheShopSellsWhatTheShipHasOpenedAndSaysHowFarTheRestIs) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {upgradesTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 20;
    game.mm.sunOutput_SummerEvent_Current = 100;
    Board(game);
    game.Tap("bar/shop/open");
    EXPECT_EQ(game.Text("shop-menu/upgrades/minimum-fare/lock"), "Get an additional 4 levels in the Main Upgrade.");
    EXPECT_FALSE(game.CanTap("shop-menu/upgrades/minimum-fare/buy"));

    // (40 + 5) x 1.15 for a berth more.
    const BD before = game.mm.sunOutput_SummerEvent_Current;
    game.Tap("shop-menu/upgrades/extra-berths/buy");
    EXPECT_THAT(before - game.mm.sunOutput_SummerEvent_Current, IsAbout(51.75));
    EXPECT_EQ(game.Text("shop-menu/upgrades/extra-berths/level"), "1/20");
    game.Tap("shop-menu/close");
    EXPECT_EQ(game.Text("deck/guests/guest-deck/aboard"), "0 / 6");
}

}  // namespace
}  // namespace orvak
