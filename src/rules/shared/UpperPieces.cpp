/*
 * Measures the piece that holds the top of a character when the bottom lies on another piece, and
 * pushes the results as features into the CDiffRun each function is handed. Most functions find
 * extremes by direction in degrees, -90 being the top, 0 the right and 90 the bottom, and compare
 * their contours to tell an upper piece from the body. A branch that cannot measure pushes
 * undefined features instead, so later features keep their positions whichever branch ran. The
 * bool functions that push answer false once they have settled the pair or cleared the score,
 * often with only part of their features pushed, so nothing should be pushed after a false.
 */
#include "rules/shared/UpperPieces.h"

#include <optional>

namespace Draveth::Rules {

// Top and bottom on one contour mean that no mark stands apart. That case and a mark of at most
// two pixels both push two undefined features, matching the direction and the ratio pushed at the
// end.
void PushMarkLeanAndDent(CDiffRun& run, int rightDirection) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
        return;
    }
    const CConnectedContour mark = ContourOf(top);
    if (ContourHeight(mark) <= 2_px) {
        run.PushUndefined(2);
        return;
    }
    run.PushDirection(mark.ExtremePixel(-170), mark.ExtremePixel(rightDirection));
    run.PushRatio(mark.HullDeviation(NoThreshold), ContourHeight(mark));
}

// The first two features need a piece apart from the bottom, over two pixels tall and at least two
// wide; the third is pushed either way, so three always result. The top is sought at -110, which
// favours the left end of a slanting top.
void PushUpperPieceLeans(CDiffRun& run) {
    const auto top = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(top);
    if (top.SameContour(bottom) || ContourHeight(piece) <= 2_px || ContourWidth(piece) < 2_px) {
        run.PushUndefined(2);
    } else {
        run.PushCount(Direction(top, piece.ExtremePixel(90)));
        run.PushCount(piece.ContourDiameter().Direction());
    }
    // Positive where the top lies left of the middle: a centre at 30, a top at 20 and a width of
    // 40 give 0.25.
    run.PushRatio(Pixels(run.Center().X() - CPlace(top).X()), run.Width());
}

void PushUpperPieceProportions(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const auto upperLeft = piece.ExtremePixel(-140);
        const auto lowerRight = piece.ExtremePixel(40);
        const auto upperRight = piece.ExtremePixel(-40);
        const auto lowerLeft = piece.ExtremePixel(140);
        // The diagonal falling to the right is divided by the one rising to the right, so a piece
        // slanting like a backslash gives more than 1. The added pixel keeps the divisor above
        // zero for a single-pixel piece.
        run.PushRatio(Distance(upperLeft, lowerRight) + 1_px, Distance(upperRight, lowerLeft) + 1_px);
        run.PushFlag(run.IsBlackAt(piece.OuterRect().Center()));
        // The third feature needs exactly two contours by this count; any other number leaves it
        // undefined, though the first two have been pushed.
        if (run.CountContours(2_px) != 2) {
            run.PushUndefined();
        } else if (const CImageSegment chord = piece.ContourDiameter(); !(chord.LengthFixed() > 0_fx)) {
            run.PushUndefined();
        } else {
            // The extent is taken at right angles to the chord: a chord at 30 degrees is measured
            // across at 120. Adding 90 can pass the half turn, as 120 gives 210, hence the
            // normalizing. A chord without length has no direction, which is why it is ruled out
            // above.
            const int across = NormalizeAngle(chord.Direction() + 90);
            run.PushRatio(chord.LengthFixed() + 1_px, piece.ExtentAlong(across) + 1_px);
        }
    }
    run.PushPair(DistancesThenWeights);
}

