#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far a corner's far extreme lies beyond its near one, across and down, in pens, and a bay in the left side
/// under the top.
void PushCornerAndLeftBay(CDiffRun& run, const CContourPixel& near, const CContourPixel& far) {
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaX(near, far), pen);
    run.PushRatio(DeltaY(far, near), pen);
    const auto leftSide = Between(run.Extreme(120), run.Extreme(run.TopHalf(), 100));
    run.PushNumber(ConcavityRatio(leftSide, 0, pen));
    run.PushPair(DistancesThenWeights);
}

/// How far a diagonal stretch swells out of its chord, for its length; only in a character at least two pens wide.
CFixedNumber SwellOfDiagonal(const CDiffRun& run, const CSingleContourPart& stretch) {
    if (!stretch || stretch.Length() <= 3 || run.Width() < 2 * run.PenWidth())
        return Unmeasured;
    return stretch.ChordDeviationNeg() / Pixels(stretch.Length());
}

/// Where the left side, from the lower band up to the upper, reaches farthest right: how far that lies above the
/// bottom of the side's box, less how far its highest such place lies below the box's top, in pens. Measured only when
/// the highest is not right of the lowest, in the upper fifth, under a top in the first two rows.
CFixedNumber LeftSideReach(const CDiffRun& run) {
    const auto side = Between(run.Extreme(run.Rows(716_fx, 1024_fx), -165), run.Extreme(run.Rows(0_fx, 358_fx), 165));
    if (!side)
        return Unmeasured;
    const auto lowest = side.ExtremePixel(5);
    const auto highest = side.ExtremePixel(-5);
    if (DeltaX(highest, lowest) > 1_px || run.FromInkTop(highest) >= 215_fx * run.Height() ||
        run.FromInkTop(run.Extreme(-10)) >= 2_px)
        return Unmeasured;
    const CImageRect box = side.BoundingRect();
    return (FromBottom(box, lowest) - FromTop(box, highest)) / run.PenWidth();
}

}  // namespace

// A small mark over a tall body is the second reading. Otherwise the width of the top, dents under it, and the
// raster pair distance.
void RuleA645(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(100);
    const auto upper = ContourOf(top);
    if (run.IsLower(upper, 307_fx) && ContourHeight(upper) > pen && run.IsTaller(ContourOf(bottom), 614_fx))
        return run.SecondWins();
    run.PushRatio(DeltaX(bottom, top), pen);
    run.PushNumber(DentRatio(Between(run.Extreme(run.TopHalf(), 100), top), pen));
    run.PushPair(Weights + RasterPairDistance);
}

// The upper left corner, a bay in the left side, and the raster pair distance.
void RuleA646(CDiffRun& run) {
    PushCornerAndLeftBay(run, run.Extreme(-100), run.Extreme(-170));
    run.PushPair(RasterPairDistance);
}

// The lower left corner, and a bay in the left side.
void RuleA647(CDiffRun& run) {
    PushCornerAndLeftBay(run, run.Extreme(100), run.Extreme(170));
}

// The slant of the right side.
void RuleA649(CDiffRun& run) {
    run.PushRatio(DeltaX(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30)), run.Width());
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side, and in bold type a tip on the left.
void RuleA651(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(-30, 30), 180, run.Width()));
    const auto leftSide = run.Outline(130, -130);
    run.PushNumber(run.IsBold() ? TipRatio(leftSide, 180, run.Width()) : Unmeasured);
}

// The height of the right side, the proportions, the descent, how the upper and lower right diagonals swell, and the
// foot of the base.
void RuleA652(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(10), run.Extreme(-10)), run.Height());
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(-run.AboveBase(run.Extreme(100)), run.Height());
    run.PushPair(Weights);
    run.PushNumber(SwellOfDiagonal(run, run.Outline(-65, 10)));
    run.PushNumber(SwellOfDiagonal(run, run.Outline(-10, 75)));
    run.PushRatio(DeltaX(run.Extreme(87), run.Extreme(95)), run.PenWidth());
}

// The inset of the top's right end.
void RuleA653(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// The upper right corner, the reach of the left side, and how close the contours come to the right corners.
void RuleA654(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), run.Height());
    run.PushRatio(DeltaX(topRight, top), run.Width());
    run.PushPair(DistancesThenWeights);
    run.PushNumber(LeftSideReach(run));
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(run.ContourAt(-55).DistanceToPoint(run.ImageRect().TopRight()), pen);
    run.PushRatio(run.ContourAt(55).DistanceToPoint(run.ImageRect().BottomRight()), pen);
}

