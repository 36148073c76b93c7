/*
 * Plays the quiz by tapping its answers and checks the bank of facts, the rewards and the ways a
 * quiz ends. Five right answers win it, with or without a strike, while a third strike loses it
 * for good. The fixture starts the task, and its helper reads the current question before each
 * tap, so the tests needn't know which fact was drawn.
 */
#include <set>

#include "tasks/QuizShowTask.h"
#include "tasks/TaskFixture.h"

namespace orvak {
namespace {

struct Quiz : TaskGame {
    Quiz() {
        // The visit to the ticket shop relies on this ticket still being unspent at its end.
        mm.TaskTickets = 1;
        StartTask(350);
    }

    QuizShowTask& quiz() { return mm.TSR->Quiz(); }
    // Right or wrong is turned into a button: a wrong answer to a false fact taps "true", a right
    // one taps "false".
    void Answer(bool right) {
        const bool truth = quiz().CurrentQuestion().isTrue;
        game.Tap(truth == right ? "quiz/true" : "quiz/false");
    }
};

TEST(QuizBank, HoldsEachFactOnceTheTrueOnesFirst) {
    const auto bank = QuizBank();
    ASSERT_EQ(bank.size(), 175u);
    std::set<std::string_view> facts;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        // Indices 0 to 85 are the 86 true facts, and the remaining 89 are false.
        EXPECT_EQ(bank[i].isTrue, i < 86) << bank[i].fact;
        EXPECT_TRUE(facts.insert(bank[i].fact).second) << bank[i].fact;
    }
}

TEST_F(Quiz, FiveRightAnswersWinAFlawlessQuizAndNoFactComesTwice) {
    // One short of five, so this win reaches the first mark checked below but not the second.
    mm.QuizTaskSuccessStreak = 4;
    EXPECT_TRUE(game.Shows("quiz"));
    EXPECT_FALSE(mm.TSR->GotOneWrong);
    std::set<std::string_view> asked;
    for (int answer = 1; answer <= 4; ++answer) {
        EXPECT_TRUE(asked.insert(quiz().CurrentQuestion().fact).second);
        Answer(true);
        EXPECT_EQ(quiz().CurrentStage(), answer + 1);
    }
    // The fifth question is on screen but still counts until it is answered.
    EXPECT_EQ(quiz().Unanswered(), 175u - 4);
    // All three draws are set beforehand because the one tap below uses them.
    NextDraw(0, 0, 175);  // the fact drawn after the last answer
    NextDraw(20, 0, 101);
    NextDraw(95, 0, 101);
    Answer(true);
    EXPECT_FALSE(game.Shows("quiz"));
    EXPECT_EQ(mm.TotalQuizTasks, 1);
    EXPECT_EQ(mm.TimeSkip12, 1);  // the better roll, 95
    EXPECT_EQ(mm.QuizTaskSuccessStreak, 5);
    EXPECT_TRUE(mm.ACHStellarScholar[1]);
    EXPECT_FALSE(mm.ACHStellarScholar[2]);
}

TEST_F(Quiz, AWrongAnswerCostsTheStreakAndPausesTheAnswers) {
    mm.QuizTaskSuccessStreak = 7;
    Answer(true);
    Answer(false);
    EXPECT_EQ(quiz().Strikes(), 1);
    EXPECT_TRUE(game.Shows("quiz/blocker"));
    const int stage = quiz().CurrentStage();
    quiz().Answer(true);  // what slips past the blocker is ignored too
    EXPECT_EQ(quiz().CurrentStage(), stage);
    // Outlasts the pause; taps made during it would not count.
    game.Run(1.2s);
    // The right answer before the strike still stands, so four more make five.
    for (int answer = 0; answer < 4; ++answer) Answer(true);
    EXPECT_FALSE(game.Shows("quiz"));
    EXPECT_EQ(mm.TotalQuizTasks, 1);
    // Strikes alone leave the streak, as the lost quiz below shows by keeping its 3; winning with
    // one is what clears it.
    EXPECT_EQ(mm.QuizTaskSuccessStreak, 0);
}

TEST_F(Quiz, TheThirdStrikeLosesAndNoLaterAnswerCanWinIt) {
    mm.QuizTaskSuccessStreak = 3;
    for (int strike = 1; strike <= 3; ++strike) {
        Answer(false);
        game.Run(1.2s);
    }
    EXPECT_TRUE(game.Shows("quiz/failed"));
    EXPECT_FALSE(game.Shows("quiz/decline"));
    EXPECT_FALSE(game.Shows("task-tickets/skip"));
    // Six right answers, one more than a win takes, given straight to the quiz rather than through
    // its buttons.
    for (int answer = 0; answer < 6; ++answer) {
        quiz().Answer(quiz().CurrentQuestion().isTrue);
    }
    EXPECT_EQ(quiz().CurrentStage(), 1);
    EXPECT_EQ(mm.TotalQuizTasks, 0);
    EXPECT_EQ(mm.BaseTasksDone, 0);

    game.Tap("quiz/failed/leave");
    EXPECT_FALSE(game.Shows("quiz"));
    EXPECT_TRUE(game.Shows("main"));
    EXPECT_EQ(mm.TasksDeclined, 0);  // lost, not declined
    EXPECT_EQ(mm.QuizTaskSuccessStreak, 3);
    EXPECT_EQ(mm.TimeSkip03 + mm.TimeSkip05 + mm.TimeSkip12, 0);
}

// Going through the ticket shop and back doesn't bring the skip back to a lost quiz.
TEST_F(Quiz, ALostQuizStaysLostAfterAVisitToTheTicketShop) {
    for (int strike = 1; strike <= 3; ++strike) {
        Answer(false);
        game.Run(1.2s);
    }
    ASSERT_TRUE(game.Shows("quiz/failed"));
    game.Tap("task-tickets/shop");
    game.Tap("ticket-shop/cancel");
    EXPECT_FALSE(game.Shows("task-tickets/skip"));
    // With a ticket still in hand, the skip is gone because the quiz is lost, not for want of a
    // ticket.
    EXPECT_EQ(mm.TaskTickets, 1);
    EXPECT_EQ(mm.BaseTasksDone, 0);
}

}  // namespace
}  // namespace orvak
