/*
 * Times opening the Cellmas lanes and the Cellmas totals, each in a fresh game at level 16.
 * TwelveDays gives both games the same progress and leaves them in the Cellmas menu, where the
 * timed button is tapped.
 */
#include "TimeTap.h"
#include "events/EventManager.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Twelve days into the hunt, with rewards of both rows claimed and waiting, in the Cellmas menu.
void TwelveDays(TestGame& game) {
    MM& mm = game.mm;
    game.HoldTheBots();
    game.platform.Settings["event"] = "december";
    mm.EventMan->CheckEvents();
    game.Run(5s);
    mm.atnasRewardLaneProgress = 12 * 24 + 8;
    // Sized before the fills, which write as far as index 29: 0 to 7 and 24 to 29 end up claimed.
    mm.atnasLaneRewardClaimed.assign(50, false);
    std::fill_n(mm.atnasLaneRewardClaimed.begin(), 8, true);
    std::fill_n(mm.atnasLaneRewardClaimed.begin() + 24, 6, true);
    game.Tap("main/cellmas");
}

void OpenCellmasLanes(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(16);
    TwelveDays(game);
    TimeTap(state, game, "cellmas/lanes", "cellmas-lanes/close");
}
BENCHMARK(OpenCellmasLanes)->Apply(InWindow);

void OpenCellmasTotals(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(16);
    TwelveDays(game);
    TimeTap(state, game, "cellmas/totals", "cellmas-totals/close");
}
BENCHMARK(OpenCellmasTotals)->Apply(InWindow);

}  // namespace
}  // namespace orvak
