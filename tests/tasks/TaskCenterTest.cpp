/*
 * Drives the task center through its buttons: the countdown that offers a task, the weighted draw,
 * three of the tasks, tickets, rewards, milestones and the toolbelt's time items. Many tests open
 * a task with StartTask, which queues the draw that picks it, then tap named nodes and check both
 * the screen and the counters in mm. Queued draws are used up in order, so a reward roll is queued
 * just before the tap that ends the task. Where a test sets state by hand, Refresh often follows
 * to have the screen catch up.
 */
#include <gmock/gmock.h>

#include "effects/VFXManager.h"
#include "engine/Effect.h"
#include "loop/CameraMode.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "shops/CrystalShop.h"
#include "support/BDMatchers.h"
#include "tasks/TaskFixture.h"
#include "tasks/TimeSkips.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using TaskCenter = TaskGame;

// The station's haze goes while the center covers it, and comes back as the settings have it.
TEST_F(TaskCenter, TheHazeGoesWhileTheCenterIsOpen) {
    const Effect& alpha = mm.RM->EffectOf(Particle::Alpha);
    const float haze = alpha.SeenThrough->Glow.Intensity;
    // With no haze to begin with, the checks for 0 and for its return would pass without proving
    // anything.
    ASSERT_GT(haze, 0);
    game.Tap("main/task");
    EXPECT_EQ(alpha.SeenThrough->Glow.Intensity, 0);
    game.Back();
    EXPECT_EQ(alpha.SeenThrough->Glow.Intensity, haze);
}

// Beside the tools, the count to the next task says what it counts: it wears the task button's icon, dimmed, as the
// bots' timers wear theirs.
TEST_F(TaskCenter, TheCountdownToTheNextTaskWearsTheTasksIcon) {
    game.Tap("main/task");
    game.Tap("tasks/close");
    ASSERT_TRUE(game.Shows("main/countdown"));
    const Node& slot = *game.Find("main/countdown").Parent();
    // The icon has to be the first child of the node that holds the count. The cast gives null for
    // another kind of node, and the assertion then stops the test before the pointer is used.
    const auto* icon = dynamic_cast<const Image*>(slot.Children().front().get());
    ASSERT_NE(icon, nullptr) << "a bare count";
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_EQ(icon->GetSurface().Picture, "task_alt");
}

TEST_F(TaskCenter, TheCountdownRestartsOneTickAfterZeroAndTasksDoNotPileUp) {
    // The fixture already has a task waiting. Running the count out on top of it must not store up
    // a second one, which the close below shows: the button goes away after a single decline.
    mm.TaskCountdown = 0;
    game.Run(1s);
    EXPECT_TRUE(game.Shows("main/task"));
    EXPECT_EQ(mm.TaskCountdown, 360);
    EXPECT_EQ(game.Text("main/countdown"), "6:00");

    game.Tap("main/task");
    game.Tap("tasks/close");
    EXPECT_FALSE(game.Shows("main/task"));
    EXPECT_EQ(mm.TasksDeclined, 1);
    EXPECT_EQ(mm.BaseTasksDone, 0);

    // 360 ticks take the count from 6:00 to 0 and offer nothing yet. It is the next tick, number
    // 361, that brings the task and starts the count again.
    game.Run(360s);
    EXPECT_FALSE(game.Shows("main/task"));
    game.Run(1s);
    EXPECT_TRUE(game.Shows("main/task"));

    // The last milestone makes the wait 10 % shorter, 324 s.
    mm.TR[35] = true;
    // The shorter wait is read when the count restarts, so the count is run out once more: 360 ×
    // 0.9 = 324 s, which is 5 × 60 + 24.
    mm.TaskCountdown = 0;
    game.Run(1s);
    EXPECT_EQ(mm.TaskCountdown, 324);
    EXPECT_EQ(game.Text("main/countdown"), "5:24");
}