bool PushUpperPieceShape(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const CFixedNumber height = ContourHeight(piece);
        const CFixedNumber width = ContourWidth(piece);
        // Factors are in 1024ths, so 2560 is 2.5 and 3584 is 3.5. A piece 30 tall and 10 wide
        // settles the first reading, since 30 exceeds 25; one 40 wide and 10 tall settles the
        // second, since 40 exceeds 35. Both exits come before any feature or the classifiers are
        // pushed.
        if (height > width * 2560_fx) {
            run.FirstWins();
            return false;
        }
        if (width > height * 3584_fx) {
            run.SecondWins();
            return false;
        }
        // This test comes after the two shape tests, so a very flat piece of one or two pixels can
        // still settle the pair; only a less extreme one ends up undefined.
        if (height < 3_px) {
            run.PushUndefined(3);
        } else {
            run.PushRatio(piece.HullDeviation(NoThreshold), height);
            run.PushRatio(width, height);
            // Positive where the right end is lower, as rows grow downwards: a right end at row
            // 14, a left end at row 10 and a height of 8 give 0.5.
            run.PushRatio(DeltaY(piece.ExtremePixel(0), piece.ExtremePixel(180)), height);
        }
    }
    run.PushPair(DistancesThenWeights);
    return true;
}

void PushUpperPieceLeanAndBay(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
        // Never true for the height: the vertices of a contour span at least one row.
    } else if (const CConnectedContour piece = ContourOf(top); ContourHeight(piece) <= 0_px) {
        run.PushUndefined(2);
    } else {
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        // With both ends on one pixel there is neither a direction between them nor a stretch of
        // outline to search for a bay.
        if (CPlace(leftEnd) == CPlace(rightEnd)) {
            run.PushUndefined(2);
        } else {
            run.PushCount(Direction(leftEnd, rightEnd));
            // The order of the ends picks the side: from the right end to the left runs under the
            // piece, from the left end to the right over its top. Swapping them would measure the
            // wrong side.
            if (const auto bottomSide = Between(rightEnd, leftEnd))
                run.PushRatio(bottomSide.MaxConcavityDepth(-90), ContourHeight(piece));
            else
                run.PushUndefined();
        }
    }
}

// Two groups of features follow each other under opposite conditions: two for a character whose
// top and bottom share a piece, three for one whose top stands apart. The group that does not
// apply is pushed undefined, so a true answer always means five features.
bool PushTopHoleOrUpperPiece(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 10_px) {
        run.NoScore();
        return false;
    }
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(top);
        // The band spans the full width and 337/1024 of the height, about 20 rows of a box 60
        // tall. The rays further down are cast at the same level.
        const CImageRect upperBand = CImageRect::FromPoints(box.TopLeft(), box.RightSide().PointAt(337_fx));
        if (piece.LargestChildContourInRect(upperBand).HasContour()) {
            run.PushFlag(true);
            run.PushUndefined();
        } else {
            run.PushFlag(false);
            // One ray runs right from the left side, the other left from the right side. If both
            // stop on the same pixel, no outline lies between them and the bay is undefined.
            const auto fromLeft = run.Hit(box.LeftSide().PointAt(337_fx), 0);
            const auto fromRight = run.Hit(box.RightSide().PointAt(337_fx), 180);
            // Never true for !fromLeft and !fromRight: top and bottom share a piece, which has ink in every row between
            // them, the ray's among them, and the rays start on the paper of the frame.
            if (!fromLeft || !fromRight || CPlace(fromLeft) == CPlace(fromRight))
                run.PushUndefined();
            else if (const auto across = Between(fromLeft, fromRight))
                run.PushRatio(across.ConcavityDepth(-90, Bend::Left), Height(box) - 1_px);
            else
                run.PushUndefined();
        }
    }
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else if (const CConnectedContour piece = ContourOf(top);
               ContourHeight(piece) <= 2_px || ContourHeight(piece) >= Height(box) * 409_fx) {
        run.PushUndefined(3);
    } else {
        const CFixedNumber height = ContourHeight(piece);
        run.PushRatio(piece.HullDeviation(NoThreshold), pen);
        run.PushFlag(piece.HasHoles());
        const CImageRect pieceBox = piece.OuterRect();
        // The ray starts at the top of the character's box, not of the piece, in the middle column
        // of the piece; the division drops a half, so sides 10 and 15 give column 12.
        const CImagePoint aboveMiddle = CImagePoint::Make((pieceBox.left + pieceBox.right) / 2, box.top);
        const auto downIn = run.Hit(aboveMiddle, 90);
        const auto downOut = run.Exit(aboveMiddle, 90);
        // Four features have been pushed by the time this settles the pair: the two of the first
        // group, the dent and the hole flag.
        if (!downIn.SameContour(downOut)) {
            run.SecondWins();
            return false;
        }
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        if (const auto bottomSide = Between(rightEnd, leftEnd))
            run.PushRatio(bottomSide.MaxConcavityDepth(-90), height);
        else
            run.PushUndefined();
    }
    return true;
}

