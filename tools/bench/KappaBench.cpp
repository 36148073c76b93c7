#include "Case.h"
#include "TimeTap.h"
#include "effects/kappa/KappaScene.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// The Kappa scene, opened by name as nothing in play opens it, with a crowd of organisms of the last kind to make, up
// to the frame that shows it. Each opening spawns the organisms anew and shoots a ball.
void OpenKappaScene(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    KappaScene& kappa = *game.mm.Kappa;
    kappa.Upgrades().currentOrganism = kappa.Upgrades().Kinds() - 1;
    kappa.Upgrades().currentOrganismAmount = 40;
    Viewer viewer(game);
    const auto open = [&] {
        kappa.Open();
        viewer.Frame();
    };
    open();
    for (auto _ : state) {
        state.PauseTiming();
        viewer.Run(0.4s);
        kappa.Close();
        viewer.Run(0.4s);
        const int drawn = viewer.FramesDrawn();
        state.ResumeTiming();
        open();
        if (viewer.FramesDrawn() == drawn) return state.SkipWithError("Opening it changed nothing on the screen");
    }
}
const Registered openKappaScene = Case("OpenKappaScene", OpenKappaScene)->Apply(InWindow);

}  // namespace
}  // namespace orvak
