#include <cstdio>

#include <benchmark/benchmark.h>

#include "GivenSave.h"
#include "StartBench.h"
#include "viewer/Viewer.h"

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == orvak::FirstFrameFlag) return orvak::ShowFirstFrame(argc, argv);

    if (!orvak::TakeGivenSave(argc, argv)) {
        std::fputs("--save needs the file of a game\n", stderr);
        return EXIT_FAILURE;
    }
    const orvak::ViewerApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
