#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The bay from the left in the lower left quarter, in the width.
void PushLowerLeftBay(CDiffRun& run) {
    const CImageRect lowerLeftQuarter = run.Region(0_fx, 512_fx, 512_fx, 1024_fx);
    if (const auto leftSide = Between(run.Extreme(lowerLeftQuarter, 50), run.Extreme(lowerLeftQuarter, -150)))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

/// Whether there are more than three pieces, whether a low top piece holds the upper right, and the bay from the left
/// in the lower left quarter.
void PushPiecesAndLowerLeftBay(CDiffRun& run) {
    run.PushFlag(run.CountContours(2048_fx) > 3);
    const CConnectedContour topPiece = run.ContourAt(-100);
    if (ContourHeight(topPiece) < 358_fx * run.Height())
        run.PushFlag(topPiece.ContainsPixel(run.Extreme(-35)));
    else
        run.PushUndefined();
    PushLowerLeftBay(run);
}

}  // namespace

/// How many pieces there are; a low piece across both halves' tops, apart from their bottoms, is the first reading.
/// Then how far a low piece at the upper right reaches along two diagonals. True when it has settled the pair.
bool SettleOrPushLowTopAcross(CDiffRun& run) {
    run.PushCount(run.CountContours(2048_fx));
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -45);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 135);
    const auto rightBottom = run.Extreme(run.RightHalf(), 45);
    if (leftTop.SameContour(rightTop) && !leftTop.SameContour(leftBottom) && !rightTop.SameContour(rightBottom) &&
        ContourHeight(ContourOf(leftTop)) < 307_fx * run.Height()) {
        run.FirstWins();
        return true;
    }
    if (leftTop.SameContour(rightTop) || rightTop.SameContour(rightBottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(rightTop);
        if (1024_fx < ContourHeight(piece) && ContourHeight(piece) < 307_fx * run.Height() &&
            piece.ExtentAlong(135) > 0_fx)
            run.PushRatio(piece.ExtentAlong(60), piece.ExtentAlong(150));
        else
            run.PushUndefined();
    }
    return false;
}

// How many pieces there are; a low piece across both halves' tops, apart from their bottoms, is the first reading. How
// far a low piece at the upper right reaches along two diagonals, and the bay from the left at the upper left with its
// level.
void RuleA3638(CDiffRun& run) {
    if (SettleOrPushLowTopAcross(run))
        return;
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 665_fx), 130),
                                  run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), -100));
    const auto bayBottom = leftSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    if (leftSide && bayBottom && BoxHeight(leftSide) < 716_fx * run.Height()) {
        run.PushRatio(FromTop(run.ImageRect(), bayBottom), run.PenWidth());
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), 1_px);
    } else {
        run.PushUndefined(2);
    }
}

// For a low stretch from the bottom to the lower left, its bays from above and from the left; how far the bottom's
// left lies inside the ink's left, and whether the bottom piece's hole is wider than two pens.
void RuleA3639(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto bottom = Between(run.Extreme(70), run.Extreme(run.Rows(768_fx, 1024_fx), -130));
    if (bottom && BoxHeight(bottom) < 512_fx * run.Height()) {
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(bottom.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(105)), run.Width());
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(153_fx, 1024_fx));
    if (hole)
        run.PushFlag(ContourWidth(hole) > 2 * run.PenWidth());
    else
        run.PushUndefined();
}

