#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far from the left the base begins, in widths.
CFixedNumber BaseInset(const CDiffRun& run) {
    return run.FromInkLeft(run.Extreme(110)) / run.Width();
}

bool HasLowerHole(const CDiffRun& run, int pieceDirection) {
    return run.ContourAt(pieceDirection).LargestChildContourInRect(run.Rows(440_fx, 1024_fx)).HasContour();
}

/// The tip to the left of a side that keeps to little more than half of the width.
CFixedNumber NarrowSideTip(const CDiffRun& run, const CSingleContourPart& side) {
    return side && BoxWidth(side) < 563_fx * run.Width() ? TipRatio(side, 180, run.Width()) : Unmeasured;
}

/// The height and depth of a hook at the upper left.
void PushUpperHook(CDiffRun& run, const CContourPixel& tip) {
    const auto stemLeft = run.Extreme(run.TopHalf(), 100);
    const auto under = Between(stemLeft, tip);
    const auto over = Between(tip, run.Exit(stemLeft, 0));
    if (!under || !over)
        return run.PushUndefined(2);
    const CFixedNumber depth = under.MaxConcavityDepth(-135) + over.MaxConcavityDepth(90);
    run.PushNumber(depth > 204_fx * run.Height() ? BoxHeight(under) / run.Height() : Unmeasured);
    run.PushRatio(depth, run.Height());
}

}  // namespace

// The shape of the lower right corner, and the descent.
void RuleA559(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(75)), run.Width());
    run.PushRatio(run.Descent() + 1_px, run.Height());
}

// The inset of the base, the stroke under a lower hole, and how far down a bay in the top reaches.
void RuleA564(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(BaseInset(run));
    const auto hole = run.ContourAt(150).LargestChildContourInRect(run.Region(0_fx, 358_fx, 890_fx, 1024_fx));
    run.PushNumber(hole ? run.FromInkBottom(hole.BoundingRect().BottomLeft()) / run.PenWidth() : Unmeasured);
    if (const auto top = run.Outline(-110, -50); top && top.ConcavityPixel(90, Bend::Left))
        run.PushRatio(run.FromInkTop(top.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
}

// The shape of the lower left corner, and whether the right side has just one bay.
void RuleA565(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(BaseInset(run));
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.Height());
    if (const auto rightSide = run.Outline(-70, 50))
        run.PushFlag(rightSide.ConcavityCount(-150, 1_px, Bend::Left) == 1);
    else
        run.PushUndefined();
}

// A bay in the upper right side of a piece that is wider than the character is high.
void RuleA566(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    if (run.CountContours(run.Height()) == 1) {
        const auto upperRight = Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.TopHalf(), 45));
        run.PushNumber(ConcavityRatio(upperRight, 180, run.Width()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Tips to the left, a dent in the top, and whether there are several holes or none.
void RuleA567(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect foot = run.Rows(768_fx, 1024_fx);
    const auto footLeft = run.Extreme(foot, 165);
    const auto headLeft = run.Extreme(run.Rows(0_fx, 215_fx), -165);
    run.PushNumber(footLeft ? run.FromInkBottom(footLeft) / run.Height() : Unmeasured);
    run.PushNumber(NarrowSideTip(run, Between(footLeft, headLeft)));
    run.PushNumber(DentRatio(Between(headLeft, run.Extreme(run.Rows(0_fx, 307_fx), -10)), run.Width()));
    const auto lowerLeft = Between(run.Extreme(run.Columns(0_fx, 358_fx), 30), run.Extreme(foot, -100));
    run.PushNumber(TipRatio(lowerLeft, 180, run.Width()));

    const auto piece = run.ContourAt(150);
    if (const int holes = piece.HoleCount(102_fx * ContourHeight(piece)); holes == 1)
        run.PushUndefined();
    else
        run.PushCount(holes == 0 ? -1 : 1);
}

// The inset of the base.
void RuleA569(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(BaseInset(run));
}

// The same with the classifiers' distances.
void RuleA573(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BaseInset(run));
}

// Whether the top is of one piece, and whether there is a lower hole.
void RuleA574(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushFlag(run.Extreme(-100).SameContour(run.Extreme(-70)));
    run.PushFlag(HasLowerHole(run, 90));
}

// A dent in the middle of the left side, how round the lower corners are, and a bay that opens upwards.
void RuleA575(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber width = run.Width() - 1_px;
    const auto leftSide =
        Between(run.Extreme(run.Rows(512_fx, 819_fx), 135), run.Extreme(run.Rows(204_fx, 512_fx), -135));
    run.PushNumber(DentRatio(leftSide, width));

    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(bottomLeft, leftBottom), width);
    run.PushRatio(DeltaX(bottomLeft, leftBottom), width);

    const auto bottomRight = run.Extreme(run.RightHalf(), 80);
    run.PushNumber(BayRatio(Between(run.Extreme(run.LeftHalf(), -80), bottomRight), 90, run.Height()));
    const auto rightBottom = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(bottomRight, rightBottom), width);
    run.PushRatio(DeltaX(rightBottom, bottomRight), width);
    run.PushPair(Weights);
}

