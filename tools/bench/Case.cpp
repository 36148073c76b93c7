/*
 * Wraps each benchmark so that a standard exception ends that case as an error and not the whole
 * run, and keeps the names of those that failed. RunEachCaseOnce reaches only the cases registered
 * before it is called.
 */
#include "Case.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace orvak {
namespace {

// Built on first use, as cases register while static objects of other files are set up, in no
// fixed order between files.
std::vector<Registered>& AllCases() {
    static std::vector<Registered> cases;
    return cases;
}

bool& Smoking() {
    static bool smoke = false;
    return smoke;
}

std::vector<std::string>& Failed() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

Registered Case(const std::string& name, std::function<void(benchmark::State&)> run) {
    auto guarded = [name, run = std::move(run)](benchmark::State& state) {
        try {
            run(state);
        } catch (const std::exception& thrown) {
            // An error the case has already reported keeps its own message.
            if (!state.error_occurred()) state.SkipWithError(thrown.what());
        }
        // The library runs a case a few times over as it settles on its rounds: each failure is counted once.
        if (state.error_occurred() && std::ranges::find(Failed(), name) == Failed().end()) Failed().push_back(name);
    };
    return AllCases().emplace_back(benchmark::RegisterBenchmark(name.c_str(), std::move(guarded)));
}

void RunEachCaseOnce() {
    Smoking() = true;
    for (const Registered registered : AllCases()) registered->Iterations(1);
}

bool SmokeRun() {
    return Smoking();
}

const std::vector<std::string>& FailedCases() {
    return Failed();
}

}  // namespace orvak
