/*
 * Plays one game through the life of a badge: amounts at or near the mark, a locked menu, a spend,
 * then the opened menu and its total. The test writes amounts straight into the game state and
 * reads the results from the badge flags and the menu's labels.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"

namespace orvak {
namespace {

TEST(Badges, AreEarnedByHoldingTheAmountEvenWhileTheirMenuIsLockedAndKeptAfterSpending) {
    TestGame game = TestGame::AtLevel(20);
    MM& mm = game.mm;
    mm.Cash_Amt = BD(1, 308);
    // Just below the (1, 308) that earns every remaining badge at the end, so Alpha's stays
    // missing until the loop raises it.
    mm.Amt[Particle::Alpha] = BD(9.99999, 307);
    mm.DC_Amt = BD(5, 400);

    game.Tap("main/player");
    EXPECT_FALSE(game.CanTap("player/badges"));
    game.Run(300s);
    EXPECT_TRUE(mm.CashBadge && mm.DCBadge);
    EXPECT_FALSE(mm.Badge[Particle::Alpha]);

    game.Back();
    mm.CBadgesP = true;
    // An earned badge isn't taken back at zero, so the total still counts it.
    mm.Cash_Amt = 0;
    game.Refresh();
    game.Tap("main/player");
    game.Tap("player/badges");
    EXPECT_EQ(game.Text("badges/total"), "2 / 12");
    EXPECT_TRUE(game.Shows("badges/cash/earned"));
    EXPECT_FALSE(game.Shows("badges/cash/missing"));
    EXPECT_FALSE(game.Shows("badges/alpha/earned"));
    EXPECT_TRUE(game.Shows("badges/alpha/missing"));

    // The menu checks as it opens.
    game.Back();
    for (BD& amount : mm.Amt) amount = BD(1, 308);
    game.Tap("player/badges");
    EXPECT_EQ(game.Text("badges/total"), "12 / 12");
}

}  // namespace
}  // namespace orvak
