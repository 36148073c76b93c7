/*
 * Keeps the state of one run of a number-building game on top of MiniGame. The base calls Opening
 * when the panel shows; the public methods then take the player's input, and the getters read the
 * stage, number and goals back.
 */
#pragma once

#include <array>

#include "tasks/MiniGame.h"

namespace orvak {

// Five numbers to build from 0, with a +1 button and one that adds a random step. It is never rolled as flawless.
class InputDataTask : public MiniGame {
public:
    InputDataTask(MM& mm, const DataInputWidgets& widgets);

    void IncreaseCurrentNumberX1();
    void IncreaseCurrentNumberRandom();
    void Continue();
    void InputDataToggle2ndButtonOn() { InputDataToggle2ndButton(true); }
    void InputDataToggle2ndButtonOff() { InputDataToggle2ndButton(false); }

    static constexpr int MaxStage = 5;
    int CurrentStage() const { return currentStage; }
    int CurrentNumber() const { return currentNumber; }
    // Stages count from 1 and the array from 0: stage 5 reads goals[4], and a stage outside 1 to 5
    // reads past the array.
    int GoalOf(int stage) const { return goals[stage - 1]; }
    int Button2Min() const { return button2Min; }
    int Button2Max() const { return button2Max; }

private:
    void Opening() override;
    void SetInitialConditions();
    void InputDataToggle2ndButton(bool shown);
    void CheckInputData2ndButtonState();
    bool AtTheTop();
    void ShowNumbers();
    void CloseMinigame();

    // Held by value, so pointers bound into the screen's struct after construction don't reach
    // this object.
    const DataInputWidgets widgets;
    std::array<int, MaxStage> goals{};
    int currentNumber = 0;
    int currentStage = 1;
    int button2Min = 0, button2Max = 0;
    int button1Clicks = 0, button2Clicks = 0;
    bool failedAStage = false;
};

}  // namespace orvak