namespace {

/// How far the top leans right, in widths; then, for a piece above the body, how far the ends of the piece at the top
/// lie from its middle, in pen widths. No piece where the top and the bottom of the character are one piece.
std::optional<CConnectedContour> PushTopOffsets(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, top), run.Width());
    if (top.SameContour(run.Extreme(90)))
        return std::nullopt;
    const CConnectedContour piece = ContourOf(top);
    const int middle = piece.OuterRect().Center().X();
    // Both offsets are positive when the ends lie on either side of the middle. With the middle at
    // 34, a top right at 40 and a pen of 4, the first is 1.5.
    run.PushRatio(Pixels(CPlace(topRight).X() - middle), run.PenWidth());
    run.PushRatio(Pixels(middle - CPlace(top).X()), run.PenWidth());
    return piece;
}

}  // namespace

// Pushes five features for a piece apart and only the lean otherwise. The empty answer then has
// isApart false, which is what a caller has to test before using the piece or its sides.
CUpperPieceSides PushUpperPieceOffsets(CDiffRun& run) {
    const std::optional<CConnectedContour> piece = PushTopOffsets(run);
    if (!piece)
        return {};
    const auto leftEnd = piece->ExtremePixel(175);
    const auto rightEnd = piece->ExtremePixel(5);
    run.PushRatio(DeltaY(leftEnd, rightEnd), run.PenWidth());
    const auto foot = piece->ExtremePixel(90);
    run.PushRatio(DeltaY(foot, rightEnd), run.PenWidth());
    return {*piece, Between(leftEnd, rightEnd), Between(rightEnd, leftEnd), true};
}

// Keeps the features in the same order as PushUpperPieceOffsets, so the two can be read alike;
// only the moment the foot is looked up differs.
CUpperPieceSides PushUpperPieceOffsetsEndsFirst(CDiffRun& run) {
    const std::optional<CConnectedContour> piece = PushTopOffsets(run);
    if (!piece)
        return {};
    const auto leftEnd = piece->ExtremePixel(175);
    const auto rightEnd = piece->ExtremePixel(5);
    const auto foot = piece->ExtremePixel(90);
    run.PushRatio(DeltaY(leftEnd, rightEnd), run.PenWidth());
    run.PushRatio(DeltaY(foot, rightEnd), run.PenWidth());
    return {*piece, Between(leftEnd, rightEnd), Between(rightEnd, leftEnd), true};
}

// Sides from an empty answer convert to false and are never measured. The last condition rejects
// an upper side that also dips from above by a pixel or more.
bool AreHollowedFromBelow(const CUpperPieceSides& sides, CFixedNumber depth) {
    // Never false for lower: the sides are made together, each the stretch back between the other's two pixels.
    return sides.upper && sides.lower && sides.upper.MaxConcavityDepth(-90) >= depth &&
           sides.lower.MaxConcavityDepth(-90) >= depth && sides.upper.MaxConcavityDepth(90) < 1_px;
}