// Until a task is drawn there is none to decline: the center offers its start, and its corner leaves, giving the
// waiting task up. A drawn task is declined from its own game.
TEST_F(TaskCenter, NothingCanBeDeclinedBeforeATaskIsDrawn) {
    // The button opens the center without drawing, so at this point there is only a start button
    // and a corner to leave by.
    game.Tap("main/task");
    EXPECT_TRUE(game.CanTap("tasks/start"));
    EXPECT_FALSE(game.Shows("tasks/decline"));
    game.Tap("tasks/close");
    EXPECT_FALSE(mm.MN->IsOpen(Menu::TaskRewards));
    EXPECT_EQ(mm.TasksDeclined, 1);

    // Closing took the task button away. Setting the flag and running the setter brings it back,
    // which StartTask needs for its first tap.
    mm.TaskButtonActive = true;
    mm.TSR->TaskButtonSetter();
    StartTask(50);
    game.Tap("memory-cards/decline");
    EXPECT_FALSE(mm.MN->IsOpen(Menu::TaskRewards));
    EXPECT_EQ(mm.TasksDeclined, 2);
    EXPECT_EQ(mm.BaseTasksDone, 0);
}

TEST_F(TaskCenter, TheDrawPicksByWeightAndMemoryCardsTakeZero) {
    struct Case {
        int draw;
        std::string shown;
    };
    // Both ends of each task's range: 0 to 100, 101 to 200 and 201 to 300. A threshold moved by
    // one makes one of these cases show the wrong board.
    for (const auto& [draw, shown] : {Case{0, "memory-cards"}, Case{100, "memory-cards"}, Case{101, "tile-order"},
                                      Case{200, "tile-order"}, Case{201, "data-input"}, Case{300, "data-input"}}) {
        SCOPED_TRACE(draw);
        // The decline at the end of the round before used up the waiting task, so each round puts
        // a new one on the main screen.
        mm.TaskButtonActive = true;
        game.Refresh();
        StartTask(draw);
        EXPECT_TRUE(game.Shows(shown));
        EXPECT_TRUE(mm.TSR->TaskCenterIsOpen());
        game.Tap(shown + "/decline");
        EXPECT_FALSE(game.Shows(shown));
        EXPECT_TRUE(game.Shows("main"));
    }
    // One decline for each of the six cases.
    EXPECT_EQ(mm.TasksDeclined, 6);
}

// Three boards within 20 s end the task early; 20 s or more, and the fourth board is played too.
TEST_F(TaskCenter, TileOrderPaysTheBetterOfTwoRollsForAFlawlessRun) {
    // A streak above 0, so that the reset to 0 further down can be seen.
    mm.PasswordTaskSuccessStreak = 3;
    StartTask(150);
    EXPECT_EQ(game.Text("tile-order/stage"), "STAGE 1 of 4");
    ClearBoard(1);
    ClearBoard(2);
    // Puts the end of the third board at exactly 20 s, the first time that is too late for the
    // early finish.
    game.Run(20s);
    ClearBoard(3);
    EXPECT_EQ(game.Text("tile-order/stage"), "STAGE 4 of 4");
    // Eight of the nine tiles. The last tap ends the task and rolls at once, so the rolls are
    // queued between the two.
    for (int tile = 0; tile < 8; ++tile) game.Tap(TilePath(4, tile));
    // The run had no wrong tile, so both rolls are taken and the higher one counts: 20 alone would
    // give the first item, 60 gives the second.
    NextDraw(20, 0, 101);
    NextDraw(60, 0, 101);
    game.Tap(TilePath(4, 8));

    EXPECT_FALSE(game.Shows("tile-order"));
    EXPECT_TRUE(game.Shows("task-reward/item-2"));  // 60 is past 50: five minutes
    EXPECT_EQ(mm.TimeSkip05, 1);
    EXPECT_EQ(mm.Total05TimeSkipsGained, 1);
    EXPECT_EQ(mm.TotalEnterPasswordTasks, 1);
    EXPECT_EQ(mm.BaseTasksDone, 1);
    // Winning without a mistake is not enough to keep the streak: it took a fourth board, so the
    // count falls from 3 to 0.
    EXPECT_EQ(mm.PasswordTaskSuccessStreak, 0);
    EXPECT_FALSE(game.Shows("task-reward/tokens"));
    // Each board but the last is timed in the log from the task's start; the last board times the whole task.
    std::vector<std::string> timings;
    for (const std::string& line : game.platform.LogLines)
        if (line.find("COMPLETED IN SEC") != std::string::npos) timings.push_back(line);
    EXPECT_THAT(timings, testing::ElementsAre("STAGE COMPLETED IN SEC: 0", "STAGE COMPLETED IN SEC: 0",
                                              "STAGE COMPLETED IN SEC: 20", "TASK COMPLETED IN SEC: 20"));

    game.Tap("task-reward/collect-2");
    EXPECT_FALSE(game.Shows("task-reward"));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::TaskRewards));
    EXPECT_TRUE(game.Shows("main"));
}

