#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The ink farthest up and right in the upper right, beside the lowest points of the right and the upper half and the
/// leftmost of the left half.
struct CUpperRightCorner {
    CContourPixel corner;
    CContourPixel lowerRight;
    CContourPixel upperLow;
    CContourPixel leftmost;
};

CUpperRightCorner FindUpperRightCorner(const CDiffRun& run);

/// Whether the corner lies on a short piece of its own that reaches right of the middle.
bool IsSmallUpperRightPiece(const CDiffRun& run, const CUpperRightCorner& points);

/// A small piece of its own in the upper right is the second reading; otherwise the deepest bay from the left under
/// the upper right corner, in the unit. False when the pair is settled.
bool PushBayUnderUpperRightCornerOrSettle(CDiffRun& run, CFixedNumber unit);

/// The bays facing each other in the upper right, between the outline from the top and the stroke inside: none at all
/// in one piece is the first reading, a matched pair of single narrow bays close together the second.
bool PushFacingBays(CDiffRun& run, const CSingleContourPart& upperRight, int pieces);

/// A short upper right piece of its own: its dents and the notch under it, in its heights; in one piece with the left,
/// the stroke that a ray from the right meets in the right half: how its top rises and its notch, in its widths. The
/// third feature is always undefined.
void PushUpperRightPiece(CDiffRun& run);

/// The slant and the width of a short upper right piece of its own, when it lies apart from the right half's bottom.
void PushSmallPieceSlant(CDiffRun& run);

/// The span of the top's upper end, in pens, and the proportions and the slant of an upper right piece of its own.
void PushTopRightPieceShape(CDiffRun& run);

/// The mark of its own beside the leftmost piece, which must lie above and right of the middle, else there is no
/// score: tiny or shorter than its pen is the first reading, a long slanting one the second; otherwise its length and
/// thickness, and the pair score and weight differences.
void PushUpperRightMark(CDiffRun& run);

/// Whether the upper right, the lower right and the left lie on three pieces, and the upper right one is a small one,
/// at least two pixels each way.
bool IsSmallUpperRightPiece(const CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                            const CContourPixel& left);

/// The piece of the lower right when it lies apart from the left and is taller than two fifths of the character;
/// undefined otherwise.
CConnectedContour TallLowerRightPiece(const CDiffRun& run, const CContourPixel& lowerRight, const CContourPixel& left);

}  // namespace Draveth::Rules
