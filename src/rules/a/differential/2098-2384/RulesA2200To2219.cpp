#include <algorithm>
#include <cstdlib>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the top of the left half lies below that of the right half.
void RuleA2200(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    run.PushRatio(DeltaY(leftTop, rightTop), pen);
    run.PushPair(DistancesAroundPairScore);
}

// The height in pens.
void RuleA2201(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.Height(), run.PenWidth());
}

// Whether the two upper corners lie on one row, and the bay under the top of the left side.
void RuleA2204(CDiffRun& run) {
    run.PushPair(ScoreThenDistances);
    const auto upperRight = run.Extreme(-40);
    const auto upperLeft = run.Extreme(-140);
    run.PushFlag(DeltaY(upperLeft, upperRight) == 0_fx);
    const auto upperRightSide = run.Extreme(run.Rows(0_fx, 563_fx), 80);
    const auto topLeft = run.Extreme(-110);
    const auto top = Between(topLeft, upperRightSide);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the upper right lies inside the right side.
void RuleA2206(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto upperRight = run.Extreme(-77);
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
}

// How far the lower left and the lower right lie inside the left side, and the bay of the right side above the
// lower right.
void RuleA2208(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerLeft = run.Extreme(130);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(run.FromInkLeft(lowerRight), run.Width());
    const auto lowerTop = run.Extreme(run.Rows(512_fx, 1024_fx), -100);
    const auto rightSide = Between(lowerRight, lowerTop);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far the lower right lies left of the ink's left column.
void RuleA2209(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(Pixels(run.ImageRect().left - 1 - lowerRight.X()), run.Width());
}

// The strokes a ray from the left crosses, the aspect ratio, and the direction from the left side's upper hit to its
// lower one.
void RuleA2210(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(337_fx)));
    run.PushRatio(run.Height(), run.Width());
    const CImageRect rect = run.ImageRect();
    const auto upperHit = run.HitFromLeft(256_fx);
    const auto lowerHit = run.HitFromLeft(675_fx);
    if (upperHit && lowerHit && upperHit.X() < (rect.left + rect.right) / 2)
        run.PushDirection(upperHit, lowerHit);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay of the lower left side, and the width in pens.
void RuleA2211(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerTop = run.Extreme(run.Rows(512_fx, 1024_fx), -110);
    const auto lowerLeft = run.Extreme(130);
    const auto leftSide = Between(lowerLeft, lowerTop);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.PenWidth());
}

