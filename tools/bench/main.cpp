#include <benchmark/benchmark.h>

#include "viewer/Viewer.h"

int main(int argc, char** argv) {
    const orvak::ViewerApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
