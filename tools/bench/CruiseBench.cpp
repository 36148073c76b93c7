#include "TimeTap.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Boarding the summer cruise without the switch's waits: its scene built, started and shown in the station's place, up
// to the frame that shows it. The way back, untimed, destroys it again.
void EnterTheCruise(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    Viewer viewer(game);
    Scene& station = game.mm.MainScene;
    std::unique_ptr<EventScene> event;
    const auto enter = [&] {
        event = BuildSummerScene(game.mm);
        event->Stage.Start();
        station.ShowInstead(&event->Stage);
        viewer.Frame();
    };
    enter();
    for (auto _ : state) {
        state.PauseTiming();
        station.ShowInstead(nullptr);
        viewer.Frame();
        event.reset();
        viewer.Run(0.2s);
        const int drawn = viewer.FramesDrawn();
        state.ResumeTiming();
        enter();
        if (viewer.FramesDrawn() == drawn) return state.SkipWithError("Entering changed nothing on the screen");
    }
    station.ShowInstead(nullptr);
    viewer.Frame();  // the window lets go of the event's scene before it goes
}
BENCHMARK(EnterTheCruise)->Apply(InWindow);

}  // namespace
}  // namespace orvak
