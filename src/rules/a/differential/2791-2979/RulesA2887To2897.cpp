#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether the lowest of the left part of a low and wide top lies in the left part of the width.
bool IsLowLeftOfTopOnTheLeft(const CDiffRun& run, const CSingleContourPart& top) {
    const CImageRect box = top.BoundingRect();
    const auto lowLeft = top.ExtremePixelInRect(165, box.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
    return run.FromInkLeft(lowLeft) / run.Width() < 440_fx;
}

}  // namespace

// A hole in the lower right, where the right side begins, and whether the rightmost piece has a hole.
void RuleA2887(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole =
        ContourOf(run.Extreme(70)).LargestChildContourInRect(run.Region(440_fx, 307_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 70);
    const auto rightSide = Between(run.Extreme(-10), lowerRight);
    if (rightSide)
        run.PushRatio(Pixels(run.ImageRect().right - 1 - rightSide.BoundingRect().left), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(ContourOf(run.Extreme(0)).HasHoleLargerThan(1_px));
}

// How the contour rises just before the upper right, and whether the lower right is on its piece too.
void RuleA2888(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(-15);
    const auto before = upperRight.Prev(5);
    run.PushRatio(DeltaY(upperRight, before), 1_px);
    const auto lowerLeft = run.Extreme(150);
    const auto lowerRight = run.Extreme(50);
    if (upperRight.SameContour(lowerLeft))
        run.PushFlag(upperRight.SameContour(lowerRight));
    else
        run.PushUndefined();
}

// The dip of the top, the bay and bulge of the right side, how the lower right lies below the lower left, and where a
// tall bottom stretch rises on the right.
void RuleA2889(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-150), run.Extreme(-10));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -10);
    const auto lowRight = run.Extreme(run.Region(440_fx, 512_fx, 1024_fx, 1024_fx), 77);
    const auto rightSide = Between(upperRight, lowRight);
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(-143, Bend::Left), run.PenWidth());
        run.PushRatio(rightSide.ChordDeviationNeg(), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 130);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), run.PenWidth());
    if (bottom && BoxHeight(bottom) > run.Height() * 307_fx) {
        const auto rightOfBottom = Between(lowerRight, bottom.ExtremePixel(-90));
        if (rightOfBottom) {
            const CImageRect box = rightOfBottom.BoundingRect();
            const auto upperEnd = rightOfBottom.ExtremePixelInRect(-10, box.SubRect(0_fx, 0_fx, 1024_fx, 788_fx));
            run.PushRatio(run.FromInkBottom(upperEnd), run.Height());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

// How the lower left and the upper left lie from the left of the bottom and of the top, and the bay under a wide top.
// Characters under ten pixels high are not judged.
void RuleA2892(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), pen);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), pen);
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(
        CImageRect::FromPoints(CImagePoint::Make(rect.left, rect.top), rect.RightSide().PointAt(102_fx)), -170);
    run.PushRatio(DeltaX(upperLeft, topLeft), pen);
    run.PushRatio(DeltaY(topLeft, upperLeft), pen);
    run.PushPair(DistancesThenWeights);
    const CImageRect topRows = run.Rows(0_fx, 307_fx);
    const auto top = Between(run.Extreme(topRows, 100), run.Extreme(topRows, -70));
    if (top && BoxWidth(top) > run.Width() * 512_fx)
        run.PushRatio(top.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The holes of a tall piece of the lower right, where its largest hole lies and how it bends, and how many strokes
// cross the middle row.
void RuleA2894(CDiffRun& run) {
    const auto piece = run.ContourAt(45);
    if (ContourHeight(piece) > run.Height() * 256_fx)
        run.PushCount(piece.HoleCount(2_px));
    else
        run.PushUndefined();
    const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
    if (hole) {
        const int middle = run.Center().X();
        const int holeMiddle = hole.BoundingRect().Center().X();
        run.PushRatio(Pixels(holeMiddle - middle), run.Width() - 1_px);
        run.PushRatio(hole.HullDeviation(819_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// A hole of the upper right piece, and for a piece apart from the lower left how far its top right lies right of its
// low left.
void RuleA2895(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(-15);
    const auto lowerLeft = run.Extreme(150);
    const auto hole = ContourOf(upperRight).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    if (upperRight.SameContour(lowerLeft)) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(upperRight);
        const CImageRect box = piece.BoundingRect();
        const auto lowLeft = piece.ExtremePixelInRect(175, box.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx));
        const auto topRight = piece.ExtremePixel(-70);
        run.PushRatio(DeltaX(topRight, lowLeft), run.Width());
    }
}

// For a right piece apart from the left, its dent and how its left lies below its top; how deep a ray from the right
// reaches; the bays of the top and of the right side, an upper left hole, and the bays of the right.
void RuleA2896(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 0);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    const CFixedNumber pen = run.PenWidth();
    if (right.SameContour(left)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(right);
        const auto top = piece.ExtremePixel(-100);
        const auto bottom = piece.ExtremePixel(100);
        const auto leftSide = Between(bottom, top);
        if (leftSide && ContourHeight(piece) > run.Height() * 256_fx && ContourWidth(piece) > run.Width() * 256_fx) {
            run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
            const auto leftmost = piece.ExtremePixel(179);
            run.PushRatio(DeltaY(leftmost, top), ContourHeight(piece));
        } else {
            run.PushUndefined(2);
        }
    }
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(
        CImageRect::FromPoints(CImagePoint::Make(rect.left, rect.top), rect.RightSide().PointAt(614_fx)), 10);
    const auto stroke = run.Exit(upperRight, 180);
    // Never true: the pen was measured above, so there is ink, the upper right is a pixel of it, and a ray from ink
    // comes out of it, the frame keeping paper all round the ink.
    if (!stroke)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(upperRight, stroke), pen);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto top = Between(run.Extreme(-95), run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 563_fx), 0));
    const auto rightSide = Between(run.Extreme(run.Region(665_fx, 153_fx, 1024_fx, 716_fx), -10), run.Extreme(15));
    if (top && BoxWidth(top) > run.Width() * 512_fx && BoxHeight(top) < run.Height() * 583_fx &&
        top.ConcavityCount(-90, 1024_fx, Bend::Right) == 1 && rightSide) {
        const auto notch = top.ConcavityPixel(-90, Bend::Right);
        if (!notch || rightSide.ConcavityDepth(180, Bend::Left) <= pen * 716_fx)
            run.PushUndefined();
        else
            run.PushRatio(Pixels(notch.X() - rightSide.BoundingRect().left), pen);
    } else {
        run.PushUndefined();
    }
    const auto hole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 378_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    if (top && BoxHeight(top) < run.Height() * 583_fx && top.ConcavityDepth(180, Bend::Left) > pen * 512_fx &&
        IsLowLeftOfTopOnTheLeft(run, top))
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), 1_px);
    else
        run.PushUndefined();
    if (rightSide) {
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) / pen > 2150_fx);
        const CImageRect box = rightSide.BoundingRect();
        const auto upperPart = Between(rightSide.ExtremePixel(-30),
                                       rightSide.ExtremePixelInRect(110, box.SubRect(0_fx, 0_fx, 1024_fx, 512_fx)));
        if (upperPart)
            run.PushRatio(upperPart.ConcavityDepth(90, Bend::Right), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// A hole of the lower right, the mouth of the bottom right and the bay of the right side, the holes of the rightmost
// piece; without the hole, a deep bay of the right side is the first reading.
void RuleA2897(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole =
        ContourOf(run.Extreme(-15)).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto bottomRight = Between(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 70), run.Extreme(110));
    if (bottomRight)
        run.PushRatio(Pixels(bottomRight.ConcavityOpening(-90, Bend::Left)), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightPiece = run.ContourAt(0);
    run.PushFlag(rightPiece.HoleCount(1_px) == 0);
    if (ContourWidth(rightPiece) < run.Width() * 716_fx && ContourHeight(rightPiece) > run.Height() * 358_fx)
        run.PushCount(rightPiece.HoleCount(1_px));
    else
        run.PushUndefined();
    const auto right =
        Between(run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -50), run.Extreme(run.Rows(0_fx, 716_fx), 77));
    if (right && !hole) {
        run.PushRatio(right.ConcavityDepth(0, Bend::Right), run.PenWidth());
        if (right.ConcavityDepth(0, Bend::Right) / run.PenWidth() > 665_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2887, RuleA2887, 8},
    {2888, RuleA2888, 7},
    {2889, RuleA2889, 10},
    {2890, DistancesThenSecondRaster},
    {2891, DistancesThenSecondRaster},
    {2892, RuleA2892, 12},
    {2893, DistancesThenSecondRaster},
    {2894, RuleA2894, 11},
    {2895, RuleA2895, 7},
    {2896, RuleA2896, 13},
    {2897, RuleA2897, 11},
};
extern constexpr CDiffTable RulesA2887To2897 = Rows;

}  // namespace Draveth::Rules
