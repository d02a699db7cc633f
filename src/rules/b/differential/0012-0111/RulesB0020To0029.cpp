#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA473, RuleA474, RuleA475, RuleA478;

// The lower left corner, a dot under the stem, and the stem's head and foot. An even stem with a flag to the left
// and a plain square foot is the second reading.
void RuleB020(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto bottom = run.Extreme(100);
    const auto baseLeft = run.Extreme(120);
    run.PushRatio(DeltaX(bottom, lowerLeft), pen);
    run.PushRatio(DeltaY(bottom, lowerLeft), pen);

    if (!top.SameContour(baseLeft)) {
        run.PushFlag(run.AreBodyAndDot(ContourOf(top), ContourOf(baseLeft)));
        run.PushUndefined(4);
    } else {
        run.PushUndefined();
        const CImagePoint headLevel = run.ImageRect().LeftSide().PointAt(337_fx);
        const auto headLeft = run.Hit(headLevel, 0);
        const auto headRight = run.Exit(headLevel, 0);
        const auto head = Between(headLeft, headRight);
        if (head && head.ExtremePixel(-90).Point() == top.Point()) {
            run.PushFlag(!head.ConcavityPixel(180, Bend::Right));
            run.PushRatio(head.HullDeviation(Bend::Right, 819_fx), pen);
            run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 60), baseLeft), pen);
        } else {
            run.PushUndefined(3);
        }

        const CImagePoint footLevel = run.ImageRect().LeftSide().PointAt(614_fx);
        const auto footLeft = run.Hit(footLevel, 0);
        const auto footRight = run.Exit(footLevel, 0);
        const auto foot = Between(footRight, footLeft);
        if (foot && foot.ExtremePixel(120).Point() == baseLeft.Point()) {
            const auto rightBay = foot.ConcavityPixel(180, Bend::Left);
            const auto leftBay = foot.ConcavityPixel(0, Bend::Left);
            if (!rightBay && !leftBay)
                run.PushFlag(true);
            else if (rightBay && leftBay && Abs(DeltaY(leftBay, rightBay)) <= 512_fx * pen)
                run.PushFlag(false);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }

        if (head && foot && foot.ConcavityDepth(0, Bend::Left) == 0_fx &&
            foot.ConcavityDepth(180, Bend::Left) == 0_fx &&
            head.ConcavityDepth(180, Bend::Right) > head.ConcavityDepth(0, Bend::Right) &&
            DeltaY(bottom, lowerLeft) == 0_fx && DeltaX(headRight, headLeft) - DeltaX(footRight, footLeft) <= 1_px)
            return run.SecondWins();
    }
    run.PushPair(WeightsThenDistances);
}

// Tips of a stem's head and foot, and the shapes of three corners. A head without tips is the first reading, a foot
// that only turns to the right the second.
void RuleB021(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CImagePoint level = run.ImageRect().LeftSide().PointAt(614_fx);
    const auto stemLeft = run.Hit(level, 0);
    const auto stemRight = run.Exit(level, 0);
    if (Between(stemLeft, stemRight)) {
        const auto upperLeft = Between(stemLeft, top);
        const auto upperRight = Between(top, stemRight);
        if (upperLeft && upperRight) {
            const CFixedNumber leftTip = upperLeft.ConcavityDepth(180, Bend::Right);
            const CFixedNumber rightTip = upperRight.ConcavityDepth(0, Bend::Right);
            run.PushRatio(leftTip + rightTip, run.PenWidth());
            if (leftTip == 0_fx && rightTip == 0_fx)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto foot = Between(stemRight, stemLeft);
    const bool standsOnFoot = top.SameContour(bottom) && foot;
    if (standsOnFoot) {
        run.PushRatio(foot.ConcavityDepth(0, Bend::Right) - foot.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(foot.ConcavityDepth(180, Bend::Left) + foot.ConcavityDepth(0, Bend::Left), run.Width());
        if (foot.ConcavityDepth(0, Bend::Right) >= Max(2_px, 512_fx * run.PenWidth()) &&
            foot.ConcavityDepth(180, Bend::Right) == 0_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }

    const auto upperRightEnd = run.Extreme(run.RightHalf(), -80);
    const auto upperRightSide = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(upperRightSide, upperRightEnd), run.Width());
    run.PushRatio(DeltaY(upperRightSide, upperRightEnd), run.PenWidth());
    const auto upperLeftEnd = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeftSide = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeftEnd, upperLeftSide), run.Width());
    run.PushRatio(DeltaY(upperLeftSide, upperLeftEnd), run.PenWidth());
    if (standsOnFoot) {
        const auto lowerRightEnd = run.Extreme(run.RightHalf(), 80);
        const auto lowerRightSide = run.Extreme(run.BottomHalf(), 10);
        run.PushRatio(DeltaX(lowerRightSide, lowerRightEnd), run.Width());
        run.PushRatio(DeltaY(lowerRightEnd, lowerRightSide), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// A dot under a stem or over it, or the waist of a single piece: a thin one, low down and between level bays, is
// the first reading.
void RuleB022(CDiffRun& run) {
    if (run.DecideByDot())
        return;
    const auto bottom = run.Extreme(90);
    if (!run.Extreme(-90).SameContour(bottom)) {
        run.PushUndefined(4);
        return run.PushPair(DistancesThenWeights);
    }

    const CFixedNumber boxPen = run.PenWidthInRect(run.ImageRect());
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 20);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto rightSide = Between(upperRight, lowerRight);
    if (!leftSide || !rightSide) {
        run.PushUndefined(4);
        return run.PushPair(DistancesThenWeights);
    }

    const CImageSegment waist = leftSide.DistanceTo(rightSide);
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    const CImagePoint middle = waist.PointAt(512_fx);
    if (waist.LengthFixed() + 1_px < 614_fx * boxPen && DeltaY(bottom, middle) < 256_fx * run.Height() && leftBay &&
        rightBay && Abs(DeltaY(rightBay, leftBay)) < boxPen && Abs(DeltaY(leftBay, middle)) < boxPen)
        return run.FirstWins();

    run.PushFlag(leftBay && rightBay && Abs(DeltaY(rightBay, leftBay)) < boxPen);
    run.PushRatio(waist.LengthFixed() + 1_px, boxPen);
    run.PushRatio(DeltaY(bottom, middle), run.Height());
    const CImagePoint lowLeft = run.ImageRect().LeftSide().PointAt(747_fx);
    run.PushRatio(Abs(DeltaY(waist.InterpolatePoint(512_fx), lowLeft)), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// A dot under a stem, and how far the right side bulges.
void RuleB023(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(80);
    if (const auto upper = DetachedContour(top, bottom))
        run.PushFlag(run.AreBodyAndDot(upper, ContourOf(bottom)));
    else
        run.PushUndefined();
    run.PushNumber(BulgeRatio(Between(top, bottom), run.Width()));
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {20, RuleB020, 14},
    {21, RuleB021, 13},
    {22, RuleB022, 11},
    {23, RuleB023, 9},
    {24, RuleA473, 7},
    {25, RuleA474, 4, Sight::Blind},
    {26, RuleA475, 7, Sight::Blind},
    {27, RuleA475, 7, Sight::Blind},
    {28, RuleA478, CFeatureCount(9).But(Font::Italic, 0)},
    {29, RuleA475, 7, Sight::Blind},
};

extern constexpr CDiffTable RulesB0020To0029 = Rows;

}  // namespace Draveth::Rules
