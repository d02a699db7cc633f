#pragma once

#include "rules/kit/DiffRun.h"

// Measures of a piece that stands above the body of the character, such as a mark or an accent, shared by several
// rules. Each pushes undefined features where the top and the bottom of the character are one piece.

namespace Draveth::Rules {

/// The lean from the upper left of a mark above the body to a pixel on the mark's right, and how far the mark departs
/// from its hull, in its heights. Undefined for a mark only two pixels tall.
void PushMarkLeanAndDent(CDiffRun& run, int rightDirection);

/// For a piece above the body reaching up on the left: the lean from its top down to its foot, and that of its
/// longest chord; then, whatever the pieces, how far its top lies left of the middle of the character, in widths.
void PushUpperPieceLeans(CDiffRun& run);

/// For a piece above the body: its diagonals against each other, whether the middle of its box is ink, and, beside
/// one other piece, its longest chord against its extent across that chord. Then the classifiers in full.
void PushUpperPieceProportions(CDiffRun& run);

/// For a piece above the body reaching up on the left: a piece far taller than wide is the first reading and one far
/// wider than tall the second; otherwise its dent from the hull, its proportions and how much lower its right end
/// lies than its left, in its heights. Then the classifiers in full. False once the pair is settled.
bool PushUpperPieceShape(CDiffRun& run);

/// For a piece above the body, the lean from its left end to its right end, and the bay from below in its bottom, in
/// its heights.
void PushUpperPieceLeanAndBay(CDiffRun& run);

/// Clears the record for a character under ten pixels tall. For one piece, whether it holds a hole in its top third
/// and, if not, the bay from below between the strokes met from both sides a third of the way down. For a low piece
/// above the body, its dent from the hull, in pen widths, and whether it has a hole, then the bay from below in its
/// bottom, in its heights; a ray down through its middle that leaves it for another piece is the second reading.
/// False once the pair is settled or cleared.
bool PushTopHoleOrUpperPiece(CDiffRun& run);

/// A piece above the body with its sides between its left and its right end.
struct CUpperPieceSides {
    CConnectedContour piece;
    /// Over the top, from the left end.
    CSingleContourPart upper;
    /// Under it, from the right end.
    CSingleContourPart lower;
    bool isApart = false;
};

/// How far the top leans right, in widths; then, unless the top and the bottom of the character are one piece, how far
/// the ends of the piece at the top lie from its middle, and its left end and its foot below its right end, all in
/// pen widths. The foot is found once the level of the left end is pushed.
CUpperPieceSides PushUpperPieceOffsets(CDiffRun& run);
/// The same measures, with the ends and the foot all found before their levels are pushed.
CUpperPieceSides PushUpperPieceOffsetsEndsFirst(CDiffRun& run);

/// Whether the upper and the lower side both have a bay from below at least that deep, and the upper side no notch
/// from above of a pixel.
bool AreHollowedFromBelow(const CUpperPieceSides& sides, CFixedNumber depth);

/// The bay from below in the lower side, in the side's widths.
void PushLowerSideBay(CDiffRun& run, const CUpperPieceSides& sides);

/// How far the top leans right between its upper left and upper right, in widths, where the top has some width.
void PushTopLean(CDiffRun& run);

/// Whether the upper left, the upper right and the bottom lie on three pieces, the two upper ones low and wholly
/// above a body taller than half the height.
bool AreLowPiecesAboveBody(const CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                           const CContourPixel& bottom);

/// For a piece above the body apart from the bottom and three pixels tall: its dent from the hull, in its heights;
/// then, unless its right end is its top, which is the first reading, how its left end lies against its right end, in
/// its heights, and against its top, in its widths. False once the pair is settled.
bool PushUpperPieceDentAndEnds(CDiffRun& run);

/// How far the top leans right, in widths, and the notch from above between the upper left and the upper right, in
/// pens, a wide, deep one being the second reading; tops on two pieces apart from the bottom are the second reading as
/// well. Then, for one piece holding both tops, the bays from above and below in its underside, in its heights, and the
/// number of pieces. False once the pair is settled.
bool PushTopNotchAndPieceBays(CDiffRun& run);

/// Under eight pixels tall, unscored (false). How much lower the upper right lies than the upper left, in pen widths;
/// the number of pieces and, for two, how much lower the left end of a low piece above the body lies than its right
/// end, in its heights.
bool PushTopEndsAndLowPieceSlope(CDiffRun& run);

/// How a piece at the upper right apart from the bottom leans, its extent along the falling diagonal against that
/// along the rising one, where it is over three pixels tall. Such a piece at least twice as wide as high, or a single
/// piece with a bay from the right of a pen or more in its top right, is the first reading (false).
bool PushUpperRightPieceLean(CDiffRun& run);

/// Two low pieces above a body are the first reading. For one low piece holding both tops above a tall body, a flat
/// wide one is the first reading, otherwise its slope and proportions, in its widths, and its dent from the hull, in
/// its heights. False once the pair is settled.
bool PushLowTopPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                          const CContourPixel& bottom);

/// For three pieces, the dents of the two upper ones from their hulls against their pen; two small, nearly square ones
/// of like size above a tall body are the first reading. For one low piece holding both tops above a tall body, a hole
/// is the second reading, an inked middle with the piece wholly to one side of the middle the first, otherwise its
/// height against its width. False once the pair is settled.
bool PushTopMarksOrPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                              const CContourPixel& bottom);

/// In bold type, how far the top leans right. Three pieces holding the upper right, the upper left and the bottom are
/// the first reading (false). For one piece wider than two pens holding both tops, the sag of its top and the bay from
/// below in its bottom, in pen widths.
bool PushTopPieceSagAndBay(CDiffRun& run);

/// How far the top leans right and where the ends of a piece above the body lie, found before they are pushed: its top
/// and bottom both hollowed from below, its top without a notch from above, is the first reading, and a notch from
/// above in its top the second (false). Otherwise an undefined feature and the bay from below in its bottom.
bool PushUpperPieceEndsOrSettle(CDiffRun& run);

/// How a piece at the upper right apart from the bottom is turned and leans. Such a piece much shorter along the
/// rising diagonal than along the falling one is the first reading, one no longer along the falling diagonal the
/// second (false).
bool PushUpperRightPieceTurn(CDiffRun& run);

/// Two small, round pieces of like size above a tall body are the first reading; one low piece holding both tops above
/// a tall body is the second reading when it has a hole, the first when its middle is ink and it lies to one side of
/// the middle (false); otherwise its height against its width. Then the number of pieces.
bool PushRoundMarksOrPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                                const CContourPixel& bottom);

}  // namespace Draveth::Rules