TEST_F(TaskCenter, AWrongTileRestartsTheBoardAndTheRewardTakesOneRoll) {
    mm.PasswordTaskSuccessStreak = 4;
    StartTask(150);
    game.Tap(TilePath(1, 0));
    // The board wants its tiles in order from 0. The wrong tap sends the next wanted tile back to
    // 0 on the same board, and marks the task for the rest of its run.
    game.Tap(TilePath(1, 0));  // the same tile twice: 1 was wanted
    EXPECT_EQ(mm.TSR->TileOrder().NextButton(), 0);
    EXPECT_TRUE(mm.TSR->GotOneWrong);
    EXPECT_EQ(mm.TSR->TileOrder().CurrentStage(), 1);
    ClearBoard(1);
    ClearBoard(2);
    for (int tile = 0; tile < 8; ++tile) game.Tap(TilePath(3, tile));
    NextDraw(20, 0, 101);
    // If the second roll were taken after all, 90 would pay the third item and TimeSkip03 would
    // stay at 0.
    NextDraw(90, 0, 101);  // left for whatever draws next
    game.Tap(TilePath(3, 8));

    // Within 20 s: a great success after the third board, and the fifth in a row.
    EXPECT_EQ(mm.PasswordTaskSuccessStreak, 5);
    // The wrong tile cost the second roll but not the streak, which goes from 4 to 5 and reaches
    // the first of the two achievements.
    EXPECT_TRUE(mm.ACHTaskNumberOrder5Streak);
    EXPECT_FALSE(mm.ACHTaskNumberOrder10Streak);
    EXPECT_EQ(mm.TimeSkip03, 1);
    EXPECT_TRUE(game.Shows("task-reward/item-1"));
}

TEST_F(TaskCenter, TheRollPicksTheItemByItsThresholds) {
    struct Case {
        bool perk;
        int roll, item;
    };
    // The highest roll of one item and the lowest of the next, on both sides of each threshold.
    // The perk moves the thresholds from 50 and 85 down to 40 and 70, so a roll of 71 gives item 3
    // with it and item 2 without.
    for (const auto& [perk, roll, item] :
         {Case{false, 0, 1}, Case{false, 50, 1}, Case{false, 51, 2}, Case{false, 85, 2}, Case{false, 86, 3},
          Case{false, 100, 3}, Case{true, 40, 1}, Case{true, 41, 2}, Case{true, 70, 2}, Case{true, 71, 3}}) {
        mm.Perk_L[4] = perk;
        EXPECT_EQ(mm.TSR->ItemFor(roll), item) << perk << " " << roll;
    }
}

TEST_F(TaskCenter, DataInputIsWonByBuildingEachNumber) {
    StartTask(250);
    EXPECT_TRUE(mm.TSR->GotOneWrong);  // it never counts as flawless
    // The number built so far is still 0. Continuing with it must not pass the stage.
    game.Tap("data-input/continue");   // 0 is never a target
    EXPECT_EQ(mm.TSR->DataInput().CurrentStage(), 1);
    for (int stage = 1; stage <= 5; ++stage) {
        // The target is read off the screen and compared with the task's own goal, so the label
        // and the rule can't drift apart.
        const int goal = std::stoi(game.Text("data-input/target"));
        EXPECT_EQ(goal, mm.TSR->DataInput().GoalOf(stage));
        for (int tap = 0; tap < goal; ++tap) game.Tap("data-input/plus-one");
        EXPECT_EQ(game.Text("data-input/current"), std::to_string(goal));
        // One roll is enough, because this task starts out marked as not flawless. It waits for
        // the fifth stage, whose continue ends the task.
        if (stage == 5) NextDraw(99, 0, 101);
        game.Tap("data-input/continue");
    }
    EXPECT_FALSE(game.Shows("data-input"));
    EXPECT_EQ(mm.TotalInputDataTasks, 1);
    EXPECT_EQ(mm.TimeSkip12, 1);
    EXPECT_FALSE(mm.ACHTaskClickerDefectiveOnly);
}

