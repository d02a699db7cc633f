#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperHoleAndRightSide.h"

namespace Draveth::Rules {

DiffRule RuleA1517, RuleA1519, RuleA1520, RuleA1521, RuleA1522, RuleA1523, RuleA1524, RuleA1525, RuleA1528, RuleA1530;

// Where the single hole of a tall upper right contour lies against the centre, the bay of the right side in pens and
// the upper contour's holes, the bay's opening, and how far the lower piece's upper right lies below the upper one's
// arm. A lower piece whose arm lies well below the upper one's is the second reading.
void RuleB592(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto upperContour = ContourOf(upperRight);

    PushUpperHoleAndRightSide(run, upperRight, lowerRight, upperContour);

    if (!upperRight.SameContour(lowerRight) && run.CountContours(2_px) == 2) {
        const auto lowerContour = ContourOf(lowerRight);
        const auto upperArm = upperContour.ExtremePixelInRect(60, upperContour.OuterRect().RightHalf());
        const CImageRect lowerBox = lowerContour.OuterRect();
        const auto lowerArm = lowerContour.ExtremePixelInRect(
            -45,
            CImageRect::FromPoints(lowerBox.PointAtFraction(614_fx, 0_fx), lowerBox.PointAtFraction(1024_fx, 1024_fx)));
        const CFixedNumber limit = Max(3072_fx, 2 * run.PenWidth());
        if (DeltaY(lowerArm, upperArm) > limit)
            return run.SecondWins();
        run.PushRatio(DeltaY(lowerArm, upperArm), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How the top between the halves' upper extremes strays from its chord and hull in pens, and how far the bottom of
// the left half lies right of the lower half's top, in widths. Module A's 1518 goes on from it.
void RuleB594(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto top = Between(upperLeft, upperRight);
    if (top) {
        run.PushRatio(top.ChordDeviationNeg(), run.PenWidth());
        run.PushRatio(top.ChordDeviationPos(), run.PenWidth());
        run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, lowerTop), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Slots 593, 595, 596, 597, 598, 599, 600, 601, 603 and 604 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {592, RuleB592, 13},
    {593, RuleA1517, 8},
    {594, RuleB594, 11},
    {595, RuleA1519, 6},
    {596, RuleA1520, CFeatureCount(6).But(Font::Bold, 9)},
    {597, RuleA1521, 9},
    {598, RuleA1522, 6},
    {599, RuleA1523, 9},
    {600, RuleA1524, 10},
    {601, RuleA1525, 11},
    {602, DistancesThenWeightsWithoutContour},
    {603, RuleA1528, 7},
    {604, RuleA1530, 6},
};

extern constexpr CDiffTable RulesB0592To0604 = Rows;

}  // namespace Draveth::Rules
