#include "rules/a/differential/2980-3178/TopNotchGap.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftHalfTop.h"
#include "rules/shared/LowPieceAboveTall.h"
#include "rules/shared/RightTopPieces.h"

namespace Draveth::Rules {

namespace {

/// The holes of a tall piece through the right half's lower right, and whether it holds one in the right half; then
/// whether a low piece stands above it, which settles the pair for the second reading. True when the pair is settled.
bool PushLowerHolesOrSettle(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& rightBottom) {
    const CConnectedContour lowerPiece = ContourOf(rightBottom);
    if (ContourHeight(lowerPiece) > run.Height() * 512_fx) {
        run.PushCount(lowerPiece.HoleCount(0_fx));
        run.PushFlag(lowerPiece.LargestChildContourInRect(run.RightHalf()).HasContour());
    } else {
        run.PushUndefined(2);
    }
    if (!rightTop.SameContour(rightBottom) && IsLowPieceAboveTall(run, rightTop, rightBottom))
        return run.SecondWins(), true;
    return false;
}

}  // namespace

// The bay from below between the tops of the right half, the shape and hull of an upper right piece, the number of
// pieces, the gap from the notch of the upper left piece's top, the spread of the top of the lower right piece, where a
// ray from the right leaves the upper left piece and, in bold type, that piece's hull. Two small pieces at the right
// over a tall lowest one are the second reading.
void RuleA3033(CDiffRun& run) {
    if (PushRightTopPiecesOrSettle(run, 512_fx * 1024_fx))
        return;
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const CConnectedContour upperLeftPiece = run.ContourAt(-100);
    PushTopNotchGap(run, BetweenExtremes(upperLeftPiece, -165, -30));

    const CConnectedContour lowerRightPiece = run.ContourAt(50);
    const CConnectedContour lowerLeftPiece = run.ContourAt(150);
    if (!lowerRightPiece.SameContour(lowerLeftPiece) && run.CountContours(1_px) == 2 &&
        ContourWidth(lowerRightPiece) < run.Width() * 563_fx) {
        const CImageRect box = lowerRightPiece.BoundingRect();
        const CImageRect topBand = RectBetween(box.TopLeft(), box.PointAtFraction(1024_fx, 153_fx));
        const auto topLeft = lowerRightPiece.ExtremePixelInRect(-150, topBand);
        const auto topRight = lowerRightPiece.ExtremePixelInRect(-30, topBand);
        run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    } else {
        run.PushUndefined();
    }

    const auto strokeOut = run.ExitFromRight(716_fx);
    if (strokeOut && ContourWidth(upperLeftPiece) < run.Width() * 512_fx &&
        DeltaX(strokeOut, upperLeftPiece.ExtremePixel(-150)) > -1_px)
        run.PushRatio(DeltaX(strokeOut, upperLeftPiece.ExtremePixel(-150)), run.Width());
    else
        run.PushUndefined();

    if (!run.IsBold())
        return;
    if (ContourHeight(upperLeftPiece) < run.Height() * 307_fx && ContourWidth(upperLeftPiece) < run.Width() * 512_fx)
        run.PushRatio(upperLeftPiece.HullDeviation(1024_fx), run.Height());
    else
        run.PushUndefined();
}

void MeasureLeftHalfTop(CDiffRun& run, HeightsOfLeftTop heights) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftUpperRight = run.Extreme(run.LeftHalf(), -30);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto heightOf = [&](const auto& other) {
        return heights == HeightsOfLeftTop::DownFromIt ? DeltaY(leftTop, other) : DeltaY(other, leftTop);
    };
    run.PushRatio(heightOf(topLeft), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, topLeft), run.PenWidth());
    if (leftBottom.SameContour(leftTop) && heightOf(leftUpperRight) > run.PenWidth() * 1536_fx)
        return run.SecondWins();
    run.PushRatio(heightOf(leftUpperRight), run.PenWidth());
    if (heightOf(leftUpperRight) == 0_fx) {
        if (const auto between = Between(leftTop, leftUpperRight);
            between && between.MaxConcavityDepth(90) > run.PenWidth())
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// How far the top of the left half lies below and right of the top's left end, and below the upper right of the left
// half. A left half in one piece with its top well below that upper right is the second reading; a bay from below
// between two tops of the left half at one height is the first.
void RuleA3034(CDiffRun& run) {
    MeasureLeftHalfTop(run, HeightsOfLeftTop::DownFromIt);
}

// Whether the lower right piece has a hole taller than three tenths of the height in the middle columns.
void RuleA3035(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(
        HasHoleTallerThan(run.ContourAt(70), run.Region(102_fx, 0_fx, 921_fx, 1024_fx), run.Height() * 307_fx));
}

// How far a low piece at the upper right reaches down to the left against down to the right.
void RuleA3036(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    CRatio slant = CRatio::Missing();
    if (!upperRight.SameContour(lowerLeft) && !upperRight.SameContour(lowerRight)) {
        const CConnectedContour piece = ContourOf(upperRight);
        if (ContourHeight(piece) >= 2_px && ContourHeight(piece) < run.Height() * 307_fx)
            slant = CRatio::Of((piece.ExtentAlong(135) + 1_px) / (piece.ExtentAlong(45) + 1_px));
    }
    run.PushNumber(slant);
    run.PushPair(Weights);
}

// How far a piece at the top of the right half reaches along the falling and the rising diagonals.
void RuleA3037(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    CRatio steepSlant = CRatio::Missing();
    CRatio slant = CRatio::Missing();
    if (!rightTop.SameContour(lowerLeft) && !rightTop.SameContour(lowerRight)) {
        const CConnectedContour piece = ContourOf(rightTop);
        if (ContourHeight(piece) >= 2_px) {
            steepSlant = CRatio::Of((piece.ExtentAlong(150) + 1_px) / (piece.ExtentAlong(60) + 1_px));
            slant = CRatio::Of((piece.ExtentAlong(135) + 1_px) / (piece.ExtentAlong(45) + 1_px));
        }
    }
    run.PushNumber(steepSlant);
    run.PushNumber(slant);
    run.PushPair(Weights);
}

// How far the upper right lies right of the top half's lower left, the bay from the left between the upper right and
// the top half's lower right, and how a line from the top's right to the upper right edge leans from the vertical.
void RuleA3040(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto topLowerLeft = run.Extreme(run.TopHalf(), 80);
    run.PushRatio(DeltaX(upperRight, topLowerLeft), run.PenWidth());
    const auto topLowerRight = run.Extreme(run.TopHalf(), 45);
    if (const auto rightSide = Between(upperRight, topLowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightEdge = run.Extreme(run.Rows(0_fx, 512_fx), 10);
    const auto topRight = run.Extreme(-70);
    // Never false once there is ink: the upper half of the rows always takes in the ink's top row.
    if (topRight && rightEdge && Segment(topRight, rightEdge).LengthFixed() > run.PenWidth() &&
        run.FromInkTop(rightEdge) > run.PenWidth())
        run.PushAngle(
            AngleDifference(Segment(topRight, rightEdge).Direction(), run.ImageRect().LeftSide().Direction()));
    else
        run.PushUndefined();
}

// Where the right half's lower and right ends lie against each other, the holes of its lower piece, and the bay from
// the left between its top and bottom. A low piece above a tall one at the right is the second reading.
void RuleA3041(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    const auto rightEdge = run.Extreme(run.RightHalf(), 10);
    run.PushRatio(DeltaX(rightEdge, rightBottom), run.PenWidth());
    run.PushRatio(DeltaY(rightBottom, rightEdge), run.PenWidth());
    if (PushLowerHolesOrSettle(run, rightTop, rightBottom))
        return;
    if (rightTop.SameContour(rightBottom)) {
        if (const auto rightSide = Between(rightTop, rightBottom))
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The holes of the lower right piece. A low piece above a tall one at the right is the second reading.
void RuleA3042(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    if (PushLowerHolesOrSettle(run, rightTop, rightBottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// The outline from the upper right down to the top of the bottom band: how far apart its ends lie, its notch from
// below, how high its left end lies under a deep bay, and where it begins. A low piece above a tall one at the right,
// standing well right of the bottom's top, is the second reading.
void RuleA3043(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    const auto bottomTop = run.Extreme(run.Rows(665_fx, 1024_fx), -70);
    if (!rightTop.SameContour(rightBottom) && IsLowPieceAboveTall(run, rightTop, rightBottom) &&
        DeltaX(bottomTop, ContourOf(rightTop).ExtremePixel(-170)) > run.PenWidth() * 512_fx)
        return run.SecondWins();
    if (rightTop.SameContour(rightBottom)) {
        run.PushRatio(DeltaX(rightTop, bottomTop), run.PenWidth());
        if (const auto side = Between(rightTop, bottomTop)) {
            if (const auto notch = side.ConcavityPixel(-90, Bend::Left))
                run.PushRatio(DeltaX(bottomTop, notch), run.PenWidth());
            else
                run.PushUndefined();
            if (side.ConcavityDepth(180, Bend::Left) > run.PenWidth() * 716_fx)
                run.PushRatio(run.FromInkTop(side.ExtremePixel(-170)), run.Height());
            else
                run.PushUndefined();
            run.PushRatio(FromLeft(side.BoundingRect(), bottomTop), run.Width());
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// The tip of the right side, whether it is in two pieces, and the spread and bay from below of the right half's top.
// A low piece above a tall one at the right, among three pieces or wide, is the second reading.
void RuleA3044(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    if (const auto rightSide = Between(upperRight, rightBottom))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), innerWidth);
    else
        run.PushUndefined();
    if (upperRight.SameContour(rightBottom)) {
        run.PushFlag(false);
    } else {
        if (IsLowPieceAboveTall(run, upperRight, rightBottom) &&
            (run.CountContours(1_px) >= 3 ||
             ContourWidth(ContourOf(upperRight)) > ContourHeight(ContourOf(upperRight)) * 1894_fx))
            return run.SecondWins();
        run.PushFlag(true);
    }
    const auto topLeft = run.Extreme(run.RightHalf(), -100);
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(topRight, topLeft), innerWidth);
    if (const auto top = Between(topLeft, topRight))
        run.PushRatio(top.MaxConcavityDepth(90), innerWidth);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bays from the left, the tip to the right and the bay from above in the right half's side. A low piece above a
// tall one at the right is the second reading.
void RuleA3045(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    if (!rightTop.SameContour(rightBottom) && IsLowPieceAboveTall(run, rightTop, rightBottom))
        return run.SecondWins();
    const CFixedNumber innerWidth = run.Width() - 1_px;
    if (const auto rightSide = Between(rightTop, rightBottom)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), innerWidth);
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), innerWidth);
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), innerWidth);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3033, RuleA3033, CFeatureCount(12).But(Font::Bold, 13)},
    {3034, RuleA3034, 7},
    {3035, RuleA3035, 6},
    {3036, RuleA3036, 5},
    {3037, RuleA3037, 6},
    {3038, CPairBlock()},
    {3039, CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + Weights},
    {3040, RuleA3040, 8},
    {3041, RuleA3041, 9},
    {3042, RuleA3042, 9},
    {3043, RuleA3043, 11},
    {3044, RuleA3044, 11},
    {3045, RuleA3045, 10},
};

extern constexpr CDiffTable RulesA3033To3045 = Rows;

}  // namespace Draveth::Rules
