/*
 * Takes measures straight from raw rows, without building an image. The row measures walk each row
 * once from left to right and stop at its RowEnd. The column measures first record where each
 * stretch of columns begins and ends, then a running sum over the same array turns those
 * differences into counts, so a long run costs no more than a short one.
 */
#include "image/rle/RleRowMeasures.h"

#include "image/rle/RowEdges.h"

#include <algorithm>
#include <numeric>

namespace Draveth {

namespace {

// Clamps c between the smaller and the larger of a and b: for 1, 5 and 2 this is max(1, min(5, 2))
// = 2.
int Median(int a, int b, int c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// The neighbours outside the rows count as 0, so 1, 5, 2 becomes 1, 2, 2.
void SmoothRunCounts(CRowProfile* entries, int count) {
    int above = 0;
    for (int y = 0; y < count; ++y) {
        const int own = entries[y].runCount;
        entries[y].runCount = Median(above, own, y + 1 < count ? entries[y + 1].runCount : 0);
        // Keeps the count from before smoothing, as the entry itself is already overwritten when
        // the next row needs it.
        above = own;
    }
}

/// Counts a stretch of columns in an array of differences.
template <class Count>
void MarkStretch(Count* differences, int width, int start, int end) {
    ++differences[start];
    // A stretch that reaches the right edge has no column after it, and the array no entry for
    // one.
    if (end < width)
        --differences[end];
}

template <class Count>
void CountColumnRuns(const CRun* rows, Count* counts, int width, int height) {
    std::fill_n(counts, width, 0);
    ForEachHorizontalEdge(rows, height, [&](int, int start, int end) { MarkStretch(counts, width, start, end); });
    int colourChanges = 0;
    for (int x = 0; x < width; ++x) {
        // Each vertical run changes the colour twice, at its top and its bottom, hence the
        // halving.
        colourChanges += counts[x];
        counts[x] = static_cast<Count>(colourChanges / 2);
    }
}

}  // namespace

const CRun* RleRowsProfile(const CRun* rows, CRowProfile* entries, int width, int count) {
    for (int y = 0; y < count; ++y, ++rows) {
        // RowEnd's start is 32767, so the minimum gives an empty row a left margin of the full
        // width.
        CRowProfile entry{width, std::min<int>(rows->start, width), 0, 0};
        for (; !rows->IsRowEnd(); ++rows) {
            entry.rightMargin = width - rows->end;
            ++entry.runCount;
            entry.ink += rows->Length();
        }
        entries[y] = entry;
    }
    // A lone row would have 0 on both sides, and its median would always be 0.
    if (count >= 3)
        SmoothRunCounts(entries, count);
    return rows;
}

CRunsAndInk RleRowsCountInColumns(const CRun* rows, int left, int right, int count) {
    CRunsAndInk total;
    if (left >= right)
        return total;
    // The cap keeps RowEnd's start, 32767, out of the loop below even for a larger `right`.
    const int lastStart = std::min(right - 1, MaxRleSize);
    for (; count > 0; --count, rows = NextRow(rows)) {
        while (rows->ScanEnd() <= left)
            ++rows;
        for (; rows->start <= lastStart; ++rows) {
            ++total.runs;
            total.ink += std::min<int>(rows->end, right) - std::max<int>(rows->start, left);
        }
    }
    return total;
}

int RleRowsInkInColumns(const CRun* rows, int count, int left, int right) {
    return RleRowsCountInColumns(rows, left, right, count).ink;
}

void RleRowsColumnHistogram(const CRun* rows, int16_t* counts, int width, int count, int endAdjustment) {
    std::fill_n(counts, width, 0);
    for (; count > 0; --count, ++rows)
        for (; !rows->IsRowEnd(); ++rows)
            MarkStretch(counts, width, rows->start, rows->end + endAdjustment);
    std::partial_sum(counts, counts + width, counts);
}

void RleRowsToColumnCounts(const CRun* rows, int16_t* counts, int width, int height) {
    CountColumnRuns(rows, counts, width, height);
}

void RleRowsToColumnCounts(const CRun* rows, int32_t* counts, int width, int height) {
    CountColumnRuns(rows, counts, width, height);
}

}  // namespace Draveth
