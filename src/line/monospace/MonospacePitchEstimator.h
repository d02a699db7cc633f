#pragma once

#include "image/measure/GridPeriodFinder.h"
#include "line/LineType.h"
#include "line/monospace/GapsPeriodFinder.h"

#include <optional>
#include <span>
#include <vector>

namespace Draveth {

/// The white between two neighbouring letters of a recognised line.
struct CLetterGap {
    int left = 0;   ///< the right edge of the letter before
    int right = 0;  ///< the left edge of the letter after
    bool betweenWords = false;
    bool isGlued = false;     ///< between two words that are written without a space
    int16_t letterAfter = 0;  ///< the Tongara letter that follows the gap
};

/// Leaves intervals that do not overlap, for the period finder: each that begins inside the one before it is removed,
/// from the last towards the first, and then once more from the first.
void RemoveOverlappingIntervals(std::vector<CGridInterval>& intervals);

/// Finds out from the recognised letters of a line whether it stands on a grid, and whether its spaces agree with it.
class MonospacePitchEstimator {
public:
    /// `gaps` runs from the line's start to its end, both included, and must outlive the estimator.
    MonospacePitchEstimator(std::span<const CLetterGap> gaps, int letterHeight, CLineTypeFlags type);

    /// `pitch` holds the previous line's pitch, or -1, and receives this line's, or -1 when it has no grid.
    /// True when there is a grid and every gap between two words fits it.
    bool EstimateWordPitch(Cvx::rational& pitch);

private:
    const std::span<const CLetterGap> gaps;
    const int unit;
    const CLineTypeFlags type;
    std::vector<CGridInterval> records;
    CGridPeriodFinder finder;

    std::optional<CPitchRange> MeasureLetterSpacing() const;
    void CollectRecords();
    bool Search(CPitchRange range);
    int CellAtOrAfter(int x) const;
    int Tolerance() const;
    bool FitsGrid(int gapIndex) const;
    bool IsLetterOffCentre(int gapBefore) const;
    bool HoldsBoundaries(const CLetterGap& gap, int count) const;
};

}  // namespace Draveth
