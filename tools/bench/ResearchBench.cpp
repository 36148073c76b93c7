#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Every label of all three groups is written as the menu opens.
void OpenResearch(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    game.mm.ResearchGroup3P = true;
    for (int research = 1; research <= 73; ++research) game.mm.AUP[research] = true;
    game.mm.TierOpenState_RSCH = decltype(game.mm.TierOpenState_RSCH)::Filled(true);
    game.mm.Cash_Amt = BD(1, 40);
    game.Refresh();
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, "main/upgrades/research", "research/close");
}
const Registered openResearch = Case("OpenResearch", OpenResearch)->Apply(InWindow);

}  // namespace
}  // namespace orvak
