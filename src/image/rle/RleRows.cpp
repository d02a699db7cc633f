/*
 * Implements the row primitives as passes that read words up to each RowEnd. Those that write rows
 * append through `destination`, close every row and return the position after it. RowEnd's own
 * values do part of the work: its start lies beyond every column, which ends merges and scans, and
 * its end of -1 serves as the position before a row's first run.
 */
#include "image/rle/RleRows.h"

#include <algorithm>
#include <cstring>

namespace Draveth {

// The length must be found first by walking the rows, since nothing stores it.
CRun* RleRowsCopy(const CRun* source, CRun* destination, int count) {
    const auto words = static_cast<size_t>(SkipRleLines(source, count) - source);
    std::memmove(destination, source, words * sizeof(CRun));
    return destination + words;
}

// The moved runs must still fit an image: a start of 32760 moved by 7 becomes 32767 and would read
// as a row end.
CRun* RleRowsShift(const CRun* source, CRun* destination, int dx, int count) {
    for (; count > 0; --count, ++source) {
        for (; !source->IsRowEnd(); ++source)
            *destination++ = CRun(source->start + dx, source->end + dx);
        *destination++ = RowEnd;
    }
    return destination;
}

CRun* RleRowsCutColumns(const CRun* source, int left, int right, CRun* destination, int dx, int count) {
    // Even with no columns left, every row keeps its RowEnd, so the number of rows stays the same.
    if (left >= right)
        return std::fill_n(destination, count, RowEnd);
    const int lastStart = std::min(right - 1, MaxRleSize);
    for (; count > 0; --count) {
        while (source->ScanEnd() <= left)
            ++source;
        // Runs across a border are clipped before the move: [3, 9) cut to columns [5, 8) with dx =
        // -5 gives [0, 3).
        for (; source->start <= lastStart; ++source)
            *destination++ = CRun(std::max<int>(source->start, left) + dx, std::min<int>(source->end, right) + dx);
        // The scan may have stopped at a run right of the cut, so the rest of the row is passed
        // over here.
        source = NextRow(source);
        *destination++ = RowEnd;
    }
    return destination;
}

// Merges by start. A finished row offers its RowEnd, which loses to any run left in the other;
// once both are finished, that RowEnd also pushes out the last open run.
CRun* RleRowUnion(const CRun* a, const CRun* b, CRun* destination) {
    const auto takeLeftmost = [&] { return a->start <= b->start ? *a++ : *b++; };
    CRun open = takeLeftmost();
    while (!open.IsRowEnd()) {
        const CRun next = takeLeftmost();
        // Strictly greater, so that touching runs join: [2, 5) and [5, 8) become [2, 8), as rows
        // may not hold touching runs.
        if (next.start > open.end) {
            *destination++ = open;
            open = next;
        } else {
            // The next run may lie wholly inside the open one, whose end must then stay.
            open.end = std::max(open.end, next.end);
        }
    }
    *destination++ = RowEnd;
    return destination;
}

CRun* RleRowIntersect(const CRun* a, const CRun* b, CRun* destination) {
    while (!a->IsRowEnd() && !b->IsRowEnd()) {
        const CRun overlap(std::max(a->start, b->start), std::min(a->end, b->end));
        // The run that ends first can't meet anything further in the other row, so it alone is
        // passed.
        if (a->end < b->end)
            ++a;
        else
            ++b;
        if (overlap.start < overlap.end)
            *destination++ = overlap;
    }
    *destination++ = RowEnd;
    return destination;
}

// A row can grow by a run: [2, 5) in width 10 becomes [0, 2) and [5, 10). The destination
// therefore needs more room than the source and can't be the source.
CRun* RleRowsInvert(const CRun* source, CRun* destination, int width, int count) {
    for (; count > 0; --count, ++source) {
        int whiteStart = 0;
        for (; !source->IsRowEnd(); ++source) {
            if (source->start > whiteStart)
                *destination++ = CRun(whiteStart, source->start);
            whiteStart = source->end;
        }
        if (whiteStart < width)
            *destination++ = CRun(whiteStart, width);
        *destination++ = RowEnd;
    }
    return destination;
}

CRun* RleRowsMirror(const CRun* source, CRun* destination, int width, int count) {
    for (; count > 0; --count, ++source) {
        CRun* const row = destination;
        for (; !source->IsRowEnd(); ++source)
            *destination++ = CRun(width - source->end, width - source->start);
        // Mirroring the runs in reading order leaves them from right to left.
        std::reverse(row, destination);
        *destination++ = RowEnd;
    }
    return destination;
}

// Ends must not exceed 16383, as twice that is the largest size, 32766.
CRun* RleRowsDoubleX(const CRun* source, CRun* destination, int count) {
    for (; count > 0; --count, ++source) {
        for (; !source->IsRowEnd(); ++source)
            *destination++ = CRun(2 * source->start, 2 * source->end);
        *destination++ = RowEnd;
    }
    return destination;
}

bool AreValidRleRows(std::span<const CRun> words, int width, int count) {
    if (width < 1 || width > MaxRleSize || count < 1 || count > MaxRleSize)
        return false;
    // Starting from -1 lets the first run begin at column 0, while a run starting at the previous
    // end is refused as touching. Each RowEnd sets this back to -1.
    int previousEnd = RowEnd.end;
    for (const CRun word : words) {
        if (word == RowEnd)
            --count;
        else if (word.start <= previousEnd || word.end <= word.start || word.end > width)
            return false;
        previousEnd = word.end;
    }
    // A count of 0 means at least one RowEnd was seen, so back() has a word to read; it must be a
    // RowEnd, or runs follow the last row.
    return count == 0 && words.back() == RowEnd;
}

CInkBounds RleRowsInkBounds(const CRun* rows, int count) {
    CInkBounds bounds;
    for (; count > 0; --count) {
        const CRun* const next = NextRow(rows);
        if (!rows->IsRowEnd()) {
            bounds.left = std::min<int>(bounds.left, rows->start);
            // next[-1] is this row's RowEnd, so next[-2] is its last run.
            bounds.right = std::max<int>(bounds.right, next[-2].end);
            // White rows counted so far lay between inked rows, not below the ink.
            bounds.emptyBottom = 0;
        } else if (bounds.HasInk()) {
            ++bounds.emptyBottom;
        } else {
            ++bounds.emptyTop;
        }
        rows = next;
    }
    bounds.rowsEnd = rows;
    return bounds;
}

// Carries the remainder along instead of dividing per entry. From 7 to 3 with no initial error,
// the quotient is 2 and the remainder 1, giving 0, 2, 4, 7. A single carry per step suffices for
// an initial error from 0 to `to` - 1.
void MakeRatioTable(int from, int to, int* table, int initialError) {
    const int quotient = from > to ? from / to : 0;
    const int remainder = from - quotient * to;
    int error = initialError;
    table[0] = 0;
    for (int i = 1; i <= to; ++i) {
        error += remainder;
        const bool carry = error >= to;
        if (carry)
            error -= to;
        table[i] = table[i - 1] + quotient + carry;
    }
}

}  // namespace Draveth
