// What every printed line costs before any character is recognised.

#include <benchmark/benchmark.h>

#include "engine/extraction/LineImageFilter.h"
#include "line/QueuedInterval.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

/// As long as a line of an A4 page at 300 dpi.
constexpr const char* Text =
    "The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly after it as well";

void FilterLine(benchmark::State& state) {
    const CRenderedLine line = RenderLine(Text);
    const CLineRecord record(line.baseLine, line.baseLine - line.xHeight, line.image.Height(), 0);
    const CLineImageFilter filter({&record, 1}, {}, line.image.Width(), 300, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.Filter(line.image, 0, 0));
}

void DivideLineIntoWords(benchmark::State& state) {
    const CLineSource source = LineSourceOf(RenderLine(Text));
    for (auto _ : state) {
        const Cvx::CPtr<CLine> line = CreateLine(source);
        for (int i = 0; i < line->IntervalCount(); ++i)
            benchmark::DoNotOptimize(CQueuedInterval(line, i));
    }
}

BENCHMARK(FilterLine);
BENCHMARK(DivideLineIntoWords);

}  // namespace
}  // namespace Draveth::Testing