// The number of holes, a hook at the upper left, and whether a tip in the middle of the left side is long or lacking.
void RuleA577(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushCount(ContourOf(upperLeft).HoleCount(3_px));
    PushUpperHook(run, upperLeft);
    run.PushPair(DistancesThenWeights);

    const auto leftSide =
        Between(run.Extreme(run.Rows(0_fx, 768_fx), 110), run.Extreme(run.Rows(215_fx, 716_fx), -110));
    const CFixedNumber tip = NarrowSideTip(run, leftSide);
    if (tip == Unmeasured)
        return run.PushUndefined(2);
    run.PushFlag(tip > 133_fx);
    run.PushFlag(tip < 51_fx);
}

// A dent in the middle of the left side.
void RuleA578(CDiffRun& run) {
    run.PushNumber(DentRatio(Between(run.HitFromLeft(768_fx), run.HitFromLeft(256_fx)), run.Height() - 1_px));
    run.PushPair(Weights);
}

// A shallow bay in the base, and how near the base comes to the lower right corner.
void RuleA580(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto base = run.Outline(21, 130);
    if (!base || base.ConcavityDepth(-90, Bend::Left) >= 256_fx * run.Height())
        return run.PushUndefined(2);
    run.PushNumber(BayRatio(base, -90, run.PenWidth()));
    run.PushRatio(base.DistanceToPoint(run.ImageRect().BottomRight()), run.PenWidth());
}

// Dents in the right side, and whether there is a lower hole.
void RuleA581(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(DentRatio(run.Outline(-70, 70), run.PenWidth(), 1_px));
    run.PushFlag(HasLowerHole(run, 110));
}

constexpr CDiffSlot Rows[] = {
    {557, Weights},
    {558, WeightsThenDistances},
    {559, RuleA559, 10},
    {560, WeightsThenDistances},
    {561, WeightsThenDistances},
    {562, DistancesThenWeights},
    {563, DistancesThenWeights},
    {564, RuleA564, 7},
    {565, RuleA565, 9},
    {566, RuleA566, CFeatureCount(8).But(Font::Bold, 0)},
    {567, RuleA567, 11},
    {568, OwnRasterThenDistances},
    {569, RuleA569, 5},
    {570, OwnRasterThenDistances},
    {571, WeightsThenDistances},
    {572, Weights},
    {573, RuleA573, 8},
    {574, RuleA574, 9},
    {575, RuleA575, 10},
    {576, DistancesThenOwnRaster},
    {577, RuleA577, 12},
    {578, RuleA578, 5},
    {579, WeightsThenDistances},
    {580, RuleA580, 9},
    {581, RuleA581, 9},
};

extern constexpr CDiffTable RulesA0557To0581 = Rows;

}  // namespace Draveth::Rules
