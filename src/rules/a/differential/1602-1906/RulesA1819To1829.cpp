#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Settles the pair by the stretches that rays from the right side cut at two heights: one bay from the right in
/// each, no tips, narrow and alike, at level tops and bottoms, is the first reading; no bay in either, in a font that
/// is not bold, the second. False when neither holds.
bool SettleByRightStretches(CDiffRun& run, const CSingleContourPart& upper, const CSingleContourPart& lower,
                            const CSingleContourPart& between, CFixedNumber topDrop, CFixedNumber bottomDrop) {
    const int upperBays = upper.ConcavityCount(0, 819_fx, Bend::Right);
    const int upperTips = upper.ConcavityCount(180, 819_fx, Bend::Right);
    const int lowerBays = lower.ConcavityCount(0, 819_fx, Bend::Right);
    const int lowerTips = lower.ConcavityCount(180, 819_fx, Bend::Right);
    const int betweenBays = between.ConcavityCount(0, 819_fx, Bend::Right);
    const int upperOpening = upper.ConcavityOpening(0, Bend::Right);
    const int lowerOpening = lower.ConcavityOpening(0, Bend::Right);
    const CFixedNumber maxOpening = 2_px > run.PenWidth() * 1536_fx ? 2_px : run.PenWidth() * 1536_fx;

    if (upperBays == 1 && lowerBays == 1 && upperTips == 0 && lowerTips == 0 && betweenBays == 0 &&
        Pixels(upperOpening) <= maxOpening && Pixels(lowerOpening) <= maxOpening &&
        Abs(upperOpening - lowerOpening) <= 2 &&
        ((topDrop == 0_fx && bottomDrop <= 1_px) || (topDrop <= 1_px && bottomDrop == 0_fx))) {
        run.FirstWins();
        return true;
    }
    if (!run.IsBold() && upperBays == 0 && lowerBays == 0) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The tip from the left of a stretch across a stroke, and how much deeper it is than the tip from the right.
void PushStrokeTips(CDiffRun& run, const CSingleContourPart& stroke) {
    if (stroke)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (stroke)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// The tips from the left in the left half and from the right in the right side, the reach of the top left, and how
// the ink of the bottom band lies against that of the band above it. A deep tip on the right is the second reading.
// Nothing for an image lower than ten pixels.
void RuleA1819(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const CImageRect rect = run.ImageRect();
    const CImageRect belowTop = rect.SubRect(0_fx, 133_fx, 1024_fx, 1024_fx);
    const CImageRect aboveBottom = rect.SubRect(0_fx, 0_fx, 1024_fx, 768_fx);
    const auto rightSide = Between(run.Extreme(belowTop, -60), run.Extreme(aboveBottom, 60));
    // Measured before the side is tested: without it the check fails here.
    const CFixedNumber depth = rightSide.ConcavityDepth(0, Bend::Right);
    if (rightSide) {
        run.PushRatio(depth, run.Width());
        if (depth / run.Width() > 358_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width());
    const CImagePoint bottomInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.BottomRight()));
    const CImagePoint bandInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(768_fx), rect.RightSide().PointAt(819_fx)));
    run.PushRatio(DeltaX(bottomInk, bandInk), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Where the lower right pixel lies, and whether the top band has a bay from the right.
void RuleA1820(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(FromRight(rect, run.Extreme(80)), run.Width());

    const CImageRect topBand = rect.SubRect(0_fx, 0_fx, 1024_fx, 358_fx);
    const auto top = Between(run.Extreme(topBand, 130), run.Extreme(topBand, -100));
    if (top)
        run.PushFlag(top.ConcavityDepth(0, Bend::Left) > 0_fx);
    else
        run.PushUndefined();
}

// In pens: the width of the top half's right side, and how the stroke crossed high up on the left lies against the
// left and right of the top half.
void RuleA1821(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.TopHalf(), 30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    run.PushRatio(DeltaX(lowerRight, upperRight), run.PenWidth());

    const CImagePoint leftStart = run.ImageRect().LeftSide().PointAt(204_fx);
    const auto strokeStart = run.Hit(leftStart, 0);
    const auto strokeEnd = run.Exit(leftStart, 0);
    if (strokeStart)
        run.PushRatio(DeltaX(strokeStart, upperLeft), run.PenWidth());
    else
        run.PushUndefined();
    if (strokeEnd)
        run.PushRatio(DeltaX(upperRight, strokeEnd), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the upper right pixel of the top half lies below the highest one, and the deepest bay of the left side.
void RuleA1822(CDiffRun& run) {
    const auto highest = run.Extreme(-100);
    const auto upperRight = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(DeltaY(upperRight, highest), run.Height());

    const auto leftSide = Between(run.Extreme(100), run.Extreme(-100));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How the left side bows inwards and how far its tip lies from the middle row, the upper left corner against the
// middle and the highest pixel, the bay from the left in the middle band, and how far the upper left and lower left
// pixels of the top and bottom bands lie inside the ink, in pens.
void RuleA1823(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    if (leftSide) {
        const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
        if (tip)
            run.PushRatio(Abs(DeltaY(run.Center(), tip)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto upperLeft = run.Extreme(-175);
    const auto highest = run.Extreme(-100);
    run.PushRatio(DeltaY(run.Center(), upperLeft), run.Height());
    run.PushRatio(DeltaX(highest, upperLeft), run.PenWidth());
    run.PushPair(DistancesThenWeights);

    const CImageRect rect = run.ImageRect();
    const CImageRect middleBand = rect.SubRect(0_fx, 307_fx, 1024_fx, 716_fx);
    const auto middleRight = Between(run.Extreme(middleBand, -50), run.Extreme(middleBand, 50));
    if (middleRight)
        run.PushRatio(middleRight.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect topBand = rect.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const CImageRect bottomBand = rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(topBand, -143)), run.PenWidth());
    run.PushRatio(run.FromInkBottom(run.Extreme(bottomBand, 143)), run.PenWidth());
}

// In pens, how far the right of the halves lies from the top and bottom, and the bays from the right in the
// stretches cut by rays from the right side. Single bays in both, alike and level, are the first reading; none, the
// second.
void RuleA1824(CDiffRun& run) {
    const auto highest = run.Extreme(-100);
    const auto lowest = run.Extreme(100);
    const auto upperRight = run.Extreme(run.TopHalf(), -5);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 5);
    run.PushRatio(DeltaY(upperRight, highest), run.PenWidth());
    run.PushRatio(DeltaY(lowest, lowerRight), run.PenWidth());

    const CImageRect rect = run.ImageRect();
    const CImagePoint upperStart = rect.RightSide().PointAt(307_fx);
    const CImagePoint lowerStart = rect.RightSide().PointAt(716_fx);
    const auto upperHit = run.Hit(upperStart, 180);
    const auto upperExit = run.Exit(upperStart, 180);
    const auto lowerHit = run.Hit(lowerStart, 180);
    const auto lowerExit = run.Exit(lowerStart, 180);
    const auto upper = Between(upperExit, upperHit);
    const auto lower = Between(lowerHit, lowerExit);
    const auto between = Between(upperHit, lowerHit);
    if (upper && lower && between &&
        SettleByRightStretches(run, upper, lower, between, DeltaY(upperRight, highest), DeltaY(lowest, lowerRight)))
        return;

    const CFixedNumber highFraction = run.IsBold() ? 409_fx : 204_fx;
    const CFixedNumber lowFraction = run.IsBold() ? 614_fx : 819_fx;
    const CImagePoint highStart = rect.RightSide().PointAt(highFraction);
    const CImagePoint lowStart = rect.RightSide().PointAt(lowFraction);
    const auto high = Between(run.Exit(highStart, 180), run.Hit(highStart, 180));
    const auto low = Between(run.Hit(lowStart, 180), run.Exit(lowStart, 180));
    if (high)
        run.PushRatio(high.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (low)
        run.PushRatio(low.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (high && low)
        run.PushFlag(high.ConcavityDepth(0, Bend::Right) >= 1_px && low.ConcavityDepth(0, Bend::Right) >= 1_px &&
                     high.ConcavityDepth(180, Bend::Right) == 0_fx && low.ConcavityDepth(180, Bend::Right) == 0_fx);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The tip from the right in the right side.
void RuleA1825(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-35), run.Extreme(35));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The drop from the right to the lower right pixel, the upper left corner against the top of the left half, the
// width in pens, the tip from the right in the top band, and in italics the bay from above under a hook at the
// right.
void RuleA1827(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(80), run.Extreme(10)), run.Width());
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width());
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.Width(), run.PenWidth());

    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = rect.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const auto top = Between(run.Extreme(topBand, -110), run.Extreme(topBand, 70));
    if (top)
        run.PushRatio(top.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (!run.IsItalic())
        return;

    const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx);
    const auto upperLowest = run.Extreme(upperPart, 100);
    const auto hook = Between(run.Extreme(topBand, 100), upperLowest);
    if (hook && BoxHeight(hook) > 3 * run.PenWidth()) {
        const auto bend = Between(hook.ConcavityPixel(-150, Bend::Left), hook.ConcavityPixel(150, Bend::Left));
        const CImageRect middlePart = rect.SubRect(0_fx, 0_fx, 1024_fx, 665_fx);
        const auto underHook = Between(run.Extreme(middlePart, 77), upperLowest);
        if (bend && underHook && BoxWidth(underHook) > run.Width() * 665_fx &&
            bend.ChordDeviationNeg() + bend.ChordDeviationPos() < Pixels(bend.Length()) * 102_fx)
            run.PushRatio(underHook.ConcavityDepth(90, Bend::Left), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The tips of the strokes crossed from the left a quarter and three quarters of the way down. Nothing for an image
// of ten pixels or less.
void RuleA1828(CDiffRun& run) {
    if (run.Height() <= 10_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CImagePoint upperStart = rect.LeftSide().PointAt(256_fx);
    const CImagePoint lowerStart = rect.LeftSide().PointAt(768_fx);
    const auto upper = Between(run.Hit(upperStart, 0), run.Exit(upperStart, 0));
    const auto lower = Between(run.Exit(lowerStart, 0), run.Hit(lowerStart, 0));
    PushStrokeTips(run, upper);
    PushStrokeTips(run, lower);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1819, RuleA1819, 11},
    {1820, RuleA1820, 7},
    {1821, RuleA1821, 7},
    {1822, RuleA1822, 9},
    {1823, RuleA1823, 14},
    {1824, RuleA1824, 12},
    {1825, RuleA1825, 8},
    {1826, DistancesThenWeights},
    {1827, RuleA1827, CFeatureCount(12).But(Font::Italic, 13)},
    {1828, RuleA1828, 8},
    {1829, Weights},
};
extern constexpr CDiffTable RulesA1819To1829 = Rows;

}  // namespace Draveth::Rules
