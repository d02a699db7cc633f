#include "rules/a/differential/2385-2790/Blocks.h"
#include "rules/shared/FourCornersApart.h"
#include "rules/shared/UpperRightAgainstStrokes.h"

namespace Draveth::Rules {

// The height of the hole of the upper right piece, where the bottom of a tall stroke starts, and the room right of
// the lower right.
void RuleA2570(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(-50).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    const auto bottom = run.Outline(70, 110);
    if (bottom && BoxHeight(bottom) > run.Height() * 512_fx)
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixel(-70)), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

CContourPixel PushUpperRightAgainstStrokes(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(0_fx), rect.RightSide().PointAt(409_fx)), -10);
    const auto rightStroke = run.HitFromRight(512_fx);
    if (rightStroke)
        run.PushRatio(DeltaX(upperRight, rightStroke), pen);
    else
        run.PushUndefined();
    const auto topStroke = run.HitFromTop(512_fx);
    if (topStroke)
        run.PushRatio(DeltaY(upperRight, topStroke), pen);
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(leftTop, rightTop), pen);
    return topStroke;
}

// Where the upper right lies against the strokes that rays from the right and from the top meet, the levels of the
// two tops, the bays of two narrow low strokes and the bay between the upper right and the top.
void RuleA2572(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topStroke = PushUpperRightAgainstStrokes(run);
    run.PushPair(OwnRasterThenDistances);

    const CFixedNumber width = run.Width();
    const CImageLine fromRight = run.RayFromRight(665_fx);
    const CImageLine fromLeft = run.RayFromLeft(665_fx);
    const auto lowRight = Between(run.Hit(fromRight), run.Exit(fromRight));
    const auto lowLeft = Between(run.Exit(fromLeft), run.Hit(fromLeft));
    if (lowRight && BoxWidth(lowRight) < width * 563_fx && lowLeft && BoxWidth(lowLeft) < width * 563_fx) {
        run.PushRatio(lowRight.ConcavityDepth(0, Bend::Right) - lowRight.ConcavityDepth(180, Bend::Right), width);
        run.PushRatio(lowLeft.ConcavityDepth(0, Bend::Right) - lowLeft.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(FromBottom(lowRight.BoundingRect(), lowRight.ExtremePixel(155)), run.Height());
    } else {
        run.PushUndefined(3);
    }
    const auto upperRightSide = Between(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -150), topStroke);
    if (upperRightSide)
        run.PushRatio(upperRightSide.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
}

// The room right of the lower right, and whether the lower right piece has a hole at the right taller than a pixel.
void RuleA2573(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(75)), run.Width());
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// The bay in the right side, and whether the upper left and the top right lie on one piece.
void RuleA2574(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(-70, 70), 180, run.Width()));
    run.PushFlag(run.Extreme(-130).SameContour(run.Extreme(-65)));
}

// Whether the leftmost piece has a hole at the left taller than a pixel, and the strokes across the middle row.
void RuleA2575(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(180).LargestChildContourInRect(run.Region(0_fx, 0_fx, 563_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
}

// The bays of a low stroke left of the middle, against its width; where the top of the left half lies against the
// upper left; and the number of pieces.
void RuleA2576(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(768_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && DeltaX(run.Center(), entry) > 0_fx) {
        const auto stroke = Between(exit, entry);
        if (stroke) {
            const CFixedNumber strokeWidth = DeltaX(exit, entry) + 1_px;
            run.PushRatio(stroke.MaxConcavityDepth(180), strokeWidth);
            run.PushRatio(stroke.MaxConcavityDepth(-90), strokeWidth);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Height());
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// The room left of the top left, the dents of a wide top, and the room right of the lower right.
void RuleA2577(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    const auto top = run.Outline(-120, -70);
    if (top && BoxWidth(top) > run.Width() * 788_fx)
        run.PushRatio(top.HullDeviation(Bend::Right, 1024_fx), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(35)), run.Width());
}

// Corners on pieces of their own are the second reading; otherwise the number of pieces.
void RuleA2578(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto leftOfRightTop = run.Extreme(run.RightHalf(), -120);
    const auto lowerRight = run.Extreme(60);
    const auto lowerLeft = run.Extreme(120);
    if (!rightTop.SameContour(leftOfRightTop) && !rightTop.SameContour(lowerRight) &&
        !leftOfRightTop.SameContour(lowerLeft) && !rightTop.SameContour(lowerLeft))
        return run.SecondWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The four corners on pieces of their own are the second reading; otherwise the dent of the top between the upper
// corners and the number of pieces.
void RuleA2579(CDiffRun& run) {
    if (PushTopDentOrSettle(run, TopStretch::RightToLeft))
        return;
    run.PushPair(Weights);
}

// The tips down and to the right of the stretch from the top left to the right of the upper part.
void RuleA2580(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperSide = Between(run.Extreme(-100), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 583_fx), 70));
    if (upperSide) {
        run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
        run.PushRatio(upperSide.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Where the bottom left lies against the lower left and the upper left, and the bay of the top against that of the
// bottom.
void RuleA2581(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto upperLeft = run.Extreme(run.TopHalf(), 120);
    run.PushRatio(DeltaY(bottomLeft, lowerLeft), run.Height());
    run.PushRatio(DeltaX(bottomLeft, lowerLeft), run.Width());
    run.PushRatio(DeltaX(upperLeft, lowerLeft), pen);
    const auto top = Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -60));
    const auto bottom = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    if (top && bottom)
        run.PushRatio(top.MaxConcavityDepth(90) - bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far the upper left piece keeps from the top left corner.
void RuleA2582(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
}

// How far the upper right piece keeps from the top right corner.
void RuleA2583(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.ContourAt(-35).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {2570, RuleA2570, 9}, {2571, DistancesThenOwnRaster}, {2572, RuleA2572, 13}, {2573, RuleA2573, 8},
    {2574, RuleA2574, 9}, {2575, RuleA2575, 8},           {2576, RuleA2576, 12}, {2577, RuleA2577, 9},
    {2578, RuleA2578, 5}, {2579, RuleA2579, 6},           {2580, RuleA2580, 8},  {2581, RuleA2581, 11},
    {2582, RuleA2582, 7}, {2583, RuleA2583, 8},
};
extern constexpr CDiffTable RulesA2570To2583 = Rows;

}  // namespace Draveth::Rules
