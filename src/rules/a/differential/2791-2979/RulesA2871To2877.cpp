#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and contour weights, then their distances.
constexpr CPairBlock WeightsThenDistancesWithoutScoreOrRaster = {OmnifontWeight, ContourWeight, OmnifontDistance,
                                                                 ContourDistance};

/// For a piece of the upper right apart from the rest: its white dents against its height, the dent of its top, and a
/// place kept for a third measure that is never taken.
void PushDetachedUpperRight(CDiffRun& run, const CContourPixel& upperRight) {
    const auto piece = ContourOf(upperRight);
    const CFixedNumber height = ContourHeight(piece);
    if (height < run.Height() * 409_fx && height > 1_px) {
        run.PushRatio(piece.HullDeviation(), height);
        const auto top = Between(piece.ExtremePixel(0), piece.ExtremePixel(180));
        if (top)
            run.PushRatio(top.MaxConcavityDepth(-90), height);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushUndefined();
}

/// Where a ray from the right comes through a stroke in the left part, the notch of the ink above the middle of that
/// stroke: how far it reaches down, and its dent from above, both against its width; a third place is never measured.
void PushNotchAboveMiddleStroke(CDiffRun& run) {
    const CImageLine ray = run.RayFromRight(614_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && exit.X() > run.Center().X()) {
        const CImagePoint middle = Segment(entry, exit).PointAt(512_fx);
        const auto above = run.Hit(middle, -90);
        if (above) {
            const auto notch = Between(above.Prev(3), above.Next(3));
            if (notch) {
                const auto lowerRight = notch.ExtremePixel(45);
                const CFixedNumber notchWidth = BoxWidth(notch) + 1_px;
                run.PushRatio(DeltaY(lowerRight, above), notchWidth);
                run.PushRatio(notch.MaxConcavityDepth(-90), notchWidth);
                run.PushUndefined();
                return;
            }
        }
    }
    run.PushUndefined(3);
}

}  // namespace

// The bay of the right side where it is wider than the pen, whether a ray below the middle crosses two strokes, and
// how far the upper left lies inside the left side.
void RuleA2872(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), -15);
    const auto rightSide = Between(upperRight, run.Extreme(50));
    if (rightSide && BoxWidth(rightSide) > run.PenWidth())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.RayCrossings(run.RayFromLeft(563_fx)) == 4);
    run.PushRatio(run.FromInkLeft(run.Extreme(-120)), run.PenWidth());
}

// The dip of the top, an upper left hole, whether there are more than two tall pieces, where a deep dip of the top
// left begins, and the holes of the upper left piece.
void RuleA2873(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(run.Region(0_fx, 0_fx, 583_fx, 1024_fx), -50));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto upperLeftPiece = ContourOf(run.Extreme(-150));
    const auto hole = upperLeftPiece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 512_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    run.PushFlag(run.CountContours(run.Height() * 307_fx) > 2);
    const auto topLeft = Between(run.Extreme(-110), run.Extreme(-65));
    if (topLeft && topLeft.ConcavityDepth(90, Bend::Left) > run.Height() * 215_fx)
        run.PushRatio(run.FromInkLeft(topLeft.ExtremePixel(110)), run.Width());
    else
        run.PushUndefined();
    run.PushCount(upperLeftPiece.HoleCount(run.PenWidth()));
}