TEST_F(TaskCenter, DataInputTargetsAndStepsStayInTheirBounds) {
    // The goals are left to chance here, so thirty tasks are sampled, each declined to make way
    // for the next.
    for (int task = 0; task < 30; ++task) {
        mm.TaskButtonActive = true;
        game.Refresh();
        StartTask(250);
        const InputDataTask& input = mm.TSR->DataInput();
        // Stage 1 asks for 2 to 10, stage 5 for 47 to 100, both ends included. Neighboring ranges
        // overlap, so a later goal may be smaller than an earlier one.
        const int lows[] = {2, 5, 11, 23, 47}, highs[] = {10, 25, 50, 80, 100};
        for (int stage = 1; stage <= 5; ++stage) {
            EXPECT_GE(input.GoalOf(stage), lows[stage - 1]);
            EXPECT_LE(input.GoalOf(stage), highs[stage - 1]);
        }
        EXPECT_THAT(input.Button2Min(), testing::AnyOf(0, 1));
        EXPECT_THAT(input.Button2Max(), testing::AllOf(testing::Ge(2), testing::Le(5)));
        game.Tap("data-input/decline");
    }
}

TEST_F(TaskCenter, MemoryCardsAreWonPairByPairAndAMismatchTurnsBackAtTheNextTap) {
    StartTask(50);
    EXPECT_TRUE(mm.TSR->GotOneWrong);
    const auto card = [](int board, int number) {
        return "memory-cards/board-" + std::to_string(board) + "/cards/card-" + std::to_string(number);
    };
    const MemoryCardTask& cards = mm.TSR->MemoryCards();
    game.Tap(card(1, 1));
    // The test counts on pairs lying side by side: 1 with 2, 3 with 4, 5 with 6. Cards 1 and 3 are
    // therefore a mismatch.
    game.Tap(card(1, 3));  // no pair: both stay up for now
    EXPECT_FALSE(game.Shows(card(1, 1) + "/back"));
    EXPECT_FALSE(game.Shows(card(1, 3) + "/back"));
    // The third card turns the mismatched two back and is itself the first of a new pair.
    game.Tap(card(1, 5));
    EXPECT_TRUE(game.Shows(card(1, 1) + "/back"));
    EXPECT_TRUE(game.Shows(card(1, 3) + "/back"));
    EXPECT_FALSE(game.Shows(card(1, 5) + "/back"));
    game.Tap(card(1, 6));
    // Names count cards from 1 and FaceUp counts them from 0, so cards 5 and 6 are 4 and 5 here.
    EXPECT_TRUE(cards.FaceUp(1, 4) && cards.FaceUp(1, 5));

    // Cards 5 and 6 are already matched, so these two pairs finish the first board of six. The
    // next boards have 8 and 12 cards.
    for (const int number : {1, 2, 3, 4}) game.Tap(card(1, number));
    EXPECT_EQ(cards.CurrentStage(), 2);
    for (int number = 1; number <= 8; ++number) game.Tap(card(2, number));
    EXPECT_EQ(cards.CurrentStage(), 3);
    for (int number = 1; number <= 11; ++number) game.Tap(card(3, number));
    NextDraw(0, 0, 101);
    game.Tap(card(3, 12));
    EXPECT_FALSE(game.Shows("memory-cards"));
    EXPECT_EQ(mm.TotalMemoryCardTasks, 1);
    EXPECT_EQ(mm.TimeSkip03, 1);
}

TEST_F(TaskCenter, ATicketPackBoughtWithCrystalsSkipsTheNextTask) {
    // One crystal short of the pack's price of 40: the purchase must stop before it asks for
    // confirmation.
    mm.Premium = 39;
    StartTask(150);
    game.Tap("task-tickets/shop");
    game.Tap("ticket-shop/pack-1/buy");
    EXPECT_FALSE(game.Shows("confirm-1"));
    mm.Premium = 40;
    game.Tap("ticket-shop/pack-1/buy");
    game.Tap("confirm-1/buy");
    EXPECT_EQ(mm.Premium, 0);
    EXPECT_EQ(mm.TaskTickets, 3);
    EXPECT_EQ(mm.TaskTicketsBought, 3);
    EXPECT_EQ(mm.TaskTicketsBoughtSmall, 1);
    EXPECT_EQ(mm.AllTimePremiumSpent, 40);
    EXPECT_EQ(game.Text("ticket-shop/tickets"), "3");
    game.Tap("ticket-shop/cancel");

    NextDraw(99, 0, 101);
    mm.TaskTicketsUsed = 4;  // an older game's count, which a skip leaves as it is
    game.Tap("task-tickets/skip");
    // Three bought, one spent.
    EXPECT_EQ(mm.TaskTickets, 2);
    EXPECT_EQ(mm.TaskTicketsUsed, 4);
    EXPECT_EQ(mm.BaseTasksDone, 1);
    EXPECT_EQ(mm.TimeSkip12, 1);
    EXPECT_FALSE(game.Shows("tile-order"));
    EXPECT_TRUE(game.Shows("task-reward"));
}

