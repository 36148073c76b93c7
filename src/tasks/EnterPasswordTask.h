#pragma once

#include <array>

#include "tasks/MiniGame.h"

namespace orvak {

// Four boards of nine tiles, tapped from 0 to 8. A wrong tap starts the board again and moves every tile; three boards
// within 20 seconds end the task at once.
class EnterPasswordTask : public MiniGame {
public:
    EnterPasswordTask(MM& mm, const TileOrderWidgets& widgets);

    void ButtonOrder(int tile);

    static constexpr int MaxStage = 4;
    int CurrentStage() const { return currentStage; }
    int NextButton() const { return nextButton; }
    Node& StagePanel(int stage) const { return *stagePanel[stage - 1]; }

private:
    void Opening() override;
    void ShuffleNumberTiles();
    void SetInitialConditions();
    void CloseMinigame();

    const TileOrderWidgets widgets;
    std::array<Node*, MaxStage> stagePanel{};
    int nextButton = 0;
    int currentStage = 1;
    std::int64_t startTime = 0;
    std::int64_t stageCompleteTime = 0;
};

}  // namespace orvak
