#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

DiffRule RuleA2637;

namespace {

/// The stroke that a ray from the right a quarter of the way down meets, and the corners of the top of the left half.
struct CUpperStroke {
    CContourPixel entry;
    CContourPixel exit;
    CContourPixel leftCorner;
    CContourPixel rightCorner;
    /// From where the ray leaves the stroke on to the left corner.
    CSingleContourPart toLeftCorner;

    explicit CUpperStroke(const CDiffRun& run) {
        const CImageLine ray = run.RayFromRight(256_fx);
        entry = run.Hit(ray);
        exit = run.Exit(ray);
        leftCorner = run.Extreme(run.LeftHalf(), -120);
        rightCorner = run.Extreme(run.LeftHalf(), -60);
        toLeftCorner = Between(exit, leftCorner);
    }

    /// How much farther the stroke's left lies right of the left corner than its right lies right of the other corner.
    CFixedNumber InsetDifference() const { return DeltaX(exit, leftCorner) - DeltaX(rightCorner, entry); }
};

}  // namespace

// The number of pieces longer than three fifths of the height, the holes of a tall piece at the top, and where the
// upper left lies against that top.
void RuleA2653(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 614_fx));
    const auto top = run.Extreme(-100);
    run.PushHolesIfTall(ContourOf(top), 716_fx, 3_px);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const CFixedNumber height = run.Height();
    run.PushRatio(DeltaY(upperLeft, top), height);
    run.PushRatio(DeltaX(top, upperLeft), height);
    run.PushPair(Weights);
}

// The room left of the top left and above the upper left.
void RuleA2655(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto topLeft = run.Extreme(-100);
    const auto upperLeft = run.Extreme(-170);
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
}

// How far the stretch between the strokes that rays from the left and from below meet keeps from its lower left
// corner.
void RuleA2656(CDiffRun& run) {
    run.PushPair(RasterAndContourDistancesThenScore);
    const auto leftStroke = run.HitFromLeft(512_fx);
    const auto bottomStroke = run.HitFromBottom(512_fx);
    if (const auto lowerLeft = Between(bottomStroke, leftStroke))
        run.PushRatio(DistanceToBoxPoint(lowerLeft, 0_fx, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
}

// An upper stroke left of the middle whose stretch to the upper left has a bay deeper than the pen is the first
// reading; otherwise that bay and the stroke's insets, then the tips and bays of the upper right, the left side and the
// bottom.
void RuleA2657(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CUpperStroke upper(run);
    const auto& stretch = upper.toLeftCorner;
    const bool isUpperStrokeLeft = stretch && CPlace(stretch.ExtremePixel(90)).Y() == CPlace(upper.exit).Y() &&
                                   // Never false: the exit's row was read just before, which fails the check without
                                   // it, and a ray from the paper round the ink that comes out of ink met it first.
                                   upper.exit && upper.entry && DeltaX(run.Center(), upper.entry) > 0_fx;
    if (isUpperStrokeLeft && stretch.MaxConcavityDepth(90) > pen)
        return run.FirstWins();
    if (isUpperStrokeLeft) {
        run.PushRatio(stretch.MaxConcavityDepth(90), pen);
        run.PushRatio(upper.InsetDifference(), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);

    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    const CImageRect upperHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    const CImageRect lowerPart = run.Region(0_fx, 665_fx, 1024_fx, 1024_fx);
    const auto upperRightSide = Between(run.Extreme(-100), run.Extreme(upperPart, 70));
    const auto leftSide = Between(run.Extreme(upperHalf, 95), run.Extreme(-70));
    const auto bottom = Between(run.Extreme(70), run.Extreme(lowerPart, -130));
    if (leftSide && upperRightSide && leftSide.ConcavityDepth(180, Bend::Right) > 1024_fx && bottom &&
        bottom.ConcavityDepth(-90, Bend::Left) < run.Height() * 215_fx) {
        run.PushRatio(upperRightSide.ConcavityDepth(0, Bend::Right), leftSide.ConcavityDepth(180, Bend::Right));
        run.PushRatio(bottom.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
    } else {
        run.PushUndefined(3);
    }
}

// The height of the lower right side and how far its upper left lies below the top, and the room right of the lower
// right.
void RuleA2659(CDiffRun& run) {
    run.PushPair(Weights);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -5));
    if (rightSide) {
        run.PushRatio(BoxHeight(rightSide), run.Height());
        run.PushRatio(run.FromInkTop(rightSide.ExtremePixel(137)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// How far the middle of a tall hole of the lower right piece lies right of the middle of the image.
void RuleA2661(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > run.Height() * 215_fx)
        run.PushRatio(DeltaX(hole.BoundingRect().Center(), run.Center()), run.Width());
    else
        run.PushUndefined();
}

// The insets of the stroke that a ray from the right meets a quarter of the way down.
void RuleA2662(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CUpperStroke upper(run);
    if (upper.toLeftCorner)
        run.PushRatio(upper.InsetDifference(), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesAroundPairScore);
}

// The strokes down through the middle of the top, and the holes of the leftmost piece.
void RuleA2665(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(460_fx)));
    run.PushCount(run.ContourAt(180).HoleCount(3_px));
    run.PushPair(Weights);
}

// A leftmost piece with two holes is the second reading; before that the strokes across the upper part, and after it
// how far the upper right lies below the upper left.
void RuleA2666(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(204_fx)));
    if (run.ContourAt(180).HoleCount(3_px) == 2)
        return run.SecondWins();
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Height());
    run.PushPair(WeightsWithoutRaster);
}

// The tip to the right of the right side above a low stroke, where the lower right piece has a hole taller than two
// pixels.
void RuleA2667(CDiffRun& run) {
    run.PushPair(OmnifontThenOwnRaster);
    const CImageRect rect = run.ImageRect();
    const auto lowStroke = run.HitFromRight(665_fx);
    const auto upperStroke = run.Hit(rect.RightSide().PointAt(153_fx), 155);
    const auto rightSide = Between(upperStroke, lowStroke);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(rect);
    if (rightSide && hole && ContourHeight(hole) > 2_px)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The strokes down through the middle, and the holes of the leftmost piece.
void RuleA2669(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushCount(run.ContourAt(180).HoleCount(3_px));
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {2653, RuleA2653, 8},         {2654, RuleA2637, 7},
    {2655, RuleA2655, 8},         {2656, RuleA2656, 4},
    {2657, RuleA2657, 12},        {2658, DistancesThenWeights},
    {2659, RuleA2659, 7},         {2660, RasterContourThenOwnWeights},
    {2661, RuleA2661, 7},         {2662, RuleA2662, 5},
    {2663, WeightsThenDistances}, {2664, DistancesThenOwnRaster},
    {2665, RuleA2665, 6},         {2666, RuleA2666, 5},
    {2667, RuleA2667, 5},         {2668, DistancesThenOwnRaster},
    {2669, RuleA2669, 9},
};
extern constexpr CDiffTable RulesA2653To2669 = Rows;

}  // namespace Draveth::Rules
