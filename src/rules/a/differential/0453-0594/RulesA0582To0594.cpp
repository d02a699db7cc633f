#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Dents in the middle of the base and of the left side.
void PushMiddleDents(CDiffRun& run) {
    const auto base =
        Between(run.Extreme(run.Columns(614_fx, 1024_fx), 100), run.Extreme(run.Columns(0_fx, 409_fx), 80));
    run.PushNumber(DentRatio(base, run.PenWidth()));
    const CImageRect waist = run.Rows(307_fx, 716_fx);
    run.PushNumber(DentRatio(Between(run.Extreme(waist, 135), run.Extreme(waist, -135)), run.PenWidth()));
}

}  // namespace

// The inset of the top from the right.
void RuleA584(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance});
    const auto upperRight = run.Outline(-100, 50);
    run.PushNumber(upperRight ? run.FromInkRight(upperRight.ExtremePixel(-77)) / run.Width() : Unmeasured);
}

// In italics: whether the ink is sparse.
void RuleA585(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.IsItalic())
        run.PushFlag(run.InkDensity() < 440_fx);
    else
        run.PushUndefined();
}

// How round the upper left corner is, and a dent in the left side.
void RuleA586(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(leftTop, topLeft), pen);
    run.PushRatio(DeltaX(topLeft, leftTop), pen);
    run.PushNumber(DentRatio(Between(run.Extreme(run.BottomHalf(), 135), topLeft), pen));
    run.PushPair(DistancesThenWeights);
}

// A dent in the left side, the slant of the right, and the levels at which that reaches farthest.
void RuleA587(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushNumber(DentRatio(Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -135)), pen));
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.TopHalf(), -45)), pen);
    run.PushPair(Weights);
    run.PushFlag(run.FromInkTop(run.Extreme(-7)) / run.Height() < 215_fx);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(440_fx, 1024_fx), 1)), run.Height());
}

// The number of holes, deep dents in the right side, whether there is an upper hole, and the lower right corner.
void RuleA588(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    run.PushNumber(DentRatio(Between(upperRight, run.Extreme(run.BottomHalf(), 45)), pen, pen));
    if (run.IsBold())
        return run.NoScore();

    run.PushPair(DistancesThenWeights);
    run.PushFlag(HasHoleTallerThan(run.ContourAt(-110), run.Rows(0_fx, 665_fx), 1_px));
    run.PushRatio(run.FromInkBottom(run.Extreme(17)), run.Height());
}

// In italics: a bay in the left side.
void RuleA589(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(run.IsItalic() ? BayRatio(run.Outline(150, -150), 0, run.Width()) : Unmeasured);
}

// The inset of the base from the right, a dent in the top, and whether there is a hole in the middle.
void RuleA590(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(-run.FromInkRight(run.Extreme(75)), run.PenWidth());
    run.PushNumber(DentRatio(run.Outline(-170, -10), run.PenWidth()));
    const auto left = run.Exit(run.Center(), 180);
    if (!left)
        return run.PushUndefined();
    run.PushFlag(ContourOf(left).LargestChildContourInRect(run.Region(153_fx, 215_fx, 890_fx, 890_fx)).HasContour());
}

// Whether there are two holes, the tips and bays of the right side, and how square the left corners are.
void RuleA591(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (const auto piece = run.ContourAt(-60); run.IsTaller(piece, 716_fx))
        run.PushFlag(piece.HoleCount(3_px) == 2);
    else
        run.PushUndefined();

    const auto rightSide = run.Outline(-60, 60);
    run.PushNumber(ConcavityRatio(rightSide, 0, pen));
    run.PushNumber(ConcavityRatio(rightSide, 180, pen));
    if (run.IsBold())
        PushMiddleDents(run);
    run.PushPair(DistancesThenWeights);

    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.ImageRect().TopLeft()), pen);
}

// The inset of the base from the right, and the level of the upper left corner.
void RuleA592(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
}

// A dent in the left side.
void RuleA593(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.LeftHalf(), 120), run.Extreme(run.LeftHalf(), -120));
    run.PushNumber(DentRatio(leftSide, run.PenWidth()));
    run.PushPair(Weights);
}

// How round the lower left corner is.
void RuleA594(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(bottomLeft, leftBottom), run.Height() - 1_px);
    run.PushRatio(DeltaX(bottomLeft, leftBottom), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {582, WeightsThenDistances},
    {583, WeightsThenDistances},
    {584, RuleA584, 6},
    {585, RuleA585, 5},
    {586, RuleA586, 10},
    {587, RuleA587, 8},
    {588, RuleA588, CFeatureCount(11).But(Font::Bold, 0)},
    {589, RuleA589, 8},
    {590, RuleA590, 10},
    {591, RuleA591, CFeatureCount(13).But(Font::Bold, 15)},
    {592, RuleA592, 6},
    {593, RuleA593, 5},
    {594, RuleA594, 9},
};

extern constexpr CDiffTable RulesA0582To0594 = Rows;

}  // namespace Draveth::Rules
