#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1421;
DiffRule RuleA1649;
DiffRule RuleB1043;

namespace {

/// Whether the piece of the upper right is a short upright mark, taller than the pen, whose bottom lies above the top
/// of the bottom piece.
bool IsUprightMarkAbove(CDiffRun& run, const CConnectedContour& mark, const CConnectedContour& body) {
    return ContourHeight(mark) > run.PenWidth() && ContourHeight(mark) < run.Height() * 409_fx &&
           mark.ContourHeight() > mark.ContourWidth() && DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(90)) > 0_fx;
}

}  // namespace

// The pieces longer than two pixels, and the bay of the top.
void RuleA2431(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto top = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// How far the top left lies inside the left, and the height of the lower right piece's right hole.
void RuleA2432(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// How low the upper left lies.
void RuleA2433(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
}

// For one piece: a deep bay of the top from the left is the second reading; the bay of the top from above, and the
// notches of the bottom.
void RuleA2434(CDiffRun& run) {
    if (run.CountContours(3_px) == 1) {
        const auto upperLeft = run.Extreme(-135);
        const auto upperRight = run.Extreme(run.RightHalf(), -80);
        const auto lowRight = run.Extreme(45);
        const auto lowLeft = run.Extreme(135);
        const auto top = Between(upperLeft, upperRight);
        if (top && top.ConcavityDepth(180, Bend::Left) > 2_px)
            return run.SecondWins();
        if (top)
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        else
            run.PushUndefined();
        const auto bottom = Between(lowRight, lowLeft);
        if (bottom)
            run.PushCount(bottom.ConcavityCount(-90, 3072_fx, Bend::Left));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How the left and right tops lie and whether there are two pieces; the tip under the right top; a left top without a
// hook under it is the first reading; how far the right top lies inside the right.
void RuleA2440(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -85);
    const auto upperRight = run.Extreme(run.TopHalf(), 10);
    run.PushRatio(DeltaY(leftTop, rightTop), pen);
    run.PushFlag(run.CountContours(3_px) == 2);
    if (DeltaY(leftTop, rightTop) >= 1_px)
        run.PushRatio(DeltaY(upperRight, rightTop), pen);
    else
        run.PushUndefined();
    const CImageRect upperRightQuarter = run.Region(512_fx, 0_fx, 1024_fx, 512_fx);
    const auto quarterLeft = run.Extreme(upperRightQuarter, 150);
    const auto quarterRight = run.Extreme(upperRightQuarter, 35);
    const auto rightStroke = Between(rightTop, quarterLeft);
    const auto leftStroke = Between(leftTop, quarterRight);
    if (rightStroke)
        run.PushRatio(rightStroke.ConcavityDepth(90, Bend::Right), pen);
    else
        run.PushUndefined();
    if (leftStroke)
        run.PushFlag(leftStroke.ConcavityDepth(-90, Bend::Right) <= 1_px);
    else
        run.PushUndefined();
    if (leftStroke && leftStroke.ConcavityDepth(-90, Bend::Right) <= 1_px)
        return run.FirstWins();
    const CImageRect rect = run.ImageRect();
    run.PushRatio(FromRight(rect, run.Extreme(-87)), pen);
    const int penPixels = (pen.Raw() + 512) >> 10;
    run.PushRatio(Abs(FromRight(rect, run.Extreme(-93)) - Pixels(penPixels)), pen);
    run.PushPair(Weights);
}

// The breadth of the top; a short upright mark above the body is the second reading; for one piece, the bay of its
// right side, and a narrow neck low in the top is the second reading too, else the direction across the stroke there.
void RuleA2441(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(-80);
    const auto leftTop = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());
    if (!rightTop.SameContour(bottom)) {
        if (IsUprightMarkAbove(run, ContourOf(rightTop), ContourOf(bottom)))
            return run.SecondWins();
        run.PushUndefined(2);
    } else {
        const auto rightSide = Between(rightTop, run.Extreme(run.TopHalf(), 80));
        if (rightSide)
            run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        else
            run.PushUndefined();
        const auto leftSide = Between(bottom.Next(3), rightTop.Prev(3));
        const auto rightRest = Between(rightTop.Next(3), bottom.Prev(3));
        if (leftSide && rightRest) {
            const CImageSegment neck = leftSide.DistanceTo(rightRest);
            const CPlace neckTop = neck.UpperEnd();
            if (neck.LengthFixed() + 1_px < 512_fx * pen && DeltaY(neckTop, rightTop) < run.Height() * 409_fx &&
                DeltaY(neckTop, rightTop) > pen + pen)
                return run.SecondWins();
            run.PushCount(run.StrokeNormalAt(rightTop.Prev(3)) - 90);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(Weights);
}

// The width in pens; the tip of the upper right, and whether it hangs below the right; the bay of the top; a hole in
// the upper half; whether the right has no bay; whether the top runs straight; a tip at the right side.
void RuleA2442(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Width(), run.PenWidth());
    const auto upperRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 512_fx), 70);
    const auto rightTop = Between(run.Extreme(-70), upperRight);
    if (rightTop) {
        run.PushRatio(rightTop.ConcavityDepth(10, Bend::Right), run.Width());
        const CPlace right = run.Extreme(1);
        run.PushFlag(DeltaY(upperRight, right) > 358_fx * run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto top = Between(run.Extreme(-100), run.Extreme(-80));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushFlag(run.ContourAt(90).LargestChildContourInRect(run.TopHalf()).HasContour());
    const auto rightSide = Between(upperRight, run.Extreme(110));
    if (rightSide)
        run.PushFlag(rightSide.ConcavityDepth(-100, Bend::Left) <= 1_px);
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.Region(870_fx, 0_fx, 1024_fx, 256_fx), -70);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 204_fx, 256_fx), -100);
    const auto topEdge = Between(topLeft, topRight);
    if (topEdge)
        run.PushFlag(topEdge.ChordDeviationNeg() + topEdge.ChordDeviationPos() < 2_px);
    else
        run.PushUndefined();
    const auto rightHalf = Between(run.Extreme(-120), run.Extreme(50));
    if (rightHalf && CPlace(rightHalf.ExtremePixel(0)).X() == run.ImageRect().right - 1)
        run.PushFlag(rightHalf.ConcavityDepth(0, Bend::Right) > run.PenWidth() + run.PenWidth());
    else
        run.PushUndefined();
}