void PushLowerSideBay(CDiffRun& run, const CUpperPieceSides& sides) {
    // The added pixel keeps the divisor above zero for a side one column wide. A bay of 3 pixels
    // under a side whose box width is 11 gives 3 / 12, or 0.25.
    if (sides.lower)
        run.PushRatio(sides.lower.MaxConcavityDepth(-90), BoxWidth(sides.lower) + 1_px);
    else
        run.PushUndefined();
}

// Always pushes one feature. Unlike the lean in PushTopOffsets, it is undefined where the top
// stretch has no width, instead of being zero.
void PushTopLean(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-100);
    const auto top = Between(topLeft, topRight);
    if (top && BoxWidth(top) > 0_fx)
        run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    else
        run.PushUndefined();
}

bool AreLowPiecesAboveBody(const CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                           const CContourPixel& bottom) {
    // All three pairs have to be compared: two upper extremes on different pieces are not enough,
    // since one of them may belong to the body.
    if (upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom) || upperRight.SameContour(bottom))
        return false;
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CConnectedContour body = ContourOf(bottom);
    const CFixedNumber height = run.Height();
    // For a height of 60 the upper pieces must stay just under 18 and the body must exceed 30. The
    // body's top must also be strictly lower than the foot of each piece, so pieces that overlap
    // it in height are refused.
    return ContourHeight(leftPiece) < height * 307_fx && ContourHeight(rightPiece) < height * 307_fx &&
           ContourHeight(body) > height * 512_fx && DeltaY(body.ExtremePixel(-90), leftPiece.ExtremePixel(90)) > 0_fx &&
           DeltaY(body.ExtremePixel(-90), rightPiece.ExtremePixel(90)) > 0_fx;
}

bool PushUpperPieceDentAndEnds(CDiffRun& run) {
    const auto top = run.Extreme(-95);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else if (const CConnectedContour piece = ContourOf(top); ContourHeight(piece) < 3_px) {
        run.PushUndefined(3);
    } else {
        const CFixedNumber height = ContourHeight(piece);
        run.PushRatio(piece.HullDeviation(NoThreshold), height);
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        // A right end that is also the top means the piece climbs to its right end, which settles
        // the pair. The dent has already been pushed by then. The comma settles the pair first and
        // then makes the answer false.
        if (CPlace(rightEnd) == CPlace(top))
            return run.FirstWins(), false;
        run.PushRatio(DeltaY(leftEnd, rightEnd), height);
        // Negative where the left end lies left of the top: a left end at 20, a top at 35 and a
        // width of 20 give -0.75.
        run.PushRatio(DeltaX(leftEnd, top), ContourWidth(piece));
    }
    return true;
}

bool PushTopNotchAndPieceBays(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, top), run.Width());
    const auto bottom = run.Extreme(90);
    if (const auto between = Between(upperLeft, upperRight)) {
        // The notch settles the pair only if it is both deep and open enough. With a pen of 8, a
        // depth of 2 suffices if the opening is at least two pixels; a narrower one is pushed as a
        // feature instead.
        if (between.MaxConcavityDepth(90) >= pen * 256_fx && Pixels(between.MaxConcavityOpening(90)) >= 2_px)
            return run.SecondWins(), false;
        run.PushRatio(between.MaxConcavityDepth(90), pen);
    } else {
        run.PushUndefined();
    }
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom))
        return run.SecondWins(), false;
    // Three separate pieces have left already, so this catches tops on two pieces of which one
    // holds the bottom, and a character whose top and bottom are one piece.
    if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const auto leftEnd = piece.ExtremePixel(135);
        const auto rightEnd = piece.ExtremePixel(45);
        // The ends are the lower left and lower right corners, so this stretch is the underside
        // alone. Its bays from above and from below are added, so a wavy underside scores on both.
        const auto lower = Between(rightEnd, leftEnd);
        const auto upper = Between(leftEnd, rightEnd);
        // Never false for upper: the stretch back between the same two pixels is defined just when lower is.
        if (lower && upper)
            run.PushRatio(lower.ConcavityDepth(90, Bend::Left) + lower.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    return true;
}

