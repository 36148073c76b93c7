#include "TimeTap.h"
#include "harness/TestGame.h"
#include "reset/DCU.h"

namespace orvak {
namespace {

// The milestone tab at its longest: every tier unfolded, half of the milestones owned.
void OpenMilestones(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(60);
    game.mm.DC_Amt = BD(1, 100);
    for (int milestone = 1; milestone <= DCMilestoneCount; milestone += 2) game.mm.DCU->BuyDCM(milestone);
    game.mm.DCU->OpenAllDCMTiers();
    game.mm.DCU->OpenMenu(DataCubeTab::Infinity);
    TimeTap(state, game, "data-cubes/tabs/milestones", "data-cubes/tabs/infinity");
}
BENCHMARK(OpenMilestones)->Apply(InWindow);

}  // namespace
}  // namespace orvak