// A short upright mark above the body is the second reading, and else how far it lies above it; for one piece, the
// drop of the upper left below the top.
void RuleA2443(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!rightTop.SameContour(bottom)) {
        const auto mark = ContourOf(rightTop);
        const auto body = ContourOf(bottom);
        if (IsUprightMarkAbove(run, mark, body))
            return run.SecondWins();
        run.PushRatio(DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(90)), pen);
    } else {
        run.PushUndefined();
    }
    if (rightTop.SameContour(bottom)) {
        const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
        const auto top = Between(upperLeft, run.Extreme(run.TopHalf(), -30));
        if (top) {
            const CPlace leftPlace = upperLeft;
            run.PushRatio(DeltaY(leftPlace, top.ExtremePixel(-90)), pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2426, RuleB1043, 5},
    {2427, RuleA1649, 8},
    {2428, WithoutRaster(DistancesThenWeights)},
    {2429, WithoutRaster(DistancesThenWeights)},
    {2430, RuleA1421, 8},
    {2431, RuleA2431, 9},
    {2432, RuleA2432, 8},
    {2433, RuleA2433, 7},
    {2434, RuleA2434, 9},
    {2435, RuleB1043, 5},
    {2436, RuleA1649, 8},
    {2437, Weights},
    {2438, DistancesThenWeightsWithoutContour},
    {2439, Weights},
    {2440, RuleA2440, 11},
    {2441, RuleA2441, 7},
    {2442, RuleA2442, 15},
    {2443, RuleA2443, 6},
    {2444, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA2426To2444 = Rows;

}  // namespace Draveth::Rules
