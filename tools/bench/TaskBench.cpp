#include "TimeTap.h"
#include "harness/TestGame.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

// A late game: every milestone but the last few claimed, and a task waiting each time the center is opened.
void LateTasks(TestGame& game) {
    MM& mm = game.mm;
    mm.hasOpenedTasks = true;
    mm.BaseTasksDone = 800;  // 1,600, short of the next goal
    for (int reward = 1; reward <= 32; ++reward) mm.TR[reward] = true;
    mm.TaskButtonActive = true;
    mm.TimeSkip03 = 12;
    game.Refresh();
}

void OpenTaskCenter(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateTasks(game);
    TimeTap(state, game, "main/task", "tasks/close", [&game] {
        game.mm.TaskButtonActive = true;
        game.mm.TSR->TaskButtonSetter();
    });
}
BENCHMARK(OpenTaskCenter)->Apply(InWindow);

void OpenRewardCenter(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateTasks(game);
    game.Tap("main/toolbelt");
    TimeTap(state, game, "toolbelt/rewards", "task-rewards/toolbelt");
}
BENCHMARK(OpenRewardCenter)->Apply(InWindow);

}  // namespace
}  // namespace orvak
