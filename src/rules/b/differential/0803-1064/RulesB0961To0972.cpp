#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2229, RuleA2230, RuleA2256, RuleA2257;

// Nothing below ten pixels. The bay from the left of the left side in widths, how far the ink of the bottom band lies
// right of that of the top band, and how high the lower right lies above the bottom.
void RuleB963(CDiffRun& run) {
    if (run.Height() < 10240_fx)
        return run.NoScore();
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushNumber(ConcavityRatio(Between(lowerLeft, upperLeft), 180, run.Width()));
    const CImageRect rect = run.ImageRect();
    if (run.Height() > 10240_fx) {
        const CImagePoint topBand =
            run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
        const CImagePoint bottomBand =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.BottomRight()));
        run.PushRatio(DeltaX(bottomBand, topBand), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(FromBottom(rect, run.Extreme(5)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How far above the middle the left of the top lies, and where its right lies against the upper right, in heights
// and widths.
void RuleB964(CDiffRun& run) {
    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    const auto upperRight = run.Extreme(-80);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(leftOfTop).Y()), run.Height());
    run.PushRatio(DeltaY(rightOfTop, upperRight), run.Height());
    run.PushRatio(DeltaX(rightOfTop, upperRight), run.Width());
    run.PushPair(Weights);
}

// The upper left and upper right corners against the ends of the top half, and the tip to the left in the top half's
// bottom, in heights and widths.
void RuleB965(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto leftCorner = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(leftOfTop, leftCorner), innerHeight);
    run.PushRatio(DeltaX(leftCorner, leftOfTop), innerWidth);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto rightCorner = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(rightOfTop, rightCorner), innerHeight);
    run.PushRatio(DeltaX(rightOfTop, rightCorner), innerWidth);
    const auto underside = Between(run.Extreme(run.TopHalf(), 80), run.Extreme(run.TopHalf(), 100));
    run.PushNumber(TipRatio(underside, 180, innerWidth));
    run.PushPair(Weights);
}

// Nothing below eight pixels. Where the left of a band from the upper left lies below the middle and its slant to the
// right of the upper band, and the bays of the left side between rays from the left and from the bottom, in pens.
void RuleB966(CDiffRun& run) {
    if (run.Height() < 8192_fx)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const auto upperHit = run.HitFromLeft(409_fx);
    const auto lowerHit = run.HitFromLeft(870_fx);
    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto left =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(716_fx)), 180);
    const auto right = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(563_fx)), 10);
    // Never false for right: its band starts at the frame's top, so it holds the top row of ink.
    if (left && right && CPlace(left) != CPlace(right)) {
        run.PushRatio(Pixels(CPlace(left).Y() - CPlace(run.Center()).Y()), run.Height());
        run.PushCount(Direction(left, right));
    } else {
        run.PushUndefined(2);
    }
    run.PushNumber(ConcavityRatio(Between(lowerHit, upperHit), 135, run.PenWidth()));
    const auto lowerLeft = Between(bottomHit, lowerHit);
    if (lowerLeft && DeltaY(bottomHit, lowerHit) > 0_fx)
        run.PushRatio(lowerLeft.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The tips to the left of the left side and to the right of the stroke behind it, between rays from the left high
// and low: outside bold type a right tip as low as the left is the first reading, a left tip a pen lower with both
// tips deep the second; otherwise how low the left tip lies in widths and the slant between the tips.
void RuleB967(CDiffRun& run) {
    const CImageLine highRay = run.RayFromLeft(153_fx);
    const auto highHit = run.Hit(highRay);
    const auto highExit = run.Exit(highRay);
    const CImageLine lowRay = run.RayFromLeft(819_fx);
    const auto lowHit = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    const auto leftSide = Between(lowHit, highHit);
    const auto innerSide = Between(highExit, lowExit);
    const auto leftTip = leftSide && innerSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel{};
    const auto rightTip = leftSide && innerSide ? innerSide.ConcavityPixel(0, Bend::Right) : CContourPixel{};
    if (leftTip && rightTip && CPlace(leftTip) != CPlace(rightTip)) {
        if (!run.IsBold() && DeltaY(rightTip, leftTip) >= 0_fx)
            return run.FirstWins();
        if (DeltaY(leftTip, rightTip) >= run.PenWidth() && leftSide.MaxConcavityDepth(180) > 1024_fx &&
            innerSide.MaxConcavityDepth(0) > 1024_fx)
            return run.SecondWins();
        run.PushRatio(Pixels(CPlace(leftTip).Y() - CPlace(run.Center()).Y()), run.Width() - 1_px);
        run.PushCount(Direction(leftTip, rightTip));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The classifiers with each reading's raster weight, and the tips to the right of the right side between the top
// and the bottom bands deeper than about half a pen.
void RuleB968(CDiffRun& run) {
    run.PushPair({RasterDistance, OmnifontDistance, OmnifontPairScore, FirstRasterWeight, SecondRasterWeight});
    const auto lowRight = run.Extreme(run.Region(0_fx, 819_fx, 1024_fx, 1024_fx), -10);
    const auto highRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 102_fx), -10);
    const auto rightSide = Between(highRight, lowRight);
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(-5, run.PenWidth() * 563_fx, Bend::Right));
    else
        run.PushUndefined();
}

// In pens and heights: how the lower left swells, where the left of the top and the upper left lie, where the left
// of the bottom and the lower left lie, and how far the left of the top lies from the middle; then how the right side
// sinks from its chord.
void RuleB970(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    run.PushNumber(BulgeRatio(Between(lowerLeft, upperLeft), pen));

    const int middleRow = CPlace(run.Center()).Y();
    const auto leftOfTop = run.Extreme(-175);
    const auto top = run.Extreme(-100);
    run.PushRatio(Pixels(middleRow - CPlace(leftOfTop).Y()), run.Height());
    run.PushRatio(DeltaX(top, leftOfTop), pen);
    const auto leftOfBottom = run.Extreme(175);
    const auto bottom = run.Extreme(100);
    run.PushRatio(DeltaY(bottom, leftOfBottom), run.Height());
    run.PushRatio(DeltaX(bottom, leftOfBottom), pen);
    run.PushRatio(DeltaY(leftOfBottom, leftOfTop), pen);
    run.PushRatio(Pixels(std::abs(middleRow - CPlace(leftOfTop).Y())), pen);
    run.PushNumber(SagRatio(Between(run.Extreme(-45), run.Extreme(45)), pen));
    run.PushPair(DistancesThenWeights);
}

// Slots 961, 962, 971 and 972 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {961, RuleA2229, 6}, {962, RuleA2230, 6}, {963, RuleB963, 10},
    {964, RuleB964, 7},  {965, RuleB965, 9},  {966, RuleB966, 8},
    {967, RuleB967, 6},  {968, RuleB968, 6},  {969, DistancesThenWeightsWithoutContour},  // module B's 586
    {970, RuleB970, 15}, {971, RuleA2256, 6}, {972, RuleA2257, 9},
};

extern constexpr CDiffTable RulesB0961To0972 = Rows;

}  // namespace Draveth::Rules