bool PushTopEndsAndLowPieceSlope(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 8_px)
        return run.NoScore(), false;
    // Both search areas reach a quarter of the way down; the left one covers the first 65 percent
    // of the width and the right one starts at 35 percent. In a box 40 wide they overlap between
    // about 14 and 26. Either can be without ink, so both results are tested before use.
    const auto upperLeft =
        run.Extreme(CImageRect::FromPoints(box.TopLeft(), box.PointAtFraction(665_fx, 256_fx)), -170);
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(box.TopSide().PointAt(358_fx), box.RightSide().PointAt(256_fx)), -10);
    if (!upperLeft || !upperRight)
        run.PushUndefined();
    else
        run.PushRatio(DeltaY(upperRight, upperLeft), run.PenWidth());
    run.PushCount(run.CountContours(2_px));
    // The slope needs exactly two contours, and an upper piece over two pixels tall and under
    // 409/1024 of the box height. Every other case pushes one undefined feature, so three features
    // result in all.
    if (run.CountContours(2_px) == 2) {
        const auto top = run.Extreme(-90);
        const auto bottom = run.Extreme(90);
        if (top.SameContour(bottom)) {
            run.PushUndefined();
        } else if (const CConnectedContour piece = ContourOf(top);
                   ContourHeight(piece) <= 2_px || ContourHeight(piece) >= Height(box) * 409_fx) {
            run.PushUndefined();
        } else {
            const auto leftEnd = piece.ExtremePixel(170);
            const auto rightEnd = piece.ExtremePixel(10);
            run.PushRatio(DeltaY(leftEnd, rightEnd), ContourHeight(piece));
        }
    } else {
        run.PushUndefined();
    }
    return true;
}

bool PushUpperRightPieceLean(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    if (!upperRight.SameContour(run.Extreme(90))) {
        const CConnectedContour piece = ContourOf(upperRight);
        if (ContourHeight(piece) <= 3_px) {
            run.PushUndefined();
        } else {
            if (piece.ContourWidth() >= 2 * piece.ContourHeight())
                return run.FirstWins(), false;
            // Below 1 the piece reaches further along 135 degrees, rising to the right; above 1 it
            // reaches further along 45. Extents of 12 and 20 give 13 / 21, about 0.62.
            run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(135) + 1_px);
        }
    } else {
        run.PushUndefined();
        // For a single piece the outline is followed from the upper right to the rightmost point
        // of the top half. The undefined feature is pushed before this test, so it is there
        // whether or not the bay settles the pair.
        const auto topRight = Between(upperRight, run.Extreme(run.TopHalf(), -5));
        if (topRight && topRight.MaxConcavityDepth(180) >= run.PenWidth())
            return run.FirstWins(), false;
    }
    return true;
}

