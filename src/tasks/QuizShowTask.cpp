/*
 * Runs the true-or-false quiz. Opening resets the strikes, refills the pool of facts and draws the
 * first. A right answer goes straight to CommonBatcher, a wrong one takes a strike and gets there
 * a second later; CommonBatcher drops the used fact, draws the next and checks for the win. With
 * the third strike the draw turns into Failure, which waits for the exit button.
 */
#include "tasks/QuizShowTask.h"

#include <algorithm>
#include <numeric>

#include "core/TimedRoutines.h"
#include "engine/Widgets.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {

QuizShowTask::QuizShowTask(MM& mm, const QuizWidgets& widgets) : MiniGame(mm, widgets.Game, true), widgets(widgets) {
    widgets.True->OnClick += [this] { UserSelectTrue(); };
    widgets.False->OnClick += [this] { UserSelectFalse(); };
    widgets.FailedExitButton->OnClick += [&mm] { mm.TSR->CloseInFailure(); };
}

void QuizShowTask::Opening() {
    panel.TaskIcon->SetTint(White);
    SetInitialConditions();
    // Used facts are erased from the pool, so a new quiz starts from the full bank again. The
    // first opening finds the pool empty and fills it the same way.
    if (unanswered.size() < QuizBank().size()) {
        unanswered.resize(QuizBank().size());
        std::iota(unanswered.begin(), unanswered.end(), 0);
    }
    currentStage = 1;
    ShowStage(currentStage, MaxStage);
    SetCurrentQuestion();
}

void QuizShowTask::SetInitialConditions() {
    widgets.FailedExit->Hide();
    panel.Decline->Show();
    widgets.ButtonBlocker->Hide();
    widgets.WrongHighlight->Hide();
    strikes = 0;
    pausing = false;
    ShowStrikes();
}

void QuizShowTask::SetCurrentQuestion() {
    if (strikes >= MaxStrikes) {
        Failure();
        return;
    }
    const int drawn = Draw(0, static_cast<int>(unanswered.size()) - 1);
    current = unanswered[drawn];
    widgets.FactText->SetText(CurrentQuestion().fact);
}

// A quiz that is lost, or waits after a wrong answer, takes no answer: not even one that the blocker let through.
void QuizShowTask::Answer(bool saysTrue) {
    if (strikes >= MaxStrikes || pausing) return;
    if (saysTrue == CurrentQuestion().isTrue) {
        StagePassed();
        ++currentStage;
        CommonBatcher();
    } else {
        GotItWrong();
    }
}

void QuizShowTask::CommonBatcher() {
    pausing = false;
    // After the fifth right answer currentStage is 6; the cap keeps the text at STAGE 5 of 5.
    ShowStage(std::min(currentStage, MaxStage), MaxStage);
    std::erase(unanswered, current);
    SetCurrentQuestion();
    if (currentStage > MaxStage) {
        CloseMinigame();
        return;
    }
    ShowStrikes();
}

void QuizShowTask::GotItWrong() {
    pausing = true;
    // Outlasts the one-second wait below by 0.1 s, so the buttons are still covered as the next
    // fact appears.
    Run(TempEnableGameObjectWithQueue(*widgets.ButtonBlocker, 1.1s));
    ++strikes;
    if (strikes < MaxStrikes) {
        WrongMove();
    } else {
        // Lost() would also call CloseInFailure at once; here that is left to the exit button.
        mm.TSR->FailedTask();
    }
    Run(TempEnableGameObjectWithQueue(*widgets.WrongHighlight, 1s));
    Run(RunMethodAfterDelay(1s, [this] { CommonBatcher(); }));
}

// Lost: the decline button goes, and the way out is the failure's own.
void QuizShowTask::Failure() {
    pausing = true;
    panel.Decline->Hide();
    mm.TSR->CoverSkip();
    widgets.FailedExit->Show();
}

void QuizShowTask::ShowStrikes() {
    for (int strike = 1; strike <= 5; ++strike) widgets.StrikeOn[strike]->SetActive(strikes >= strike);
}

void QuizShowTask::CloseMinigame() {
    const bool hadAWrongAnswer = mm.TSR->GotOneWrong;
    int& streak = mm.QuizTaskSuccessStreak;
    // Only a win without a wrong answer extends the streak: the fifth in a row sets entry 1, the
    // twentieth entry 2, and it stops at 255.
    streak = hadAWrongAnswer ? 0 : std::min(streak + 1, 255);
    if (streak >= 5) mm.ACHStellarScholar[1] = true;
    if (streak >= 20) mm.ACHStellarScholar[2] = true;
    SetInitialConditions();
    Won(&MM::TotalQuizTasks);
}

}  // namespace orvak
