/*
 * Erases ink from a run-length image through its columns: the constructor transposes the image, so
 * that each column becomes a list of vertical runs and the thickness of a stroke is the length of
 * a run. `Erase` cuts what the calls before it have left, and reports the columns that it changed.
 * `Image` builds the picture again from the columns, which stay as they are.
 */
#include "fragment/hypotheses/underline/StrokeEraser.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>

namespace Draveth {
namespace {

constexpr int MinRemnant = 2;

/// Takes the band out of one vertical run where the run is thin enough there, and gives the rows that the column has
/// lost. What is left of the run stays in `kept`: nothing, one piece, or the two ends of a stem that crossed the band.
CRun EraseFromRun(const CRun& run, const Cvx::CRect& band, int maxThickness, EraseMode mode, std::vector<CRun>& kept) {
    const CRun inside(std::max<int>(run.start, band.top), std::min<int>(run.end, band.bottom));
    const bool entersAbove = run.start<band.top, entersBelow = run.end> band.bottom;
    // A run clear of the band gives an `inside` of no positive length, and is kept whole.
    if (inside.Length() <= 0 || inside.Length() > maxThickness ||
        (mode == EraseMode::Careful && (entersAbove || entersBelow))) {
        kept.push_back(run);
        return {0, 0};
    }
    CRun removed = inside;
    if (entersAbove) {
        // A one-row end goes with the band: a run from 10 to 20 over a band from 11 to 15 loses
        // rows 10 to 14 and keeps 15 to 20.
        if (inside.start - run.start < MinRemnant)
            removed.start = run.start;
        else
            kept.emplace_back(run.start, inside.start);
    }
    if (entersBelow) {
        if (run.end - inside.end < MinRemnant)
            removed.end = run.end;
        else
            kept.emplace_back(inside.end, run.end);
    }
    return removed;
}

}  // namespace

CStrokeEraser::CStrokeEraser(const CRLEImage& image) : height(image.Height()) {
    const CRLEImage transposed = image.Transpose();
    columns.resize(transposed.Height());
    const CRun* run = transposed.Rows();
    for (std::vector<CRun>& column : columns) {
        for (; !run->IsRowEnd(); run++)
            column.push_back(*run);
        run++;
    }
}

CEraseRecord CStrokeEraser::Erase(const Cvx::CRect& band, int maxThickness, EraseMode mode) {
    CEraseRecord record{band, {}};
    const int right = std::min(band.right, static_cast<int>(columns.size()));
    std::vector<CRun> kept;
    for (int x = std::max(band.left, 0); x < right; x++) {
        int top = INT_MAX, bottom = 0;
        kept.clear();
        for (const CRun& run : columns[x]) {
            if (const CRun removed = EraseFromRun(run, band, maxThickness, mode, kept); removed.Length() > 0) {
                top = std::min<int>(top, removed.start);
                bottom = std::max<int>(bottom, removed.end);
            }
        }
        // With nothing removed, `top` is still INT_MAX, and the column stays as it was.
        if (top >= bottom)
            continue;
        columns[x].swap(kept);
        // `right` is exclusive, so the next column extends the span, and an untouched one between
        // them starts another.
        if (record.spans.empty() || record.spans.back().right < x)
            record.spans.push_back({.left = x});
        record.spans.back().right = x + 1;
        // Counted from the first lost row to the last, with any rows between two erased runs.
        record.spans.back().removedHeight += bottom - top;
    }
    return record;
}

CRLEImage CStrokeEraser::Image() const {
    size_t words = columns.size();
    for (const std::vector<CRun>& column : columns)
        words += column.size();
    CRLEBuilder transposed(height, static_cast<int>(words));
    for (const std::vector<CRun>& column : columns) {
        for (const CRun& run : column)
            transposed.AddRun(run.start, run.end);
        transposed.EndRow();
    }
    return transposed.Build().Transpose();
}

}  // namespace Draveth