// Three pieces, a low one on the right between two tall ones, are the second reading.
void RuleA2214(CDiffRun& run) {
    const auto left = run.Extreme(180);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!left.SameContour(upperRight) && !upperRight.SameContour(lowerRight) && !left.SameContour(lowerRight)) {
        const auto leftPiece = ContourOf(left);
        const auto upperRightPiece = ContourOf(upperRight);
        const auto lowerRightPiece = ContourOf(lowerRight);
        if (run.IsTaller(leftPiece, 512_fx) && run.IsTaller(lowerRightPiece, 512_fx) &&
            run.IsLower(upperRightPiece, 512_fx))
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// Whether the right side swells out by half a pen, and how far above the bottom the bay of the left side lies.
void RuleA2215(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = run.Extreme(70);
    const auto upperRight = run.Extreme(-30);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushFlag(rightSide.HullDeviation(Bend::Right, 1_px) / run.PenWidth() > 512_fx);
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(80);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto bay = leftSide ? leftSide.ConcavityPixel(10, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkBottom(bay), run.Height());
    else
        run.PushUndefined();
}

// The bay under the top, and on the left side how far right it reaches, whether it has one bay and how low that lies.
void RuleA2216(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto topRight = run.Extreme(-70);
    const auto topLeft = run.Extreme(-110);
    const auto top = Between(topLeft, topRight);
    if (top && BoxHeight(top) > 215_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(run.Rows(768_fx, 1024_fx), 155);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 358_fx), -155);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (!leftSide) {
        run.PushUndefined(3);
        return;
    }
    if (run.PenWidth() < 358_fx * run.Width())
        run.PushRatio(Pixels(leftSide.BoundingRect().right - (rect.left + 1)), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(leftSide.ConcavityCount(0, 102_fx * run.Width(), Bend::Left) == 1);
    const auto bay = leftSide.ConcavityPixel(0, Bend::Left);
    if (leftSide.ConcavityCount(0, 512_fx, Bend::Left) == 1 && bay)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
}

// Three pieces, two short ones of like length over a third, are the second reading; else how far the top swells out
// between the upper corners of one piece, and the pieces.
void RuleA2217(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (!upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) && !upperLeft.SameContour(upperRight) &&
        run.CountContours(1_px) == 3 && run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx) &&
        std::abs(leftPiece.Length() - rightPiece.Length()) < std::min(leftPiece.Length(), rightPiece.Length()))
        return run.SecondWins();
    if (upperRight.SameContour(bottom) && bottom.SameContour(upperLeft)) {
        const auto top = Between(upperLeft, upperRight);
        if (top && BoxHeight(top) < run.PenWidth())
            run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The width between the upper corners against that between the lower ones, and whether a tall right piece has a hole
// or a bay under its top of at least a pen.
void RuleA2218(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushRatio(DeltaX(upperRight, upperLeft) + 1_px, DeltaX(lowerRight, lowerLeft) + 1_px);
    const auto top = Between(upperLeft, upperRight);
    const auto rightPiece = ContourOf(upperRight);
    if (run.IsTaller(rightPiece, 614_fx) && top) {
        const CFixedNumber least = Min(Max(2_px, pen), 4_px);
        const auto hole = rightPiece.LargestChildContourInRect(rightPiece.BoundingRect());
        run.PushFlag((hole && ContourHeight(hole) >= least) || top.ConcavityDepth(90, Bend::Left) >= least);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Whether the lower right lies half a pen inside the right side, the bays of the lower right and of the left side,
// how far right the upper right of the lower left side lies, and the left bay when the piece has no low hole.
void RuleA2219(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto lowerRight = run.Extreme(run.Rows(563_fx, 1024_fx), -30);
    run.PushFlag(run.FromInkRight(lowerRight) > 512_fx * run.PenWidth());
    const auto bottomLeft = run.Extreme(110);
    const auto bottom = Between(lowerRight, bottomLeft);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-130, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Rows(440_fx, 1024_fx), -150);
    const auto lowerLeft = run.Extreme(100);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        const auto rightmost =
            leftSide.ExtremePixelInRect(-70, leftSide.BoundingRect().SubRect(307_fx, 0_fx, 1024_fx, 1024_fx));
        run.PushRatio(FromLeft(rect, rightmost), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto hole = ContourOf(upperLeft).LargestChildContourInRect(run.Rows(358_fx, 1024_fx));
    const auto side = Between(lowerRight, upperLeft);
    if (side && !hole)
        run.PushRatio(side.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2200, RuleA2200, 5},
    {2201, RuleA2201, 8},
    {2202, CPairBlock()},  // the features are taken back
    {2203, CPairBlock()},
    {2204, RuleA2204, 6},
    {2205, WeightsThenDistancesWithoutRaster},
    {2206, RuleA2206, 6},
    {2207, WeightsThenDistances},
    {2208, RuleA2208, 10},
    {2209, RuleA2209, 5},
    {2210, RuleA2210, 7},
    {2211, RuleA2211, 6},
    {2212, Weights},  // the rule of several other slots
    {2213, Weights},
    {2214, RuleA2214, 4, Sight::Blind},
    {2215, RuleA2215, 9},
    {2216, RuleA2216, 11},
    {2217, RuleA2217, 9},
    {2218, RuleA2218, 6},
    {2219, RuleA2219, 9},
};
extern constexpr CDiffTable RulesA2200To2219 = Rows;

}  // namespace Draveth::Rules
