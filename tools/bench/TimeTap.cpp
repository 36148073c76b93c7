/*
 * Measures the wait from a tap or a menu call to the end of the next frame, with the return to the
 * starting screen kept off the clock. TimeTap's rounds begin by undoing the last tap, so it taps
 * once before its loop; TimeOpen's begin by closing the menus and need no such start.
 */
#include "TimeTap.h"

#include <algorithm>
#include <chrono>

#include "Case.h"
#include "ui/MenuNavigator.h"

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
    // A timed run's rounds, some fifty of 0.8 s each, play on for as long: what comes meanwhile, as a tutorial that
    // covers the screen, meets the smoke run's one round too.
    if (SmokeRun()) viewer.Run(40s);
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        const int drawn = viewer.FramesDrawn();
        state.ResumeTiming();
        tap();
        // An unchanged count means that the tap's frame drew nothing, so the case ends in an error
        // rather than report an idle frame's time.
        if (viewer.FramesDrawn() == drawn) return state.SkipWithError("The tap changed nothing on the screen");
    }
}

void TimeOpen(benchmark::State& state, TestGame& game, Menu menu) {
    Viewer viewer(game);
    MenuNavigator& navigator = *game.mm.MN;
    double slowest = 0;
    bool warm = false;
    for (auto _ : state) {
        state.PauseTiming();
        navigator.CloseAllUpgradesMenus(true, false);
        viewer.Run(0.4s);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        navigator.Open(menu);
        viewer.Frame();
        const double length =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Rounds of 90, 20 and 25 ms give 25; a lone round leaves 0.
        if (warm) slowest = std::max(slowest, length);
        warm = true;
    }
    state.counters["slowest ms"] = slowest;
}

void InWindow(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace orvak
