/*
 * Erases whole columns of a line image where a recorded cut shows up as a tall stroke. Ink is
 * counted by column before anything is erased, and both the search for strokes and the margin test
 * use those counts. The spans found are gathered first and erased in one pass. A line with fewer
 * than two text columns is left untouched, and none of its cuts is reported.
 */
#include "engine/extraction/Separators.h"

#include "image/rle/RleBuilder.h"
#include "image/rle/RleRowMeasures.h"

#include <algorithm>

namespace Draveth {
namespace {

/// The ink of every column of a line, between the objects that reach in from above and below.
class CColumnInk {
public:
    // Rows within the intrusions' reach are left out, as a tall object there could pass for a
    // stroke. A column counts as text above a quarter of the letter height: at height 20, from 6
    // rows of ink.
    CColumnInk(const CRLEImage& image, const CLineGeometry& line)
        : letterHeight(line.Height()),
          width(image.Width()),
          rowCount(std::max(0, line.record.lowerIntrusion.top - line.record.upperIntrusion.bottom)),
          counts(width + 1) {
        RleRowsColumnHistogram(image.Row(line.record.upperIntrusion.bottom), counts.data(), width, rowCount, 0);
        for (int x = 0; x < width; ++x) {
            if (counts[x] > letterHeight * 25 / 100) {
                firstTextColumn = std::min(firstTextColumn, x);
                lastTextColumn = x;
            }
        }
    }

    bool HasText() const { return firstTextColumn < lastTextColumn; }
    bool HasInk(CRun columns) const {
        return std::any_of(counts.begin() + columns.start, counts.begin() + columns.end,
                           [](int count) { return count > 0; });
    }
    /// The columns to erase for a cut, if a stroke taller than any letter stands there.
    std::optional<CRun> Locate(const CLineCut& cut) const;

private:
    const int letterHeight;
    const int width;
    const int rowCount;
    std::vector<int16_t> counts;
    int firstTextColumn = INT_MAX;
    int lastTextColumn = -1;
};

std::optional<CRun> CColumnInk::Locate(const CLineCut& cut) const {
    const int from = std::max(cut.left, 0);
    const int to = std::min(cut.right, width);
    if (from >= to)
        return std::nullopt;
    const int peak = *std::max_element(counts.begin() + from, counts.begin() + to);
    const bool isAtTextEnd = cut.left - firstTextColumn < cut.width || lastTextColumn - cut.right < cut.width;
    // Close to the first or last text column a stroke needs 1.4 letter heights, elsewhere 2.5: 28
    // or 50 rows at height 20. The cap lets a stroke that fills all counted rows pass when there
    // are fewer than that.
    const int needed = std::min(rowCount, letterHeight * (isAtTextEnd ? 140 : 250) / 100);
    if (peak < needed)
        return std::nullopt;

    // The core is never above the peak, because `peak >= needed` here, so both scans below meet a
    // column that reaches it and the asserts hold.
    const int core = std::max(needed, 4 * peak / 5);
    int start = from;
    while (start < to && counts[start] < core)
        ++start;
    CVX_ASSERT(start < to);
    int end = to;
    while (end > from && counts[end - 1] < core)
        --end;
    CVX_ASSERT(end > from);

    // Follow both flanks down until the ink rises again towards a letter.
    const auto isFoot = [&](int column, int beyond) {
        // With a peak of 60, a column of 8 whose outer neighbour has 12 is a foot and ends the
        // widening; one of 35 still belongs to the stroke.
        return counts[column] < counts[beyond] && counts[column] <= peak / 2;
    };
    const int leftmost = std::max(from, start - cut.width);
    const int rightmost = std::min(to, end + cut.width);
    while (start > leftmost && !isFoot(start, start - 1))
        --start;
    while (end < rightmost && !isFoot(end - 1, end))
        ++end;
    return CRun(cut.kind == LineCutKind::AtLeftEnd ? 0 : start, cut.kind == LineCutKind::AtRightEnd ? width : end);
}

CRLEImage EraseColumns(const CRLEImage& image, std::vector<CRun> erased) {
    std::ranges::sort(erased, {}, &CRun::start);
    // A single row of the columns to keep serves as the mask for each image row. It is built from
    // left to right, hence the sort.
    CRLEBuilder maskRow(image.Width());
    int x = 0;
    for (const CRun columns : erased) {
        maskRow.AddRun(x, columns.start);
        x = std::max<int>(x, columns.end);
    }
    maskRow.AddRun(x, image.Width());
    maskRow.EndRow();
    const CRLEImage mask = maskRow.Build();

    CRLEBuilder result(image.Width(), image.Capacity());
    std::vector<CRun> buffer(MaxRowWords(image.Width()));
    for (const CRun* row = image.Rows(); result.Height() < image.Height(); row = NextRow(row)) {
        RleRowIntersect(row, mask.Rows(), buffer.data());
        result.AddRows(buffer.data(), 1);
    }
    return result.Build();
}

}  // namespace

std::vector<CLineCut> RemoveSeparators(CRLEImage& image, const CLineGeometry& line) {
    const CLineRecord& record = line.record;
    if (record.cuts.empty())
        return {};
    const CColumnInk ink(image, line);
    if (!ink.HasText())
        return {};

    std::vector<CRun> erased;
    std::vector<CLineCut> unlocated;
    // A cut of kind Inside that is also marked `withinLine` is dropped when no stroke is found;
    // the others are returned.
    for (const CLineCut& cut : record.cuts) {
        if (const auto columns = ink.Locate(cut))
            erased.push_back(*columns);
        else if (!cut.withinLine || cut.kind != LineCutKind::Inside)
            unlocated.push_back(cut);
    }
    const int width = image.Width();
    for (const CRun margin :
         {CRun(0, std::clamp(record.left, 0, width)), CRun(std::clamp(record.right, 0, width), width)}) {
        if (ink.HasInk(margin))
            erased.push_back(margin);
    }
    if (!erased.empty())
        image = EraseColumns(image, std::move(erased));
    return unlocated;
}

}  // namespace Draveth
