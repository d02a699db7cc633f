#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The dent of the lower left side, whether the largest hole is tall, and whether the lower right reaches the bottom.
void RuleA1602(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const auto lowInLeftBand = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 100);
    const auto upperRightOfLowerPart = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -50);
    const auto lowerLeft = Between(upperRightOfLowerPart, lowInLeftBand);
    if (lowerLeft && BoxHeight(lowerLeft) < 512_fx * run.Height())
        run.PushRatio(lowerLeft.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();

    const CConnectedContour hole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(rect);
    run.PushFlag(hole && ContourHeight(hole) > 563_fx * run.Height());
    run.PushFlag(Pixels(rect.bottom - 1 - CPlace(run.Extreme(21)).Y()) / run.Height() > 133_fx);
}

// How far in from the left the top lies, in pens.
void RuleA1603(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(CPlace(run.Extreme(-100)).X() - rect.left - 1), run.PenWidth());
}

// The bay from the left in the upper right side, and its opening.
void RuleA1604(CDiffRun& run) {
    const auto side = Between(run.Extreme(-60), run.Extreme(run.BottomHalf(), -39));
    if (side)
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (side)
        run.PushRatio(Pixels(side.MaxConcavityOpening(180)), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far apart the two tops lie, and the bay from the left in the right side.
void RuleA1605(CDiffRun& run) {
    run.PushPair(WeightsThenRasterTwice);
    run.PushRatio(DeltaX(run.Extreme(-100), run.Extreme(-80)), run.Width());
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How near the contour of the leftmost low pixel comes to the lower left corner, in pens.
void RuleA1607(CDiffRun& run) {
    run.PushPair(WeightsThenRasterTwice);
    const CConnectedContour lowLeftContour = ContourOf(run.Extreme(130));
    run.PushRatio(lowLeftContour.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
}

// The slants of the upper left and the lower left, and the bay from the right under the top left.
void RuleA1611(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto upperBottom = run.Extreme(run.TopHalf(), 100);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(topLeft, leftTop), run.Width() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Width() - 1_px);
    const auto upperLeft = Between(upperBottom, leftTop);
    if (upperLeft)
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes of a contour that takes most of the height.
void RuleA1612(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-90), 768_fx, 3072_fx);
    run.PushPair(Weights);
}

// The bay from the left between the top and the bottom of a narrow, low-lying side.
void RuleA1613(CDiffRun& run) {
    run.PushPair(WeightsThenRasterTwice);
    const auto top = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), 70);
    const auto bottom = run.Extreme(run.Region(0_fx, 788_fx, 1024_fx, 1024_fx), -70);
    const auto side = Between(top, bottom);
    if (side && BoxWidth(side) < 563_fx * run.Width() && BoxHeight(side) < 716_fx * run.Height())
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far in from the right the top lies, in pens.
void RuleA1614(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-77)).X()), run.PenWidth());
}

// The notch in the top, the bay from the left in the right side with the slant across it, and where a deep notch in
// the bottom lies.
void RuleA1615(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && top.ConcavityDepth(90, Bend::Left) < 215_fx * run.Height())
        run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), run.Width());
    else
        run.PushUndefined();

    const auto rightSide = Between(run.Extreme(run.Region(0_fx, 215_fx, 1024_fx, 1024_fx), -43), run.Extreme(50));
    if (rightSide && BoxHeight(rightSide) > 358_fx * run.Height()) {
        const auto lowLeft = rightSide.ExtremePixel(170);
        const auto highLeft = rightSide.ExtremePixel(-170);
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaY(lowLeft, highLeft), BoxHeight(rightSide));
    } else {
        run.PushUndefined(2);
    }

    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 215_fx * run.Height()) {
        const auto bottomLeftOfNotch = bottom.ExtremePixel(-110);
        run.PushRatio(Pixels(CPlace(bottomLeftOfNotch).X() - rect.left - 1), run.Width());
    } else {
        run.PushUndefined();
    }
}

// How far in from the right the top right lies, and whether the far left and far right are one piece where a hole
// in the lower left is tall.
void RuleA1616(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-70)).X()), run.Width());
    const CConnectedContour hole =
        ContourOf(run.Extreme(130)).LargestChildContourInRect(run.Region(0_fx, 215_fx, 768_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 215_fx * run.Height())
        run.PushFlag(run.Extreme(180).SameContour(run.Extreme(0)));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1602, RuleA1602, 10},
    {1603, RuleA1603, 8},
    {1604, RuleA1604, 6},
    {1605, RuleA1605, 9},
    {1606, DistancesThenEachWeight},
    {1607, RuleA1607, 8},
    {1608, WeightsThenRasterTwice},
    {1609, WeightsThenRasterTwice},
    {1610, WeightsThenDistancesWithoutContour},
    {1611, RuleA1611, 9},
    {1612, RuleA1612, 5},
    {1613, RuleA1613, 8},
    {1614, RuleA1614, 6},
    {1615, RuleA1615, 11},
    {1616, RuleA1616, 6},
};

extern constexpr CDiffTable RulesA1602To1616 = Rows;

}  // namespace Draveth::Rules
