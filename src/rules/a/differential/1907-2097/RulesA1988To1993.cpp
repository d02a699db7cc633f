#include "rules/shared/StackedPieces.h"
#include "rules/shared/UpperRightBays.h"

namespace Draveth::Rules {

// The top's span; on a single piece, the bays and tips of the top's right half; a tip in the lower right and the slant
// of the stretch above it; and how far apart two bays of the left side lie. A small upright piece above a tall one is
// the second reading.
void RuleA1988(CDiffRun& run) {
    if (SettleOrPushTopSpanAndUpperRightBays(run))
        return;
    run.PushPair(DistancesThenWeights);

    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 30);
    const auto rightSide = Between(run.Extreme(-30), lowerRight);
    if (rightSide && rightSide.ConcavityDepth(0, Bend::Right) > 1_px) {
        // Never false: the bay is deeper than a pixel, so it has a deepest pixel.
        if (const auto lowTip = rightSide.ConcavityPixel(0, Bend::Right)) {
            run.PushRatio(run.FromInkTop(lowTip), run.Height());
            if (const auto aboveTip = Between(run.Extreme(-37), lowTip))
                run.PushRatio(DeltaY(aboveTip.ExtremePixel(165), aboveTip.ExtremePixel(-165)), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            // Not reached: a bay deeper than a pixel has a deepest pixel.
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto leftSide = Between(run.Extreme(115), run.Extreme(-110));
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) > 1_px) {
        const auto upperBay = leftSide.ConcavityPixel(35, Bend::Left);
        const auto lowerBay = leftSide.ConcavityPixel(-35, Bend::Left);
        if (upperBay && lowerBay && DeltaY(lowerBay, upperBay) >= 1_px)
            return run.PushRatio(DeltaY(lowerBay, upperBay), run.Height());
    }
    run.PushUndefined();
}

// In italics whether the character is in pieces; notches in the top of a single piece. Outside italics a short piece
// above a tall one is the second reading.
void RuleA1989(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        if (run.IsItalic()) {
            run.PushFlag(true);
        } else if (IsShortPieceAboveTall(run, top, bottom)) {
            return run.SecondWins();
        }
        run.PushUndefined(2);
    } else {
        if (run.IsItalic())
            run.PushFlag(false);
        if (const auto rightSide = Between(top, run.Extreme(run.BottomHalf(), -80))) {
            run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right), run.Height() - 1_px);
            run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(Weights);
}

// A bay under a low top left, and how low the top's left end lies.
void RuleA1990(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(-165);
    const auto top = Between(topLeft, run.Extreme(-100));
    if (top && BoxHeight(top) < 512_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(45, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(topLeft), run.Height());
}

// The number of pieces, a tip in the left side, and where the top begins.
void RuleA1991(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushCount(run.CountContours(2_px));
    const auto topLeft = run.Extreme(-100);
    if (const auto leftSide = Between(run.Extreme(155), topLeft))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// In bold and italic type, how far a high stroke from the left ends beyond where a low one from the right ends;
// otherwise how far the tip of the one lies below that of the other. A tip at the left not below the one at the right
// is the first reading.
void RuleA1992(CDiffRun& run) {
    const CImageLine highRay = run.RayFromLeft(102_fx);
    const CImageLine lowRay = run.RayFromRight(768_fx);
    const auto highHit = run.Hit(highRay);
    const auto highExit = run.Exit(highRay);
    const auto lowHit = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    const auto leftSide = Between(lowExit, highHit);
    const auto rightSide = Between(highExit, lowHit);
    const bool isBoldOrItalic = run.IsBold() || run.IsItalic();

    if (isBoldOrItalic && highExit && lowHit)
        run.PushRatio(DeltaX(highExit, lowHit), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto leftTip =
        !isBoldOrItalic && leftSide && rightSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    const auto rightTip = leftTip ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (leftTip && rightTip) {
        run.PushRatio(DeltaY(leftTip, rightTip), run.Width() - 1_px);
        if (DeltaY(leftTip, rightTip) <= 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// On a tall single piece the three measures of its upper right; then in the left outline below the top, how high its
// deepest tip lies, how far apart the bays above and below it lie, and the bay above it. A small upright piece more
// than a pixel above a tall one is the second reading.
void RuleA1993(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom) && IsSmallUprightPieceAboveTall(run, top, bottom, 1_px))
        return run.SecondWins();
    PushUpperRightOfTallPiece(run, top.SameContour(bottom));

    const CFixedNumber pen = run.PenWidth();
    const auto strokeEnd = run.Exit({run.ImageRect().LeftSide().PointAt(102_fx), 10});
    const auto upperLeft = Between(run.Extreme(-87), strokeEnd);
    const auto start = upperLeft ? upperLeft.ExtremePixel(15) : run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    const auto lowerRight = run.Extreme(run.Rows(716_fx, 1024_fx), 15);
    if (const auto leftSide = Between(start, lowerRight); !leftSide) {
        run.PushUndefined(3);
    } else {
        const auto tip = leftSide.ConcavityPixel(-3, Bend::Right);
        if (tip)
            run.PushRatio(FromBottom(run.ImageRect(), tip), run.Height());
        else
            run.PushUndefined();
        const auto aboveTip = Between(start, tip);
        const auto belowTip = Between(tip, lowerRight);
        // Never false for the part below once the part above is there: the tip is then a bay's deepest pixel, which
        // lies between the ends of the side.
        if (aboveTip && belowTip) {
            const auto upperBay = aboveTip.ConcavityPixel(170, Bend::Left);
            const auto lowerBay = belowTip.ConcavityPixel(150, Bend::Left);
            if (upperBay && lowerBay)
                run.PushRatio(DeltaX(upperBay, lowerBay), pen);
            else
                run.PushUndefined();
            if (const auto toUpperBay = Between(start, upperBay))
                run.PushRatio(toUpperBay.ConcavityDepth(-135, Bend::Left), pen);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair({OmnifontDistance, RasterDistance, RasterDistance, ContourDistance, OmnifontPairScore, OmnifontWeight,
                  RasterWeight, ContourWeight});
}

constexpr CDiffSlot Rows[] = {
    {1988, RuleA1988, 16}, {1989, RuleA1989, CFeatureCount(6).But(Font::Italic, 7)},
    {1990, RuleA1990, 9},  {1991, RuleA1991, 8},
    {1992, RuleA1992, 9},  {1993, RuleA1993, 14},
};
extern constexpr CDiffTable RulesA1988To1993 = Rows;

}  // namespace Draveth::Rules
