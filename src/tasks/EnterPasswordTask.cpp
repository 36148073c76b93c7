/*
 * Runs a tapping game in which the tiles of each board are pressed in order from 0 to 8. Opening
 * shuffles the boards and tiles and starts the clock; every tap then goes through ButtonOrder,
 * which moves through the stages and ends the game in CloseMinigame.
 */
#include "tasks/EnterPasswordTask.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {

EnterPasswordTask::EnterPasswordTask(MM& mm, const TileOrderWidgets& widgets)
    : MiniGame(mm, widgets.Game, true), widgets(widgets) {
    // A handler keeps its tile's number, so moving the tile never changes what it counts as.
    for (const auto& board : widgets.Tiles)
        for (int tile = 0; tile < 9; ++tile) board[tile]->OnClick += [this, tile] { ButtonOrder(tile); };
}

void EnterPasswordTask::Opening() {
    panel.TaskIcon->SetTint(White);
    nextButton = 0;
    SetInitialConditions();
    currentStage = 1;
    ShowStage(currentStage, MaxStage);

    // The draw moves each board to one of the first nine places, never the last; the shuffle moves each tile to one of
    // the first eight. Both lean the way they lean, and the boards played are the first four.
    for (Node* board : widgets.AllGroups) widgets.Groups->Move(*board, Draw(0, 8));
    ShuffleNumberTiles();
    const auto& boards = widgets.Groups->Children();
    for (int stage = 1; stage <= MaxStage; ++stage) {
        // Read after the moves, so the order is final. Stage 1 takes child 3 and stage 4 child 0.
        stagePanel[stage - 1] = boards[MaxStage - stage].get();
        stagePanel[stage - 1]->Show();
    }
    startTime = Now();
}

void EnterPasswordTask::ShuffleNumberTiles() {
    for (int tile = 0; tile < 9; ++tile)
        for (const auto& board : widgets.Tiles) board[tile]->Parent()->Move(*board[tile], Draw(0, 7));
}

void EnterPasswordTask::SetInitialConditions() {
    for (Node* board : widgets.AllGroups) board->Hide();
}

void EnterPasswordTask::ButtonOrder(int tile) {
    if (tile == nextButton) {
        ++nextButton;
    } else {
        // Even a tap on 0 goes back to waiting for 0. The clock runs on.
        nextButton = 0;
        ShuffleNumberTiles();
        WrongMove();
    }
    if (nextButton != 9) return;

    stageCompleteTime = Now();
    // Must come before the stage goes up, as StagePanel looks up the current one.
    StagePanel(currentStage).Hide();
    nextButton = 0;
    ++currentStage;
    ShowStage(currentStage, MaxStage);
    StagePassed();
    // Stage 4 means three boards are done; 19 seconds counts, 20 does not.
    if (currentStage > 3 && stageCompleteTime - startTime < 20) {
        mm.PasswordTaskSuccessStreak = std::min(mm.PasswordTaskSuccessStreak + 1, 255);
        GreatSuccess();
        CloseMinigame();
    } else if (currentStage > MaxStage) {
        // A slow finish still wins but ends the streak.
        mm.PasswordTaskSuccessStreak = 0;
        CloseMinigame();
    } else {
        platform.Log(fmt::format("STAGE COMPLETED IN SEC: {}", stageCompleteTime - startTime));
    }
}

void EnterPasswordTask::CloseMinigame() {
    stageCompleteTime = Now();
    if (mm.PasswordTaskSuccessStreak > 4) mm.ACHTaskNumberOrder5Streak = true;
    if (mm.PasswordTaskSuccessStreak > 9) mm.ACHTaskNumberOrder10Streak = true;
    SetInitialConditions();
    Won(&MM::TotalEnterPasswordTasks);
}

}  // namespace orvak
