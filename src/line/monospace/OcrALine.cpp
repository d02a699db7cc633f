/*
 * Derives the expected cell width from the height of the line's busiest band of rows, then accepts
 * only a grid whose pitch lies within seven per cent of it.
 */
#include "line/monospace/OcrALine.h"

#include "line/measure/PeakClipping.h"

namespace Draveth {
namespace {

/// The height of the band of rows that cross many strokes.
int MeasureBodyHeight(const CRLEImage& image) {
    const int rowCount = image.Height();
    std::vector<int> runs(rowCount);
    image.ForEachRun([&](int y, CRun) { ++runs[y]; });
    if (rowCount >= 2)
        ClipPeaks<int>(runs, 1);
    const int peak = static_cast<int>(std::ranges::max_element(runs) - runs.begin());
    const int most = runs[peak];
    const int busy = 40 * most / 100;

    int top = peak;
    while (top > 0 && runs[top - 1] > std::max(0, std::min(busy, (most - 3) / 2)))
        --top;
    int bottom = peak + 1;
    while (bottom < rowCount && runs[bottom] >= std::max(1, std::min(25 * most / 100, (most - 3) / 2)))
        ++bottom;
    // The walk down passes sparser rows than the walk up, so its thin tail is given back: with a
    // peak of 20 runs it crosses rows of 5, but ends on one of at least 8.
    while (bottom > 1 && runs[bottom - 1] < busy)
        --bottom;
    return bottom - top;
}

}  // namespace

COcrALine::COcrALine(CLineSource source) : CMonospaceLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::OcrA));
    const int bodyHeight = MeasureBodyHeight(image);
    expectedPitch = Cvx::rational(29 * bodyHeight, 30);
    // These bounds serve the base class's checks, not the grid search: 30 rows give 29 and 35.
    minPitch = Cvx::RoundHalfUpDiv(29 * bodyHeight, 30);
    maxPitch = Cvx::RoundHalfUpDiv(7 * bodyHeight, 6);
}

std::unique_ptr<CGapsPeriodFinder> COcrALine::BuildGrid(Cvx::rational) const {
    // The remembered pitch is ignored, so after three counted failures every line fails here until
    // the session memory is reset.
    if (!IsMonospacePageLikely())
        return nullptr;
    auto finder = std::make_unique<CGapsPeriodFinder>(gaps, 0, description.resolution);
    finder->SetPitchRangeInPixels({expectedPitch * Cvx::rational(93, 100), expectedPitch * Cvx::rational(107, 100)});
    return finder->Find(GridMode::MoreOfBoth) ? std::move(finder) : nullptr;
}

}  // namespace Draveth
