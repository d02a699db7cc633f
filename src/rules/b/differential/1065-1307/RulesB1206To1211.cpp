#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2880;

// For a right piece apart from the left, how high its top rises over its upper right; for one piece, the dip of the
// top in heights and where the upper right lies from the right half's top, in pens.
void RuleB1207(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 0);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (right.SameContour(left)) {
        run.PushUndefined();
    } else {
        const auto rightPiece = ContourOf(right);
        const auto upperRight = rightPiece.ExtremePixel(-10);
        const auto top = Between(rightPiece.ExtremePixel(-170), upperRight);
        if (top)
            run.PushRatio(DeltaY(upperRight, top.ExtremePixel(-90)), run.PenWidth());
        else
            run.PushUndefined();
    }
    if (!right.SameContour(left)) {
        run.PushUndefined(3);
    } else {
        const auto top = Between(run.Extreme(-90), run.Extreme(run.TopHalf(), -5));
        if (top)
            run.PushRatio(top.MaxConcavityDepth(-90), run.Height());
        else
            run.PushUndefined();
        const CImageRect rect = run.ImageRect();
        const auto upperRight = run.Extreme(run.TopHalf(), -10);
        const auto topRight =
            run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(512_fx), rect.BottomRight()), -70);
        run.PushRatio(DeltaX(upperRight, topRight), run.PenWidth());
        run.PushRatio(DeltaY(upperRight, topRight), run.PenWidth());
    }
    run.PushPair(DistancesThenWeights);
}

// The large holes of a right piece apart from the left, how far the right side strays from its chord, in pens, and
// the strokes that a ray from the bottom half's rightmost crosses.
void RuleB1209(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(256_fx), rect.RightSide().PointAt(716_fx)), -30);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!lowerRight.SameContour(left)) {
        const auto rightPiece = ContourOf(lowerRight);
        run.PushCount(rightPiece.HoleCount(512_fx * ContourHeight(rightPiece)));
    } else {
        run.PushUndefined();
    }
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    run.PushCount(run.RayCrossings({lowRight.Point(), 180}));
    run.PushPair(Weights);
}

// The slope from the upper right to the lower right, the bay from the left between them in their box's heights, and
// where the upper right's piece stands apart from the leftmost, how far its upper right side bulges, in its heights.
void RuleB1210(CDiffRun& run) {
    const auto upperRight = run.Extreme(-20);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const CFixedNumber drop = DeltaY(lowerRight, upperRight) + 1024_fx;
    const CFixedNumber inset = DeltaX(upperRight, lowerRight) + 1024_fx;
    run.PushRatio(inset, drop);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), Height(rightSide.BoundingRect()) + 1024_fx);
    else
        run.PushUndefined();
    const auto leftmost = run.Extreme(180);
    if (rightSide && !upperRight.SameContour(leftmost)) {
        const auto piece = ContourOf(upperRight);
        const auto upperRightSide = Between(piece.ExtremePixel(135), piece.ExtremePixel(-45));
        if (upperRightSide)
            run.PushRatio(upperRightSide.HullDeviation(Bend::Right, 1024_fx), ContourHeight(piece) + 1024_fx);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Not for images under ten pixels. How the lower left and the upper left lie from the left of the bottom and of the
// top, in pens.
void RuleB1211(CDiffRun& run) {
    if (run.Height() < 10240_fx)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), pen);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), pen);
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(102_fx)), -170);
    run.PushRatio(DeltaX(upperLeft, topLeft), pen);
    run.PushRatio(DeltaY(topLeft, upperLeft), pen);
    run.PushPair(DistancesThenWeights);
}

// Slot 1206 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1206, RuleA2880, CFeatureCount(5).But(Font::Bold, 0)},
    {1207, RuleB1207, 11},
    {1208, DistancesThenWeights},
    {1209, RuleB1209, 7},
    {1210, RuleB1210, 10},
    {1211, RuleB1211, 11},
};
extern constexpr CDiffTable RulesB1206To1211 = Rows;

}  // namespace Draveth::Rules
