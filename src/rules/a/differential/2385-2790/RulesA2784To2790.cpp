#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

// The tip to the left of the upper left side.
void RuleA2784(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 110), run.Extreme(-100));
    run.PushNumber(TipRatio(leftSide, 180, run.PenWidth()));
}

// How far the lower left lies below the lower right, and the bay of the bottom.
void RuleA2785(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 20);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const CFixedNumber height = run.Height() - 1_px;
    run.PushRatio(DeltaY(lowerLeft, lowerRight), height);
    run.PushNumber(BayRatio(run.Outline(80, 120), -90, height));
    run.PushPair(Weights);
}

// The deepest bay in the left side.
void RuleA2787(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(135, -135), 0, run.Width()));
    run.PushPair(Weights);
}

// The bays and the width of the upper right side where it reaches right of the middle; where the stroke that a ray
// from the right meets low down lies under the rightmost column of the upper part and the side has no tip to the
// right, the second reading; and the width of the upper hole of the top piece.
void RuleA2789(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto rightBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 85);
    const auto rightSide = Between(upperRight, rightBottom);
    if (rightSide && DeltaX(rightSide.ExtremePixel(180), run.Center()) > 0_fx) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), width);
        run.PushRatio(BoxWidth(rightSide), width);
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), width);
    } else {
        run.PushUndefined(4);
    }
    const auto lowStroke = run.HitFromRight(768_fx);
    const auto rightmost = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 0);
    if (lowStroke && DeltaX(rightmost, lowStroke) == 0_fx && rightSide &&
        rightSide.ConcavityDepth(0, Bend::Right) / width < 71_fx)
        return run.SecondWins();
    run.PushPair(Weights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    if (rightSide && hole && ContourWidth(hole) > 1_px) {
        run.PushRatio(ContourWidth(hole), width);
        run.PushRatio(rightSide.ConcavityDepth(-165, Bend::Left), width);
    } else {
        run.PushUndefined(2);
    }
}

// A small mark right of the middle over the piece of the lower right is the second reading; otherwise the right
// side's reach and bay, and the bays of the top against it.
void RuleA2790(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -80);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(left)) {
        const auto mark = ContourOf(upperRight);
        const auto body = ContourOf(lowerRight);
        if (DeltaX(mark.ExtremePixel(180), run.Center()) > 0_fx && ContourHeight(mark) > 2_px &&
            ContourHeight(mark) < run.Height() * 337_fx && ContourWidth(mark) < run.Width() * 337_fx &&
            DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(90)) > 0_fx &&
            run.Extreme(-110).SameContour(run.Extreme(150)))
            return run.SecondWins();
    }
    CFixedNumber sideBay = -1024_fx;
    const auto rightSide = upperRight.SameContour(lowerRight) ? Between(upperRight, lowerRight) : CSingleContourPart();
    if (rightSide) {
        run.PushRatio(DeltaX(rightSide.ExtremePixel(0), lowerRight), pen);
        sideBay = rightSide.MaxConcavityDepth(180);
        run.PushRatio(sideBay, pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
    const auto top = run.Outline(-110, -70);
    if (top && BoxHeight(top) > pen && sideBay > 0_fx) {
        const CFixedNumber topBay = top.ConcavityDepth(-180, Bend::Left);
        if (sideBay < pen)
            run.PushRatio(topBay, run.Width());
        else
            run.PushUndefined();
        run.PushFlag(topBay - sideBay < 1024_fx);
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), pen);
    } else {
        run.PushUndefined(3);
    }
}

constexpr CDiffSlot Rows[] = {
    {2784, RuleA2784, 5},       {2785, RuleA2785, 6},  {2786, DistancesThenWeights}, {2787, RuleA2787, 5},
    {2788, DistancesThenScore}, {2789, RuleA2789, 10}, {2790, RuleA2790, 9},
};
extern constexpr CDiffTable RulesA2784To2790 = Rows;

}  // namespace Draveth::Rules
