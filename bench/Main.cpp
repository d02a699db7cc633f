#include <benchmark/benchmark.h>

#include "client/command/StandardStreams.h"

// The benches open pattern files and dictionaries, which must not land on a closed standard stream.
int main(int argc, char** argv) {
    Draveth::Client::ReserveStandardStreams();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
