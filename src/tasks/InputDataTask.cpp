/*
 * Runs a counting game: two buttons raise a number, and Continue checks it against the stage's
 * goal. Opening draws the five goals and the second button's range, and the click counts kept
 * along the way decide the achievements in CloseMinigame.
 */
#include "tasks/InputDataTask.h"

#include <fmt/format.h>

#include "engine/Widgets.h"

namespace orvak {
namespace {

constexpr int Top = 9999;  // a number built past all sense

struct Bounds {
    int Min, Max;
};
// The ranges overlap, so a later goal can be the smaller one, such as 50 and then 23.
constexpr std::array<Bounds, InputDataTask::MaxStage> GoalBounds{{{2, 10}, {5, 25}, {11, 50}, {23, 80}, {47, 100}}};

}  // namespace

InputDataTask::InputDataTask(MM& mm, const DataInputWidgets& widgets)
    : MiniGame(mm, widgets.Game, false), widgets(widgets) {
    widgets.Button1->OnClick += [this] { IncreaseCurrentNumberX1(); };
    widgets.InputData2ndButton->OnClick += [this] { IncreaseCurrentNumberRandom(); };
    widgets.Continue->OnClick += [this] { Continue(); };
    widgets.InputData2ndButtonToggleOn->OnClick += [this] { InputDataToggle2ndButtonOn(); };
    widgets.InputData2ndButtonToggleOff->OnClick += [this] { InputDataToggle2ndButtonOff(); };
}

void InputDataTask::Opening() {
    panel.TaskIcon->SetTint(White);
    SetInitialConditions();
    CheckInputData2ndButtonState();
    for (int stage = 0; stage < MaxStage; ++stage) goals[stage] = Draw(GoalBounds[stage].Min, GoalBounds[stage].Max);
    // Draws of 3 to 10 give 1, so in two games of ten a press may add nothing.
    button2Min = Draw(1, 10) >= 3 ? 1 : 0;
    const int luck = Draw(1, 10);
    // The cap is 3 in seven games of ten, 4 in two and 5 in one. The maximum is at least 2, so it
    // stays above the minimum.
    button2Max = Draw(2, luck <= 7 ? 3 : luck <= 9 ? 4 : 5);
    widgets.Button2Text->SetText(fmt::format("TAP <size=50>(x{}-x{})</size>", button2Min, button2Max));
    ShowStage(currentStage, MaxStage);
    ShowNumbers();
}

void InputDataTask::SetInitialConditions() {
    currentNumber = 0;
    failedAStage = false;
    currentStage = 1;
    button1Clicks = button2Clicks = 0;
}

void InputDataTask::CheckInputData2ndButtonState() {
    widgets.InputData2ndButtonToggleOn->SetActive(mm.InputDataHide2ndButton);
    widgets.InputData2ndButtonToggleOff->SetActive(!mm.InputDataHide2ndButton);
    widgets.InputData2ndButton->SetActive(!mm.InputDataHide2ndButton);
}

void InputDataTask::InputDataToggle2ndButton(bool shown) {
    mm.InputDataHide2ndButton = !shown;
    CheckInputData2ndButtonState();
}

// Checked before adding, so a random step can pass the top: 9998 + 3 shows 10001, and the next
// press brings it back to 9999 and sets the flag.
bool InputDataTask::AtTheTop() {
    if (currentNumber < Top) return false;
    mm.ACHDoingItWrong[4] = true;
    currentNumber = Top;
    return true;
}

void InputDataTask::IncreaseCurrentNumberX1() {
    if (AtTheTop()) return;
    ++currentNumber;
    ++button1Clicks;
    ShowNumbers();
}

void InputDataTask::IncreaseCurrentNumberRandom() {
    if (AtTheTop()) return;
    ++button2Clicks;
    currentNumber += Draw(button2Min, button2Max);
    ShowNumbers();
}

void InputDataTask::Continue() {
    // Only an exact match passes. A miss clears the number but keeps the stage and its goal.
    if (currentNumber != GoalOf(currentStage)) {
        WrongMove();
        currentNumber = 0;
        failedAStage = true;
        ShowNumbers();
        return;
    }
    if (currentStage == MaxStage) {
        CloseMinigame();
        return;
    }
    currentNumber = 0;
    ++currentStage;
    ShowNumbers();
    ShowStage(currentStage, MaxStage);
    StagePassed();
}

void InputDataTask::ShowNumbers() {
    widgets.CurrentNumberText->SetText(mm.Numbers.NumberToString(currentNumber));
    widgets.NumberToMatchText->SetText(mm.Numbers.NumberToString(GoalOf(currentStage)));
}

void InputDataTask::CloseMinigame() {
    // Read before SetInitialConditions clears the counts, which cover all five stages.
    if (button1Clicks == 0) {
        mm.ACHTaskClickerDefectiveOnly = true;
        if (!failedAStage) mm.ACHTaskClickerDefectiveOnlyFlawless = true;
    }
    SetInitialConditions();
    Won(&MM::TotalInputDataTasks);
}

}  // namespace orvak
