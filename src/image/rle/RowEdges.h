#pragma once

#include "image/rle/RleRows.h"

// Comparing a row with its neighbour, by walking the columns at which either changes colour.

namespace Draveth {

/// Walks the starts and ends of one row's runs.
class CEdgeCursor {
public:
    explicit CEdgeCursor(const CRun* row) : run(row), x(row->start) {}

    /// The next column at which the colour changes; 32767 after the last.
    int X() const { return x; }
    /// The colour just left of X().
    bool IsBlack() const { return black; }
    bool AtRowEnd() const { return x == RowEnd.start; }
    /// Only at the row's end.
    const CRun* NextRow() const { return run + 1; }

    void Advance() {
        x = black ? (++run)->start : run->end;
        black = !black;
    }

private:
    const CRun* run;
    int x;
    bool black = false;
};

/// Calls `visit(start, end)` for every stretch in which the rows differ. Returns the row after `below`.
template <class Visitor>
const CRun* ForEachDifference(const CRun* above, const CRun* below, Visitor&& visit) {
    CEdgeCursor upper(above);
    CEdgeCursor lower(below);
    int start = 0;
    for (;;) {
        if (upper.X() == lower.X()) {
            if (upper.AtRowEnd())
                return lower.NextRow();
            upper.Advance();
            lower.Advance();
            continue;
        }
        const int x = upper.X() < lower.X() ? upper.X() : lower.X();
        if (upper.X() == x)
            upper.Advance();
        else
            lower.Advance();
        if (upper.IsBlack() != lower.IsBlack())
            start = x;
        else
            visit(start, x);
    }
}

/// Calls `visit(y, start, end)` for every stretch of colour change between rows y - 1 and y, for y from 0 to `height`.
template <class Visitor>
void ForEachHorizontalEdge(const CRun* rows, int height, Visitor&& visit) {
    const CRun* above = EmptyRow;
    for (int y = 0; y <= height; ++y) {
        const CRun* const row = y < height ? rows : EmptyRow;
        rows = ForEachDifference(above, row, [&](int start, int end) { visit(y, start, end); });
        above = row;
    }
}

}  // namespace Draveth
