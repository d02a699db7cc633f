#include "rules/kit/DiffRun.h"
#include "rules/shared/HalfTopsDip.h"
#include "rules/shared/TopBulgeAndLowStroke.h"

namespace Draveth::Rules {

namespace {

/// Whether the piece through an extreme pixel has a hole in a region that is taller, or wider, than a pixel.
bool HasTallHoleIn(CDiffRun& run, int direction, CImageRect region) {
    const auto hole = run.ContourAt(direction).LargestChildContourInRect(region);
    return hole && ContourHeight(hole) > 1_px;
}

bool HasWideHoleIn(CDiffRun& run, int direction, CImageRect region) {
    const auto hole = run.ContourAt(direction).LargestChildContourInRect(region);
    return hole && ContourWidth(hole) > 1_px;
}

}  // namespace

// Whether the piece of the upper right has a hole wider than a pixel.
void RuleA2922(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushFlag(HasWideHoleIn(run, -10, run.Region(358_fx, 0_fx, 1024_fx, 665_fx)));
}

// How far the top right lies inside the right of the ink, a hole of the lower right, and the height of the piece of
// the upper right.
void RuleA2923(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    run.PushFlag(HasWideHoleIn(run, 30, run.Region(440_fx, 102_fx, 1024_fx, 1024_fx)));
    const auto topRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(ContourHeight(ContourOf(topRight)), run.Height());
}

// A hole of the lower right and how far it lies inside the right of the ink, a hole below the middle, the bay of the
// lower right side, and how high the lower right lies.
void RuleA2924(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    if (hole)
        run.PushRatio(Pixels(run.ImageRect().right - 1 - hole.BoundingRect().right), run.Width());
    else
        run.PushUndefined();
    // The region reaches five heights down, so every hole below the middle counts.
    run.PushFlag(HasWideHoleIn(run, 50, run.Region(307_fx, 512_fx, 1024_fx, 5120_fx)));
    const auto lowerRightSide = Between(run.Extreme(run.Rows(440_fx, 1024_fx), -50), run.Extreme(50));
    if (lowerRightSide)
        run.PushRatio(lowerRightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(10)), run.Height());
}

// A hole of the lower right, and the height of the piece of the upper right.
void RuleA2925(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(HasTallHoleIn(run, 50, run.Region(440_fx, 102_fx, 1024_fx, 1024_fx)));
    const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(ContourHeight(ContourOf(topRight)), run.Height());
}

// Whether the piece of the lower right has a hole, and the bay of the upper right side.
void RuleA2926(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
    const auto upperRightSide = Between(run.Extreme(run.Rows(0_fx, 460_fx), -5), run.Extreme(25));
    if (upperRightSide)
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The concavities either way of the stretch from the right top down to where a ray from the right meets ink.
void RuleA2927(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto middleRight = run.Hit(run.RayFromRight(614_fx));
    const auto rightSide = Between(rightTop, middleRight);
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bays of the right and of the left side, how the top right lies from the right side, how far the lower left lies
// inside the left side, where a wide top dips, and how dense the ink is.
void RuleA2928(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 583_fx), 77);
    const auto rightSide = Between(run.Extreme(-77), upperRight);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-70), upperRight), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.PenWidth());
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 583_fx), 100);
    const auto leftSide = Between(upperLeft, run.Extreme(-100));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-120), run.Extreme(-70));
    // Both sizes of the top are measured against the width.
    if (top && BoxWidth(top) > run.Width() * 512_fx && BoxHeight(top) > run.Width() * 102_fx) {
        const auto dip = top.ConcavityPixel(90, Bend::Left);
        if (dip)
            run.PushRatio(Abs(DeltaX(dip, run.Center())), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushNumber(run.InkDensity());
}

// How many notches deeper than a pixel the top has.
void RuleA2929(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-179), run.Extreme(-1));
    if (top)
        run.PushCount(top.ConcavityCount(-90, 1_px, Bend::Right));
    else
        run.PushUndefined();
}

// The dents of the top, how the top left lies above the upper left, and how the stroke a ray below the middle meets
// bends either way.
void RuleA2930(CDiffRun& run) {
    PushTopBulgeAndLowStroke(run, TopStretch::RightToLeft);
    run.PushPair(DistancesThenWeights);
}

// How the top lies above the right top, the dip between the two tops, and for a tall one the bays of its ends; italic
// takes the distances in place of the weights.
void RuleA2931(CDiffRun& run) {
    const auto between = PushHalfTopsDip(run);
    run.PushPair(run.IsItalic() ? ScoreThenDistances : SecondRasterWeights);
    if (between && BoxHeight(between) > run.Height() * 512_fx) {
        run.PushRatio(between.ConcavityDepth(0, Bend::Right), run.PenWidth());
        const auto bay = between.ConcavityPixel(180, Bend::Right);
        if (bay && between.ConcavityDepth(180, Bend::Right) / 1_px > 1_px)
            run.PushRatio(run.FromInkTop(bay), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// The bays of the stretch from the right top down to where a ray from the right meets ink, and how far that lies left
// of the top.
void RuleA2932(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto middleRight = run.Hit(run.RayFromRight(614_fx));
    const auto rightSide = Between(rightTop, middleRight);
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (middleRight)
        run.PushRatio(DeltaX(middleRight, rightTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The dip of the top, whether the lower left is a piece of its own, and the bay of a tall upper left side.
void RuleA2933(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-50);
    const auto lowerLeft = run.Extreme(110);
    run.PushFlag(!topLeft.SameContour(lowerLeft) && !topRight.SameContour(lowerLeft));
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 378_fx), 100);
    const auto leftSide = Between(upperLeft, topLeft);
    if (leftSide && BoxHeight(leftSide) > run.Height() * 153_fx)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2920, DistancesThenSecondRaster},
    {2921, DistancesThenSecondRaster},
    {2922, RuleA2922, 7},
    {2923, RuleA2923, 8},
    {2924, RuleA2924, 10},
    {2925, RuleA2925, 7},
    {2926, RuleA2926, 9},
    {2927, RuleA2927, 6},
    {2928, RuleA2928, 11},
    {2929, RuleA2929, 6},
    {2930, RuleA2930, 10},
    {2931, RuleA2931, 8},
    {2932, RuleA2932, 7},
    {2933, RuleA2933, 9},
};
extern constexpr CDiffTable RulesA2920To2933 = Rows;

}  // namespace Draveth::Rules
