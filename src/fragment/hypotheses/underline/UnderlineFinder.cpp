/*
 * Finds strokes as connected areas of long horizontal runs, weeds out those that may be parts of
 * letters, and erases the rest through a column-wise eraser. Both entry points measure the image
 * as it stands while the erasing goes on in the eraser's own columns; only `FinishErasing` puts
 * the result into `image`. The areas are kept sorted by left edge, which the merging, the closing
 * of gaps and the total length rely on. The queries at the end read the accepted strokes and the
 * erase records, so they tell something only after a search.
 */
#include "fragment/hypotheses/underline/UnderlineFinder.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>

namespace Draveth {
namespace {

using Cvx::CRect;

// Ink per column, rounded up: 90 pixels over 40 columns give 3.
int MeanThickness(const CConnectedArea& area) {
    return Cvx::CeilDiv(area.inkArea, area.Width());
}

/// Negative when they share rows.
int VerticalGap(const CRect& a, const CRect& b) {
    // Bottoms are exclusive, so rows 10 to 12 and 15 to 17 lie 3 apart, and 0 means that the areas
    // touch.
    return std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
}

void SortByLeftEdge(std::vector<CConnectedArea>& areas) {
    std::ranges::stable_sort(areas, {}, &CConnectedArea::left);
}

/// Stretches the areas so that they cover the rectangle from side to side.
void CloseGaps(std::vector<CConnectedArea>& areas, const CRect& rect) {
    if (areas.empty())
        return;
    areas.front().left = std::min(areas.front().left, rect.left);
    areas.back().right = std::max(areas.back().right, rect.right);
    for (size_t i = 1; i < areas.size(); i++) {
        CVX_ASSERT(areas[i - 1].left <= areas[i].left);
        // The two meet in the middle but for one column: edges at 100 and 110 become 105 and 106.
        // `BridgeGap` takes that column when the two lie nearly level.
        if (areas[i].left - areas[i - 1].right > 1) {
            areas[i - 1].right = (areas[i - 1].right + areas[i].left) / 2;
            areas[i].left = areas[i - 1].right + 1;
        }
    }
}

}  // namespace

CUnderlineFinder::CUnderlineFinder(const CRLEImage& image, int height, int baseRow, Cvx::rational window)
    : image(image),
      height(height),
      baseRow(baseRow),
      window(window),
      margin(std::max(1, 7 * height / 100)),
      thicknessAllowance(std::max(2, height / 5)) {}

bool CUnderlineFinder::Find() {
    CAreas areas = CollectAreas();
    MergeAreas(areas);
    // Merging comes first, as the filters judge by width and would drop the pieces of a broken
    // stroke one by one.
    FilterAreas(areas);
    SelectShortAreas(areas);
    EraseAreas(areas);
    return FinishErasing();
}

bool CUnderlineFinder::EraseInRects(std::span<const CRect> rects) {
    const auto isWide = [&](const CRect& rect) { return rect.Width() >= 4 * height; };
    // A narrow rectangle is not searched: each vertical run that lies wholly within its rows goes,
    // whatever its thickness. It adds an erase record but no stroke.
    for (const CRect& rect : rects)
        if (!isWide(rect))
            Erase(rect, rect.Height(), EraseMode::Careful);

    const CAreas allAreas = std::ranges::any_of(rects, isWide) ? CollectAreas() : CAreas();
    for (const CRect& rect : rects) {
        if (!isWide(rect))
            continue;
        CAreas areas = allAreas;
        std::erase_if(areas, [&](const CConnectedArea& area) { return !area.Intersects(rect); });
        MergeAreas(areas);
        SelectShortAreas(areas);
        // Only after the short areas are judged, since the stretched widths would let them pass
        // without proof.
        CloseGaps(areas, rect);
        EraseAreas(areas);
    }
    return FinishErasing();
}

/// The long runs, cut into stretches short enough to lie level on a skewed line.
auto CUnderlineFinder::CollectAreas() const -> CAreas {
    CRLEImage longRuns = image;
    longRuns.RemoveShortRuns(2 * height);
    if (!longRuns.HasInk())
        return {};

    const int period = 8 * height;
    CRLEBuilder stretches(image.Width());
    const CRun* run = longRuns.Rows();
    for (int y = 0; y < image.Height(); y++, run++) {
        // Each stretch stops one column short of the next multiple of `period`, which keeps
        // neighbours from connecting. At height 10, a run from 30 to 200 becomes 30 to 79, 80 to
        // 159 and 160 to 200.
        for (; !run->IsRowEnd(); run++)
            for (int left = run->start / period * period; left < run->end; left += period)
                stretches.AddRun(std::max<int>(run->start, left), std::min<int>(run->end, left + period - 1));
        stretches.EndRow();
    }

    CAreas areas = CConnectedAreas(stretches.Build()).Areas();
    // Widened by a column on each side, so that the erased bands also cover the column left blank
    // between stretches.
    for (CConnectedArea& area : areas) {
        area.left = std::max(area.left - 1, 0);
        area.right = std::min(area.right + 1, image.Width());
    }
    SortByLeftEdge(areas);
    return areas;
}

void CUnderlineFinder::MergeAreas(CAreas& areas) const {
    CAreas merged;
    for (const CConnectedArea& area : areas) {
        // Comparing with the last merged area alone relies on the order by left edge.
        if (!merged.empty() && ShouldMerge(merged.back(), area))
            merged.back().Absorb(area);
        else
            merged.push_back(area);
    }
    areas = std::move(merged);
}

bool CUnderlineFinder::ShouldMerge(const CConnectedArea& left, const CConnectedArea& right) const {
    const int overlap = std::min(left.right, right.right) - std::max(left.left, right.left);
    const int narrower = std::min(left.Width(), right.Width());
    // One above the other: they share at least half the width of the narrower, with few rows
    // between them.
    if (2 * overlap >= narrower && VerticalGap(left, right) <= height / 8)
        return true;
    // Side by side: a negative overlap is the gap in columns. At height 40 a piece up to 240 wide
    // joins a neighbour that it meets in rows, across fewer than 10 columns.
    return narrower <= 6 * height && VerticalGap(left, right) <= 0 && -overlap < height / 4;
}

/// Drops what may as well be serifs or bars of letters that have run together.
void CUnderlineFinder::FilterAreas(CAreas& areas) const {
    std::erase_if(areas, [&](const CConnectedArea& area) {
        if (MeanThickness(area) > height / 2 || (area.top < baseRow && area.Width() < 3 * height))
            return true;
        // With height 40 and the base row at 100, an area in rows 70 to 74 is among the letters
        // and must be at least 160 columns wide.
        const bool isAmongLetters = area.top < baseRow - height / 4 && area.bottom > baseRow - 5 * height / 4;
        return isAmongLetters && area.Width() < 4 * height;
    });
}

void CUnderlineFinder::SelectShortAreas(CAreas& areas) const {
    std::erase_if(areas, [&](const CConnectedArea& area) {
        // Long areas, areas above the letters and thick ones below the base row pass without
        // proof.
        const bool needsProof = area.Width() < 6 * height && area.bottom > baseRow - height &&
                                (area.top < baseRow || MeanThickness(area) <= std::max(3, 15 * height / 100));
        return needsProof && !ConfirmShortArea(area);
    });
}

/// A true stroke stands clear of the letters, or makes a sharp peak in the ink of the rows.
bool CUnderlineFinder::ConfirmShortArea(const CConnectedArea& area) const {
    // A blank row below the letters settles it; descenders that reach the stroke leave it to the peak.
    if (baseRow < area.top && std::ranges::count(RowInk(baseRow, area.top), 0) > 0)
        return true;

    // At least two rows are looked at on each side, and more on an enlarged image or for a thick
    // area.
    const int reach = std::max({std::max(1, window.RoundHalfUp()) + 1, height / 8, area.Height()});
    const int top = area.top - reach, bottom = area.bottom + reach;
    const std::span<const int> rows = RowInk(top, bottom);
    const auto peak = std::ranges::max_element(rows);
    CVX_ASSERT(peak != rows.end() && *peak > 0);
    const auto isLow = [&](int ink) { return ink <= *peak / 2; };
    // The ink must fall to half the peak on both sides; a side where the reach gets to the edge of
    // the image needs no such fall.
    return (top <= 0 || std::any_of(rows.begin(), peak, isLow)) &&
           (bottom >= image.Height() || std::any_of(peak, rows.end(), isLow));
}

/// Whether letters go on below the area, so that cutting it out would tear them.
bool CUnderlineFinder::IsInLetterBand(const CConnectedArea& area) const {
    if (area.bottom >= baseRow || area.bottom < baseRow - height)
        return false;
    if (area.top >= baseRow - height)
        return true;
    // The area starts above the letters and ends among them, so the ink of the rows under it
    // decides.
    const std::span<const int> below = RowInk(area.bottom, std::max(area.bottom + 1, baseRow - height / 2));
    if (below.empty())
        return false;
    const auto [least, most] = std::ranges::minmax(below);
    return least >= std::ranges::max(RowInk(area.top, area.bottom)) / 10 || least >= most / 5;
}

/// Of those of the rows that lie in the image.
std::span<const int> CUnderlineFinder::RowInk(int top, int bottom) const {
    if (rowInk.empty()) {
        rowInk.resize(image.Height());
        image.ForEachRun([&](int y, CRun run) { rowInk[y] += run.Length(); });
    }
    // `bottom` is held at or below `top`, so a reversed or outlying range gives an empty span.
    top = std::clamp(top, 0, image.Height());
    return {rowInk.begin() + top, rowInk.begin() + std::clamp(bottom, top, image.Height())};
}

/// An underline is taken to run from edge to edge, also where it is too broken to have been found.
void CUnderlineFinder::EraseAreas(const CAreas& areas) {
    // The thickness comes from the area itself, even where the erased rectangle is wider.
    const auto eraseArea = [&](const CConnectedArea& area, const CRect& rect) {
        EraseBand(rect, MeanThickness(area), IsInLetterBand(area) ? EraseMode::Careful : EraseMode::Cutting);
    };
    CAreas underline, higher;
    for (const CConnectedArea& area : areas)
        (area.bottom >= baseRow ? underline : higher).push_back(area);

    for (size_t i = 0; i < underline.size(); i++) {
        const CConnectedArea& area = underline[i];
        const bool isLast = i + 1 == underline.size();
        eraseArea(area, {i == 0 ? 0 : area.left, area.top, isLast ? image.Width() : area.right, area.bottom});
        if (!isLast)
            BridgeGap(area, underline[i + 1]);
    }
    for (const CConnectedArea& area : higher)
        eraseArea(area, area);

    strokes.insert(strokes.end(), areas.begin(), areas.end());
    // `strokes` may hold areas of earlier rectangles, so the whole list is sorted again.
    SortByLeftEdge(strokes);
}

void CUnderlineFinder::BridgeGap(const CConnectedArea& left, const CConnectedArea& right) {
    // The band takes the middle course: rows 50 to 54 and 52 to 56 give 52 to 55, before
    // `EraseBand` adds its margin.
    if (left.right < right.left && VerticalGap(left, right) <= height / 8)
        EraseBand({left.right, (left.top + right.top) / 2 + 1, right.left, (left.bottom + right.bottom) / 2},
                  (MeanThickness(left) + MeanThickness(right) + 1) / 2, EraseMode::Cutting);
}

void CUnderlineFinder::EraseBand(CRect rect, int thickness, EraseMode mode) {
    rect.top = std::max(rect.top - margin, 0);
    rect.bottom += margin;
    // With height 40, a stroke 3 rows thick may be up to 11 thick in places, if the band is that
    // high.
    Erase(rect, std::min(rect.Height(), thickness + thicknessAllowance), mode);
}

void CUnderlineFinder::Erase(const CRect& band, int maxThickness, EraseMode mode) {
    // Made once and then kept, so that each erase builds on those before it.
    if (!eraser)
        eraser.emplace(image);
    records.push_back(eraser->Erase(band, maxThickness, mode));
}

bool CUnderlineFinder::FinishErasing() {
    // This also holds when there are no records, so `eraser` is not touched before it exists.
    if (std::ranges::all_of(records, [](const CEraseRecord& record) { return record.spans.empty(); }))
        return false;
    image = eraser->Image();
    return true;
}

bool CUnderlineFinder::TouchesBaseLine() const {
    return std::ranges::any_of(strokes, [&](const CRect& area) { return area.bottom >= baseRow - height / 5; });
}

bool CUnderlineFinder::CrossesLetters() const {
    return std::ranges::any_of(strokes, [&](const CRect& area) {
        return area.top > baseRow - height && area.bottom >= baseRow - 4 * height / 5 &&
               area.bottom <= baseRow - height / 5;
    });
}

bool CUnderlineFinder::ReachesLastRow() const {
    return std::ranges::any_of(strokes, [&](const CRect& area) { return area.bottom >= image.Height(); });
}

int CUnderlineFinder::TotalLength() const {
    int length = 0, reached = 0;
    for (const CRect& area : strokes) {
        // Columns already counted are left out: strokes from 0 to 100 and 80 to 150 give 150.
        length += std::max(area.right - std::max(area.left, reached), 0);
        reached = std::max(reached, area.right);
    }
    return length;
}

CErasedStroke CUnderlineFinder::ReadEraseRecord(int index) const {
    const CEraseRecord& record = records.at(static_cast<size_t>(index));
    const CInkBounds ink = image.GetInkBounds();
    const int lastInkRow = ink.HasInk() ? image.Height() - 1 - ink.emptyBottom : -1;
    CEraseRecord kept{record.band, {}};
    std::ranges::copy_if(record.spans, std::back_inserter(kept.spans), [&](const CErasedSpan& span) {
        return std::ranges::any_of(strokes, [&](const CConnectedArea& area) {
            // Compares ink per column without dividing, in 64 bits against overflow. For a stroke
            // of 300 pixels over 100 columns, a span of 10 columns stays if it lost 50 pixels, and
            // goes if it lost 70.
            return area.Intersects({span.left, record.band.top, span.right, record.band.bottom}) &&
                   2 * int64_t{area.inkArea} * span.Width() > int64_t{span.removedHeight} * area.Width();
        });
    });
    return {kept, PositionOf(kept, lastInkRow)};
}

StrokePosition CUnderlineFinder::PositionOf(const CEraseRecord& record, int lastInkRow) const {
    int thickness = 0;
    for (const CErasedSpan& span : record.spans)
        thickness = std::max(thickness, Cvx::CeilDiv(span.removedHeight, span.Width()));

    const CRect& band = record.band;
    // Tested from the lowest position up, on a band that includes the margin. With height 35 and
    // the base row at 100, this needs a top at 110 or lower; a low stroke with ink beneath it
    // falls to the next case.
    if (band.top >= baseRow + 2 * height / 7 && lastInkRow < band.bottom - thickness - 1)
        return StrokePosition::BelowAllInk;
    if (band.top >= baseRow - height / 5)
        return StrokePosition::AtBaseLine;
    if (band.bottom >= baseRow - 4 * height / 5)
        return StrokePosition::AcrossLetters;
    return band.top > baseRow - 3 * height / 2 ? StrokePosition::AtLetterTops : StrokePosition::AboveLetters;
}

}  // namespace Draveth
