// Contours are traced for every piece that the contour classifier or a rule looks at.

#include <benchmark/benchmark.h>
#include <algorithm>

#include "shape/RecognizerImage.h"
#include "shape/arcs/ImageArc.h"
#include "shape/tools/RasterAndContourTools.h"
#include "support/RenderedLine.h"

namespace Draveth::Testing {
namespace {

/// A letter of ten-point type at 300 dpi.
CMetricImage LetterG() {
    const CRenderedLine text = RenderLine("g", {.size = 42});
    return {text.image, {0, 0, text.image.Width(), text.image.Height()}, text.baseLine, text.xHeight, 3};
}

void TraceContours(benchmark::State& state) {
    const CMetricImage letter = LetterG();
    for (auto _ : state)
        benchmark::DoNotOptimize(CContourImage(letter.image, ContourPixels::Build).Area());
}
BENCHMARK(TraceContours);

void MeasureContourFeatures(benchmark::State& state) {
    const CRecognizerImage letter(LetterG());
    CContourFeatures features;
    for (auto _ : state) {
        ComputeContourFeatures(features, letter.Descriptor(), letter.ContourImage());
        benchmark::DoNotOptimize(features);
    }
}
BENCHMARK(MeasureContourFeatures);

/// Rules ask a character for its farthest ink in many directions, over the whole image and over parts of it.
void FindExtremePixels(benchmark::State& state) {
    const CRasterAndContourTools letter(Cvx::MakeObject<CRecognizerImage>(LetterG()));
    const CImageRect box = letter.ImageRect();
    const CImageRect top = CImageRect::Make(box.left, box.top, box.right, (box.top + box.bottom) / 2);
    for (auto _ : state) {
        for (int direction = -180; direction < 180; direction += 15) {
            benchmark::DoNotOptimize(letter.ExtremePixel(box, direction));
            benchmark::DoNotOptimize(letter.ExtremePixel(top, direction));
        }
    }
}
BENCHMARK(FindExtremePixels);

/// Rules fit an arc to a side of a stroke: the region behind it is tested on every pixel of ink.
void FitArcs(benchmark::State& state) {
    const auto letter = Cvx::MakeObject<CRecognizerImage>(LetterG());
    const CSingleContourPart outline = letter->OuterContours().LargestContour().AsStretch();
    const int count = outline.PixelCount();
    const int step = std::max(1, count / 4);
    for (auto _ : state) {
        for (int start = 0; start < count; start += step)
            benchmark::DoNotOptimize(
                CImageArc::FromPart(letter, {outline.PixelAt(start), outline.PixelAt((start + count / 3) % count)}));
    }
}
BENCHMARK(FitArcs);

}  // namespace
}  // namespace Draveth::Testing
