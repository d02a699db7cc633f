#pragma once

#include "image/rle/RleRows.h"

// Profiles and counts over raw run-length rows.

namespace Draveth {

/// The outline of one row. An empty row has both margins equal to the width.
struct CRowProfile {
    int rightMargin;  ///< white pixels after the last run
    int leftMargin;   ///< white pixels before the first run
    int runCount;     ///< the median over this row and its two neighbours, given three rows or more
    int ink;
};

/// Fills one entry a row; returns the position after the rows.
const CRun* RleRowsProfile(const CRun* rows, CRowProfile* entries, int width, int count);

struct CRunsAndInk {
    int runs = 0;
    int ink = 0;
};

/// The runs that meet columns [left, right), and their pixels inside those columns.
CRunsAndInk RleRowsCountInColumns(const CRun* rows, int left, int right, int count);
int RleRowsInkInColumns(const CRun* rows, int count, int left, int right);

/// Fills `width` counts: how many runs cover the column once their ends have moved by `endAdjustment` (-1, 0 or 1).
void RleRowsColumnHistogram(const CRun* rows, int16_t* counts, int width, int count, int endAdjustment);
/// Fills `width` counts: the number of vertical black runs of the column.
void RleRowsToColumnCounts(const CRun* rows, int16_t* counts, int width, int height);
void RleRowsToColumnCounts(const CRun* rows, int32_t* counts, int width, int height);

}  // namespace Draveth
