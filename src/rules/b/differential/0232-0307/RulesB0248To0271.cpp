#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA613, RuleA871, RuleA874, RuleA875, RuleA877, RuleA878, RuleA885, RuleA888, RuleA893, RuleA895;

namespace {

/// A separate piece that a ray down from the lower middle meets after the first: the gap to it, and how far the gap's
/// middle lies left of the centre of a box.
void PushGapBelowMiddle(CDiffRun& run, bool toUpperBox) {
    const CImagePoint lowMiddle = run.PointAt(512_fx, 768_fx);
    const auto entry = run.Hit(lowMiddle, 90);
    const auto exit = run.Exit(lowMiddle, 90);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (!entry || !exit || entry.SameContour(exit))
        return run.PushUndefined(2);
    const CConnectedContour upper = ContourOf(entry);
    const CConnectedContour lower = ContourOf(exit);
    const CImageSegment gap = upper.DistanceToWholeContour(lower);
    run.PushRatio(gap.LengthFixed(), run.PenWidth());
    const CPlace middle = gap.PointAt(512_fx);
    if (toUpperBox)
        run.PushRatio(DeltaX(upper.BoundingRect().Center(), middle), ContourWidth(upper));
    else
        run.PushRatio(DeltaX(lower.OuterRect().Center(), middle), run.PenWidth());
}

}  // namespace

// A straight level top wider than most of the height is the first reading. Otherwise the bulge of the top, a bay in
// the left side, a separate piece under the middle, and the top's width.
void RuleB253(CDiffRun& run) {
    const CImageRect upper = run.TopHalf();
    const auto topLeft = run.Extreme(upper, -150);
    const auto topRight = run.Extreme(upper, -45);
    const auto top = Between(topLeft, topRight);
    if (top && top.ChordDeviationNeg() == 0_fx && CPlace(topRight).Y() == CPlace(topLeft).Y() &&
        DeltaX(topRight, topLeft) > 614_fx * run.Height())
        return run.FirstWins();
    run.PushNumber(BulgeRatio(top, run.Width() - 1_px));
    run.PushNumber(BayRatio(Between(run.Extreme(run.BottomHalf(), 135), topLeft), 0, run.Width() - 1_px));
    PushGapBelowMiddle(run, true);
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width() - 1_px);
    run.PushPair(DistancesPairDistanceThenWeights);
}

// The second reading's raster weight, both omnifont weights and their difference the other way round, both contour
// weights, and the distances; then the corners of the upper left, the levels of the upper left's bends, the bulge of
// the right side, and the height against the line's letters.
void RuleB256(CDiffRun& run) {
    run.PushPair({SecondRasterWeight, FirstOmnifontWeight, SecondOmnifontWeight});
    run.PushPlain(run.Measure(SecondOmnifontWeight) - run.Measure(FirstOmnifontWeight));
    run.PushPair({FirstContourWeight, SecondContourWeight, OmnifontDistance, ContourDistance, RasterDistance,
                  OmnifontPairScore});
    const CImageRect rect = run.ImageRect();
    const auto nearTopLeft = run.ContourPixelNear(rect.PointAtFraction(0_fx, 0_fx), -90);
    const auto top = run.Extreme(run.LeftHalf(), -97);
    const auto topLeft = run.Extreme(run.TopHalf(), -150);
    run.PushRatio(DeltaY(topLeft, top), run.Height() - 1_px);
    run.PushRatio(DeltaX(top, topLeft), run.Width() - 1_px);

    const auto upperLeftEnd = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 645_fx), -165);
    const auto upperLeft = Between(run.ExitFromRight(716_fx), upperLeftEnd);
    if (upperLeft)
        run.PushRatio(DeltaY(upperLeft.ExtremePixel(125), upperLeft.ExtremePixel(145)), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightEnd = run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -10);
    const auto rightSide = Between(nearTopLeft, rightEnd);
    // Never true: the walk for the right side starts at the frame's top left corner, which is paper, so it finds no
    // contour pixel and the right side is never there.
    if (rightSide && upperLeft)
        run.PushRatio(DeltaY(upperLeft.ExtremePixel(130), rightSide.ExtremePixel(-55)), run.PenWidth());
    else
        run.PushUndefined();
    // Never true: the right side is never there, its walk starting on paper (see above).
    if (rightSide && run.Height() > 1126_fx * run.Width())
        run.PushRatio(rightSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.LetterHeight());
}

// A separate piece under the middle: the gap to it, and how far the gap's middle lies left of its centre.
void RuleB259(CDiffRun& run) {
    PushGapBelowMiddle(run, false);
    run.PushPair(WeightsThenDistances);
}

