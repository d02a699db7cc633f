#pragma once

#include "rules/kit/DiffRun.h"
#include "rules/shared/RightRegions.h"

// The ends of the top and the right top, which rules of both modules push or measure alike.

namespace Draveth::Rules {

/// How far down the right side the band of the upper left reaches: the lower, the more the type leans.
inline CFixedNumber UpperBandDepth(const CDiffRun& run) {
    if (run.IsNormal())
        return 102_fx;
    if (run.IsItalic())
        return 153_fx;
    return 204_fx;
}

/// The stroke that a ray from high on the left crosses, when it is narrow and hardly bayed on its left: the bay of its
/// right side and how far its right top reaches past the ray's exit. Gives the stroke.
CSingleContourPart PushHighLeftStroke(CDiffRun& run);

/// The piece's rightmost and leftmost pixels of its top, looked for a little below the level, and how far each lies
/// below the middle of the piece, in pen widths.
struct CTopEnds {
    CContourPixel right;
    CContourPixel left;
};
CTopEnds PushTopEndsAgainstMiddle(CDiffRun& run, const CConnectedContour& piece);

/// How steeply a high top climbs to a top further right on its piece, and, where that one is a piece of its own apart
/// from the lower right while the high top's joins the left, how long that piece is across its width; undefined
/// otherwise.
void PushClimbAndLengthOfSideTop(CDiffRun& run, const CContourPixel& high, const CContourPixel& side,
                                 const CContourPixel& lowerRight, const CContourPixel& left);

/// Of the piece of the right top, sought down to a fraction of the height and apart from the left and the lower right:
/// its hull in pen widths and how much deeper the dip of its top is than the bay of its underside, in its height; then
/// the right shoulder.
void PushRightTopHullAndDipThenShoulder(CDiffRun& run, CFixedNumber reach);

/// The bay under the right top where it shares a piece with the right half's top left, and the holes of the right
/// top's piece apart from the lower right and joined to it: two holes in a piece joined to the lower right but not the
/// left, and where asked one large hole in italic type in a piece apart, make the second reading win; then the pieces.
/// False when the pair is settled.
bool PushBayAndHolesOfRightTopOrSettle(CDiffRun& run, bool oneItalicHoleSettles);

/// The direction of the piece's diameter, for a piece taller than two pixels.
void PushDiameterDirection(CDiffRun& run, const CConnectedContour& piece);

/// The low right top, the lower right, the upper left and the middle of the image.
struct CRightTopAgainstMiddle {
    CContourPixel rightTop;
    CContourPixel lowerRight;
    CContourPixel upperLeft;
    CImagePoint middle;
};
/// How far the low right top lies right of the middle, in the width, where it is apart from the upper left; the
/// direction of its piece where that is apart from the lower right too. Gives the places.
CRightTopAgainstMiddle PushRightTopAgainstMiddle(CDiffRun& run);

/// Of the right half's left and right tops, sought on the other outer pieces beside a tall left piece, and apart from
/// the left and the lower right: on two pieces of like size and level the second reading wins; on one, how it tilts,
/// its proportions and how far apart the tops lie. Then the pieces. False when the pair is settled.
bool PushRightTopPiecesOrSettle(CDiffRun& run);

/// How far the right shoulder lies below and right of the upper right, in pen widths; undefined without either.
void PushRightShoulder(CDiffRun& run);

/// The bay from above and the dents of the stretch between where rays from the right and from below, at fractions of
/// those sides, meet ink, when it begins at its own top and ends at its own left; in pen widths.
void PushStretchBetweenRays(CDiffRun& run, CFixedNumber fromRightAt, CFixedNumber fromBelowAt);

/// How far the edge over the large hole of the lower right piece falls a few steps along, in heights; undefined
/// without a hole taller than two pixels or ink above it.
void PushStepOverHole(CDiffRun& run, const CContourPixel& lowerRight);

/// The hull, underside bay and corners of a low piece at the right top that is apart from the lower right and the left,
/// in the piece's size. Gives the lower right.
CContourPixel PushRightTopCorners(CDiffRun& run);

/// Of the piece of the right top, apart from the lower right and the left and at least three pixels high: its hull,
/// underside bay and corners in its size, letting the second reading win where its lower corners meet; then the step
/// of the edge over a large right hole. False when the pair is settled.
bool PushRightTopPieceAndStepOrSettle(CDiffRun& run);

/// The top of the left band against the left of the upper band; the bays on both sides of the stroke that a low ray
/// from the left crosses, letting a reading win when only one side has one; and the top and bays of a tall left piece;
/// in pen widths. False when the pair is settled.
bool PushLeftBandsAndStrokeOrSettle(CDiffRun& run);

/// The left band's top against the upper band's left; the bays on both sides of the stroke that a low ray from the
/// left crosses, letting a reading win when only one side has one; and the bays of a tall left piece's top, in its
/// width. False when the pair is settled.
bool PushBandTopStrokeAndPieceBaysOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
