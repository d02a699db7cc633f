#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2320;

namespace {

/// The hull deviation of a stretch on the side of the ink.
CFixedNumber Dent(const CSingleContourPart& stretch) {
    return stretch.HullDeviation(Bend::Right, NoThreshold);
}

}  // namespace

// How far the upper left lies below the top.
void RuleA2328(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-150);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
}

// With the first reading's own raster weight: how far the top left lies inside the left side.
void RuleA2333(CDiffRun& run) {
    const auto topLeft = run.Extreme(-100);
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// How far the upper left lies above the middle.
void RuleA2334(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-170);
    run.PushRatio(DeltaY(run.Center(), upperLeft), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall top piece and, but in bold, the strokes a ray from the left crosses.
void RuleA2337(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    if (run.IsTaller(topPiece, 716_fx))
        run.PushCount(topPiece.HoleCount(2_px));
    else
        run.PushUndefined();
    if (!run.IsBold())
        run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    run.PushPair(DistancesThenWeights);
}

// With the second reading's own raster weight: how far the upper right piece lies from the upper right corner, and how
// a wide one departs from its hull.
void RuleA2338(CDiffRun& run) {
    const auto piece = run.ContourAt(-43);
    run.PushPair(SecondRasterThenDistances);
    run.PushRatio(piece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.Width());
    if (ContourWidth(piece) > run.Width() * 788_fx)
        run.PushRatio(piece.HullDeviation(1_px), run.Width());
    else
        run.PushUndefined();
}

// How the top and the bottom between the leftmost and the rightmost depart from their hulls, and the gap between the
// second strokes that rays from the two sides meet.
void RuleA2339(CDiffRun& run) {
    const auto leftmost = run.Extreme(-180);
    const auto rightmost = run.Extreme(0);
    const auto top = Between(leftmost, rightmost);
    const auto bottom = Between(rightmost, leftmost);
    const CFixedNumber limit = run.Height() * 512_fx;
    // Never false for the bottom alone: both run between the same two pixels, so each is empty only when the other is.
    if (top && bottom && BoxHeight(top) + BoxHeight(bottom) > run.Height() * 716_fx) {
        const CFixedNumber topDent = Dent(top);
        if (topDent < limit)
            run.PushRatio(topDent, run.PenWidth());
        else
            run.PushUndefined();
        const CFixedNumber bottomDent = Dent(bottom);
        if (bottomDent < limit)
            run.PushRatio(bottomDent, run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto leftOut = run.ExitFromLeft(409_fx);
    const auto rightOut = run.ExitFromRight(409_fx);
    // Never false for the right: both rays run along one row, so each leaves ink when the other does.
    if (leftOut && rightOut) {
        const auto leftIn = run.Hit(leftOut, 0);
        const auto rightIn = run.Hit(rightOut, 180);
        // Never false for the right once the left is found: either means that the row crosses a second stroke.
        if (leftIn && rightIn && DeltaX(rightIn, leftIn) >= 0_fx)
            run.PushRatio(DeltaX(rightIn, leftIn), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// How the upper right side departs from its hull, and where the lower right lies from the right of the bottom half.
void RuleA2340(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(rect.RightHalf(), 80);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto bottomRight = run.Extreme(rect.BottomHalf(), 10);
    if (rightSide)
        run.PushRatio(Dent(rightSide), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(lowerRight, bottomRight), run.Height());
    run.PushRatio(DeltaX(bottomRight, lowerRight), run.Height());
    run.PushPair(WeightsThenDistances);
}

// The holes of a tall top piece longer than three pixels.
void RuleA2341(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    if (run.IsTaller(topPiece, 716_fx))
        run.PushCount(topPiece.HoleCount(3_px));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The strokes a ray from the left crosses and how the right side swells; a tall piece with three holes is the first
// reading.
void RuleA2342(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto rightSide = Between(upperRight, run.Extreme(45));
    const auto piece = ContourOf(upperRight);
    run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationPos(), run.Height());
    else
        run.PushUndefined();
    if (run.IsTaller(piece, 716_fx) && piece.HoleCount(3_px) > 2)
        return run.FirstWins();
    run.PushPair(Weights);
}

// The tall pieces and the base line but in italic, the bays of the left side; a straight left side with a hole in its
// piece is the first reading.
void RuleA2346(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowerLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto top = Between(upperLeft, upperRight);
    const auto piece = ContourOf(lowerLeft);
    const CFixedNumber heightLess = run.Height() - 1_px;
    if (!run.IsItalic()) {
        run.PushCount(run.CountContours(run.Height() * 716_fx));
        run.PushRatio(Pixels(run.BaseRow() - rect.bottom), heightLess);
    }
    if (leftSide) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), heightLess);
        run.PushRatio(Dent(leftSide), heightLess);
    } else {
        run.PushUndefined(2);
    }
    if (leftSide && leftSide.ChordDeviationPos() == 0_fx && top && top.ChordDeviationPos() <= 1_px &&
        (piece.HasHoleLargerThan(run.Height() * 307_fx) ||
         (piece.HasHoleLargerThan(0_fx) && leftSide.ChordDeviationNeg() > 1_px)))
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// The bays of a plain right side of one piece, and how far the lower right lies right of the lower left.
void RuleA2350(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (upperRight.SameContour(bottom)) {
        const auto rightSide = Between(upperRight, bottom);
        if (rightSide && Dent(rightSide) < run.Width() * 512_fx)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left) + rightSide.ConcavityDepth(0, Bend::Left),
                          run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
    run.PushRatio(DeltaX(run.Extreme(80), run.Extreme(100)), run.Width());
}

// How far the base line lies below the bottom, in letter heights.
void RuleA2351(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    run.PushRatio(Pixels(run.BaseRow() - bottom.Y()), run.LetterHeight());
    run.PushPair(DistancesThenWeights);
}

// How far the pieces of three corners lie from the corners of the box, in pens.
void RuleA2352(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance});
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
    run.PushRatio(run.ContourAt(135).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
    run.PushRatio(run.ContourAt(45).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// The length of the upper left corner's stretch.
void RuleA2353(CDiffRun& run) {
    const auto corner = Between(run.Extreme(-155), run.Extreme(-125));
    run.PushPair(WithoutRaster(Weights));
    if (corner)
        run.PushRatio(Pixels(corner.Length()), run.Height());
    else
        run.PushUndefined();
}

// How the top departs from its hull, the bay over the stroke that a high ray from the left meets, and the wide
// pieces.
void RuleA2354(CDiffRun& run) {
    const CImageRect upperHalf = run.ImageRect().TopHalf();
    const auto top = Between(run.Extreme(upperHalf, -140), run.Extreme(upperHalf, -40));
    const CImageLine ray = run.RayFromLeft(256_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    if (top)
        run.PushRatio(Dent(top), run.Height());
    else
        run.PushUndefined();
    if (stroke)
        run.PushRatio(stroke.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(run.Width() * 716_fx));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2328, RuleA2328, 6},
    {2329, DistancesThenWeightsWithoutRaster},
    {2330, RuleA2320, 8},
    {2331, DistancesThenWeightsWithoutRaster},  // the rule of several other slots
    {2332, DistancesThenWeights},
    {2333, RuleA2333, 7},
    {2334, RuleA2334, 8},
    {2335, DistancesThenWeights},  // the rule of several other slots
    {2336, {RasterWeight, ContourWeight, RasterDistance, ContourDistance}},
    {2337, RuleA2337, CFeatureCount(9).But(Font::Bold, 8)},
    {2338, RuleA2338, 8},
    {2339, RuleA2339, 10},
    {2340, RuleA2340, 10},
    {2341, RuleA2341, 5},
    {2342, RuleA2342, 6},
    {2343, DistancesThenPairScore},  // the rule of several other slots
    {2344, WeightsThenDistances},    // the rule of several other slots
    {2345, WeightsThenDistances},
    {2346, RuleA2346, CFeatureCount(11).But(Font::Italic, 9)},
    {2347, DistancesThenWeights},
    {2348, DistancesThenWeights},
    {2349, DistancesThenWeightsWithoutRaster},
    {2350, RuleA2350, 9},
    {2351, RuleA2351, 8},
    {2352, RuleA2352, 6},
    {2353, RuleA2353, 4},
    {2354, RuleA2354, 10},
    {2355, RasterAndContourDistancesThenScore},  // the rule of several other slots
    {2356, {RasterDistance, OmnifontDistance, OmnifontPairScore, OmnifontWeight, RasterWeight}},
};
extern constexpr CDiffTable RulesA2328To2356 = Rows;

}  // namespace Draveth::Rules