TEST_F(TaskCenter, TheRewardCenterOpensWhenAGoalIsReachedAndItsClaimPays) {
    mm.TaskTickets = 1;
    // The total is twice the base, so one more task brings it to the goal: (Goal(3) / 2 − 1 + 1) ×
    // 2. The two milestones before it are marked claimed, which leaves the third as the next to
    // claim.
    mm.BaseTasksDone = mm.TSR->Goal(3) / 2 - 1;
    mm.TR[1] = mm.TR[2] = true;
    StartTask(150);
    NextDraw(0, 0, 101);
    game.Tap("task-tickets/skip");
    EXPECT_FALSE(game.Shows("task-rewards"));
    // The skip reaches the goal, but the reward is still on screen then. Collecting it is what
    // opens the reward center.
    game.Tap("task-reward/collect-1");
    EXPECT_TRUE(game.Shows("task-rewards"));

    EXPECT_EQ(game.Find<Button>("task-rewards/row-2/r3/claim").Tint(), theme::Affordable);
    EXPECT_EQ(game.Find<Button>("task-rewards/row-2/r4/claim").Tint(), theme::Unaffordable);
    // Milestone 4 is not reached. Its button can be tapped, and the tap must change nothing.
    game.Tap("task-rewards/row-2/r4/claim");
    EXPECT_FALSE(mm.TR[4]);
    game.Tap("task-rewards/row-2/r3/claim");
    EXPECT_TRUE(mm.TR[3]);
    // One from the skip's roll of 0 and three from the milestone.
    EXPECT_EQ(mm.TimeSkip03, 1 + 3);
    EXPECT_EQ(mm.Total03TimeSkipsGained, 1 + 3);
    EXPECT_TRUE(game.Shows("task-rewards/row-2/r3/owned"));
    EXPECT_FALSE(game.Shows("task-rewards/row-2/r3/claim"));
    // Called past the button, which is gone by now: a claimed milestone must not pay twice.
    mm.TSR->AwardTR(3);
    EXPECT_EQ(mm.TimeSkip03, 4);

    game.Tap("task-rewards/close");
    EXPECT_FALSE(mm.TSR->TaskRewardCenterIsOpen);
    EXPECT_TRUE(game.Shows("main"));
}

TEST_F(TaskCenter, HideClaimedHidesARowOnlyWhenBothItsMilestonesAreClaimed) {
    // Row n holds milestones 2n − 1 and 2n. Row 1 is fully claimed and row 2 only by half, while
    // the last milestone, 35, is alone in row 18 and so completes it.
    mm.TR[1] = mm.TR[2] = mm.TR[3] = true;
    mm.TR[35] = true;
    mm.TSR->OpenTaskRewardCenter();
    EXPECT_TRUE(game.Shows("task-rewards/row-1"));
    game.Tap("task-rewards/hide-claimed");
    EXPECT_TRUE(mm.TaskRewardsHideClaimed);
    EXPECT_FALSE(game.Shows("task-rewards/row-1"));
    EXPECT_TRUE(game.Shows("task-rewards/row-2"));
    EXPECT_FALSE(game.Shows("task-rewards/row-18"));
    game.Tap("task-rewards/hide-claimed");
    EXPECT_TRUE(game.Shows("task-rewards/row-1"));
}

TEST_F(TaskCenter, TheTotalsShowTheBaseAndTheMultiplier) {
    mm.BaseTasksDone = 10;
    mm.TSR->OpenTaskRewardCenter();
    // The label's own text is compared, markup included: 10 × 2 = 20.
    EXPECT_EQ(game.Find<Label>("task-rewards/total").Text(),
              "<color=#40FFFF><b>20</b></color>\n<size=30>(BASE: <color=#40FFFF><b><size=37>10</size></b></color> x "
              "2.0000)</size>");
    game.Tap("task-rewards/close");
    game.Tap("main/task");
    EXPECT_EQ(game.Find<Label>("tasks/total").Text(), "20<size=60>  (BASE: 10)</size>");
}

