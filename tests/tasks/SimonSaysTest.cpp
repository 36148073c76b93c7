/*
 * Plays the button sequence game through its screen: a win over seven stages, a loss by three
 * wrong presses, and a ticket spent after the loss. The fixture gets there by the tasks/simon
 * button, and the tests then alternate between waiting for the player's turn and tapping buttons.
 * Reward rolls are queued right before the taps that use them up.
 */
#include "tasks/SimbotSaysTask.h"
#include "tasks/TaskFixture.h"

namespace orvak {
namespace {

struct SimonSays : TaskGame {
    SimonSays() {
        game.Tap("main/task");
        // 150 lies in tile order's range, 101 to 200, so a tile board on screen would mean that
        // the draw had won over the tapped button.
        NextDraw(150, 0, 401);  // the draw is made, and not shown
        game.Tap("tasks/simon");
        game.Run(1s);
        game.Tap("simon-says/start");
    }

    const SimbotSaysTask& simon() { return mm.TSR->SimonSays(); }
    void WaitForTurn() {
        // At most 400 × 0.05 s, 20 s of game time, and none when the turn has already come.
        for (int frame = 0; frame < 400 && !simon().Answering(); ++frame) game.Run(0.05s);
        ASSERT_TRUE(simon().Answering());
    }
    // Steps count from 0 and button names from 1: step 2 is button-3.
    void Press(int button) { game.Tap("simon-says/buttons/button-" + std::to_string(button + 1)); }
};

TEST_F(SimonSays, SevenStagesRepeatedWinTheTaskAndStageOneUsesTheFirstThreeButtons) {
    EXPECT_TRUE(game.Shows("simon-says"));
    EXPECT_FALSE(game.Shows("tile-order"));
    EXPECT_FALSE(mm.TSR->GotOneWrong);
    for (int stage = 1; stage <= 7; ++stage) {
        WaitForTurn();
        ASSERT_EQ(simon().Sequence().size(), std::size_t(stage));
        if (stage == 1) {
            EXPECT_LE(simon().Sequence()[0], 2);
        }
        EXPECT_EQ(game.Text("simon-says/stage"), "STAGE " + std::to_string(stage) + " of 7");
        const std::vector<int> sequence = simon().Sequence();
        // The last press of stage 7 wins and rolls for the reward. Queued any earlier, these
        // values could go to another draw.
        if (stage == 7) {
            NextDraw(10, 0, 101);
            NextDraw(90, 0, 101);
        }
        for (const int step : sequence) Press(step);
    }
    game.Run(0.1s);
    EXPECT_FALSE(game.Shows("simon-says"));
    EXPECT_EQ(mm.TotalSimbotSaysTasks, 1);
    EXPECT_EQ(mm.TimeSkip12, 1);  // the better of the two rolls, 90
}

// Each strike deepens the red behind the buttons, 1.05 × strikes / 3 − 0.27, and flashes it once a strike.
TEST_F(SimonSays, AWrongPressReplaysTheStageAndTheThirdLoses) {
    WaitForTurn();
    WaitForTurn();
    EXPECT_FLOAT_EQ(game.Find<Image>("simon-says/cube").ShownColor().A, 0);
    const int right = simon().Sequence()[0];
    // 0.35 − 0.27, 0.70 − 0.27 and 1.05 − 0.27.
    const float red[] = {0.08f, 0.43f, 0.78f};
    for (int strike = 1; strike <= 3; ++strike) {
        WaitForTurn();
        // Stage 1 starts with step 0, 1 or 2, so this presses 1, 2 or 3, and is wrong as long as
        // each replay keeps the first step.
        Press((right + 1) % 6);
        EXPECT_EQ(simon().Strikes(), strike);
        EXPECT_EQ(simon().CurrentStage(), 1);
        EXPECT_TRUE(mm.TSR->GotOneWrong);
        EXPECT_NEAR(game.Find<Image>("simon-says/cube").ShownColor().A, red[strike - 1], 1e-5);
        EXPECT_TRUE(game.Shows("simon-says/cube-flash"));
        // On for 1.4 / (3 × strikes − 1) s: 0.7 s after the first strike.
        if (strike == 1) {
            game.Run(0.75s);
            EXPECT_FALSE(game.Shows("simon-says/cube-flash"));
        }
    }
    EXPECT_TRUE(game.Shows("simon-says/failed"));
    EXPECT_TRUE(game.Shows("simon-says/flames"));
    EXPECT_FALSE(game.Shows("simon-says/buttons"));
    // Leaving a lost game counts as neither done nor declined.
    game.Tap("simon-says/failed/leave");
    EXPECT_TRUE(game.Shows("main"));
    EXPECT_EQ(mm.BaseTasksDone, 0);
    EXPECT_EQ(mm.TasksDeclined, 0);
}

// A ticket still skips a task that the robot has won: the skip takes the ticket and a single roll.
TEST_F(SimonSays, ALostGameCanStillBeSkippedWithATicket) {
    mm.TaskTickets = 1;
    WaitForTurn();
    const int right = simon().Sequence()[0];
    for (int strike = 1; strike <= 3; ++strike) {
        WaitForTurn();
        Press((right + 1) % 6);
    }
    ASSERT_TRUE(game.Shows("simon-says/failed"));
    EXPECT_TRUE(game.Shows("task-tickets/skip"));
    // 99 is past 85, so the skip pays the third item, counted in TimeSkip12.
    NextDraw(99, 0, 101);
    game.Tap("task-tickets/skip");
    EXPECT_EQ(mm.TaskTickets, 0);
    EXPECT_EQ(mm.BaseTasksDone, 1);
    EXPECT_EQ(mm.TimeSkip12, 1);
    EXPECT_TRUE(game.Shows("task-reward"));
}

}  // namespace
}  // namespace orvak
