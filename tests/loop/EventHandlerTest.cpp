/*
 * Checks two actions of mm.Event: a timer reset that must be held, and a gift that pays once. The
 * hold begins with StartResetCooldownsTrigger, needs game time to pass through Run, and is called
 * off by StopResetCooldownsTrigger. The Countdowns table drives the first test, giving each
 * timer's value before and after a full hold.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/EventHandler.h"

namespace orvak {
namespace {

// Field is a pointer to member, so one loop can set or check every timer on the same MM.
struct Countdown {
    int MM::*Field;
    int Before, After;
};

// Only a wait of more than five seconds is cut, and a wait that is over stays over.
constexpr Countdown Countdowns[] = {
    {&MM::TaskCountdown, 120, 5},    {&MM::BasicChestCountdown, 6, 5},      {&MM::RareChestCountdown, 5, 5},
    {&MM::EpicChestCountdown, 3, 3}, {&MM::SupplyBotCooldownLeftAmt, 0, 0}, {&MM::BBBotTimeLeftAmt, -1, -1},
};

TEST(EventHandler, TheTimerResetCutsTheLongerWaitsOnlyOnceHeldForThreeSeconds) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    for (const Countdown& countdown : Countdowns) mm.*countdown.Field = countdown.Before;

    mm.Event->StartResetCooldownsTrigger();
    game.Run(2.9s);
    mm.Event->StopResetCooldownsTrigger();
    // Brings the time since the start to 3.9 seconds, past the three needed, so a hold that went
    // on after the release would show here.
    game.Run(1s);
    for (const Countdown& countdown : Countdowns) EXPECT_EQ(mm.*countdown.Field, countdown.Before) << "let go too soon";
    EXPECT_FALSE(game.Shows("message"));

    mm.Event->StartResetCooldownsTrigger();
    game.Run(3.1s);
    for (const Countdown& countdown : Countdowns) EXPECT_EQ(mm.*countdown.Field, countdown.After) << countdown.Before;
    EXPECT_TRUE(game.Shows("message"));
    EXPECT_EQ(game.Text("message"), "Timers Reset!");

    // Made long again while the hold goes on, so a second cut would bring it back to 5.
    mm.TaskCountdown = 120;
    game.Run(1s);
    mm.Event->StopResetCooldownsTrigger();
    EXPECT_EQ(mm.TaskCountdown, 120) << "one hold cuts them once";
    EXPECT_FALSE(game.Shows("message"));
}

TEST(EventHandler, TheBonusGiftIsGivenOnceAGame) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.Premium = 7;
    mm.AllTimePremiumGained = 20;
    mm.Tokens = 2.5;
    mm.AllTimeTokensGained = 30;
    mm.Event->BonusGiftFunction();
    // The second call must add nothing: 7 + 1000 and 2.5 + 100 are one gift, and the all-time
    // totals rise by the same amounts.
    mm.Event->BonusGiftFunction();
    EXPECT_EQ(mm.Premium, 1007);
    EXPECT_EQ(mm.AllTimePremiumGained, 1020);
    EXPECT_EQ(mm.Tokens, 102.5);
    EXPECT_EQ(mm.AllTimeTokensGained, 130);
    EXPECT_TRUE(mm.GotSpecialBonusGift);
}

}  // namespace
}  // namespace orvak
