#pragma once

#include "image/measure/GapFinder.h"
#include "image/rle/RleBound.h"
#include "platform/corvix/Rect.h"
#include "shape/MetricImage.h"

#include <climits>
#include <span>

namespace Draveth {

class CCachePattern;
class CLine;
struct CRecVariant;

/// A cut through a line together with its place among the line's gaps. It only ever moves to the right.
/// Copies are cheap: they share the cut until one of them moves. The line must outlive them.
class CGraphicBounds {
public:
    /// The gap index of a bound that is on no line yet: past every gap that a line can have.
    static constexpr int NoGap = 0x7fffffff;

    CGraphicBounds() = default;
    /// A bound on no line, with no gap, which a line holds until it has found its gaps.
    static CGraphicBounds Unplaced();
    /// A bound in the line's left margin. The raster line's own bound (`lineWalk`), which it walks its words with,
    /// also passes, when it advances to a column, each next gap that ends before that column; the others stop at the
    /// first gap that lies right of the cut.
    explicit CGraphicBounds(const CLine& line, bool lineWalk = false);
    /// A copy that moves as the fragment's bounds do.
    CGraphicBounds AsFragmentBound() const;

    const CRLEBound& Cut() const { return cut; }
    const CLine& Line() const {
        CVX_ASSERT(line != nullptr);
        return *line;
    }
    /// Index of the last gap that does not lie right of the cut.
    int Column() const { return column; }
    /// The line's record of that gap, with the marks that the line leaves there for those who read its words.
    const CGap& GetWordCell() const;

    /// Moves into the gap with this index.
    void SetColumn(int gapIndex);
    /// Moves to a straight cut at column x.
    void AdvanceTo(int x);
    /// Takes over a cut that does not lie left of this one.
    void MoveTo(const CRLEBound& other);
    /// Becomes, row by row, the rightmost of the two cuts.
    void MaxWith(const CRLEBound& other);
    /// Follows the right edge of the user pattern that gave `reading`, which matched the piece at `origin`
    /// shifted by the reading's offsets. `shifts` is empty, or holds for each row of the line the shear to undo.
    void MakeCutAfterPattern(const CRecVariant& reading, Cvx::CPoint origin, std::span<const int> shifts,
                             const CCachePattern& pattern, int step);

    /// The piece between this bound and `right`. With `check`, a blank piece, noise, a ruled line or a scrap of
    /// a neighbouring line comes back without an image, and a faint piece is marked as possible graphics.
    CMetricImage MakePieceImage(const CGraphicBounds& right, int baseLine, bool check = true, int topKeep = INT_MAX,
                                int bottomKeep = -1) const;

private:
    CRLEBound cut;
    const CLine* line = nullptr;
    int column = 0;
    bool lineWalk = false;

    /// The cut, first made this bound's own when a copy shares it.
    CRLEBound& OwnCut();
    /// Passes the gaps that the cut does not lie left of, and those that end before `reached`.
    void AdvanceColumn(int reached = INT_MIN);
    bool IsGapPiece(const CMetricImage& piece, const CGraphicBounds& right) const;
};

}  // namespace Draveth
