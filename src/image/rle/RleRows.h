#pragma once

#include <climits>
#include <cstdint>
#include <span>

// Rows of a run-length image, and the primitives that work on them.
//
// A row is its black runs from left to right, never empty and never touching, closed by RowEnd. Rows follow each
// other without an index. A primitive that writes rows returns the position after the last one, so calls chain; the
// caller provides the room.

namespace Draveth {

/// The largest width or height of a run-length image.
inline constexpr int MaxRleSize = 32766;

/// Black pixels [start, end) of one row.
struct CRun {
    int16_t start;
    int16_t end;

    CRun() = default;
    constexpr CRun(int from, int to) : start(static_cast<int16_t>(from)), end(static_cast<int16_t>(to)) {}

    constexpr bool IsRowEnd() const { return start == INT16_MAX; }
    constexpr int Length() const { return end - start; }
    /// The end for scans to the right: that of RowEnd lies beyond every column, so the scan needs no other test.
    constexpr int ScanEnd() const { return static_cast<uint16_t>(end); }
    constexpr bool operator==(const CRun&) const = default;
};

/// Closes every row, and also stands before the first: `run[-1].end` is -1 at the first run of any row.
inline constexpr CRun RowEnd{INT16_MAX, -1};

inline constexpr CRun EmptyRowStorage[] = {RowEnd, RowEnd};
/// The white row that stands above and below every image.
inline constexpr const CRun* EmptyRow = EmptyRowStorage + 1;

/// The most words that a row of this width can take, its RowEnd included.
constexpr int MaxRowWords(int width) {
    return (width + 3) / 2;
}

/// The start of the row after the one that `run` lies in.
inline const CRun* NextRow(const CRun* run) {
    while (!run->IsRowEnd())
        ++run;
    return run + 1;
}

/// The runs of one row, without its RowEnd.
inline std::span<const CRun> RowRuns(const CRun* row) {
    return {row, NextRow(row) - 1};
}

inline const CRun* SkipRleLines(const CRun* rows, int count) {
    for (; count > 0; ++rows)
        count -= rows->IsRowEnd();
    return rows;
}

inline CRun* SkipRleLines(CRun* rows, int count) {
    return rows + (SkipRleLines(static_cast<const CRun*>(rows), count) - rows);
}

/// Source and destination may overlap.
CRun* RleRowsCopy(const CRun* source, CRun* destination, int count);
/// Moves every run by dx. The destination may be the source or lie before it.
CRun* RleRowsShift(const CRun* source, CRun* destination, int dx, int count);
/// Keeps columns [left, right) and moves them by dx. The destination may be the source or lie before it.
CRun* RleRowsCutColumns(const CRun* source, int left, int right, CRun* destination, int dx, int count);
CRun* RleRowUnion(const CRun* a, const CRun* b, CRun* destination);
CRun* RleRowIntersect(const CRun* a, const CRun* b, CRun* destination);
CRun* RleRowsInvert(const CRun* source, CRun* destination, int width, int count);
/// May work in place.
CRun* RleRowsMirror(const CRun* source, CRun* destination, int width, int count);
CRun* RleRowsDoubleX(const CRun* source, CRun* destination, int count);

/// Whether `words` is exactly `count` well-formed rows of this width.
bool AreValidRleRows(std::span<const CRun> words, int width, int count);

/// Where the ink of some rows lies. Without ink, all rows count as empty at the top.
struct CInkBounds {
    int emptyTop = 0;     ///< white rows above the ink
    int emptyBottom = 0;  ///< white rows below it
    int left = INT_MAX;
    int right = 0;
    const CRun* rowsEnd = nullptr;  ///< the position after the last row

    bool HasInk() const { return right > 0; }
};

CInkBounds RleRowsInkBounds(const CRun* rows, int count);

/// The mapping of every resampling: fills `to + 1` entries with (i * from + initialError) / to.
void MakeRatioTable(int from, int to, int* table, int initialError);

}  // namespace Draveth
