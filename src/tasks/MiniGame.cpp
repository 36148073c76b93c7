/*
 * Gives the mini-games their shared start and end. Shown reports the start, notes the time and
 * hands over to the game's own Opening. The game then reports its stages and mistakes through thin
 * calls to mm.TSR, and finishes through Won or Lost.
 */
#include "tasks/MiniGame.h"

#include <fmt/format.h>

#include "core/ProgressFill.h"
#include "engine/Platform.h"
#include "loop/OfflineIncome.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {

MiniGame::MiniGame(MM& mm, const MiniGamePanel& panel, bool flawlessCounts)
    : Component(mm.MainScene, *panel.Panel), mm(mm), panel(panel), flawlessCounts(flawlessCounts) {
    panel.Decline->OnClick += [&mm] { mm.TSR->DeclineTaskAndCloseTaskCenter(); };
}

void MiniGame::Shown() {
    mm.TSR->MiniGameStarted(flawlessCounts);
    startTime = Now();
    Opening();
}

void MiniGame::ShowStage(int stage, int stages) {
    panel.Fill->SetFill(FillProgressBar(double(stage), double(stages)));
    panel.StageText->SetText(fmt::format("STAGE {} of {}", stage, stages));
}

void MiniGame::StagePassed() {
    mm.TSR->SuccessStage();
}

void MiniGame::WrongMove() {
    mm.TSR->FailedStage();
}

void MiniGame::GreatSuccess() {
    mm.TSR->GreatSuccessTask();
}

void MiniGame::Lost() {
    mm.TSR->FailedTask();
    mm.TSR->CloseInFailure();
}

// The member pointer picks the counter to raise, so a game passes its own, such as
// &MM::TotalQuizTasks.
void MiniGame::Won(int MM::*completions) {
    platform.Log(fmt::format("TASK COMPLETED IN SEC: {}", Now() - startTime));
    ++(mm.*completions);
    mm.TSR->GetReward(false);
    panel.Panel->Hide();
}

std::int64_t MiniGame::Now() const {
    return mm.OI->UnixNow();
}

int MiniGame::Draw(int lowest, int highest) {
    // RandomInt leaves out its upper bound: Draw(0, 4) passes 0 and 5, and can return 4.
    return platform.RandomInt(lowest, highest + 1);
}

}  // namespace orvak
