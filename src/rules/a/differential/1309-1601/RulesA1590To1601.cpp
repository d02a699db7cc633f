#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the left band's bottom lies from the ink's left column, in pens.
void RuleA1590(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), 100);
    run.PushRatio(run.FromInkLeft(leftBottom), run.PenWidth());
}

// The bays of the stretches between the lower left and where rays across the middle meet ink, from the left in
// widths and from the right in heights.
void RuleA1591(CDiffRun& run) {
    run.PushPair(CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + EachWeight);
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto rightHit = run.HitFromRight(512_fx);
    const auto lowerLeft = run.Extreme(130);
    const auto leftSide = Between(lowerLeft, leftHit);
    const auto bottom = Between(rightHit, lowerLeft);
    if (leftSide && bottom) {
        run.PushRatio(leftSide.ConcavityDepth(-5, Bend::Left), run.Width());
        run.PushRatio(bottom.ConcavityDepth(-70, Bend::Left), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// How the extremes of the halves lie against each other at the upper right and lower left, how the stretch between
// the left half's bottom and the right half's top strays from its hull, and the height of the contour that a ray down
// the middle comes out on, when it is not the one it went in on, and how it keeps to its hull.
void RuleA1592(CDiffRun& run) {
    const CFixedNumber innerHeight = run.Height() - 1024_fx;
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), innerHeight);
    run.PushRatio(DeltaX(topRight, rightTop), innerHeight);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, lowLeft), innerHeight);
    run.PushRatio(DeltaX(leftBottom, lowLeft), innerHeight);
    const auto stretch = Between(leftBottom, rightTop);
    run.PushNumber(stretch ? stretch.HullDeviation(Bend::Right, 921_fx * 1024_fx) / innerHeight : Unmeasured);
    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (topHit && topExit && !topHit.SameContour(topExit)) {
        const auto inner = ContourOf(topExit);
        run.PushRatio(ContourHeight(inner), innerHeight);
        if (ContourHeight(inner) > 512_fx * run.Height())
            run.PushRatio(inner.HullDeviation(), ContourHeight(inner));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far the lower left extreme lies from the ink's left column, in widths.
void RuleA1593(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The dip of a shallow bottom of the upper part, how far the lower left extreme lies above the ink's bottom row, and
// how far the left extreme lies from its left column.
void RuleA1594(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 665_fx);
    const auto bottom = Between(run.Extreme(upperPart, 100), run.Extreme(upperPart, 70));
    if (bottom && bottom.ConcavityDepth(90, Bend::Left) < 512_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(157)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(120)), run.Width());
}

// The dip, in pens, between where rays across the middle meet ink, when its lowest point is level with the left one.
void RuleA1595(CDiffRun& run) {
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto rightHit = run.HitFromRight(512_fx);
    const auto between = Between(leftHit, rightHit);
    if (between && CPlace(between.ExtremePixel(90)).Y() - CPlace(leftHit).Y() == 0)
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// How far the upper right extreme lies from the ink's right column, in widths.
void RuleA1598(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

// Whether the contour at the upper left has two holes, and the bay, seen from below, from the bottom of the right
// part to the lower left, in heights.
void RuleA1599(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushFlag(ContourOf(run.Extreme(-130)).HoleCount(2_px) == 2);
    const auto rightBottom = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), 100);
    const auto bottom = Between(rightBottom, run.Extreme(110));
    run.PushNumber(bottom ? bottom.ConcavityDepth(-90, Bend::Left) / run.Height() : Unmeasured);
}

// The bay, seen from the left, of the right side down to the lower half's top, and its opening, in widths.
void RuleA1600(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(run.BottomHalf(), -39));
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The dips of a shallow top between the upper extremes, how far apart those lie, in pens, and the bay of the upper
// left, seen from the right.
void RuleA1601(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    const auto top = Between(topLeft, topRight);
    if (top && top.ConcavityDepth(90, Bend::Left) < 512_fx * run.Height()) {
        run.PushCount(top.ConcavityCount(90, 1024_fx, Bend::Left));
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
    const auto upperLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 155), run.Extreme(-100));
    if (upperLeft && upperLeft.ConcavityDepth(0, Bend::Left) < 307_fx * run.Width())
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1590, RuleA1590, 8},         {1591, RuleA1591, 12}, {1592, RuleA1592, 11},        {1593, RuleA1593, 5},
    {1594, RuleA1594, 10},        {1595, RuleA1595, 8},  {1596, WeightsThenDistances},  // the rule of slot 560
    {1597, WeightsThenDistances}, {1598, RuleA1598, 8},  {1599, RuleA1599, 8},         {1600, RuleA1600, 6},
    {1601, RuleA1601, 11},
};
extern constexpr CDiffTable RulesA1590To1601 = Rows;

}  // namespace Draveth::Rules
