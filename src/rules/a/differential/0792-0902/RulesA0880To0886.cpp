#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The top's left stretch: its bulge, and in bold type whether a long straight one falls to the upper left at a
/// steep angle.
void PushUpperLeftStretch(CDiffRun& run, const CSingleContourPart& upperLeft) {
    const CFixedNumber pen = run.PenWidth();
    if (!upperLeft)
        return run.PushUndefined(2);
    run.PushRatio(upperLeft.ChordDeviationNeg(), pen);
    if (run.IsBold() && upperLeft.ChordDeviationNeg() < 512_fx * pen && Pixels(upperLeft.Length()) > 2816_fx * pen)
        run.PushFlag(AngleInSector(upperLeft.FittedLine().Direction(), -70, -50));
    else
        run.PushUndefined();
}

/// Under the top and over the bottom: the gap that a ray down from the middle of the top crosses against the stroke
/// a ray up meets, and the notch, the opening of a tip and the dents of the left side above the lower stroke.
void PushMiddleGap(CDiffRun& run, const CContourPixel& underTop, const CContourPixel& overBottom,
                   const CContourPixel& leftTop) {
    const CFixedNumber pen = run.PenWidth();
    if (!underTop || !overBottom)
        return run.PushUndefined(4);
    const auto belowGap = run.Hit(underTop, 90);
    const auto aboveStroke = run.Hit(run.PointAt(512_fx, 788_fx), -90);
    if (belowGap && aboveStroke && DeltaY(aboveStroke, belowGap) > 0_fx && DeltaY(overBottom, aboveStroke) > 0_fx)
        run.PushRatio(DeltaY(belowGap, underTop), DeltaY(overBottom, aboveStroke));
    else
        run.PushUndefined();
    const auto leftSide = Between(aboveStroke, leftTop);
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect leftSideBox = leftSide.BoundingRect();
    if (leftSide && run.FromInkBottom(leftSideBox.BottomLeft()) > 215_fx * run.Height() &&
        leftSide.ConcavityDepth(-90, Bend::Left) <= Pixels(leftSide.ConcavityOpening(-90, Bend::Left))) {
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
        if (leftSide.ConcavityDepth(90, Bend::Right) / 1_px > 1_px)
            run.PushRatio(Pixels(leftSide.ConcavityOpening(90, Bend::Right)), pen);
        else
            run.PushUndefined();
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
    } else {
        run.PushUndefined(3);
    }
}

}  // namespace

// The top's corners and stretches, how far it reaches against the top's width, the gap under the top against the
// stroke over the bottom with the left side above it, the upper right and, in bold type, the insets of the sides. A
// top that does not bulge is the first reading; a deep tip over the lower half on both sides of the middle the second.
void RuleA881(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -95);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 512_fx), -150);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width() - 1_px);
    const auto rightTop = run.Extreme(run.RightHalf(), -77);
    const auto top = Between(leftTop, rightTop);
    run.PushNumber(BulgeRatio(top, pen));
    const auto topLeft = Between(run.Extreme(run.TopHalf(), 135), leftTop);
    PushUpperLeftStretch(run, topLeft);
    if (top && topLeft && top.ChordDeviationNeg() == 0_fx && topLeft.ChordDeviationNeg() == 0_fx)
        return run.FirstWins();

    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(rightTop, leftTop) + 1_px, DeltaX(topRight, upperLeft) + 1_px);
    run.PushRatio(DeltaY(topRight, rightTop), pen);
    run.PushRatio(DeltaX(topRight, rightTop), pen);
    run.PushDirection(upperLeft, leftTop);

    const auto underTop = run.ExitFromTop(512_fx);
    const auto overBottom = run.ExitFromBottom(512_fx);
    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto underTopLeft = Between(leftTop, underTop);
    const auto lowerStroke = Between(bottomHit, overBottom);
    if (underTopLeft && lowerStroke && DeltaY(bottomHit, run.Center()) > 0_fx &&
        underTopLeft.ConcavityDepth(90, Bend::Right) > pen && lowerStroke.ConcavityDepth(90, Bend::Right) >= pen)
        return run.SecondWins();
    PushMiddleGap(run, underTop, overBottom, leftTop);
    run.PushPair(DistancesThenWeights);

    if (const auto upperRight = Between(run.Extreme(run.Rows(0_fx, 358_fx), 155), run.Extreme(-75))) {
        const CImageRect box = upperRight.BoundingRect();
        run.PushFlag(DistanceToBoxPoint(upperRight, 0_fx, 0_fx) / 1_px == 0_fx);
        if (pen > 399_fx * run.Width())
            run.PushRatio(FromLeft(box, upperRight.ExtremePixel(-110)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (run.IsBold()) {
        const auto leftEnd = run.Extreme(-120);
        const auto rightEnd = run.Extreme(77);
        run.PushRatio(run.FromInkRight(rightEnd) - run.FromInkLeft(leftEnd), pen);
    } else {
        run.PushUndefined();
    }
}

// The inset of the upper right, and a bay in the right side.
void RuleA883(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 563_fx), 70));
    run.PushNumber(BayRatio(rightSide, 180, run.Width()));
}

// A bay in the upper right.
void RuleA885(CDiffRun& run) {
    const auto upperRight = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.TopHalf(), 45));
    run.PushNumber(BayRatio(upperRight, 180, run.Width() - 1_px));
    run.PushPair(Weights);
}

namespace {

/// The gap between the left side and the sides of a lower hole, and the width of the nearest link between them when
/// it reaches up to the hole's top and down past its middle, in a heavy pen.
void PushGapToLowerHole(CDiffRun& run, const CSingleContourPart& leftSide) {
    const CFixedNumber pen = run.PenWidth();
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    if (!leftSide || !hole)
        return run.PushUndefined(2);
    const auto holeSides = Between(hole.ExtremePixel(-70), hole.ExtremePixel(70));
    if (!holeSides)
        return run.PushUndefined(2);
    run.PushRatio(leftSide.ArcsBetween(holeSides).LengthFixed(), pen);
    const CImageSegment link = leftSide.DistanceTo(holeSides);
    const CImageRect holeBox = hole.BoundingRect();
    if (link.IsDefined() && Pixels(link.BoundingRect().bottom - holeBox.top) < 1740_fx * pen &&
        Pixels(holeBox.bottom - link.BoundingRect().top) > 512_fx * ContourHeight(hole) && pen > 3174_fx)
        run.PushRatio(Width(link.BoundingRect()), pen);
    else
        run.PushUndefined();
}

}  // namespace

// A bay in the left side, and its gap to a lower hole.
void RuleA886(CDiffRun& run) {
    run.PushPair({RasterDistance, RasterPairDistance, OmnifontDistance, OmnifontPairScore, OmnifontWeight, RasterWeight,
                  ContourWeight});
    const auto leftSide = run.Outline(150, -150);
    run.PushNumber(BayRatio(leftSide, 0, run.Width()));
    PushGapToLowerHole(run, leftSide);
}

constexpr CDiffSlot Rows[] = {
    {880, DistancesThenWeights}, {881, RuleA881, 23}, {882, DistancesThenWeights}, {883, RuleA883, 9}, {884, Weights},
    {885, RuleA885, 5},          {886, RuleA886, 10},
};

extern constexpr CDiffTable RulesA0880To0886 = Rows;

}  // namespace Draveth::Rules
