#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "harness/TestGame.h"
#include "ui/Menu.h"
#include "viewer/Viewer.h"

namespace orvak {

// Times a tap on the path, up to the moment when the frame that answers it has been drawn. Between taps, and untimed,
// `undo` is tapped, or Back if there is none, and then `between` runs. A first round warms fonts and shaders.
//
//     void OpenMarket(benchmark::State& state) { TestGame game; TimeTap(state, game, "bar/market"); }
//     const Registered openMarket = Case("OpenMarket", OpenMarket)->Apply(InWindow);
void TimeTap(benchmark::State& state, Driver& driver, std::string_view path, std::string_view undo = {},
             const std::function<void()>& between = nullptr);

// Times the navigator's opening of a menu from the main screen, up to the frame that shows it, and counts the slowest
// round after the first, which warms fonts and shaders.
void TimeOpen(benchmark::State& state, TestGame& game, Menu menu);

// Milliseconds by the clock, as drawing is partly done by other threads and processes.
void InWindow(benchmark::internal::Benchmark* benchmark);

}  // namespace orvak
