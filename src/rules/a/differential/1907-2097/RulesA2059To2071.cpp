#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether the upper piece is low against the height.
void RuleA2059(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperPiece = ContourOf(run.Extreme(-90));
    run.PushFlag(ContourHeight(upperPiece) / run.Height() < 307_fx);
}

// A small piece at the upper left is the first reading, except in typewriter type; otherwise the deepest bay of the
// left side between rays from the left at a third and at near three quarters of the height.
void RuleA2060(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    const auto upperPiece = ContourOf(upperLeft);
    if (!run.IsTypewriter() && !upperLeft.SameContour(lowerLeft) && upperPiece.ContourWidth() >= 2 &&
        upperPiece.ContourHeight() >= 2 && Pixels(upperPiece.ContourHeight()) < 307_fx * run.Height())
        return run.FirstWins();
    if (upperLeft.SameContour(lowerLeft)) {
        const CImageSegment leftEdge = run.ImageRect().LeftSide();
        const auto upperEntry = run.Hit(leftEdge.PointAt(337_fx), 0);
        const auto lowerEntry = run.Hit(leftEdge.PointAt(716_fx), 0);
        const auto leftSide = Between(lowerEntry, upperEntry);
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How far the lowest right pixel lies right of the lowest left one, against the height.
void RuleA2061(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto lowerLeft = run.Extreme(110);
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Height());
}

// The notch that the bottom has between its right and left ends, against the height.
void RuleA2062(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The holes of the lower piece, how far its lower right and the upper part's left lie in from the sides, and the bay
// of the lower piece's bottom in pen widths when that piece is not low.
void RuleA2063(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CFixedNumber holeSize = 307_fx * run.PenWidth();
    const auto lowerPiece = ContourOf(run.Extreme(90));
    run.PushCount(lowerPiece.HoleCount(holeSize));
    const CImageRect rect = run.ImageRect();
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(FromRight(rect, lowerRight) - 1_px, run.Width());
    const auto upperLeftLow = run.Extreme(run.Rows(0_fx, 716_fx), 100);
    run.PushRatio(FromLeft(rect, upperLeftLow) - 1_px, run.Width());
    const auto bottomPiece = ContourOf(run.Extreme(90));
    const auto bottomEdge = Between(bottomPiece.ExtremePixel(-30), bottomPiece.ExtremePixel(30));
    if (ContourHeight(bottomPiece) > 307_fx * run.Height() && bottomEdge)
        run.PushRatio(bottomEdge.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The gap between the tops of the two halves in pen widths, when they are one contour.
void RuleA2064(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    if (rightTop.SameContour(leftTop))
        run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The tip and the bay of the lower piece's bottom, when that piece is not nearly as tall as the character.
void RuleA2065(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto lowerPiece = ContourOf(run.Extreme(90));
    const auto bottomEdge = Between(lowerPiece.ExtremePixel(-35), lowerPiece.ExtremePixel(35));
    if (ContourHeight(lowerPiece) < 890_fx * run.Height() && bottomEdge) {
        run.PushRatio(bottomEdge.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(bottomEdge.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Of an upper piece apart from the bottom, how its underside sinks from its chord and how far it strays from its
// hull, against its height. One piece with a single hole is the second reading.
void RuleA2067(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto upperPiece = ContourOf(top);
        if (Pixels(upperPiece.ContourHeight()) >= 2_px) {
            const auto underside = Between(upperPiece.ExtremePixel(5), upperPiece.ExtremePixel(175));
            if (underside)
                run.PushRatio(underside.ChordDeviationPos(), ContourHeight(upperPiece));
            else
                run.PushUndefined();
            run.PushRatio(upperPiece.HullDeviation(NoThreshold), ContourHeight(upperPiece));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    if (top.SameContour(bottom) && ContourOf(top).HoleCount(2_px) == 1)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// Two small pieces at the top apart from the bottom are the second reading. Otherwise the gap between the tops of the
// halves, whether the upper piece is convex and its proportions when it is low, and the width of the top band's ink
// in pen widths.
void RuleA2068(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto bottom = run.Extreme(90);
    const auto rightPiece = ContourOf(rightTop);
    if (!rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom) && !leftTop.SameContour(bottom) &&
        rightPiece.ContourHeight() >= 2 && Pixels(rightPiece.ContourHeight()) < 307_fx * run.Height()) {
        const auto leftPiece = ContourOf(leftTop);
        if (leftPiece.ContourHeight() >= 2 && Pixels(leftPiece.ContourHeight()) < 307_fx * run.Height())
            return run.SecondWins();
    }
    if (rightTop.SameContour(leftTop))
        run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    const auto upperPiece = ContourOf(run.Extreme(-90));
    run.PushFlag(upperPiece.HullDeviation(NoThreshold) == 0_fx);
    if (ContourHeight(upperPiece) < 358_fx * run.Height() && ContourHeight(upperPiece) > 1_px)
        run.PushRatio(ContourWidth(upperPiece), ContourHeight(upperPiece));
    else
        run.PushUndefined();
    const CImageRect topBand = run.Rows(0_fx, 133_fx);
    const auto topLeft = run.Extreme(topBand, -165);
    const auto topRight = run.Extreme(topBand, -5);
    // Never false for the second: both are extremes of one region, so both are found or neither.
    if (topLeft && topRight)
        run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
    else
        run.PushUndefined();
}

// The height in pen widths; then, under a low upper piece that the other pieces start below, whether the hook at the
// top of the others is shallow and where its upper left lies against the middle of the upper piece.
void RuleA2069(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.Height(), run.PenWidth());
    const auto upperPiece = ContourOf(run.Extreme(-90));
    const auto others = ContoursWithoutContourOf(upperPiece);
    if (ContourHeight(upperPiece) < 307_fx * run.Height() && ContourWidth(upperPiece) > 1_px) {
        const CPlace middle = upperPiece.BoundingRect().Center();
        if (Pixels(others.BoundingRect().top - middle.Y()) > 1_px) {
            const CImageRect othersTop = others.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 512_fx);
            const auto hookEnd = others.ExtremePixelInRect(-15, othersTop);
            const auto hookStart = others.ExtremePixel(-130);
            const auto hook = Between(hookStart, hookEnd);
            if (hook) {
                run.PushFlag(hook.ConcavityDepth(-90, Bend::Right) / run.PenWidth() < 307_fx);
                const auto hookTop = hook.ExtremePixel(-77);
                const int middleX = CPlace(upperPiece.BoundingRect().Center()).X();
                const int hookTopX = CPlace(hookTop).X();
                run.PushRatio(Pixels(hookTopX - middleX), ContourWidth(upperPiece));
                return;
            }
        }
    }
    run.PushUndefined(2);
}

// The opening of a deep bay of a tall left side, against the height.
void RuleA2070(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide && BoxHeight(leftSide) > 512_fx * run.Height() &&
        leftSide.ConcavityDepth(0, Bend::Left) / run.PenWidth() > 563_fx)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// The strokes that a ray from the left crosses low down, and the width of the bottom band's top against the height.
void RuleA2071(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(716_fx), 0}));
    const CImageRect bottomBand = run.Rows(665_fx, 1024_fx);
    const auto bandTopLeft = run.Extreme(bottomBand, -100);
    const auto bandTopRight = run.Extreme(bottomBand, -70);
    run.PushRatio(DeltaX(bandTopRight, bandTopLeft), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {2059, RuleA2059, 7},  {2060, RuleA2060, 8}, {2061, RuleA2061, 7}, {2062, RuleA2062, 8},
    {2063, RuleA2063, 11}, {2064, RuleA2064, 8}, {2065, RuleA2065, 7}, {2066, DistancesThenWeights},
    {2067, RuleA2067, 9},  {2068, RuleA2068, 8}, {2069, RuleA2069, 9}, {2070, RuleA2070, 8},
    {2071, RuleA2071, 8},
};
extern constexpr CDiffTable RulesA2059To2071 = Rows;

}  // namespace Draveth::Rules