// How many pieces there are, and but in italic type how the left half's lower left lies against the lower half's;
// three low tops over two tall bottoms, or two low tops of which the right is twice as wide, are the first reading. In
// italic type, the bay from above along a stroke that a ray from the right crosses, a deep one being the first
// reading.
void RuleA3640(CDiffRun& run) {
    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);
    if (!run.IsItalic()) {
        const auto leftLowerLeft = run.Extreme(run.LeftHalf(), 120);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
        run.PushRatio(DeltaY(leftLowerLeft, lowerLeft), run.Width() - 1_px);
        run.PushRatio(DeltaX(leftLowerLeft, lowerLeft), run.Width() - 1_px);
    }
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto rightTopLeft = run.Extreme(run.RightHalf(), -130);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const CConnectedContour leftTopPiece = ContourOf(leftTop);
    const CConnectedContour rightTopPiece = ContourOf(rightTop);
    const CConnectedContour rightTopLeftPiece = ContourOf(rightTopLeft);
    const CConnectedContour leftBottomPiece = ContourOf(leftBottom);
    const CConnectedContour rightBottomPiece = ContourOf(rightBottom);
    const CFixedNumber low = 307_fx * run.Height();
    const CFixedNumber tall = 614_fx * run.Height();
    const bool threeTops = ContourHeight(leftTopPiece) < low && ContourHeight(rightTopPiece) < low &&
                           ContourHeight(rightTopLeftPiece) < low && ContourHeight(leftBottomPiece) > tall &&
                           ContourHeight(rightBottomPiece) > tall && pieces >= 4 && !leftTop.SameContour(rightTop) &&
                           !leftTop.SameContour(rightTopLeft) && !rightTop.SameContour(rightTopLeft);
    if (threeTops ||
        (ContourHeight(leftTopPiece) < low && ContourHeight(rightTopPiece) < low &&
         ContourHeight(leftBottomPiece) > tall && ContourHeight(rightBottomPiece) > tall &&
         !leftTop.SameContour(rightTop) && rightTopLeft.SameContour(rightTop) &&
         ContourWidth(rightTopPiece) >= 2 * ContourWidth(leftTopPiece) && ContourWidth(leftTopPiece) > 2048_fx))
        return run.FirstWins();
    if (run.IsItalic()) {
        const auto strokeIn = run.HitFromRight(614_fx);
        const auto strokeOut = run.ExitFromRight(614_fx);
        const auto stroke = Between(strokeOut, strokeIn);
        if (stroke && stroke.ExtremePixel(90).Y() == strokeOut.Y()) {
            const auto lowerSide = Between(strokeOut, stroke.ExtremePixel(-80));
            const CFixedNumber depth = lowerSide.ConcavityDepth(-90, Bend::Left);
            if (depth > Max(2048_fx, run.PenWidth()))
                return run.FirstWins();
            run.PushRatio(depth, run.PenWidth());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from the right in the lower left part.
void RuleA3641(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect lowerLeftPart = run.Region(0_fx, 665_fx, 440_fx, 1024_fx);
    if (const auto stretch = Between(run.Extreme(lowerLeftPart, 70), run.Extreme(lowerLeftPart, -130)))
        run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether there are more than three pieces, whether a low top piece holds the upper right, and the bay from the left
// in the lower left quarter.
void RuleA3642(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushPiecesAndLowerLeftBay(run);
}

// For a low top piece, the bays from below of its upper side and from above of its lower side.
void RuleA3645(CDiffRun& run) {
    run.PushPair(Distances + CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight,
                                        FirstContourWeight, SecondContourWeight});
    const CConnectedContour topPiece = run.ContourAt(-90);
    const auto upperSide = Between(topPiece.ExtremePixel(-165), topPiece.ExtremePixel(-15));
    const auto lowerSide = Between(topPiece.ExtremePixel(15), topPiece.ExtremePixel(165));
    if (ContourHeight(topPiece) < 358_fx * run.Height() && upperSide && lowerSide) {
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The bay from the left in the lower left quarter.
void RuleA3646(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushLowerLeftBay(run);
}

// How far the upper left lies inside the ink's left, and the bay from the left between the lower right and the lower
// half's upper left, with how far its bottom lies inside it.
void RuleA3648(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    if (const auto stretch = Between(run.Extreme(55), run.Extreme(run.Rows(512_fx, 1024_fx), -110))) {
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Right), run.Width());
        const auto bottom = stretch.ExtremePixel(100);
        run.PushRatio(FromLeft(stretch.BoundingRect(), bottom), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Whether there are more than three pieces, whether a low top piece holds the upper right, and the bay from the left
// in the lower left quarter.
void RuleA3650(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    PushPiecesAndLowerLeftBay(run);
}

// How many pieces there are, and how many holes the lower right piece has.
void RuleA3652(CDiffRun& run) {
    run.PushCount(run.CountContours(3072_fx));
    run.PushCount(run.ContourAt(45).HoleCount(2048_fx));
    run.PushPair(Weights);
}

// A narrow piece at the upper right above a tall one at the lower right is the second reading. For one piece holding
// both, the bays from the right and from the lower left between them.
void RuleA3653(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    if (!upperRight.SameContour(lowerRight)) {
        const CConnectedContour upperPiece = ContourOf(upperRight);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (3072_fx < ContourHeight(upperPiece) && ContourHeight(upperPiece) < 512_fx * run.Height() &&
            ContourHeight(lowerPiece) > 512_fx * run.Height() && ContourHeight(upperPiece) > ContourWidth(upperPiece) &&
            lowerPiece.ExtremePixel(-90).Y() >= upperPiece.ExtremePixel(90).Y())
            return run.SecondWins();
    }
    const auto rightSide = Between(upperRight, lowerRight);
    if (upperRight.SameContour(lowerRight) && rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(rightSide.ConcavityDepth(-150, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The bay below the upper left's left side, and how many bays from the left the side from the top to the bottom has.
void RuleA3654(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto upperLeft = Between(run.Extreme(150), run.Extreme(-90)))
        run.PushRatio(upperLeft.ConcavityDepth(-15, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.Extreme(-100), run.Extreme(90)))
        run.PushCount(rightSide.ConcavityCount(180, 1536_fx, Bend::Left));
    else
        run.PushUndefined();
}

// Whether the upper right and the upper part's lower right lie on one piece, and how far that lower right lies right
// of the upper right.
void RuleA3655(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto upperLowerRight = run.Extreme(run.Rows(0_fx, 563_fx), 50);
    run.PushFlag(static_cast<bool>(Between(run.Extreme(-70), upperLowerRight)));
    run.PushRatio(DeltaX(upperLowerRight, run.Extreme(-77)), run.PenWidth());
}

// The dents of the bottom at the left.
void RuleA3656(CDiffRun& run) {
    if (const auto bottom = Between(run.Extreme(run.LeftHalf(), 90), run.Extreme(150)))
        run.PushRatio(bottom.HullDeviation(Bend::Right, NoThreshold), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The deeper dents of the left side from the lower half's top up to the left half's top and its deepest concavity from
// the right, and how the upper right lies against the upper half's right end.
void RuleA3658(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(run.BottomHalf(), -80), run.Extreme(run.LeftHalf(), 100))) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 614_fx), run.PenWidth());
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    run.PushRatio(DeltaY(topRight, upperRight), run.PenWidth());
    run.PushRatio(DeltaX(topRight, upperRight), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The bay from the left of the left side, where the bottom's bay from above lies across the width, and how far the
// lower part's right lies above the ink's bottom.
void RuleA3659(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(120), run.Extreme(-120)))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto bottom = Between(run.Extreme(70), run.Extreme(100));
    const auto bayBottom = bottom ? bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (bottom && bayBottom)
        run.PushRatio(FromLeft(run.ImageRect(), bayBottom), run.Width());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.Rows(768_fx, 1024_fx), 5);
    if (lowerRight)
        run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottom, whether the middle of its box is ink and how far it lies from its box's
// lower right corner; and how wide the top is.
void RuleA3660(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour topPiece = ContourOf(top);
        run.PushFlag(run.IsBlackAt(topPiece.OuterRect().Center()));
        run.PushRatio(topPiece.DistanceToPoint(topPiece.BoundingRect().BottomRight()), run.PenWidth());
    }
    const auto topLeft = run.Extreme(-105);
    const auto topRight = run.Extreme(-75);
    run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3638, RuleA3638, 11},
    {3639, RuleA3639, 9},
    {3640, RuleA3640, CFeatureCount(10).But(Font::Italic, 9)},
    {3641, RuleA3641, 8},
    {3642, RuleA3642, 10},
    {3643, DistancesThenWeightsWithoutContour},
    {3644,
     Distances + CPairBlock{OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight}},
    {3645, RuleA3645, 11},
    {3646, RuleA3646, 8},
    {3647, CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + Weights},
    {3648, RuleA3648, 10},
    {3649, RuleA3646, 8},
    {3650, RuleA3650, 8},
    {3651, DistancesThenWeightsWithoutContour},
    {3652, RuleA3652, 6},
    {3653, RuleA3653, 9},
    {3654, RuleA3654, 9},
    {3655, RuleA3655, 7},
    {3656, RuleA3656, 5},
    {3657, DistancesThenWeights},
    {3658, RuleA3658, 11},
    {3659, RuleA3659, 10},
    {3660, RuleA3660, 10},
};

extern constexpr CDiffTable RulesA3638To3660 = Rows;

}  // namespace Draveth::Rules
