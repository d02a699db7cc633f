#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The bay of a narrow upper right side opening to the right, and whether its bottom lies high.
void RuleA2812(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint topRight = rect.TopSide().PointAt(614_fx);
    const auto upperRight = run.Extreme(CImageRect::FromPoints(topRight, rect.BottomRight()), -80);
    const auto rightSide = Between(upperRight, run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 80));
    if (rightSide && BoxWidth(rightSide) < run.Width() * 512_fx) {
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        if (bay)
            run.PushFlag(run.FromInkTop(bay) < run.Height() * 102_fx);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeightsWithoutRaster);
}

// How far the left side reaches out left of the top's left end, in pens.
void RuleA2813(CDiffRun& run) {
    run.PushPair({ContourDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
    const auto lowTop = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -100);
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 70);
    const auto leftSide = Between(leftBottom, lowTop);
    if (leftSide)
        run.PushRatio(DeltaX(leftSide.ExtremePixel(110), lowTop), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the upper middle holds a hole, and the bay of the upper right side opening to the right.
void RuleA2814(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(102_fx, 0_fx, 890_fx, 512_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px && ContourWidth(hole) > 1_px);
    const CImageRect upperRight = run.Region(665_fx, 0_fx, 1024_fx, 512_fx);
    const auto rightSide = Between(run.Extreme(upperRight, -70), run.Extreme(upperRight, 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How much lower the upper left lies than the upper right, in pens, and how far down the upper left outline reaches
// out most to the left.
void RuleA2815(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(DeltaY(run.Extreme(-130), run.Extreme(-70)), run.PenWidth());
    const CImageRect upperLeft = run.Region(0_fx, 0_fx, 358_fx, 563_fx);
    const auto leftSide = Between(run.Extreme(upperLeft, 100), run.Extreme(upperLeft, -110));
    if (leftSide)
        run.PushRatio(FromTop(leftSide.BoundingRect(), leftSide.ExtremePixel(-177)), run.Height());
    else
        run.PushUndefined();
}

// The bay of the upper right side opening to the right.
void RuleA2816(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How far a hole on the left lies from the middle row, and how high the lower right lies.
void RuleA2817(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = ContourOf(run.Extreme(-130)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 583_fx, 1024_fx));
    if (hole)
        run.PushRatio(Abs(DeltaY(hole.BoundingRect().Center(), run.Center())), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 75)), run.Height());
}

// The holes wider or taller than three pixels in the top's piece.
void RuleA2818(CDiffRun& run) {
    run.PushCount(ContourOf(run.Extreme(-90)).HoleCount(3072_fx));
    run.PushPair(DistancesThenWeights);
}

// Where the upper right corner lies against the top's right end, the dents of the top, and where the lower right
// corner lies against the bottom's right end, in widths.
void RuleA2819(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), run.Width());
    run.PushRatio(DeltaY(topRight, upperRight), run.Width());
    const auto top = Between(run.Extreme(run.TopHalf(), -170), topRight);
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right, NoThreshold), run.Width());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomRight, lowerRight), run.Width());
    run.PushRatio(DeltaY(lowerRight, bottomRight), run.Width());
    run.PushPair({OmnifontDistance, RasterDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight,
                  ContourWeight});
}

// The left bay of the upper left, a tall upper hole, the height of the upper right piece, a bay in the upper right
// corner, how far a notch of the upper left lies inside, how much lower the lower right lies than the lower left, and
// how low the top of the left side lies.
void RuleA2821(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 716_fx), 110);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = ContourOf(leftTop).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.PenWidth());
    run.PushRatio(ContourHeight(ContourOf(run.Extreme(-70))), run.Height());

    const CImageRect upperRight = run.Region(512_fx, 0_fx, 1024_fx, 512_fx);
    const auto corner = Between(run.Extreme(upperRight, -120), run.Extreme(upperRight, 70));
    if (corner && Pixels(corner.BoundingRect().left - run.ImageRect().left) > run.Width() * 563_fx)
        run.PushRatio(corner.ConcavityDepth(-170, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect upperLeft = run.Region(0_fx, 0_fx, 665_fx, 512_fx);
    const auto upperLeftBottom = run.Extreme(upperLeft, 120);
    const auto upperLeftSide = Between(upperLeftBottom, run.Extreme(upperLeft, -100));
    if (!upperLeftSide) {
        run.PushUndefined();
    } else {
        const auto notch = upperLeftSide.ConcavityPixel(55, Bend::Left);
        const auto belowNotch = Between(upperLeftBottom, notch);
        if (belowNotch && belowNotch.ConcavityDepth(-90, Bend::Right) < run.PenWidth() && notch)
            run.PushRatio(run.FromInkLeft(notch), run.Width());
        else
            run.PushUndefined();
    }

    const auto lowerRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 80);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), 100);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), run.PenWidth());
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -95)), run.Height());
}

// A small narrow piece of its own at the upper right is the second reading. How far the upper and the lower left
// reach out beyond the top and the bottom, in pens.
void RuleA2822(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto leftmost = run.Extreme(180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) < run.Height() * 256_fx && ContourHeight(piece) >= 2_px &&
            ContourWidth(piece) < run.Width() * 409_fx)
            return run.SecondWins();
    }
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeft, topLeft), run.PenWidth());
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.PenWidth());
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// Whether the top is a piece of its own.
void RuleA2823(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushFlag(!top.SameContour(lowerRight) && !top.SameContour(lowerLeft));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2812, RuleA2812, 7},  {2813, RuleA2813, 5},  {2814, RuleA2814, 7},
    {2815, RuleA2815, 7},  {2816, RuleA2816, 6},  {2817, RuleA2817, 7},
    {2818, RuleA2818, 8},  {2819, RuleA2819, 12}, {2820, DistancesThenWeightsWithoutRaster},
    {2821, RuleA2821, 14}, {2822, RuleA2822, 10}, {2823, RuleA2823, 8},
};
extern constexpr CDiffTable RulesA2812To2823 = Rows;

}  // namespace Draveth::Rules
