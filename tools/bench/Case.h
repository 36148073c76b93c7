#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

namespace orvak {

// A case as registered, kept in a constant of the file that registers it as BENCHMARK keeps its own.
using Registered = benchmark::internal::Benchmark*;

// Registers a benchmark case under its name, as BENCHMARK and BENCHMARK_CAPTURE do. A case that throws, as the test
// harness does when a player can't reach the button it names, fails alone with what it threw, and the cases after it
// still run.
//
//     void OpenMarket(benchmark::State& state) { ... }
//     const Registered openMarket = Case("OpenMarket", OpenMarket)->Apply(InWindow);
//     void OpenFacility(benchmark::State& state, std::string_view tile) { ... }
//     const Registered openLab = Case("OpenFacility/Laboratory", OpenFacility, "main/upgrades/laboratory");
Registered Case(const std::string& name, std::function<void(benchmark::State&)> run);

template <class... Parameters>
Registered Case(const std::string& name, void (*run)(benchmark::State&, Parameters...),
                std::type_identity_t<Parameters>... arguments) {
    return Case(
        name, std::function<void(benchmark::State&)>(
                  [run, ... arguments = std::move(arguments)](benchmark::State& state) { run(state, arguments...); }));
}

// The smoke run: every case registered runs a single round, whatever rounds its own registration asks for, and the
// long cases play a shorter stretch (`Smoke`).
void RunEachCaseOnce();
bool SmokeRun();

// A stretch that a long case plays, cut down to a sixtieth in a smoke run: an hour becomes a minute.
template <class Duration>
Duration Smoke(Duration length) {
    return SmokeRun() ? length / 60 : length;
}

// The cases that have failed, by a throw or by an error they reported themselves, in the order they failed.
const std::vector<std::string>& FailedCases();

}  // namespace orvak
