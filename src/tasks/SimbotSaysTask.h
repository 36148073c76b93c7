#pragma once

#include <vector>

#include "tasks/MiniGame.h"

namespace orvak {

// The robot lights a sequence of buttons, one step longer each stage and a little faster; the player repeats it. Seven
// stages win, the third wrong answer loses.
class SimbotSaysTask : public MiniGame {
public:
    SimbotSaysTask(MM& mm, const SimonSaysWidgets& widgets);

    void StartButton();
    void UserSelectButton(int button);

    static constexpr int Stages = 7;
    static constexpr int MaxStrikes = 3;
    int CurrentStage() const { return currentStage; }
    int Strikes() const { return strikes; }
    const std::vector<int>& Sequence() const { return aiList; }
    bool Answering() const { return answering; }

private:
    void Opening() override;
    void SetInitialConditions();
    void EnableButtons(bool enabled);
    void ShowStrikes();
    void StruckCube();
    Routine NextRound();
    Routine Replay();
    Routine StagePassed();
    void Loss();
    void CloseMinigame();

    const SimonSaysWidgets widgets;
    std::vector<int> aiList, userList;
    int currentStage = 0;
    int strikes = 0;
    bool answering = false;
};

}  // namespace orvak
