#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1814, RuleA1816, RuleA1821, RuleA1822, RuleA1824, RuleA1828, RuleA1830;

// Offsets between the corners of the halves, how the top bows inwards, and how far its corners reach, in pens.
void RuleB755(CDiffRun& run) {
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);
    const auto top = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (top)
        run.PushRatio(top.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(rightBottom, leftBottom), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The tips from the left in the left half and from the right in the right half, outside italics the spread of the
// right half's corners, the reach of the top left, and how the ink of the bottom band lies against that of the band
// above it. Nothing for an image lower than ten pixels.
void RuleB758(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (rect.Height() < 10)
        return run.NoScore();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto rightSide = Between(rightTop, rightBottom);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    if (!run.IsItalic())
        run.PushRatio(DeltaX(rightTop, rightBottom), run.Width());
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width());
    const CImagePoint bottomInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.RightSide().end));
    const CImagePoint bandInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(768_fx), rect.RightSide().PointAt(819_fx)));
    run.PushRatio(DeltaX(bottomInk, bandInk), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How the left side bows inwards, in pens, and where the upper left corner lies against the middle and the highest
// pixel.
void RuleB761(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(-175);
    const auto highest = run.Extreme(-100);
    run.PushRatio(DeltaY(run.Center(), upperLeft), run.Height());
    run.PushRatio(DeltaX(highest, upperLeft), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The drop from the right to the lower right pixel, and the upper left corner against the top of the left half.
void RuleB763(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(80), run.Extreme(10)), run.Width());
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width());
    run.PushPair(WeightsThenDistances);
}

// Slots 754, 756, 759, 760, 762, 764 and 765 have descriptions of their own, which ask what the rules of module A bound
// to them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {754, RuleA1814, CFeatureCount(12).But(Font::Normal, 13)},
    {755, RuleB755, 14},
    {756, RuleA1816, 5},
    {757, DistancesThenWeightsWithoutContour},
    {758, RuleB758, CFeatureCount(12).But(Font::Italic, 11)},
    {759, RuleA1821, 7},
    {760, RuleA1822, 9},
    {761, RuleB761, 10},
    {762, RuleA1824, 12},
    {763, RuleB763, 10},
    {764, RuleA1828, 8},
    {765, RuleA1830, 10},
};

extern constexpr CDiffTable RulesB0754To0765 = Rows;

}  // namespace Draveth::Rules
