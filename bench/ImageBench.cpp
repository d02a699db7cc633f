// The run-length operations on the path of every line and character. Their cost should grow with the area alone.

#include <benchmark/benchmark.h>

#include "image/binarize/Thresholding.h"
#include "image/measure/GapFinder.h"
#include "image/rle/GraphImage.h"
#include "image/rle/RleBound.h"
#include "support/RenderedLine.h"

namespace Draveth::Testing {
namespace {

/// Four repeats fill a line of an A4 page at 300 dpi.
CRenderedLine RepeatedText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += "The quick brown fox jumps over. ";
    // The number of repeats serves as the size for the complexity fit. The type size is fixed, so
    // the area of the line grows with its width, roughly in step with the repeats.
    state.SetComplexityN(state.range(0));
    return RenderLine(text, {.size = 42});
}

void ThresholdLine(benchmark::State& state) {
    const CRenderedLine line = RepeatedText(state);
    // One entry for each column of the line, all alike. The three calls below share this map and
    // differ in the offset they pass with it: -10, 10 and 0.
    const std::vector<uint8_t> map(line.gray.Width(), 128);
    for (auto _ : state) {
        const CRLEImage dark = BuildByThreshold(line.gray, map, -10);
        // Both calls here need the dark image from the step above, so the chain is timed as a
        // whole.
        benchmark::DoNotOptimize(BuildBetween(line.gray, BuildInside(line.gray, dark, map, 10), dark, map, 0));
    }
}

void TransposeLine(benchmark::State& state) {
    const CRenderedLine line = RepeatedText(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(line.image.Transpose());
}

/// Characters of three sizes, as the recognisers transpose them again and again.
void TransposeCharacters(benchmark::State& state) {
    std::vector<CRLEImage> letters;
    for (const double size : {12.0, 24.0, 48.0}) {
        CRenderedLine letter = RenderLine("g", {.size = size});
        // Crops in place, so that the transposition is timed on the letter and not on the paper
        // around it.
        letter.image.CropToInk();
        letters.push_back(letter.image);
    }
    for (auto _ : state) {
        for (const CRLEImage& letter : letters)
            benchmark::DoNotOptimize(letter.Transpose());
    }
}

void CutLineAtGaps(benchmark::State& state) {
    const CRenderedLine line = RepeatedText(state);
    for (auto _ : state) {
        CGapFinder finder(line.image, line.xHeight);
        finder.FindGaps();
        CRLEBound cut(line.image);
        for (const CGap& gap : finder.Gaps()) {
            // The bound is cloned before SetRange moves it to the present gap, so each cut runs
            // from the previous gap to this one. With gaps A and B, the first piece lies between
            // the bound as constructed and A, the second between A and B; what follows B is not
            // cut.
            const CRLEBound previous = cut.Clone();
            cut.SetRange(gap.start, gap.end);
            Cvx::CPoint origin;
            benchmark::DoNotOptimize(previous.CutImageBetween(cut, origin, true));
        }
    }
}

void NormaliseCharacter(benchmark::State& state) {
    CRenderedLine letter = RenderLine("g", {.size = 42});
    // Cropping moves the top row, so the base line must move with it: if 12 rows go, a base line
    // at row 40 becomes 28. The x-height is a length and stays as it is.
    const int top = letter.image.CropToInk().y;
    for (auto _ : state)
        benchmark::DoNotOptimize(CGraphImage({letter.image, letter.baseLine - top, letter.xHeight, 3}, false));
}

// The range with its multiplier gives runs of 1, 4 and 16 repeats, to which a linear cost is
// fitted.
BENCHMARK(ThresholdLine)->RangeMultiplier(4)->Range(1, 16)->Complexity(benchmark::oN);
BENCHMARK(TransposeLine)->RangeMultiplier(4)->Range(1, 16)->Complexity(benchmark::oN);
BENCHMARK(TransposeCharacters);
BENCHMARK(CutLineAtGaps)->RangeMultiplier(4)->Range(1, 16)->Complexity(benchmark::oN);
BENCHMARK(NormaliseCharacter);

}  // namespace
}  // namespace Draveth::Testing
