#pragma once

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "tasks/EnterPasswordTask.h"
#include "tasks/InputDataTask.h"
#include "tasks/MemoryCardTask.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {

// A level-4 game with a task waiting, and the draws it makes fixed by hand.
struct TaskGame : testing::Test {
    TaskGame() {
        mm.TaskButtonActive = true;
        mm.hasOpenedTasks = true;  // the tasks' tutorial is behind
        game.Refresh();
    }

    // The next uniform draw from [lowest, pastHighest) gives `value`.
    void NextDraw(int value, int lowest, int pastHighest) {
        game.platform.NextRandoms.push_back((value - lowest + 0.5) / (pastHighest - lowest));
    }
    // The start button's draw over 0 to 400: 0 to 100 memory cards, 101 to 200 tile order, 201 to 300 data input.
    void StartTask(int draw) {
        game.Tap("main/task");
        NextDraw(draw, 0, 401);
        game.Tap("tasks/start");
    }

    std::string TilePath(int stage, int tile) {
        return mm.TSR->TileOrder().StagePanel(stage).Path() + "/tiles/tile-" + std::to_string(tile);
    }
    void ClearBoard(int stage) {
        for (int tile = 0; tile < 9; ++tile) game.Tap(TilePath(stage, tile));
    }

    // The bots and chests would bring tokens and crystals of their own.
    TestGame game = TestGame::AtLevel(4, /*heldBots=*/true);
    MM& mm = game.mm;
};

}  // namespace orvak
