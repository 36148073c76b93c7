#pragma once

#include <array>

#include "tasks/MiniGame.h"

namespace orvak {

// Three boards of face-down pairs, two cards a turn. It can't be lost, and it is never rolled as flawless.
class MemoryCardTask : public MiniGame {
public:
    MemoryCardTask(MM& mm, const MemoryCardWidgets& widgets);

    // Board 1 to 3, card from 0; cards 2j and 2j + 1 are a pair.
    void SelectCard(int board, int card);

    int CurrentStage() const { return currentStage; }
    bool FaceUp(int board, int card) const { return faceUp[board - 1][card]; }

private:
    void Opening() override;
    void SetInitialConditions();
    void CloseMinigame();

    const MemoryCardWidgets widgets;
    std::array<std::array<bool, 12>, 3> faceUp{};
    std::array<std::array<bool, 6>, 3> matched{};
    int currentStage = 1;
    int cardsTurned = 0;
};

}  // namespace orvak
