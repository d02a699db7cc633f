// Binarising a grey page. A4 at 300 dpi should take under 0.15 s, and the cost should grow with the area alone.

#include <benchmark/benchmark.h>

#include "image/binarize/ImageWithThresholds.h"
#include "image/texture/TextureExtractor.h"
#include "support/GreyScan.h"

namespace Draveth::Testing {
namespace {

constexpr int64_t A4Pixels = 2480 * 3508;
constexpr CScanStyle UnevenLight{.leftPaper = 20, .rightPaper = 110, .contrast = 130, .noise = 12};

/// Four repeats fill a line of an A4 page.
CRenderedLine RepeatedText(int64_t repeats) {
    std::string text;
    for (int i = 0; i < repeats; ++i)
        text += "The quick brown fox jumps over. ";
    return RenderLine(text, {.size = 42});
}

/// A page with no margins, as high as A4 and a quarter of its width for each repeat.
void BinarizePage(benchmark::State& state, const CScanStyle& style) {
    const int64_t repeats = state.range(0);
    const CRenderedLine line = RepeatedText(repeats);
    const CGrayImage band = ScanLine(line, style);
    const CLineRecord record = RecordOfLine(line);
    for (auto _ : state)
        for (int64_t pixels = 0; pixels < A4Pixels * repeats / 4; pixels += band.Width() * band.Height())
            benchmark::DoNotOptimize(Cvx::MakeObject<CImageWithThresholds>(band, record, 0));
    state.SetComplexityN(repeats);
}

void LookForTextureInLine(benchmark::State& state) {
    const CRenderedLine line = RepeatedText(4);
    for (auto _ : state)
        benchmark::DoNotOptimize(CTextureExtractor(line.image, 300).Analyze());
}

BENCHMARK_CAPTURE(BinarizePage, uneven, UnevenLight)
    ->RangeMultiplier(4)
    ->Range(1, 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BinarizePage, clean, CScanStyle{})->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(LookForTextureInLine);

}  // namespace
}  // namespace Draveth::Testing
