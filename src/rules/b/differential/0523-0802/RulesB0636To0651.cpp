#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1588, RuleA1589, RuleA1592, RuleA1595, RuleA1600, RuleA1611, RuleA1612, RuleA1620, RuleA1623, RuleA1626;

// The holes of the contour at the upper right, how near it comes to the upper left corner and how far the bottom
// lies below the base line, in pens, and how far the largest hole's bottom lies below the top, in heights.
void RuleB645(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto upperRight = ContourOf(run.Extreme(-50));
    run.PushCount(upperRight.HoleCountAll());
    run.PushRatio(upperRight.DistanceToPoint(rect.PointAtFraction(0_fx, 0_fx)), run.PenWidth());
    run.PushRatio(Pixels(rect.bottom - run.BaseRow()), run.PenWidth());
    const auto hole = upperRight.LargestChildContourInRect(rect);
    if (hole)
        run.PushRatio(Pixels(rect.top - hole.BoundingRect().bottom), run.Height());
    else
        run.PushUndefined();
}

// The opening of the bay of the right side, in heights, and how far its bottom lies from the row a little below the
// middle, in pens; the opening of the bay of the left side; and how near the contour at the upper right comes to the
// upper right corner, in pens.
void RuleB647(CDiffRun& run) {
    run.PushPair(Distances + EachWeightWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto lowerRight = run.Extreme(35);
    const auto upperRight = run.Extreme(-35);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide) {
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        if (bayBottom) {
            const CPlace belowMiddle = rect.LeftSide().PointAt(563_fx);
            run.PushRatio(Abs(DeltaY(bayBottom, belowMiddle)), run.PenWidth());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    const auto upperRightPiece = ContourOf(run.Extreme(-45));
    run.PushRatio(upperRightPiece.DistanceToPoint(rect.PointAtFraction(1024_fx, 0_fx)), run.PenWidth());
}

// The slants of the two upper corners and how the top between them strays from its hull, in widths.
void RuleB648(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushRatio(DeltaY(topRight, rightTop), run.Width());
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Width());
    run.PushRatio(DeltaY(topLeft, leftTop), run.Width());
    const auto top = Between(topLeft, topRight);
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Slots 636, 637, 638, 639, 640, 641, 643, 644, 649, 650 and 651 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {636, RuleA1588, 9},
    {637, RuleA1589, 9},
    {638, RuleA1592, 11},
    {639, RuleA1595, 8},
    {640, RuleA1600, 6},
    {641, RuleA1600, 6},
    {642, {RasterDistance, OmnifontDistance}},
    {643, RuleA1611, 9},
    {644, RuleA1612, 5},
    {645, RuleB645, 11},
    {646, DistancesThenEachWeightWithoutContour},
    {647, RuleB647, 12},
    {648, RuleB648, 12},
    {649, RuleA1620, 13},
    {650, RuleA1623, 9},
    {651, RuleA1626, 14},
};

extern constexpr CDiffTable RulesB0636To0651 = Rows;

}  // namespace Draveth::Rules