// A small piece of the upper right, or a notch above the middle stroke; then the bay of the top left beside the
// right stroke and where it lies, and whether a straight upper right is long.
void RuleA2874(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(left))
        PushDetachedUpperRight(run, upperRight);
    else if (upperRight.SameContour(left))
        PushNotchAboveMiddleStroke(run);
    else
        run.PushUndefined(3);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto rightStrokeLeft = run.Exit(run.RayFromRight(665_fx));
    const auto topStrokeBottom = run.Exit(run.RayFromTop(665_fx));
    const auto upperRightSide = Between(run.Extreme(-15), topStrokeBottom);
    const auto topLeftCorner = run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    auto topLeft = Between(topLeftCorner, topStrokeBottom);
    if (upperRightSide)
        topLeft = Between(run.Extreme(-15), upperRightSide.ExtremePixel(120));
    const bool isSmallTopLeft =
        topLeft && BoxHeight(topLeft) < run.Height() * 512_fx && BoxWidth(topLeft) < run.Width() * 512_fx;
    CContourPixel bayBottom;
    if (isSmallTopLeft) {
        bayBottom = topLeft.ConcavityPixel(-90, Bend::Left);
        run.PushRatio(topLeft.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (isSmallTopLeft && Pixels(topLeft.ConcavityOpening(-90, Bend::Left)) > 1_px && bayBottom && rightStrokeLeft)
        run.PushRatio(DeltaX(bayBottom, rightStrokeLeft), run.PenWidth());
    else
        run.PushUndefined();

    const auto rightEdge = Between(run.Extreme(run.Region(788_fx, 0_fx, 1024_fx, 1024_fx), -87),
                                   run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), -10));
    if (rightEdge && rightEdge.ChordDeviationNeg() + rightEdge.ChordDeviationPos() < run.PenWidth() * 307_fx)
        run.PushFlag(Pixels(rightEdge.Length()) > Min(run.Height() * 235_fx, run.PenWidth() * 1689_fx));
    else
        run.PushUndefined();
}

// How far the upper right lies below the top and the lower left inside the left side, and the bays of a low foot.
void RuleA2875(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkTop(run.Extreme(-10)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto foot = Between(run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -70),
                              run.Extreme(run.Region(512_fx, 716_fx, 1024_fx, 1024_fx), 150));
    if (foot && BoxHeight(foot) < run.Height() * 358_fx) {
        run.PushRatio(foot.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(foot.ConcavityDepth(-90, Bend::Left), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// Whether a ray below the middle crosses three strokes, or two.
void RuleA2876(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    run.PushFlag(run.RayCrossings(run.RayFromLeft(563_fx)) == 6);
    run.PushFlag(run.RayCrossings(run.RayFromLeft(563_fx)) == 4);
}

// How far the right side reaches past a hole, the width of a low piece at the upper right, an upper left hole; a wide
// and low top with a deep bay is the second reading; whether the piece of the lower right is small.
void RuleA2877(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutScoreOrRaster);
    const auto hole =
        ContourOf(run.Extreme(30)).LargestChildContourInRect(run.Region(337_fx, 133_fx, 1024_fx, 1024_fx));
    const auto rightSide = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 77);
    if (hole && ContourWidth(hole) > 1_px)
        run.PushRatio(Pixels(rightSide.X() - hole.BoundingRect().right), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperRightPiece = ContourOf(run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -77));
    if (ContourHeight(upperRightPiece) < run.Height() * 358_fx)
        run.PushRatio(ContourWidth(upperRightPiece), run.Width());
    else
        run.PushUndefined();
    const auto upperLeftHole =
        ContourOf(run.Extreme(-150)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 563_fx, 440_fx));
    run.PushFlag(upperLeftHole && ContourHeight(upperLeftHole) > 1_px);
    const auto top = Between(run.Extreme(-130), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 70));
    if (top && BoxHeight(top) < run.Height() * 563_fx && BoxWidth(top) > run.Width() * 665_fx &&
        top.ConcavityDepth(180, Bend::Left) / run.Width() > 563_fx)
        return run.SecondWins();
    const auto lowerRightPiece = ContourOf(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 100));
    run.PushFlag(ContourHeight(lowerRightPiece) < run.Height() * 890_fx &&
                 ContourWidth(lowerRightPiece) < run.Width() * 665_fx);
}

constexpr CDiffSlot Rows[] = {
    {2871, DistancesThenWeightsWithoutRaster},
    {2872, RuleA2872, 8},
    {2873, RuleA2873, 10},
    {2874, RuleA2874, 11},
    {2875, RuleA2875, 9},
    {2876, RuleA2876, 7},
    {2877, RuleA2877, 8},
};
extern constexpr CDiffTable RulesA2871To2877 = Rows;

}  // namespace Draveth::Rules
