#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1652, RuleA1653, RuleA1654;

// The bay of the left side, in pens.
void RuleB661(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How near the contour at the upper right comes to the upper right corner, in pens, and all its holes.
void RuleB663(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    const auto upperRight = ContourOf(run.Extreme(-35));
    const CImagePoint corner = run.ImageRect().PointAtFraction(1024_fx, 0_fx);
    run.PushRatio(upperRight.DistanceToPoint(corner), run.PenWidth());
    run.PushCount(upperRight.HoleCountAll());
}

// The proportions, and how the upper left and the lower right stray from their hulls, together and each beyond a
// threshold, in pens.
void RuleB667(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperLeftRegion =
        CImageRect::FromPoints(CImagePoint{rect.left, rect.top}, rect.PointAtFraction(819_fx, 256_fx));
    const auto upperLeftEnd = run.Extreme(upperLeftRegion, -10);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const CImageRect lowerRightRegion =
        CImageRect::FromPoints(rect.PointAtFraction(204_fx, 768_fx), CImagePoint{rect.right, rect.bottom});
    const auto lowerRightEnd = run.Extreme(lowerRightRegion, 150);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 20);
    const auto upperLeft = Between(topLeft, upperLeftEnd);
    const auto lowerRight = Between(bottomRight, lowerRightEnd);

    run.PushRatio(run.Width(), run.Height());
    if (upperLeft && lowerRight)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right) + lowerRight.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (upperLeft)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right, 921_fx), run.PenWidth());
    else
        run.PushUndefined();
    if (lowerRight)
        run.PushRatio(lowerRight.HullDeviation(Bend::Right, 921_fx), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {661, RuleB661, 11}, {662, Distances + EachWeightWithoutContour},
    {663, RuleB663, 9},  {664, RuleA1652, 10},
    {665, RuleA1653, 5}, {666, RuleA1654, 5},
    {667, RuleB667, 11},
};

extern constexpr CDiffTable RulesB0661To0667 = Rows;

}  // namespace Draveth::Rules
