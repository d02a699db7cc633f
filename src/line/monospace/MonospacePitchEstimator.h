#pragma once

#include "image/measure/GridPeriodFinder.h"
#include "platform/corvix/Rational.h"

#include <climits>
#include <optional>
#include <vector>

namespace Draveth {

class CContextFragment;
class CContextVariant;

/// Leaves intervals that do not overlap, for the period finder: each that begins inside the one before it is removed,
/// from the last towards the first, and then once more from the first.
void RemoveOverlappingIntervals(std::vector<CGridInterval>& intervals);

/// How the white between two letters, columns [left, right), sits in the cell of a found grid around its middle:
/// the first boundary right of the middle and the one before it, which lies left of the measured boundaries for a
/// middle before the first of them.
struct CGapInCell {
    /// Wider than half the cell.
    bool isWide;
    /// Its middle keeps away from the cell's centre, as a gap between two cells does.
    bool isOffCentre;
};
CGapInCell PlaceGapInCell(const CGridPeriodFinder& grid, int left, int right);

/// Finds the character grid of one recognised word of monospace type from its letters, and checks the letters that
/// are still in doubt against it.
class MonospacePitchEstimator {
public:
    /// The word must outlive the estimator.
    explicit MonospacePitchEstimator(const CContextFragment& word);
    MonospacePitchEstimator(const MonospacePitchEstimator&) = delete;
    MonospacePitchEstimator& operator=(const MonospacePitchEstimator&) = delete;

    /// `pitch` holds the pitch found before this word, or -1, and receives this word's, or -1 when it has no grid.
    /// True when there is a grid and every doubtful letter inside the word fits it.
    bool EstimateWordPitch(Cvx::rational& pitch);

    /// The pitch found, rounded; 0 before.
    int CellWidth() const { return cellWidth; }
    /// Where the first cell of the grid found begins, in the line's columns. Only after a pitch was found.
    int CellOrigin() const { return CellPosition(0); }

private:
    /// The letters' widths from one cell to the next, give or take their deviation.
    struct CLetterSpacing {
        Cvx::rational mean;
        Cvx::rational deviation;
    };
    /// A letter's columns, from the line's start.
    struct CExtent {
        int left;
        int right;
    };

    const CContextFragment& word;
    const CContextVariant& letters;
    /// Letters wider than this do not stand in one cell.
    const int unit;
    std::vector<CGridInterval> records;
    std::optional<CGridPeriodFinder> finder;
    int cellWidth = 0;
    /// The cell where the last search for a boundary ended, where the next one starts.
    mutable int searchStart = INT_MIN;

    int LetterCount() const;
    /// The letter at `position` as the line meets them.
    int LetterAt(int position) const;
    CExtent ExtentAt(int position) const;
    bool HasSeveralReadings(int position) const;

    std::optional<CLetterSpacing> MeasureLetterSpacing() const;
    void CollectRecords();
    bool Search(Cvx::rational min, Cvx::rational max);

    int CellAtOrAfter(int x) const;
    int CellPosition(int cell) const;
    int BoundaryTolerance() const;
    bool IsCellEdge(int position) const;
    bool HoldsBoundary(int start, int end) const;
    bool FitsCell(int position) const;
};

}  // namespace Draveth
