#include "rules/shared/RightTopPiece.h"
#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

void PushClimbAndLengthOfSideTop(CDiffRun& run, const CContourPixel& high, const CContourPixel& side,
                                 const CContourPixel& lowerRight, const CContourPixel& left) {
    if (high.SameContour(side))
        run.PushRatio(DeltaY(side, high), Abs(DeltaX(side, high)) + 1_px);
    else
        run.PushUndefined();
    if (!high.SameContour(side) && !side.SameContour(lowerRight) && high.SameContour(left)) {
        const auto piece = ContourOf(side);
        const CImageSegment diameter = piece.ContourDiameter();
        if (diameter.LengthFixed() > 1_px) {
            const int across = NormalizeAngle(diameter.Direction() + 90);
            run.PushRatio(diameter.LengthFixed() + 1_px, piece.ExtentAlong(across) + 1_px);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

// The hull and corners of the right top's piece, apart from the lower right and the left, whose lower corners meeting
// makes the second reading win; and the right tops of the upper right.
void RuleA3460(CDiffRun& run) {
    if (PushRightTopPieceOrSettle(run, run.Extreme(FromTopToLowerRight(run, 614_fx), -50)))
        return;
    PushRightShoulder(run);
    run.PushPair(DistancesAroundPairScore);
}

// The stroke that a high ray from the left crosses, and the bay of its left side.
void RuleA3461(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto stroke = PushHighLeftStroke(run);
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 440_fx)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left), 1_px);
    else
        run.PushUndefined();
}

// The size and place of a large hole of a wide lower right piece, its distance from the lower right corner, whether
// holes stand in the middle band, the piece's holes and the bay of its right side.
void RuleA3462(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = ContourOf(run.Extreme(55));
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    const CImageRect rect = run.ImageRect();
    if (hole && ContourWidth(piece) > run.Width() * 440_fx) {
        const CImageRect holeBox = hole.BoundingRect();
        run.PushRatio(ContourHeight(hole), run.Height());
        run.PushRatio(Pixels(rect.bottom - holeBox.bottom), run.Height());
        run.PushRatio(Pixels(rect.bottom - holeBox.top), run.Height());
        run.PushRatio(hole.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
    const auto middleHole = piece.LargestChildContourInRect(run.Region(307_fx, 204_fx, 1024_fx, 716_fx));
    if (ContourWidth(piece) > run.Width() * 440_fx) {
        const auto lowerMiddleHole = piece.LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 716_fx));
        run.PushFlag(static_cast<bool>(lowerMiddleHole));
        run.PushCount(piece.HoleCount(3_px));
        const auto lowerRight = piece.ExtremePixel(50);
        const auto right = piece.ExtremePixelInRect(-25, run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
        const auto rightSide = Between(right, lowerRight);
        if (rightSide && hole)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        run.PushFlag(static_cast<bool>(middleHole));
    } else {
        run.PushUndefined(4);
    }
}

// The pieces of the upper right and the right top: the hull and top of one piece that holds both; two pieces, the
// first far from the left, make the second reading win unless the type is italic; their slope, the stretch of a
// lone right top piece and their sizes. Then the tilt of the right tops, a small right top piece's extents, margin
// and slant, the opening of the right side, and how far in the lower right of the stroke from the top comes out.
void RuleA3463(CDiffRun& run) {
    if (run.Height() < 8_px && run.Width() < 8_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(FromTopToRightSide(run, 512_fx, 614_fx), -110);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -50);
    const auto lowerRight = run.Extreme(60);
    const auto left = run.Extreme(180);
    // Never true, `!rightTop`: its region runs from top to bottom and takes in the rightmost column of ink.
    if (!upperRight || !rightTop) {
        run.PushUndefined(6);
    } else {
        if (upperRight.SameContour(rightTop) && !upperRight.SameContour(lowerRight) && !upperRight.SameContour(left)) {
            const auto piece = ContourOf(upperRight);
            run.PushRatio(piece.HullDeviation(1_px), ContourHeight(piece) + 1_px);
            run.PushRatio(FromTop(piece.BoundingRect(), piece.ExtremePixel(-170)), pen);
        } else {
            run.PushUndefined(2);
        }
        if (!run.IsItalic() && !upperRight.SameContour(rightTop) && !upperRight.SameContour(lowerRight) &&
            !rightTop.SameContour(lowerRight) && !upperRight.SameContour(left) &&
            Pixels(ContourOf(upperRight).BoundingRect().left - (rect.left + 1)) > run.Width() * 419_fx)
            return run.SecondWins();
        PushClimbAndLengthOfSideTop(run, upperRight, rightTop, lowerRight, left);
        const auto upperPiece = ContourOf(upperRight);
        const auto rightPiece = ContourOf(rightTop);
        if (!upperRight.SameContour(rightTop) && ContourHeight(upperPiece) < run.Height() * 522_fx &&
            ContourHeight(rightPiece) < run.Height() * 317_fx) {
            run.PushRatio(Abs(ContourHeight(upperPiece) - ContourHeight(rightPiece)), pen);
            run.PushRatio(Abs(ContourWidth(upperPiece) - ContourWidth(rightPiece)), pen);
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(DistancesThenWeights);
    const auto smallTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -55);
    const auto rightShoulder = run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -10);
    run.PushRatio(DeltaY(rightShoulder, smallTop), run.Height());
    const auto smallPiece = ContourOf(smallTop);
    if (ContourHeight(smallPiece) < run.Height() * 307_fx && ContourWidth(smallPiece) < run.Width() * 583_fx) {
        run.PushRatio(smallPiece.ExtentAlong(143), pen);
        run.PushRatio(smallPiece.ExtentAlong(55), pen);
        run.PushRatio(FromRight(smallPiece.BoundingRect(), smallPiece.ExtremePixel(77)),
                      Max(ContourWidth(smallPiece), 1_px));
        if (ContourWidth(smallPiece) > pen * 1740_fx) {
            const int slant = smallPiece.ContourDiameter().OrientAlong(150).Direction();
            const int level = rect.TopSide().OrientAlong(180).Direction();
            run.PushAngle(AngleDifference(slant, level));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(4);
    }
    const auto sideTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -50);
    const auto sideRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 665_fx), 10);
    const auto side = Between(sideTop, sideRight);
    if (side && run.FromInkTop(side.BoundingRect().BottomLeft()) <= run.Height() * 665_fx &&
        run.FromInkLeft(side.ExtremePixel(180)) > run.Width() * 563_fx)
        run.PushRatio(Pixels(side.ConcavityOpening(180, Bend::Left)), pen);
    else
        run.PushUndefined();
    const auto exit = run.Exit(rect.TopSide().PointAt(307_fx), 70);
    const auto stroke = Between(rightTop, exit);
    if (stroke && run.FromInkLeft(exit) < run.Width() * 512_fx &&
        run.FromInkTop(stroke.ExtremePixel(90)) < run.Height() * 512_fx) {
        const auto strokeEnd =
            stroke.ExtremePixelInRect(77, stroke.BoundingRect().SubRect(358_fx, 0_fx, 1024_fx, 1024_fx));
        run.PushRatio(run.FromInkRight(strokeEnd), run.Width());
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {3459, DistancesThenSecondRaster},
    {3460, RuleA3460, 9},
    {3461, RuleA3461, 8},
    {3462, RuleA3462, 13},
    {3463, RuleA3463, 20},
};

extern constexpr CDiffTable RulesA3459To3463 = Rows;

}  // namespace Draveth::Rules
