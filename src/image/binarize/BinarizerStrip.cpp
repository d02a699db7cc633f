/*
 * Cuts a column range into cells, fits thresholds to their grey curves together, and expands the
 * result into maps for the range. It then walks the normal map cell by cell to count doubtful
 * columns, each at most once, as bad or weak.
 */
#include "image/binarize/BinarizerStrip.h"

#include "image/binarize/fit/StripThresholdFitter.h"

#include <algorithm>

namespace Draveth {

namespace {

/// Whole cells are measured in the middle of the range; the outer two also stand for the columns that are left over.
std::vector<CStripDesc> PrepareCurves(const CGrayImage& band, CColumnRange range) {
    const int cellWidth = GetCellWidth(band.Resolution());
    const int measuredWidth = std::min(cellWidth, range.Width());
    // The range must not be empty, as its width becomes a divisor. For width 107 and cells of 20,
    // five cells leave 7 columns, so spare is 3 and the outer cells become 23 wide.
    const int spare = range.Width() % measuredWidth / 2;
    std::vector<CStripDesc> cells(range.Width() / measuredWidth);
    int left = range.start + spare;
    for (CStripDesc& cell : cells) {
        cell.width = measuredWidth;
        cell.height = band.Height();
        cell.resolution = band.Resolution();
        cell.curves = CHistoRow(band, left, left + measuredWidth);
        cell.curves.Smooth(cellWidth, band.Height());
        left += measuredWidth;
    }
    if (cells.size() == 1) {
        cells.front().width = range.Width();
    } else {
        cells.front().width += spare;
        cells.back().width += spare;
    }
    return cells;
}

}  // namespace

CBinarizerStrip::CBinarizerStrip(const CGrayImage& band, CColumnRange range) {
    std::vector<CStripDesc> cells = PrepareCurves(band, range);
    CStripThresholdFitter(cells).Fit();
    maps = FillStripMaps(cells, range.Width());
    std::span<const uint8_t> rest = maps.normal;
    for (const CStripDesc& cell : cells) {
        // Halving an odd remainder loses a column, which the last cell takes here: in a range of
        // 107, the widths add up to 106.
        const size_t width = &cell == &cells.back() ? rest.size() : cell.width;
        CountDoubtfulColumns(cell, rest.first(width));
        rest = rest.subspan(width);
    }
}

void CBinarizerStrip::CountDoubtfulColumns(const CStripDesc& cell, std::span<const uint8_t> thresholds) {
    // With a cell width of 20 and a height of 50, more than 500 pixels from the normal level on
    // make all its columns bad.
    if (2 * cell.curves.PixelsFrom(cell.normalLevel) > int64_t{GetCellWidth(cell.resolution)} * cell.height) {
        badColumns += static_cast<int>(thresholds.size());
        return;
    }
    if (cell.edgeIntervals.empty())
        return;
    const CEdgeInterval noise = cell.edgeIntervals.back();
    const bool spansClusters =
        cell.segments.size() >= 2 && cell.segments.back().start < noise.end && cell.segments.front().end > noise.start;
    (spansClusters ? badColumns : weakColumns) += static_cast<int>(
        std::ranges::count_if(thresholds, [&](int grey) { return noise.Contains(grey / GreysPerLevel - 1); }));
}

}  // namespace Draveth
