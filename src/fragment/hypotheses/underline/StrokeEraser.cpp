#include "fragment/hypotheses/underline/StrokeEraser.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>

namespace Draveth {
namespace {

constexpr int MinRemnant = 2;

/// Shortens or empties one vertical run, and gives the rows that it has lost.
CRun EraseFromRun(CRun& run, const Cvx::CRect& band, int maxThickness, EraseMode mode) {
    const CRun inside(std::max<int>(run.start, band.top), std::min<int>(run.end, band.bottom));
    // A segment that comes in above the band and leaves below it is a stem crossing the stroke, not a stroke's end:
    // it is kept whole, as cutting the band out of it would part the letter in two.
    const bool entersAbove = run.start<band.top, entersBelow = run.end> band.bottom;
    if (inside.Length() <= 0 || inside.Length() > maxThickness || (entersAbove && entersBelow) ||
        (mode == EraseMode::Careful && (entersAbove || entersBelow)))
        return {0, 0};
    if (run.Length() - inside.Length() < MinRemnant)
        return std::exchange(run, {0, 0});
    run = entersAbove ? CRun(run.start, band.top) : CRun(band.bottom, run.end);
    return inside;
}

}  // namespace

CStrokeEraser::CStrokeEraser(const CRLEImage& image) : height(image.Height()) {
    const CRLEImage columns = image.Transpose();
    runs.assign(columns.Rows(), columns.Row(columns.Height()));
    for (const CRun* column : columns.IndexRows())
        columnStarts.push_back(static_cast<int>(column - columns.Rows()));
}

CEraseRecord CStrokeEraser::Erase(const Cvx::CRect& band, int maxThickness, EraseMode mode) {
    CEraseRecord record{band, {}};
    const int right = std::min(band.right, static_cast<int>(columnStarts.size()) - 1);
    for (int x = std::max(band.left, 0); x < right; x++) {
        int top = INT_MAX, bottom = 0;
        for (CRun* run = &runs[columnStarts[x]]; !run->IsRowEnd(); run++) {
            if (const CRun removed = EraseFromRun(*run, band, maxThickness, mode); removed.Length() > 0) {
                top = std::min<int>(top, removed.start);
                bottom = removed.end;
            }
        }
        if (top >= bottom)
            continue;
        if (record.spans.empty() || record.spans.back().right < x)
            record.spans.push_back({.left = x});
        record.spans.back().right = x + 1;
        record.spans.back().removedHeight += bottom - top;
    }
    return record;
}

CRLEImage CStrokeEraser::Image() const {
    CRLEBuilder columns(height, static_cast<int>(runs.size()));
    for (const CRun& run : runs) {
        if (run.IsRowEnd())
            columns.EndRow();
        else
            columns.AddRun(run.start, run.end);
    }
    return columns.Build().Transpose();
}

}  // namespace Draveth
