/*
 * Times the taps that open two views of the Starmas menu, the lanes and the totals. Each case
 * builds its own game, puts the same reward state in it and leaves it in that menu, where TimeTap
 * finds the button to time and, once the view is open, the one that closes it.
 */
#include "Case.h"
#include "TimeTap.h"
#include "events/EventManager.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Twelve days into the hunt, with rewards of both rows claimed and waiting, in the Starmas menu.
void TwelveDays(TestGame& game) {
    MM& mm = game.mm;
    game.HoldTheBots();
    game.platform.Settings["event"] = "december";
    mm.EventMan->CheckEvents();
    game.Run(5s);
    mm.atnasRewardLaneProgress = 12 * 24 + 8;
    // Sized before the fills, as std::fill_n doesn't grow a vector: the second one writes indices
    // 24 to 29.
    mm.atnasLaneRewardClaimed.assign(50, false);
    std::fill_n(mm.atnasLaneRewardClaimed.begin(), 8, true);
    std::fill_n(mm.atnasLaneRewardClaimed.begin() + 24, 6, true);
    game.Tap("main/starmas");
}

void OpenStarmasLanes(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(16);
    TwelveDays(game);
    TimeTap(state, game, "starmas/lanes", "starmas-lanes/close");
}
const Registered openStarmasLanes = Case("OpenStarmasLanes", OpenStarmasLanes)->Apply(InWindow);

void OpenStarmasTotals(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(16);
    TwelveDays(game);
    TimeTap(state, game, "starmas/totals", "starmas-totals/close");
}
const Registered openStarmasTotals = Case("OpenStarmasTotals", OpenStarmasTotals)->Apply(InWindow);

}  // namespace
}  // namespace orvak
