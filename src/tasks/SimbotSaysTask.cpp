/*
 * Plays a growing sequence of lights and checks the player's clicks against it. Opening resets the
 * board, StartButton runs NextRound, and UserSelectButton judges each click: a finished sequence
 * goes to StagePassed and on to the next round, a wrong one to Replay or, at the third strike, to
 * Loss. The sequence in aiList grows by one a stage, so its length equals currentStage. The
 * answering flag is off while lights play or a click is judged.
 */
#include "tasks/SimbotSaysTask.h"

#include "core/TimedRoutines.h"
#include "engine/Widgets.h"
#include "kit/Theme.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {

SimbotSaysTask::SimbotSaysTask(MM& mm, const SimonSaysWidgets& widgets)
    : MiniGame(mm, widgets.Game, true), widgets(widgets) {
    for (int button = 0; button < 6; ++button)
        widgets.Buttons[button]->OnClick += [this, button] { UserSelectButton(button); };
    widgets.StartButton->OnClick += [this] { StartButton(); };
    // Leaving after a loss goes straight to CloseInFailure, so it does not count as a declined
    // task.
    widgets.FailedExitButton->OnClick += [&mm] { mm.TSR->CloseInFailure(); };
}

void SimbotSaysTask::Opening() {
    panel.TaskIcon->SetTint(White);
    SetInitialConditions();
    ShowStage(0, Stages);
    for (Node* flash : widgets.Flashes) flash->Show();
    Run(DelayedDisableObjects(0.5s, {widgets.Flashes.begin(), widgets.Flashes.end()}));
}

void SimbotSaysTask::SetInitialConditions() {
    EnableButtons(false);
    widgets.StartButton->Show();
    widgets.Grid->Show();
    widgets.FailedExit->Hide();
    widgets.FlamesOfDefeat->Hide();
    widgets.TheCube2->Hide();
    // Alpha 0 keeps the red unseen until StruckCube raises it.
    widgets.TheCube1->SetColor(theme::Danger.WithAlpha(0.f));
    widgets.Simbot->Hide();
    panel.Decline->Show();
    currentStage = 0;
    aiList.clear();
    userList.clear();
    strikes = 0;
    ShowStrikes();
}

void SimbotSaysTask::EnableButtons(bool enabled) {
    // The flag and the buttons change together; UserSelectButton tests the flag itself, so a call
    // from elsewhere is refused too.
    answering = enabled;
    for (Button* button : widgets.Buttons) button->SetInteractable(enabled);
    widgets.GoButton->SetActive(enabled);
}

void SimbotSaysTask::ShowStrikes() {
    for (int strike = 0; strike < 5; ++strike) widgets.StrikeOn[strike]->SetActive(strikes > strike);
}

void SimbotSaysTask::StartButton() {
    widgets.StartButton->Hide();
    Run(NextRound());
}

// Each stage adds a step, from the first three buttons in stage 1 and all six later, and plays the whole sequence a
// little faster than the one before.
Routine SimbotSaysTask::NextRound() {
    EnableButtons(false);
    if (currentStage == 0) co_await Wait(0.25s);
    userList.clear();
    ++currentStage;
    ShowStage(currentStage, Stages);
    // A step may repeat the one before it. The earlier steps stay, so the player has to remember
    // the whole list.
    aiList.push_back(Draw(0, currentStage == 1 ? 2 : 5));
    // A light lasts 0.39 s in stage 1 and 0.318 s in stage 7; the gap after it goes from 0.44 s to
    // 0.362 s.
    const double speed = 0.39 - 0.012 * (currentStage - 1);
    for (const int step : aiList) {
        widgets.Flashes[step]->Show();
        co_await Wait(Seconds(speed));
        widgets.Flashes[step]->Hide();
        co_await Wait(Seconds(double(float(speed) + 0.05f - 0.001f * float(currentStage - 1))));
    }
    EnableButtons(true);
}

void SimbotSaysTask::UserSelectButton(int button) {
    if (!answering) return;
    // Off until this click is judged, so that a second one cannot slip in. Only a right step with
    // more to come turns the buttons on again at once; the other ways leave that to a routine or,
    // after a loss, leave them off.
    EnableButtons(false);
    userList.push_back(button);
    // The newest answer is held against the same place in the sequence. For 2, 0, 5 the clicks 2,
    // 3 fail at the second, and after the replay the player begins again from 2.
    if (userList.back() != aiList[userList.size() - 1]) {
        ++strikes;
        StruckCube();
        WrongMove();
        userList.clear();
        ShowStrikes();
        if (strikes < MaxStrikes) {
            Run(Replay());
        } else {
            Loss();
        }
        return;
    }
    if (userList.size() == aiList.size()) {
        Run(StagePassed());
        return;
    }
    EnableButtons(true);
}

// Plays the same sequence at a fixed pace, whatever the stage, and adds no step.
Routine SimbotSaysTask::Replay() {
    co_await Wait(1.5s);
    for (const int step : aiList) {
        widgets.Flashes[step]->Show();
        co_await Wait(0.3s);
        widgets.Flashes[step]->Hide();
        co_await Wait(0.35s);
    }
    EnableButtons(true);
}

Routine SimbotSaysTask::StagePassed() {
    co_await Wait(0.05s);
    // NextRound has already counted this stage, so 7 here means that the seventh was answered.
    if (currentStage >= Stages) {
        CloseMinigame();
        co_return;
    }
    widgets.Simbot->Show();
    co_await Wait(0.8s);
    co_await Wait(1s);
    widgets.Simbot->Hide();
    Run(NextRound());
}

// The red behind the buttons deepens with each strike, 0.08, 0.43 and 0.78, and flashes once for each, the quicker the
// more there are.
void SimbotSaysTask::StruckCube() {
    widgets.TheCube1->SetColor(
        theme::Danger.WithAlpha(static_cast<float>(strikes) * 1.05f / static_cast<float>(MaxStrikes) - 0.27f));
    // Strikes 1, 2 and 3 make x 2, 5 and 8, and the first time 0.7, 0.28 and 0.175 s. With no
    // strike x would be -1 and the times negative, so the strike has to be counted before this
    // runs.
    const float x = 3.f * static_cast<float>(strikes) - 1.f;
    Run(FlashObject(Seconds(1.4f / x), *widgets.TheCube2, strikes, Seconds(0.7f / x)));
}

// Lost: the way out is the failure's own, and a ticket may still skip the task.
void SimbotSaysTask::Loss() {
    widgets.FlamesOfDefeat->Show();
    mm.TSR->FailedTask();
    widgets.Grid->Hide();
    widgets.GoButton->Hide();
    panel.Decline->Hide();
    widgets.FailedExit->Show();
}

void SimbotSaysTask::CloseMinigame() {
    SetInitialConditions();
    Won(&MM::TotalSimbotSaysTasks);
}

}  // namespace orvak
