// A page from its image to its words, as the command line reads it, and what a reader costs before its first page.

#include <benchmark/benchmark.h>

#include <memory>

#include "client/Reader.h"
#include "client/image/ImageFile.h"
#include "client/image/UprightArea.h"
#include "client/layout/Blob.h"

namespace Draveth::Client {
namespace {

CPageImage SamplePage() {
    return *CImageFile(DRAVETH_SOURCE_DIR "/samples/page.png").NextPage();
}

/// The last word of the sample page, with a little paper around it.
CPageImage OneWordPage() {
    const CPageImage page = SamplePage();
    return {page.picture.Cropped({300, 615, 525, 715}), page.resolution};
}

/// Every page starts a new reader, so that none is read with what an earlier one taught it.
void ReadPage(benchmark::State& state, CPageImage (*load)()) {
    const CPageImage page = load();
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<CReader>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(reader->Read(page));
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
}

void ReadSamplePage(benchmark::State& state) {
    ReadPage(state, SamplePage);
}

void ReadOneWord(benchmark::State& state) {
    ReadPage(state, OneWordPage);
}

/// The connected ink of the sample page, from which its lines are found.
void FindPageBlobs(benchmark::State& state) {
    const CPageImage page = SamplePage();
    const CUprightArea area(page, page.picture.Bounds());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindBlobs(area.Ink(), 0));
}

/// The session and its settings; the tables that every session shares are built by the first iteration.
void StartReader(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<CReader>());
}

BENCHMARK(ReadSamplePage)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(StartReader)->Unit(benchmark::kMillisecond);
BENCHMARK(FindPageBlobs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Draveth::Client
