#include "image/measure/FloodingAnalyzer.h"

#include <algorithm>
#include <utility>

#include "image/rle/RunWriter.h"

namespace Draveth {

namespace {

struct CVerdictThresholds {
    double maybeDotted;
    double dotted;
};

constexpr CVerdictThresholds LowThresholds{3.5, 5.0};
constexpr CVerdictThresholds HighThresholds{5.0, 6.5};

/// Whether the run stands on a wider one with white on its other side. Both neighbours are the first runs of their
/// rows that do not end before it starts.
bool IsBump(CRun run, CRun base, CRun opposite) {
    return opposite.start > run.end && base.start < run.start && base.end > run.end;
}

/// Shaves the bumps no longer than `maxLength` off the upper and lower edges of the strokes.
CRLEImage RemoveRowBumps(const CRLEImage& image, int maxLength) {
    auto result = CRLEImageData::Create(image.Width(), image.Height(), image.Capacity());
    CRunWriter writer(*result);
    const CRun* previousRow = EmptyRow;
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); ++y, ++run) {
        const CRun* above = std::exchange(previousRow, run);
        const CRun* below = y + 1 < image.Height() ? NextRow(run) : EmptyRow;
        for (; !run->IsRowEnd(); ++run) {
            while (above->ScanEnd() < run->start)
                ++above;
            while (below->ScanEnd() < run->start)
                ++below;
            if (run->Length() > maxLength || !(IsBump(*run, *above, *below) || IsBump(*run, *below, *above)))
                writer.AddRun(run->start, run->end);
        }
        writer.EndRow();
    }
    return result;
}

CRLEImage SmoothRows(const CRLEImage& image, int size) {
    CRLEImage smoothed = RemoveRowBumps(image, 2 * size);
    smoothed.FillShortGaps(size);
    return smoothed;
}

}  // namespace

FloodingVerdict CFloodingAnalyzer::Analyze() const {
    CVX_ASSERT(!flooded);
    // The product is taken in 64 bits and reduced by the framework's rational, which keeps a fraction too long for
    // 32 bits as the nearest one that fits: it cannot reduce, and raises its overflow error, only where even the whole
    // part outgrows 32 bits. The measure is read as a double, so the nearest fraction gives the verdict of the exact.
    const Cvx::rational corners(int64_t{lineHeight} * image.MeasureEdges().concaveCorners * length.Numerator(),
                                length.Denominator());
    // The 1 only spares a blank image of a line one pixel high a division by zero: it has no corners, so is solid.
    const double density = corners.ToDouble() / std::max({lineHeight * lineHeight / 2, image.GetInkArea(), 1});
    const CVerdictThresholds& thresholds = lowThresholds ? LowThresholds : HighThresholds;
    if (density > thresholds.dotted)
        return FloodingVerdict::Dotted;
    return density > thresholds.maybeDotted ? FloodingVerdict::MaybeDotted : FloodingVerdict::Solid;
}

const CRLEImage& CFloodingAnalyzer::Run() {
    if (!flooded) {
        floodSize = length.Ceil();
        image.WidenRuns(floodSize);
        image = SmoothRows(image.DilateVertically(floodSize), floodSize);
        image = SmoothRows(image.Transpose(), floodSize).Transpose();
        flooded = true;
    }
    return image;
}

int CFloodingAnalyzer::RunCount() {
    Run();
    return floodSize;
}

}  // namespace Draveth