// The one-timer's 20 % is worked out in single precision, the milestone's 10 % in double.
TEST_F(TaskCenter, TheMultiplierTakesEachFactorInItsOwnPrecision) {
    EXPECT_EQ(mm.TSR->TotalTasksMulti(), BD(2));
    mm.OTB_TM = true;
    // In single precision 1 + 0.2 comes to about 1.20000005. The comparison is exact, so a plain
    // 1.2 would fail here.
    EXPECT_EQ(mm.TSR->TotalTasksMulti(), BD(2) * BD(double(1 + 20 / 100.0f)));
    mm.DCUP[58] = true;
    game.Refresh();
    EXPECT_EQ(mm.TSR->TotalTasksMulti(), BD(2) * BD(double(1 + 20 / 100.0f)) * BD(1.1));
    mm.BaseTasksDone = 10;
    EXPECT_THAT(mm.TSR->TotalCurrentTasks(), IsAbout(26.4, 1e-6));
}

TEST_F(TaskCenter, TheEnergyPriceMilestonesMultiplyWithTheMarketsOtherFactors) {
    // Taken before the milestones are set, so the check below measures only what they add,
    // whatever other factors the market has.
    const BD before = Product(EnergyPriceBonuses(mm));
    mm.TR[2] = mm.TR[4] = mm.TR[9] = mm.TR[22] = true;
    EXPECT_EQ(mm.TSR->TRBonus(2), 10);
    EXPECT_EQ(mm.TSR->TRBonus(3), 0);  // a gift, not a bonus
    // 1.1 × 1.25 × 1.25 × 1.25, the first in single precision as the percents of whole numbers are
    EXPECT_THAT(Product(EnergyPriceBonuses(mm)), IsAbout(before * double(1.1f) * 1.953125));
}

TEST_F(TaskCenter, TokenMilestonesAddTheBetterOfTwoTokenRolls) {
    mm.TR[31] = mm.TR[34] = true;
    StartTask(150);
    ClearBoard(1);
    ClearBoard(2);
    for (int tile = 0; tile < 8; ++tile) game.Tap(TilePath(3, tile));
    // Two item rolls, then two sums of milestone 31's 0 to 2 and 34's 0 to 3: 1 + 0 and 0 + 2.
    for (const auto& [value, lowest, past] :
         {std::tuple{10, 0, 101}, {10, 0, 101}, {1, 0, 3}, {0, 0, 4}, {0, 0, 3}, {2, 0, 4}})
        NextDraw(value, lowest, past);
    // The sums are 1 and 2, and the higher is paid, not both: 2 tokens rather than 3.
    game.Tap(TilePath(3, 8));
    EXPECT_DOUBLE_EQ(mm.Tokens, 2);
    EXPECT_DOUBLE_EQ(mm.AllTimeTokensGained, 2);
    EXPECT_EQ(game.Text("task-reward/tokens"), "2 TOKENS");
}

// A skip takes one roll, and one token reads in the singular.
TEST_F(TaskCenter, OneTokenIsOneTokenAndNoneHidesTheBox) {
    mm.TR[31] = true;
    mm.TaskTickets = 2;
    StartTask(150);
    // The item roll comes first and the token roll after it. Milestone 31 alone gives 0 to 2
    // tokens.
    NextDraw(10, 0, 101);
    NextDraw(1, 0, 3);
    game.Tap("task-tickets/skip");
    EXPECT_EQ(game.Text("task-reward/tokens"), "1 TOKEN");
    game.Tap("task-reward/collect-1");

    mm.TaskButtonActive = true;
    game.Refresh();
    StartTask(150);
    NextDraw(10, 0, 101);
    NextDraw(0, 0, 3);
    game.Tap("task-tickets/skip");
    EXPECT_FALSE(game.Shows("task-reward/tokens"));
    // Still the one token of the first skip.
    EXPECT_DOUBLE_EQ(mm.Tokens, 1);
}

