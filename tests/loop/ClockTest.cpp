/*
 * Checks how elapsed time turns into ticks, and what those ticks pay, count and repair. Each test
 * starts its own game from AfterTutorial, sets fields of game.mm directly, and moves time with
 * Run, or with Frame for one frame of a chosen length. Energy is compared through InSeconds, so
 * expectations read as durations.
 */
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "loop/TickHandler.h"
#include "particles/Producer.h"

namespace orvak {
namespace {

// How many seconds of Alpha's output that much Energy is.
double InSeconds(const TestGame& game, BD energy) {
    // Divides by the output as it stands now, so the answer holds only if OutputPerSec has not
    // changed since the Energy was earned.
    return (energy / game.mm.Producers[Particle::Alpha]->OutputPerSec).ToDouble();
}

TEST(Clock, ASecondPaysASecondsOutputAtAnyTickSpeed) {
    for (const double speed : {1, 10, 15}) {
        TestGame game = TestGame::AfterTutorial();
        game.mm.TH->TickSpeed = speed;
        game.Run(1s);
        game.mm.A_Amt() = 0;
        game.Run(10s);
        EXPECT_NEAR(InSeconds(game, game.mm.A_Amt()), 10, 1e-6) << speed;
    }
}

TEST(Clock, ALateFrameIsMadeUpOneTickAFrame) {
    TestGame game = TestGame::AfterTutorial();
    game.Frame(3.5s);
    // One tick is worth 1 / TickSpeed seconds, so the rest of the 3.5 is still owed; the next Run
    // pays it with its own 2.5, which makes 6.
    EXPECT_NEAR(InSeconds(game, game.mm.A_Amt()), 1 / game.mm.TH->TickSpeed, 1e-6);
    game.Run(2.5s);
    EXPECT_NEAR(InSeconds(game, game.mm.A_Amt()), 6, 1e-6);
    EXPECT_EQ(game.mm.TicksAllTime, 8);
}

TEST(Clock, AResetStopsTheWorkButNotTheCountAndNothingIsMadeUp) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.ResetTimer = 2;
    game.mm.SR_inProgress = true;
    game.Run(30s);
    EXPECT_EQ(game.mm.A_Amt(), 0);
    EXPECT_EQ(game.mm.Gained[Particle::Alpha], Statistic{});
    EXPECT_EQ(game.mm.BackupCounter, 0);
    EXPECT_EQ(game.mm.ResetTimer, 2);
    // The count goes up by one a second even during the reset: 30 on top of the 2 the game starts
    // with.
    EXPECT_EQ(game.mm.TicksAllTime, 32);

    game.mm.SR_inProgress = false;
    game.Run(10s);
    EXPECT_NEAR(InSeconds(game, game.mm.A_Amt()), 10, 1e-6);
    // Held at 2 during the reset, the timer moves again after it and runs on past zero.
    EXPECT_EQ(game.mm.ResetTimer, -3);
}

TEST(Clock, EveryFiveSecondsOutputIsSampledAndBadAmountsAreZeroed) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.B_Amt() = BD::NaN;
    game.mm.C_Amt() = -7;
    game.Run(10s);

    const Statistic& energy = game.mm.Gained[Particle::Alpha];
    for (const BD total : {energy.ThisSR, energy.ThisSE, energy.AllTime}) EXPECT_NEAR(InSeconds(game, total), 10, 1e-6);
    EXPECT_EQ(game.mm.B_Amt(), 0);
    EXPECT_EQ(game.mm.C_Amt(), 0);
}

TEST(Clock, EveryUnlockedOutputIsRecomputedWithinASecond) {
    TestGame game = TestGame::AfterTutorial();
    for (const Particle particle : EveryParticle) {
        game.mm.Unlocked[particle] = true;
        game.mm.StatLevel[particle] = {5, 5, 5, 5};
        // Zeroed so that an output above zero after the run can only come from a recompute.
        game.mm.Producers[particle]->OutputPerSec = 0;
    }
    game.Run(1.9s);
    for (const Particle particle : EveryParticle) {
        EXPECT_GT(game.mm.Producers[particle]->OutputPerSec, 0) << ParticleName[particle];
    }
}

TEST(Clock, ShowsTheFrameRateWhenAskedTo) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.MainScreenFPSBool = true;
    // 90 frames of a thirtieth of a second make three seconds.
    for (int frame = 0; frame < 90; ++frame) game.Frame(1s / 30.0);
    EXPECT_EQ(game.Text("main/fps"), "30 fps");
}

}  // namespace
}  // namespace orvak