// How the left side swells, and the height of the right side.
void RuleA655(CDiffRun& run) {
    run.PushNumber(BulgeRatio(run.Outline(-85, 85), run.Width()));
    run.PushRatio(DeltaY(run.Extreme(run.BottomHalf(), 10), run.Extreme(run.TopHalf(), -10)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Whether the top and the upper right lie on different pieces, dents between them, and the width between them.
void RuleA656(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-85);
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    run.PushFlag(!top.SameContour(upperRight));
    run.PushNumber(DentRatio(Between(top, upperRight), pen));
    run.PushRatio(DeltaX(upperRight, top), pen);
    run.PushPair(Weights);
}

// The corners of the right side, the direction of the top, and the tips of the stroke that a ray from the lower left
// meets, then the weights and distances; gives the upper right corner. Module B's rule of slot 124 is this alone.
CContourPixel PushRightCornersAndLowStroke(CDiffRun& run) {
    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const auto top = run.Extreme(-80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), height);
    run.PushRatio(DeltaX(topRight, top), width);
    const auto bottom = run.Extreme(80);
    const auto bottomRight = run.Extreme(10);
    run.PushRatio(DeltaY(bottom, bottomRight), height);
    run.PushRatio(DeltaX(bottomRight, bottom), width);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushDirection(topLeft, topRight);

    if (const auto stroke = Between(run.ExitFromLeft(768_fx), run.HitFromLeft(768_fx))) {
        const CFixedNumber leftTip = stroke.ConcavityDepth(180, Bend::Right);
        const CFixedNumber rightTip = stroke.ConcavityDepth(0, Bend::Right);
        run.PushRatio(leftTip - rightTip, run.Width());
        run.PushRatio(rightTip, run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
    return topRight;
}

// The measures above, a tip at the lower right and a bay in the upper right side.
void RuleA657(CDiffRun& run) {
    const auto topRight = PushRightCornersAndLowStroke(run);

    const CImageRect foot = run.Rows(665_fx, 1024_fx);
    run.PushNumber(TipRatio(Between(run.Extreme(foot, -70), run.Extreme(foot, -110)), 180, run.PenWidth()));
    const auto upperRight = Between(topRight, run.Extreme(run.Rows(0_fx, 768_fx), 70));
    const bool isTall = upperRight && BoxHeight(upperRight) > 307_fx * run.Height();
    run.PushNumber(isTall ? BayRatio(upperRight, 180, run.PenWidth()) : Unmeasured);
}

// The height of the upper left corner, and a bay in the left side.
void RuleA658(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -175), top), run.Height());
    if (const auto leftSide = Between(run.Extreme(100), top)) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
        run.PushNumber(OpeningRatio(leftSide, 0, run.Height()));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far the rightmost place lies from the middle, the sag and the bay of the left side, the bulge of the right
// side, the widths of the base and the top, and the proportions.
void RuleA660(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    const auto bottom = run.Extreme(100);
    const auto bottomRight = run.Extreme(80);
    run.PushRatio(run.FromMiddleRow(run.Extreme(0)), run.Height());
    const auto leftSide = Between(bottom, top);
    run.PushNumber(SagRatio(leftSide, run.Width()));
    run.PushNumber(OpeningRatio(leftSide, 0, run.Height()));
    run.PushNumber(BulgeRatio(Between(topRight, bottomRight), run.Width()));
    run.PushNumber(SagRatio(Between(bottomRight, topRight), pen));
    run.PushRatio(DeltaX(topRight, bottomRight), pen);
    run.PushRatio(DeltaX(top, bottom), run.Width());
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(pen, run.Width());
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {645, RuleA645, 7},
    {646, RuleA646, 11},
    {647, RuleA647, 10},
    {648, {RasterDistance, ContourDistance, OmnifontDistance, FirstRasterWeight, SecondRasterWeight}},
    {649, RuleA649, 8},
    {650, DistancesThenWeights},
    {651, RuleA651, 9},
    {652, RuleA652, 10},
    {653, RuleA653, 8},
    {654, RuleA654, 12},
    {655, RuleA655, 9},
    {656, RuleA656, 7},
    {657, RuleA657, 16},
    {658, RuleA658, 7},
    {659, DistancesThenWeights},
    {660, RuleA660, 13},
};

extern constexpr CDiffTable RulesA0645To0660 = Rows;

}  // namespace Draveth::Rules
