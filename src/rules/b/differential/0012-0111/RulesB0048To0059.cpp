#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA517, RuleA518, RuleA520, RuleA524, RuleA525, RuleA526, RuleA527, RuleA534;

// The number of holes, dents in the top and in the underside, the strokes below the top. In plain type a deep dent
// means the first reading.
void RuleB052(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    run.PushHolesIfTall(ContourOf(upperLeft), 716_fx, 3_px);

    const CImageRect ink = run.ImageRect();
    const CImageRect left = CImageRect::FromPoints(ink.TopLeft(), ink.BottomSide().PointAt(675_fx));
    const auto upperRight = run.Extreme(left, -30);
    const CImageRect right = CImageRect::FromPoints(ink.TopSide().PointAt(307_fx), ink.BottomRight());
    const auto lowerLeft = run.Extreme(right, 150);
    const auto top = Between(upperLeft, upperRight);
    const auto underside = Between(lowerRight, lowerLeft);

    if (top) {
        if (run.IsNormal() && top.HullDeviation(Bend::Right) > Max(pen, 2_px))
            return run.FirstWins();
        run.PushRatio(top.HullDeviation(Bend::Right), pen);
    } else {
        run.PushUndefined();
    }
    if (underside) {
        if (run.IsNormal() && underside.HullDeviation(Bend::Right) > Max(pen, 2_px))
            return run.FirstWins();
        run.PushRatio(underside.HullDeviation(Bend::Right), pen);
    } else {
        run.PushUndefined();
    }

    if (run.IsNormal() || run.IsBold())
        run.PushCount(run.RayCrossings({run.Extreme(-95).Point(), 90}));
    if (run.IsItalic())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// The levels of a hole at the left and one at the right: the second reading has the left one's middle at or below
// the right one's top, the first a left hole that is no taller than a row. In bold type, where holes close, the dents
// of the waist instead.
void RuleB057(CDiffRun& run) {
    const CImageRect ink = run.ImageRect();
    if (!run.IsBold()) {
        const CImagePoint leftStart = ink.LeftSide().PointAt(409_fx);
        const CImagePoint rightStart = ink.RightSide().PointAt(614_fx);
        const auto leftHit = run.Hit(leftStart, 0);
        const auto leftExit = run.Exit(leftStart, 0);
        const auto rightHit = run.Hit(rightStart, 180);
        const auto rightExit = run.Exit(rightStart, 180);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (leftHit && leftExit && rightHit && rightExit && !leftHit.SameContour(leftExit) &&
            !rightHit.SameContour(rightExit)) {
            const auto leftHole = ContourOf(leftExit);
            const auto rightHole = ContourOf(rightExit);
            const CImagePoint leftCenter = leftHole.OuterRect().Center();
            if (DeltaY(leftCenter, rightHole.ExtremePixel(-90)) >= 0_px)
                return run.SecondWins();
            // Never true: the left ray left the ink by another contour than it met it by, so into a hole, whose
            // contour holds ink on a row above the hole and one below it, so its lowest pixel lies below its middle.
            if (DeltaY(leftCenter, leftHole.ExtremePixel(90)) >= 0_px)
                return run.FirstWins();
            run.PushRatio(DeltaY(rightHole.OuterRect().Center(), leftCenter), run.Height());
        } else {
            run.PushUndefined();
        }
    } else {
        const CImageRect band = CImageRect::FromPoints(ink.LeftSide().PointAt(307_fx), ink.RightSide().PointAt(716_fx));
        run.PushNumber(DentRatio(Between(run.Extreme(band, -45), run.Extreme(band, 45)), run.Width()));
        run.PushNumber(DentRatio(Between(run.Extreme(band, 135), run.Extreme(band, -135)), run.Width()));
    }
    run.PushPair(Weights);
}

// Slots 49, 50, 51, 53, 54, 55, 56 and 59 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {48, RasterAndPairScore},
    {49, RuleA517, 7},
    {50, RuleA518, 9},
    {51, RuleA520, 7},
    {52, RuleB052, CFeatureCount(7).But(Font::Normal, 8).But(Font::Bold, 8).But(Font::Italic, 10)},
    {53, RuleA524, 8},
    {54, RuleA525, 5},
    {55, RuleA526, 8},
    {56, RuleA527, 8},
    {57, RuleB057, CFeatureCount(5).But(Font::Bold, 6)},
    {58, DistancesThenWeights},
    {59, RuleA534, 6},
};

extern constexpr CDiffTable RulesB0048To0059 = Rows;

}  // namespace Draveth::Rules
