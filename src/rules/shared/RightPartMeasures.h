#pragma once

#include "rules/shared/TopEndsAndRightTop.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

/// The dents and the tilt of a piece at the top that stands apart from the right and the left, then the corner of the
/// upper right quarter.
void PushTopPieceAndCorner(CDiffRun& run);

/// Of a piece at the top of the right part apart from the lower right and the left, at least three pixels high: pushes
/// its dents and how it leans, or lets the second reading win where its left and right ends meet. True when the pair
/// is settled.
bool SettleByRightTopPiece(CDiffRun& run);

/// The top of the right part, found in a direction, and the lowest right pixel.
struct CRightTopAndLowerRight {
    CContourPixel top;
    CContourPixel lowerRight;
};
/// Of the piece of that top, apart from the lower right and the left and of middle height: its hull's dent in its
/// height and how it leans. Gives the top and the lower right.
CRightTopAndLowerRight PushMiddleRightTopPiece(CDiffRun& run, int topDirection);

/// Where the upper right corner lies against the top of the right part, the top found in a direction, and how far the
/// outline runs right over three pixels from that top; in pen widths.
void PushRightTopAndItsRun(CDiffRun& run, int topDirection);

/// Of a piece: its hull's dent, whether it has a hole, how far its bottom lies below its left end, and how far its
/// underside from its right end to its left sinks from its chord. The first two ratios are in the piece's height with
/// the extra given, the last in its height alone.
void PushPieceDentsAndSag(CDiffRun& run, const CConnectedContour& piece, CFixedNumber hullExtra,
                          CFixedNumber levelExtra);

/// How far inside its box's right the bottom of the stretch down the lower right lies, and its bay from above, in pen
/// widths.
void PushLowerRightStretch(CDiffRun& run);

/// Of the right half's top, upper right and bottom and the image's leftmost pixel: the hull's dent of the upper right's
/// piece when only the top shares the leftmost's, whether the top and upper right are apart, and, for a piece holding
/// both apart from the bottom, how much deeper its underside dips than its upper side, in its height and a pixel.
void PushRightTopsAndTheirPiece(CDiffRun& run, const CContourPixel& top, const CContourPixel& upperRight,
                                const CContourPixel& bottom, const CContourPixel& leftmost);

/// Lets the first reading win when the top, the upper right and the bottom of the right half and the leftmost pixel
/// lie on four pieces. Otherwise pushes which of them are one, the dents and the bays of the pieces they make, and the
/// corner of the upper right quarter. True when the pair is settled.
bool SettleByRightHalfPieces(CDiffRun& run);

/// Where the lower right lies against the right, where the upper right of a tall lower right piece apart from the
/// top lies against its top, and the stretch between rays from the right and from below; in pen widths.
void PushLowerRightAndStretch(CDiffRun& run);

/// The top and the upper right of the right half.
struct CRightHalfTops {
    CContourPixel top;
    CContourPixel upperRight;
};

/// Which of the right half's top and upper right, the leftmost and the bottom are one piece, the dents and the bays
/// of the pieces they make, the corner of the upper right quarter and the count of pieces.
/// Gives the right half's top and upper right.
CRightHalfTops PushRightHalfPiecesAndCorner(CDiffRun& run);

/// Lets the first reading win when the two tops of the right half and the bottom lie on three pieces. Otherwise
/// pushes how the ends of a piece holding both tops, apart from the bottom and the leftmost pixel, lie level. False
/// when the pair is settled.
bool PushRightTopPieceLevelOrSettle(CDiffRun& run);

/// The bay from the left between the upper half's bottom and the lower half's lower right with its opening, in pen
/// widths, and whether a short stroke rises to the left from that lower right.
void PushRightBayAndShortStroke(CDiffRun& run);

/// The dents and the bottom bay of a low piece at the top apart from the right and the left or, where it joins the
/// left, the foot under the stroke that a ray from the right crosses; then a feature left undefined.
void PushTopPieceOrFootOfRightStroke(CDiffRun& run);

/// Of a piece at the upper right of the right half apart from its lower right and from the left: its dents, whether
/// it has a hole, how its bottom lies against its left end and how far its underside sinks from its chord.
void PushUpperRightPieceDentsAndSag(CDiffRun& run);

/// The shape of the upper right piece when it stands apart; with three pieces the shape of the top of the other pieces
/// than the left one, sought among the contours that othersOf gives; with fewer, how far the contour runs on from the
/// right top.
void PushUpperRightAndOtherPieces(CDiffRun& run, COthersOf othersOf);

}  // namespace Draveth::Rules