// On the dark screen the task's button spends a ticket by itself, or opens the center, as the options say.
TEST_F(TaskCenter, TheScreenSaversButtonFollowsItsOptions) {
    const auto darkTask = [this] {
        mm.TaskButtonActive = true;
        mm.Cam->StartScreenSaver();
        game.Run(1s);
        game.Tap("screen-saver-tasks/screen-saver-task-button");
    };
    // Spending a ticket comes before the other options, so it is tried first, with exactly one
    // ticket to spend.
    mm.SSM_Tasks_On = mm.SSTaskAutoTicket = true;
    mm.TaskTickets = 1;
    darkTask();
    EXPECT_EQ(mm.TaskTickets, 0);
    EXPECT_EQ(mm.BaseTasksDone, 1);
    EXPECT_TRUE(game.Shows("task-reward/auto-ticket"));
    // The roll was not fixed, so the test can't know which item it got, and collects whichever box
    // shows.
    for (int box = 1; box <= 3; ++box) {
        if (game.Shows("task-reward/item-" + std::to_string(box)))
            game.Tap("task-reward/collect-" + std::to_string(box));
    }
    EXPECT_FALSE(game.Shows("task-reward"));

    // No ticket left: the option to go straight to the center is next, and the panel after it.
    mm.SSTaskHidePanel = true;
    // The automatic ticket option is still on, but with no tickets left the tap falls through to
    // the next one.
    darkTask();
    EXPECT_TRUE(mm.MN->IsOpen(Menu::TaskRewards));
    EXPECT_FALSE(mm.Cam->ScreenSaverOn);
    game.Tap("tasks/close");

    mm.SSTaskHidePanel = false;
    darkTask();
    EXPECT_TRUE(game.Shows("screen-saver-tasks/screen-saver-task"));
    // The panel's skip is grayed, as there is no ticket to pay for it.
    EXPECT_EQ(game.Find<Image>("screen-saver-tasks/screen-saver-task/skip").Tint(), Color::Rgb(0x737373));
}

TEST_F(TaskCenter, ALoadGivesTheMainScreenBackWithNothingOfTheCenterOpen) {
    StartTask(150);
    game.Tap("task-tickets/shop");
    mm.TSR->OpenTaskRewardCenter();
    // Refresh stands for the load. The task, the shop and the reward center are all open at this
    // point.
    game.Refresh();
    EXPECT_FALSE(mm.TSR->TaskCenterIsOpen());
    EXPECT_FALSE(mm.TSR->TicketShopIsOpen);
    EXPECT_FALSE(mm.TSR->TaskRewardCenterIsOpen);
    EXPECT_FALSE(game.Shows("ticket-shop"));
    EXPECT_FALSE(game.Shows("task-rewards"));
    EXPECT_TRUE(game.Shows("main"));
}

TEST_F(TaskCenter, TheToolbeltsItemGrantsItsMinutesOfParticlesAndNoCash) {
    mm.TimeSkip03 = 1;
    game.Refresh();
    const BD alpha = mm.A_Amt();
    const BD cash = mm.Cash_Amt;
    // Production is read before the item is used: 3 minutes must add 180 s of it, and the cash
    // must not move.
    const BD perSecond = mm.Producers[Particle::Alpha]->OutputPerSec;
    ASSERT_GT(perSecond, BD(0));
    game.Tap("main/toolbelt");
    EXPECT_EQ(game.Text("toolbelt/skip-3/count"), "1");
    game.Tap("toolbelt/skip-3");
    game.Tap("use-skip-3/use");
    EXPECT_THAT(mm.A_Amt(), IsAbout(alpha + perSecond * 180));
    EXPECT_EQ(mm.Cash_Amt, cash);
    EXPECT_EQ(mm.TimeSkip03, 0);
    EXPECT_DOUBLE_EQ(mm.TotalMinutesSkipped, 3);
    EXPECT_EQ(game.Text("toolbelt/skip-3/count"), "0");
    EXPECT_FALSE(game.Shows("use-skip-3"));
    // With none left, the item no longer opens its confirmation.
    game.Tap("toolbelt/skip-3");
    EXPECT_FALSE(game.Shows("use-skip-3"));

    // The same button opens the toolbelt and closes it.
    game.Tap("main/toolbelt");
    EXPECT_FALSE(game.Shows("toolbelt"));
    game.Tap("main/toolbelt");
    game.Tap("toolbelt/rewards");
    game.Tap("task-rewards/toolbelt");
    EXPECT_TRUE(game.Shows("toolbelt"));
}

}  // namespace
}  // namespace orvak