// The proportions, and the dents of the top and of the bottom.
void RuleB261(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topEnd = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), run.PointAt(819_fx, 256_fx)), -10);
    const auto topStart = run.Extreme(run.TopHalf(), -170);
    const auto bottomEnd = run.Extreme(CImageRect::FromPoints(run.PointAt(204_fx, 768_fx), rect.BottomRight()), 150);
    const auto bottomStart = run.Extreme(run.BottomHalf(), 20);
    const auto top = Between(topStart, topEnd);
    const auto bottom = Between(bottomStart, bottomEnd);
    run.PushRatio(run.Width(), run.Height());
    if (top && bottom) {
        const CFixedNumber pen = run.PenWidth();
        run.PushNumber(bottom.HullDeviation(Bend::Right) / pen + top.HullDeviation(Bend::Right) / pen);
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A bay in the lower right, the holes of a tall bottom piece, and the proportions.
void RuleB262(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto lowerRight = Between(run.HitFromRight(512_fx), bottom);
    run.PushNumber(ConcavityRatio(lowerRight, 180, run.Width()));
    run.PushHolesIfTall(ContourOf(bottom), 716_fx, 2_px);
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(WeightsThenDistances);
}

// The holes of the upper left piece, the dents of a left side without a deep bay, a link to a separate piece at the
// lower right when there are two holes, and in bold type a bay in the right side.
void RuleB268(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -135);
    const auto piece = ContourOf(topLeft);
    run.PushCount(piece.HoleCount(2_px));
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), topLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) < run.PenWidth() + run.PenWidth())
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    const auto other = run.Exit(topLeft, 45);
    if (other && !topLeft.SameContour(other)) {
        const CImageSegment link = piece.DistanceToWholeContour(ContourOf(other));
        const CPlace middle = link.PointAt(512_fx);
        const CPlace centre = run.Center();
        if (middle.X() > centre.X() && middle.Y() < centre.Y() && piece.HoleCount(2_px) == 2)
            run.PushRatio(link.LengthFixed(), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.IsBold()) {
        const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
        const auto upperRight = run.Extreme(run.TopHalf(), -45);
        run.PushNumber(ConcavityRatio(Between(upperRight, lowerRight), 180, run.PenWidth()));
    }
    run.PushPair(Weights);
}

// The holes of the upper right piece, and whether a ray from it to the lower left meets another piece.
void RuleB270(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    const auto other = run.Exit(upperRight, 120);
    const auto piece = ContourOf(upperRight);
    run.PushCount(piece.HoleCount(3_px));
    if (other)
        run.PushFlag(!upperRight.SameContour(other));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Each reading's weights and the distances; then how far the lower right lies from the corner, and a low stroke at
// the left of a stretch from the right side to the lower right that is long and wide enough: its bulge and width.
void RuleB271(CDiffRun& run) {
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight, FirstRasterWeight,
                  SecondRasterWeight, RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore});
    const CImageRect rect = run.ImageRect();
    // Taken as the rule has always taken it, though nothing depends on it.
    static_cast<void>(run.ContourPixelNear(rect.PointAtFraction(0_fx, 0_fx), -90));
    run.PushRatio(Distance(run.Extreme(50), rect.PointAtFraction(1024_fx, 1024_fx)), run.PenWidth());
    const auto lowerRight = Between(run.ExitFromRight(716_fx), run.Extreme(10));
    CContourPixel strokeEnd;
    CContourPixel strokeStart;
    CSingleContourPart stroke;
    if (lowerRight) {
        strokeEnd = lowerRight.ExtremePixel(-165);
        strokeStart = run.Hit(CImagePoint{rect.right, CPlace(strokeEnd).y}, 180);
        stroke = Between(strokeEnd, strokeStart);
    }
    const int height = rect.Height();
    if (lowerRight && lowerRight.Length() < 2 * height && Pixels(lowerRight.Length()) > 512_fx * run.Height() &&
        BoxWidth(lowerRight) > 256_fx * run.Width() && stroke && FromLeft(rect, strokeStart) > 788_fx * run.Width()) {
        run.PushRatio(stroke.ChordDeviationNeg(), run.PenWidth());
        run.PushRatio(BoxWidth(stroke), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Slots 250, 252, 254, 255, 257, 260, 264, 265 and 266 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well. Slot 251 and module A's slot 874 are one rule, written once in module A; a change to
// it changes both.
constexpr CDiffSlot Rows[] = {
    {248, {RasterDistance, OmnifontPairScore}},
    {249, DistancesPairDistanceThenWeights},
    {250, RuleA871, 9},
    {251, RuleA874, 8},
    {252, RuleA875, 6},
    {253, RuleB253, 12},
    {254, RuleA877, 14},
    {255, RuleA878, 8},
    {256, RuleB256, 16},
    {257, RuleA885, 5},
    {258, {RasterDistance, OmnifontDistance, OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight}},
    {259, RuleB259, 9},
    {260, RuleA888, 5},
    {261, RuleB261, 9},
    {262, RuleB262, 10},
    {263, Weights},  // also the rule of slots 267 and 321
    {264, RuleA893, 10},
    {265, RuleA613, 5},
    {266, RuleA895, 9},
    {267, Weights},
    {268, RuleB268, CFeatureCount(7).But(Font::Bold, 8)},
    {269, {RasterDistance, OmnifontDistance, OmnifontPairScore}},
    {270, RuleB270, 6},
    {271, RuleB271, 13},
};

extern constexpr CDiffTable RulesB0248To0271 = Rows;

}  // namespace Draveth::Rules
