#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The strokes above where a low ray from the left leaves the ink, how high the upper left lies, a tip in the right
// side, and how far right the bottom lies.
void RuleA1970(CDiffRun& run) {
    if (const auto strokeEnd = run.ExitFromLeft(716_fx)) {
        const CPlace end = strokeEnd;
        run.PushCount(run.RayCrossings({CImagePoint::Make(end.X() + 1, end.Y()), -90}));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(run.Center(), run.Extreme(run.Rows(0_fx, 665_fx), 180)), run.Height());
    run.PushPair(DistancesThenWeights);
    if (const auto rightSide = Between(run.Extreme(-35), run.Extreme(35)))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// Below ten pixels no score. The slope of the top's left, the dents of a tall top piece, how far the top's ink lies
// right of the middle's, and how far apart two notches at the top and bottom lie.
void RuleA1971(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto upperLeft = run.Extreme(run.TopHalf(), -100);
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaY(topLeft, upperLeft), pen);
    run.PushRatio(DeltaX(upperLeft, topLeft), pen);
    const auto piece = ContourOf(upperLeft);
    if (ContourHeight(piece) > 716_fx * run.Height())
        run.PushRatio(piece.HullDeviation(), pen);
    else
        run.PushUndefined();
    const CImageRect rect = run.ImageRect();
    const CImagePoint topCentre =
        run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
    const CImagePoint middleCentre =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(512_fx), rect.RightSide().PointAt(768_fx)));
    run.PushRatio(DeltaX(topCentre, middleCentre), pen);
    run.PushPair(DistancesThenWeights);

    const CImageRect bottomBand = run.Rows(890_fx, 1024_fx);
    const CImageRect topBand = run.Rows(0_fx, 102_fx);
    const auto bottomLeft = run.Extreme(bottomBand, -175);
    const auto bottomRight = run.Extreme(bottomBand, -5);
    const auto topLeftEnd = run.Extreme(topBand, 175);
    const auto topRightEnd = run.Extreme(topBand, 5);
    const auto leftSide = Between(bottomLeft, topLeftEnd);
    const auto rightSide = Between(topRightEnd, bottomRight);
    if (!leftSide || !rightSide)
        return run.PushUndefined();
    const auto leftNotch = leftSide.ConcavityPixel(180, Bend::Right);
    const auto rightNotch = rightSide.ConcavityPixel(0, Bend::Right);
    if (leftNotch && rightNotch && leftSide.ConcavityCount(180, 512_fx, Bend::Right) == 1 &&
        rightSide.ConcavityCount(0, 512_fx, Bend::Right) == 1 &&
        run.FromInkTop(Segment(leftNotch, rightNotch).PointAt(512_fx)) < 378_fx * run.Height() &&
        DeltaX(rightNotch, leftNotch) >= 1177_fx * pen)
        run.PushRatio(Abs(DeltaY(rightNotch, leftNotch)), pen);
    else
        run.PushUndefined();
}

// In bold type a tip at the upper right; the bulge of the top and that tip against the width.
void RuleA1972(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto upperRight = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(716_fx)), 70);
    const CFixedNumber pen = run.PenWidth();
    const auto top = Between(topLeft, topRight);
    const auto rightSide = Between(topRight, upperRight);
    if (run.IsBold()) {
        if (rightSide)
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
        else
            run.PushUndefined();
    }
    if (top && rightSide) {
        run.PushRatio(top.ChordDeviationNeg(), run.Width());
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Outside bold type, the proportions and whether the character is less than 3.7 pens high.
void RuleA1974(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    if (run.IsBold())
        return run.PushUndefined(2);
    run.PushRatio(run.Height(), run.Width());
    run.PushFlag(run.Height() / run.PenWidth() < 3788_fx);
}

// The proportions, and a notch between the lower right and the lower left.
void RuleA1976(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, FirstRasterWeight});
    run.PushRatio(run.Width(), run.Height());
    if (const auto bottom = Between(run.Extreme(35), run.Extreme(155)))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// How far the low band's upper right lies from the left, in pens.
void RuleA1977(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Rows(665_fx, 1024_fx), -30)), run.PenWidth());
}

// The proportions, how far right the bottom lies, and whether the character is more than 5.5 pens high.
void RuleA1979(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushFlag(run.Height() / run.PenWidth() > 5632_fx);
}

constexpr CDiffSlot Rows[] = {
    {1970, RuleA1970, 11},
    {1971, RuleA1971, 12},
    {1972, RuleA1972, CFeatureCount(6).But(Font::Bold, 7)},
    // Also the rule of module B's slot 1074.
    {1973, OmnifontAndContourDistancesThenScore},
    {1974, RuleA1974, 8},
    {1975, DistancesThenOwnRaster},
    {1976, RuleA1976, 7},
    {1977, RuleA1977, 7},
    {1978, DistancesThenOwnRaster},
    {1979, RuleA1979, 9},
};
extern constexpr CDiffTable RulesA1970To1979 = Rows;

}  // namespace Draveth::Rules
