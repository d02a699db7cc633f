#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1362, RuleA1375, RuleA1376;

// How the bottom lies against the lower right, in widths and against the height of the upper right below the top;
// and how far the upper left reaches beyond the lower left.
void RuleB534(CDiffRun& run) {
    const auto bottom = run.Extreme(85);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 20);
    run.PushRatio(DeltaY(bottom, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, bottom), run.Width() - 1_px);
    const auto upperRightOfLow = run.Extreme(run.BottomHalf(), -20);
    const auto top = run.Extreme(-85);
    const CFixedNumber highReach = DeltaY(upperRightOfLow, top) + 1_px;
    run.PushRatio(DeltaY(bottom, lowerRight) + 1_px, highReach);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
    const auto upperLeft = run.Extreme(run.TopHalf(), 180);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// A short upper left piece wholly above another that is less than three fifths high is the second reading. Otherwise
// the stretch from the upper left to the upper right, and the bays facing each other across the top, in pens.
void RuleB535(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperHalfLeft = run.Extreme(run.TopHalf(), 120);
    const auto leftContour = ContourOf(upperLeft);
    const auto halfContour = ContourOf(upperHalfLeft);
    if (ContourHeight(leftContour) < 307_fx * run.Height() && ContourHeight(halfContour) < 614_fx * run.Height() &&
        DeltaY(halfContour.ExtremePixel(-90), leftContour.ExtremePixel(90)) >= 0_fx)
        return run.SecondWins();

    const auto upperRight = run.Extreme(-60);
    run.PushRatio(Segment(upperLeft, upperRight).LengthFixed(), run.PenWidth());
    const auto upperHalfRight = run.Extreme(run.TopHalf(), 60);
    const auto left = Between(upperHalfLeft, upperLeft);
    const auto right = Between(upperRight, upperHalfRight);
    if (left && right) {
        run.PushRatio(right.ConcavityDepth(180, Bend::Left) + left.ConcavityDepth(0, Bend::Left), run.PenWidth());
        const auto leftBay = left.ConcavityPixel(0, Bend::Left);
        const auto rightBay = right.ConcavityPixel(180, Bend::Left);
        if (leftBay && rightBay)
            run.PushRatio(Distance(leftBay, rightBay), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(ScoreDistancesWeights);
}

// The bays of the stroke that a ray from the right meets low down; one that opens only to the right on both of its
// sides is the first reading. Then how the right half's low extreme lies against the bottom half's right one.
void RuleB536(CDiffRun& run) {
    const auto lowHit = run.HitFromRight(768_fx);
    const auto lowExit = run.ExitFromRight(768_fx);
    const auto inward = Between(lowHit, lowExit);
    const auto back = Between(lowExit, lowHit);
    if (inward) {
        run.PushRatio(inward.ConcavityDepth(180, Bend::Right) - inward.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
        run.PushRatio(inward.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (inward && back && inward.ConcavityDepth(0, Bend::Right) == 0_fx &&
        inward.ConcavityDepth(180, Bend::Right) > 0_fx && back.ConcavityDepth(0, Bend::Right) == 0_fx &&
        back.ConcavityDepth(180, Bend::Right) == 0_fx)
        return run.FirstWins();

    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightLow, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightLow), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {533, RuleA1362, 12}, {534, RuleB534, 11}, {535, RuleB535, 10},
    {536, RuleB536, 8},   {537, RuleA1375, 8}, {538, RuleA1376, 11},
};

extern constexpr CDiffTable RulesB0533To0538 = Rows;

}  // namespace Draveth::Rules