bool PushLowTopPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                          const CContourPixel& bottom) {
    const CImageRect box = run.ImageRect();
    if (AreLowPiecesAboveBody(run, upperLeft, upperRight, bottom))
        return run.FirstWins(), false;
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CConnectedContour body = ContourOf(bottom);
        const CFixedNumber height = Height(box);
        // The piece must be under 307/1024 of the height and the body over half of it, the same
        // limits as in AreLowPiecesAboveBody, but here the two may overlap in height.
        if (ContourHeight(piece) < height * 307_fx && ContourHeight(body) > height * 512_fx) {
            const auto leftEnd = piece.ExtremePixel(-160);
            const auto rightEnd = piece.ExtremePixel(-20);
            // The left end must be level with or above the right one, and the piece at least twice
            // as wide as tall: 30 by 12 passes, as 30 is at least 24. A piece whose left end is
            // lower is measured however flat it is.
            if (DeltaY(leftEnd, rightEnd) <= 0_fx && ContourWidth(piece) >= 2 * ContourHeight(piece))
                return run.FirstWins(), false;
            run.PushRatio(DeltaY(leftEnd, rightEnd), ContourWidth(piece));
            run.PushRatio(ContourHeight(piece), ContourWidth(piece));
            run.PushRatio(piece.HullDeviation(1126_fx), ContourHeight(piece));
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    return true;
}

bool PushTopMarksOrPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                              const CContourPixel& bottom) {
    const CFixedNumber height = run.Height();
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom)) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const CConnectedContour body = ContourOf(bottom);
        // The pen is measured in the box of the left piece alone, and the dents of both pieces are
        // divided by it.
        const CFixedNumber markPen = run.PenWidthInRect(leftPiece.OuterRect());
        run.PushRatio(leftPiece.HullDeviation(NoThreshold) + rightPiece.HullDeviation(NoThreshold), markPen);
        const CFixedNumber leftHeight = ContourHeight(leftPiece);
        const CFixedNumber rightHeight = ContourHeight(rightPiece);
        // Nearly square means that width and height differ by less than three quarters of the
        // smaller one: 12 by 7 passes, as 5 is below 5.25, and 13 by 7 fails. The diagonals of the
        // two pieces are compared in the same way against the smaller height. The dent feature is
        // already pushed when this settles the pair.
        if (ContourHeight(body) > height * 512_fx && leftHeight < height * 337_fx && rightHeight < height * 337_fx &&
            Pixels(Abs(leftPiece.BoundingRect().Diagonal().Length() - rightPiece.BoundingRect().Diagonal().Length())) <
                Min(rightHeight, leftHeight) * 768_fx &&
            Abs(leftHeight - ContourWidth(leftPiece)) < Min(leftHeight, ContourWidth(leftPiece)) * 768_fx &&
            Abs(rightHeight - ContourWidth(rightPiece)) < Min(rightHeight, ContourWidth(rightPiece)) * 768_fx)
            return run.FirstWins(), false;
    } else {
        run.PushUndefined();
    }
    // Three separate pieces that did not settle the pair come through here too and take the
    // undefined branch, so a true answer always stands for two features.
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CConnectedContour body = ContourOf(bottom);
        if (ContourHeight(body) > height * 512_fx && ContourHeight(piece) < height * 337_fx &&
            piece.HasHoleLargerThan(1_px))
            return run.SecondWins(), false;
        // Unlike the hole test above, this one puts no limit on the height of the piece or the
        // body. It holds when the left end is right of the character's centre or the right end is
        // left of it.
        if (run.IsBlackAt(piece.BoundingRect().Center()) && (DeltaX(piece.ExtremePixel(180), run.Center()) > 0_fx ||
                                                             DeltaX(run.Center(), piece.ExtremePixel(0)) > 0_fx))
            return run.FirstWins(), false;
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
    } else {
        run.PushUndefined();
    }
    return true;
}

bool PushTopPieceSagAndBay(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    // Bold type gets one feature more, pushed first: three in all against two otherwise. Features
    // may thus be compared by position only between runs of the same weight.
    if (run.IsBold())
        PushTopLean(run);
    if (!upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom) && !upperLeft.SameContour(bottom))
        return run.FirstWins(), false;
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const CFixedNumber pen = run.PenWidth();
        const CConnectedContour piece = ContourOf(upperRight);
        // At two pens or less, both features are undefined. Above that, the top is followed from
        // left to right and the underside back from right to left.
        if (ContourWidth(piece) > pen + pen) {
            if (const auto top = Between(upperLeft, upperRight))
                run.PushRatio(top.ChordDeviationPos(), pen);
            else
                run.PushUndefined();
            if (const auto under = Between(upperRight, upperLeft))
                run.PushRatio(under.MaxConcavityDepth(-90), pen);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    return true;
}

