/*
 * Times the tap that opens the visuals from the settings, in a game past the tutorial with every
 * particle's all-time unlock set.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

void OpenVisuals(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    game.Tap("main/settings");
    TimeTap(state, game, "settings/visuals");
}
const Registered openVisuals = Case("OpenVisuals", OpenVisuals)->Apply(InWindow);

}  // namespace
}  // namespace orvak
