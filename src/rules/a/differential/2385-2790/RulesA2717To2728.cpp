#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

// The holes of the top piece; under an upper hole of it, the bay and the height of the bottom; the level and depth of
// a bay in the upper left; and without such a hole, the bay of the top.
void RuleA2717(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto topPiece = run.ContourAt(-90);
    run.PushCount(topPiece.HoleCount(3_px));
    const auto upperHole = topPiece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto bottom = run.Outline(87, 100);
    if (bottom && upperHole) {
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
        run.PushRatio(BoxHeight(bottom), run.Height());
    } else {
        run.PushUndefined(2);
    }
    const auto leftSide = run.Outline(157, -100);
    const auto bay = leftSide ? leftSide.ConcavityPixel(15, Bend::Left) : CContourPixel();
    if (leftSide && bay) {
        run.PushRatio(run.FromInkTop(bay), run.Height());
        run.PushRatio(leftSide.ConcavityDepth(15, Bend::Left), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto top = run.Outline(-150, -30);
    if (!upperHole && top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The bay of the lower left side, and whether the piece at its top has a hole in the upper half.
void RuleA2718(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto lowerUpperLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -165);
    run.PushNumber(BayRatio(Between(run.Extreme(130), lowerUpperLeft), 0, run.Width()));
    const auto hole = ContourOf(lowerUpperLeft).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    run.PushFlag(hole.HasContour());
}

// The dent of the right side.
void RuleA2719(CDiffRun& run) {
    run.PushNumber(DentRatio(run.Outline(-60, 45), run.Width()));
    run.PushPair(Weights);
}

// How far the top keeps from its top right corner where it is flat, how far its upper right lies below the top, the
// room left of the top of a flat upper left, and whether a large lower left piece has two large holes.
void RuleA2720(CDiffRun& run) {
    run.PushPair(Weights);
    const auto top = Between(run.Extreme(-110), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 215_fx), 70));
    if (top) {
        const auto upperRight = top.ExtremePixel(10);
        if (FromTop(top.BoundingRect(), upperRight) < run.PenWidth() * 1331_fx)
            run.PushRatio(DistanceToBoxPoint(top, 1024_fx, 0_fx), run.Width());
        else
            run.PushUndefined();
        run.PushRatio(run.FromInkTop(upperRight), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto upperLeft = run.Outline(-165, -70);
    if (upperLeft && upperLeft.ConcavityDepth(90, Bend::Left) <= 1024_fx)
        run.PushRatio(run.FromInkLeft(upperLeft.ExtremePixel(-95)), run.Width());
    else
        run.PushUndefined();
    const auto lowerLeftPiece = run.ContourAt(155);
    if (ContourHeight(lowerLeftPiece) > run.Height() * 890_fx && ContourWidth(lowerLeftPiece) > run.Width() * 768_fx)
        run.PushFlag(lowerLeftPiece.HoleCount(run.Height() * 153_fx) == 2);
    else
        run.PushUndefined();
}

// The dent of the upper left side, and the room left of the upper right.
void RuleA2721(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(DentRatio(run.Outline(165, -130), run.Width()));
    run.PushRatio(run.FromInkLeft(run.Extreme(-37)), run.Width());
}

// The dent of a low upper left side.
void RuleA2722(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 100), run.Extreme(-130));
    if (leftSide && BoxHeight(leftSide) < run.Height() * 563_fx)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The bays of the left side and of the upper left.
void RuleA2723(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushNumber(BayRatio(run.Outline(150, -150), 0, run.Width()));
    run.PushNumber(BayRatio(run.Outline(-150, -80), 90, run.PenWidth()));
}

// The dent of the left side.
void RuleA2724(CDiffRun& run) {
    run.PushNumber(DentRatio(run.Outline(135, -120), run.Width()));
    run.PushPair(Weights);
}

// The tip to the right of the lower right, whether the bottom piece has a low hole taller than a pixel, and the tip to
// the left of the left side.
void RuleA2725(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = Between(run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -70),
                                    run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 100));
    run.PushNumber(TipRatio(lowerRight, 0, run.Width()));
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    run.PushNumber(TipRatio(run.Outline(110, -110), 180, run.Width()));
}

// The room right of the upper right, and the bay of the upper right side seen from the lower left.
void RuleA2727(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(-50)), run.Width());
    run.PushNumber(BayRatio(run.Outline(-100, 10), 155, run.Width()));
}

// How far the top right lies right of the top left.
void RuleA2728(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2717, RuleA2717, 16}, {2718, RuleA2718, 7},         {2719, RuleA2719, 5}, {2720, RuleA2720, 8},
    {2721, RuleA2721, 9},  {2722, RuleA2722, 8},         {2723, RuleA2723, 7}, {2724, RuleA2724, 5},
    {2725, RuleA2725, 10}, {2726, WeightsThenDistances}, {2727, RuleA2727, 9}, {2728, RuleA2728, 8},
};
extern constexpr CDiffTable RulesA2717To2728 = Rows;

}  // namespace Draveth::Rules