bool PushUpperPieceEndsOrSettle(CDiffRun& run) {
    // Without a piece apart only the lean has been pushed, so six undefined features bring the
    // total to seven. With one, five have been pushed and the two below make up the same seven.
    if (const CUpperPieceSides sides = PushUpperPieceOffsetsEndsFirst(run); !sides.isApart) {
        run.PushUndefined(6);
    } else {
        const CFixedNumber pen = run.PenWidth();
        // With a pen of 5, both sides need a bay from below of about 3 pixels. This is tested
        // before the notch, but cannot take its cases, since it demands an upper side with less
        // than a pixel of notch.
        if (AreHollowedFromBelow(sides, pen * 614_fx))
            return run.FirstWins(), false;
        if (sides.upper && sides.upper.MaxConcavityDepth(90) >= pen * 256_fx)
            return run.SecondWins(), false;
        run.PushUndefined();
        PushLowerSideBay(run, sides);
    }
    return true;
}

bool PushUpperRightPieceTurn(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    if (upperRight.SameContour(run.Extreme(90))) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        // Extents of 8 along 35 degrees and 20 along 125 settle the first reading, as 8 is below
        // half of 20. Equal extents, even both zero, settle the second in the next test. What
        // remains gives a ratio between a half and 1: 15 and 20 give 16 / 21, about 0.76.
        if (piece.ExtentAlong(35) < 512_fx * piece.ExtentAlong(125))
            return run.FirstWins(), false;
        if (piece.ExtentAlong(35) >= piece.ExtentAlong(125))
            return run.SecondWins(), false;
        run.PushCount(piece.ContourDiameter().Direction());
        run.PushRatio(piece.ExtentAlong(35) + 1_px, piece.ExtentAlong(125) + 1_px);
    }
    return true;
}

bool PushRoundMarksOrPieceShape(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                                const CContourPixel& bottom) {
    const CFixedNumber height = run.Height();
    // Unlike PushTopMarksOrPieceShape, this branch pushes nothing when the marks fail the test.
    // They fall through to the next condition, which pushes the one undefined feature for them,
    // and the count of pieces follows as the second feature.
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom)) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const CConnectedContour body = ContourOf(bottom);
        if (ContourHeight(leftPiece) >= 2_px && ContourHeight(rightPiece) >= 2_px &&
            ContourHeight(body) > height * 512_fx && ContourHeight(leftPiece) < height * 337_fx &&
            ContourHeight(rightPiece) < height * 337_fx &&
            Pixels(Abs(leftPiece.OuterRect().Diagonal().Length() - rightPiece.OuterRect().Diagonal().Length())) <
                Min(ContourHeight(leftPiece), ContourHeight(rightPiece)) * 768_fx &&
            Abs(ContourHeight(leftPiece) - ContourWidth(leftPiece)) <
                Min(ContourWidth(leftPiece), ContourHeight(leftPiece)) * 768_fx &&
            Abs(ContourHeight(rightPiece) - ContourWidth(rightPiece)) <
                Min(ContourWidth(rightPiece), ContourHeight(rightPiece)) * 768_fx)
            return run.FirstWins(), false;
    }
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CConnectedContour body = ContourOf(bottom);
        // Only the hole test asks for a low piece over a tall body. The ink test after it applies
        // to an upper piece of any height.
        if (ContourHeight(piece) > 2_px && ContourHeight(body) > height * 512_fx &&
            ContourHeight(piece) < height * 337_fx && piece.HasHoleLargerThan(3_px))
            return run.SecondWins(), false;
        if (run.IsBlackAt(piece.OuterRect().Center()) && (DeltaX(piece.ExtremePixel(180), run.Center()) > 0_fx ||
                                                          DeltaX(run.Center(), piece.ExtremePixel(0)) > 0_fx))
            return run.FirstWins(), false;
        run.PushRatio(ContourHeight(piece) + 1_px, ContourWidth(piece) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    return true;
}

}  // namespace Draveth::Rules
