#include "rules/kit/DiffRun.h"
#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and contour distances before the raster one, then the weights.
constexpr CPairBlock RasterLastThenWeights = CPairBlock{OmnifontDistance, ContourDistance, RasterDistance} + Weights;
/// The contour distance, the pair score, and the omnifont and raster weight differences.
constexpr CPairBlock ContourDistanceThenWeightsWithoutContour =
    CPairBlock{ContourDistance, OmnifontPairScore, OmnifontWeight, RasterWeight};

}  // namespace

// The deepest bays of the left and right sides.
void RuleA1805(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), run.Extreme(run.TopHalf(), -135));
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far the tops of the halves lie above their outer pixels, and the pieces longer than two pixels. Two low marks
// over a tall body are the second reading.
void RuleA1806(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    if (AreLowMarksOverTallBody(run, leftTop, rightTop, lowest, ContourOf(lowest)))
        return run.SecondWins();

    run.PushRatio(DeltaY(rightTop, run.Extreme(run.RightHalf(), 0)), run.Height());
    run.PushRatio(DeltaY(leftTop, run.Extreme(run.LeftHalf(), 180)), run.Height());
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

bool SettlesOnMarkBesideBodyOrMeasures(CDiffRun& run) {
    const auto lowest = run.Extreme(90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    if (!lowest.SameContour(leftTop)) {
        const auto body = ContourOf(lowest);
        const auto mark = ContourOf(leftTop);
        if (ContourHeight(mark) > 2_px && ContourHeight(mark) < run.Height() * 256_fx &&
            CPlace(mark.ExtremePixel(90)).Y() < CPlace(run.Center()).Y() && ContourHeight(body) > run.Height() * 512_fx)
            return run.SecondWins(), true;
    }

    if (lowest.SameContour(leftTop)) {
        const auto lowHit = run.Hit(run.ImageRect().LeftSide().PointAt(716_fx), 0);
        const auto leftSide = Between(lowHit, leftTop);
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(ContourDistanceThenWeightsWithoutContour);
    return false;
}

// The deepest bay from below between a stroke low on the left and the top of the left half, the pieces longer than
// three pixels, and the drop from the upper left to the upper right pixel in pens. A small mark above the middle
// beside a tall body is the second reading.
void RuleA1807(CDiffRun& run) {
    if (SettlesOnMarkBesideBodyOrMeasures(run))
        return;
    run.PushRatio(DeltaY(run.Extreme(-70), run.Extreme(-100)), run.PenWidth());
}

// How far the left of the top half lies below the top, and how the stretch from there up to the upper right bows, in
// pens. Nothing for italic and bold type.
void RuleA1808(CDiffRun& run) {
    if (run.IsItalic() || run.IsBold())
        return run.NoScore();
    const auto upperLeft = run.Extreme(run.TopHalf(), 170);
    const auto lowerBottom = run.Extreme(run.BottomHalf(), 100);
    const auto highest = run.Extreme(-90);

    run.PushRatio(DeltaY(upperLeft, highest), run.PenWidth());
    const auto left = Between(lowerBottom, upperLeft);
    if (left) {
        const auto upperRight = left.ExtremePixel(-45);
        const auto arc = Between(upperRight, upperLeft);
        if (arc)
            run.PushRatio(arc.ChordDeviationPos(), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// How low the right of the upper part lies, and the bay from the left in a narrow right side, in pens.
void RuleA1810(CDiffRun& run) {
    run.PushPair(RasterLastThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), -10);
    const auto lowerRight = run.Extreme(rect.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx), 10);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());

    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && BoxWidth(rightSide) < run.Width() * 716_fx)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How low the bay from the left in the right side lies.
void RuleA1811(CDiffRun& run) {
    run.PushPair(RasterLastThenWeights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide) {
        const auto bay = rightSide.ConcavityPixel(-170, Bend::Left);
        if (bay)
            run.PushRatio(run.FromInkTop(bay), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// In italics, how far right of the highest pixel the top reaches.
void RuleA1813(CDiffRun& run) {
    run.PushPair(RasterLastThenWeights);
    if (run.IsItalic())
        run.PushRatio(DeltaX(run.Extreme(-87), run.Extreme(-100)), run.Width());
    else
        run.PushUndefined();
}

// How the left side bows, its bays and tip, how high its rightmost pixel lies, and the offsets of the upper and
// lower corners. The bow inwards counts for normal type only.
void RuleA1814(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        if (run.IsNormal())
            run.PushRatio(leftSide.ChordDeviationNeg(), run.Width());
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
        run.PushRatio(leftSide.ConcavityDepth(90, Bend::Right), run.Height());
        const auto rightmost = leftSide.ExtremePixel(10);
        run.PushRatio(DeltaY(run.Center(), rightmost), run.Height());
    } else {
        if (run.IsNormal())
            run.PushUndefined();
        run.PushUndefined(3);
    }
    run.PushRatio(DeltaX(run.Extreme(-45), upperLeft), run.Width());
    run.PushRatio(DeltaY(lowerLeft, run.Extreme(45)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Offsets between the corners of the halves, how the top bows inwards and how far its corners reach, in pens; in
// italics, how high the upper left pixel of the bottom half lies.
void RuleA1815(CDiffRun& run) {
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);

    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);

    const auto top = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (top)
        run.PushRatio(top.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(rightTop, run.Extreme(run.LeftHalf(), -100)), run.PenWidth());
    run.PushRatio(DeltaX(run.Extreme(run.RightHalf(), 80), leftBottom), run.PenWidth());
    run.PushPair(DistancesThenWeights);

    if (run.IsItalic()) {
        const CImageRect rect = run.ImageRect();
        const CImageRect bottomHalf = rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx);
        run.PushRatio(run.FromInkBottom(run.Extreme(bottomHalf, -170)), run.Height());
    } else {
        run.PushUndefined();
    }
}

// How high the rightmost pixel of the left side lies against the middle.
void RuleA1816(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), 170));
    if (leftSide)
        run.PushRatio(DeltaY(run.Center(), leftSide.ExtremePixel(10)), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the upper left pixel lies below the top, in pens, and the aspect.
void RuleA1817(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-175)), run.PenWidth());
    run.PushRatio(run.Height(), run.Width());
}

// For a single piece, the tips from the right and from the left of the right side below and above its upper right
// corner; the opening of the bay in the left side of a wide character.
void RuleA1818(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx);
    const CImageRect lowerPart = rect.SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const auto upperLowRight = run.Extreme(upperPart, 77);
    const auto lowerUpperLeft = run.Extreme(lowerPart, -110);
    const auto lowerUpperRight = run.Extreme(lowerPart, -77);
    const auto lowerTop = Between(lowerUpperLeft, lowerUpperRight);
    const auto rightSide = Between(upperLowRight, lowerUpperRight);

    if (run.CountContours(1024_fx) == 1) {
        if (lowerTop) {
            run.PushRatio(lowerTop.ConcavityDepth(0, Bend::Right), run.Width());
            run.PushRatio(lowerTop.ConcavityDepth(180, Bend::Right), run.Width());
        } else {
            run.PushUndefined(2);
        }
        if (rightSide) {
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Right), run.Width());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }

    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide && run.Width() > run.PenWidth() * 2150_fx)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1805, RuleA1805, 9},       {1806, RuleA1806, 7},
    {1807, RuleA1807, 7},       {1808, RuleA1808, CFeatureCount(6).But(Font::Italic, 0).But(Font::Bold, 0)},
    {1809, RasterAndPairScore}, {1810, RuleA1810, 9},
    {1811, RuleA1811, 8},       {1812, RasterLastThenWeights},
    {1813, RuleA1813, 8},       {1814, RuleA1814, CFeatureCount(12).But(Font::Normal, 13)},
    {1815, RuleA1815, 15},      {1816, RuleA1816, 5},
    {1817, RuleA1817, 9},       {1818, RuleA1818, 12},
};
extern constexpr CDiffTable RulesA1805To1818 = Rows;

}  // namespace Draveth::Rules
