#include <algorithm>
#include <cstdio>
#include <cstring>

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include "Case.h"
#include "GivenSave.h"
#include "StartBench.h"
#include "viewer/Viewer.h"

namespace {

// `--smoke` runs each case chosen for a single round: CI's proof that every case still reaches what it measures.
bool TakeSmokeFlag(int& argc, char** argv) {
    char** const end = argv + argc;
    char** const flag = std::find_if(argv + 1, end, [](const char* arg) { return std::strcmp(arg, "--smoke") == 0; });
    if (flag == end) return false;
    std::copy(flag + 1, end + 1, flag);  // with the null that ends argv
    --argc;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == orvak::FirstFrameFlag) return orvak::ShowFirstFrame(argc, argv);

    // First, as it may start an Xvfb for the window.
    const orvak::ViewerApp app(argc, argv);
    if (!orvak::TakeGivenSave(argc, argv)) {
        std::fputs("--save needs the file of a game\n", stderr);
        return EXIT_FAILURE;
    }
    if (TakeSmokeFlag(argc, argv)) orvak::RunEachCaseOnce();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // A case that failed has said why in its row; the end says which, and fails the run.
    const std::vector<std::string>& failed = orvak::FailedCases();
    if (failed.empty()) return EXIT_SUCCESS;
    const std::string summary =
        fmt::format("{} case{} failed: {}\n", failed.size(), failed.size() == 1 ? "" : "s", fmt::join(failed, ", "));
    std::fputs(summary.c_str(), stderr);
    return EXIT_FAILURE;
}
