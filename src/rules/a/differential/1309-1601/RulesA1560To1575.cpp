#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The holes of a contour that is wide and the only large piece.
void PushLoneWideHoles(CDiffRun& run, const CConnectedContour& contour) {
    if (ContourWidth(contour) > 716_fx * run.Width() && run.CountContours(3072_fx) == 1)
        run.PushCount(contour.HoleCount(3072_fx));
    else
        run.PushUndefined();
}

}  // namespace

// How the stretch from the lower half's right end to where a low ray from the left meets ink strays from its hull,
// in widths, and the letter height against the character's.
void RuleA1560(CDiffRun& run) {
    const auto lowHit = run.HitFromLeft(819_fx);
    const auto lowRight = run.Extreme(run.BottomHalf(), 20);
    const auto stretch = Between(lowRight, lowHit);
    run.PushNumber(stretch ? stretch.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(Weights);
}

// The teeth of the stretch from the top to the lower half's lower right, and how the stretch from the top to the top
// half's lower right strays from its hull.
void RuleA1561(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto down = Between(top, run.Extreme(run.BottomHalf(), 60));
    if (down)
        run.PushCount(down.ConcavityCount(0, 1024_fx, Bend::Right));
    else
        run.PushUndefined();
    const auto shoulder = Between(top, run.Extreme(run.TopHalf(), 40));
    run.PushNumber(shoulder ? shoulder.HullDeviation(Bend::Right) / (run.Width() - 1024_fx) : Unmeasured);
    run.PushPair(Weights);
}

// How far below the ink's top the right end of the rows below the upper part lies.
void RuleA1562(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect lowerRows = run.Region(0_fx, 440_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(lowerRows, -10)), run.Height());
}

// How far right of the ink's left column the lower right extreme lies.
void RuleA1564(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(70)), run.Width());
}

// The holes of a wide, lone upper left contour, and the letter height against the character's.
void RuleA1565(CDiffRun& run) {
    const auto upperLeft = ContourOf(run.Extreme(-130));
    PushLoneWideHoles(run, upperLeft);
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The holes of a wide, lone upper left contour, and how far the top of the right part lies from the ink's right
// column, in pens.
void RuleA1566(CDiffRun& run) {
    const auto upperLeft = ContourOf(run.Extreme(-130));
    PushLoneWideHoles(run, upperLeft);
    run.PushPair(DistancesThenWeights);
    const CImageRect rightPart = run.Region(440_fx, 0_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkRight(run.Extreme(rightPart, -77)), run.PenWidth());
}

// How much lower the bottom of a left band lies than that of a right band.
void RuleA1567(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 110);
    const auto rightBottom = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 70);
    run.PushRatio(DeltaY(leftBottom, rightBottom), run.Height());
}

// How far below the ink's top the bottom of the right quarter lies.
void RuleA1568(CDiffRun& run) {
    run.PushPair(Weights);
    const auto rightBottom = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), 70);
    if (rightBottom)
        run.PushRatio(run.FromInkTop(rightBottom), run.Height());
    else
        run.PushUndefined();
}

// The changes of colour along a low ray from the left.
void RuleA1569(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(716_fx)));
    run.PushPair(Weights);
}

// How much lower the lower left extreme lies than the bottom of the right band, and the bay, seen from the left, of
// the left side, in pens.
void RuleA1570(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto rightBottom = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 70);
    run.PushRatio(DeltaY(run.Extreme(110), rightBottom), run.Height());
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-130));
    run.PushNumber(leftSide ? leftSide.ConcavityDepth(180, Bend::Right) / run.PenWidth() : Unmeasured);
}

// The holes of a tall contour at the top, how much lower the right end lies than the top, and the height of the
// ink's centre against the middle.
void RuleA1572(CDiffRun& run) {
    const auto upper = ContourOf(run.Extreme(-80));
    if (ContourHeight(upper) > 716_fx * run.Height())
        run.PushCount(upper.HoleCount(3072_fx));
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Extreme(-10), run.Extreme(-80)), run.Height());
    const CPlace inkCentre = run.InkCentre(run.ImageRect());
    const CPlace middle = run.Center();
    run.PushRatio(DeltaY(middle, inkCentre), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How the right half's side strays from its hull, the holes of its tall contour and the bay of a single hole's left
// side, how the left half's top lies against the top half's left end, how far the bottom lies below the side's lower
// end, and the proportions.
void RuleA1573(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1024_fx;
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) < 512_fx * run.Width())
        run.PushRatio(rightSide.HullDeviation(Bend::Right), innerWidth);
    else
        run.PushUndefined();
    const auto contour = ContourOf(upperRight);
    const int holes = contour.HoleCount(1024_fx);
    if (ContourHeight(contour) > 819_fx * run.Height())
        run.PushCount(holes);
    else
        run.PushUndefined();
    const auto hole = contour.LargestChildContourInRect(contour.BoundingRect());
    if (hole && holes == 1 && ContourHeight(contour) > 819_fx * run.Height()) {
        const auto holeSide = Between(hole.ExtremePixel(90), hole.ExtremePixel(-90));
        // Never false: the hole's contour holds the ink above the hole and the ink below it, so its lowest and highest
        // pixels lie on different rows.
        run.PushNumber(holeSide ? holeSide.ConcavityDepth(180, Bend::Right) / innerWidth : Unmeasured);
    } else {
        run.PushUndefined();
    }
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, leftTop), innerWidth);
    run.PushRatio(DeltaX(leftTop, topLeft), innerWidth);
    run.PushRatio(DeltaY(run.Extreme(90), lowerRight), run.Height() - 1024_fx);
    run.PushRatio(run.Height() - 1024_fx, innerWidth);
    run.PushPair(WeightsThenDistances);
}

// How a shallow top between the halves' upper corners strays from its hull, and its bay seen from the right.
void RuleA1575(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperLeft, upperRight);
    if (top && top.ConcavityDepth(90, Bend::Left) < 204_fx * run.Height()) {
        run.PushRatio(top.HullDeviation(Bend::Right), run.Width() - 1024_fx);
        run.PushRatio(top.ConcavityDepth(0, Bend::Right), run.Width() - 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1560, RuleA1560, 6},  {1561, RuleA1561, 6},  {1562, RuleA1562, 5},
    {1563, Weights},       {1564, RuleA1564, 5},  {1565, RuleA1565, 9},
    {1566, RuleA1566, 9},  {1567, RuleA1567, 5},  {1568, RuleA1568, 5},
    {1569, RuleA1569, 5},  {1570, RuleA1570, 8},  {1571, DistancesThenOwnRaster},
    {1572, RuleA1572, 10}, {1573, RuleA1573, 14}, {1574, DistancesThenWeightsWithoutContour},
    {1575, RuleA1575, 9},
};
extern constexpr CDiffTable RulesA1560To1575 = Rows;

}  // namespace Draveth::Rules
