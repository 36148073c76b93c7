#include "TimeTap.h"

namespace orvak {

void TimeTap(benchmark::State& state, Driver& driver, std::string_view path, std::string_view undo,
             const std::function<void()>& between) {
    Viewer viewer(driver);
    const auto tap = [&] {
        driver.Tap(path);
        viewer.Frame();
    };
    const auto reset = [&] {
        viewer.Run(0.4s);
        undo.empty() ? driver.Back() : driver.Tap(undo);
        if (between) between();
        viewer.Run(0.4s);
    };

    tap();
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        const int drawn = viewer.FramesDrawn();
        state.ResumeTiming();
        tap();
        if (viewer.FramesDrawn() == drawn) return state.SkipWithError("The tap changed nothing on the screen");
    }
}

void InWindow(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace orvak
