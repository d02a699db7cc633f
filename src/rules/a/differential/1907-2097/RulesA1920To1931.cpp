#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The classifiers with the first reading's own raster weight, how far the lower left corner lies from the left, and
/// whether a low hole is more than two pixels high.
void PushFootAndLowHole(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto hole = run.ContourAt(135).LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    run.PushFlag(hole && BoxHeight(hole) > 2_px);
}

}  // namespace

// A bay under the upper left when the left end of the top lies high, a dip in a level top that spans the middle, and
// the gap between two low pieces at the top.
void RuleA1920(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 512_fx), 100);
    const auto topLeft = run.Extreme(run.Columns(0_fx, 440_fx), -100);
    const auto leftShoulder = Between(upperLeft, topLeft);
    if (leftShoulder && run.FromInkTop(topLeft) < 102_fx * run.Height())
        run.PushRatio(leftShoulder.ConcavityDepth(45, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto topLeftEnd = run.Extreme(-110);
    const auto topRightEnd = run.Extreme(-70);
    const auto top = Between(topLeftEnd, topRightEnd);
    if (top && DeltaX(topRightEnd, run.Center()) > 0_fx && DeltaX(run.Center(), topLeftEnd) > 0_fx &&
        Abs(DeltaY(topLeftEnd, topRightEnd)) < 78_fx * run.Height() && BoxHeight(top) < 307_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto leftPiece = run.ContourAt(-120);
    const auto rightPiece = run.ContourAt(-70);
    if (ContourHeight(leftPiece) < 307_fx * run.Height() && ContourHeight(rightPiece) < 307_fx * run.Height())
        run.PushRatio(Pixels(leftPiece.BoundingRect().left - rightPiece.BoundingRect().right), run.Width());
    else
        run.PushUndefined();
}

// A bay in the left side, when the top's left end and the low left corner lie on one contour.
void RuleA1921(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
    const auto leftSide = Between(lowerLeft, topLeft);
    if (topLeft.SameContour(lowerLeft) && leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// How high the lowest point of the right band lies, in pens, and a bay in the lower right.
void RuleA1922(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Columns(665_fx, 1024_fx), 85)), run.PenWidth());
    if (const auto lowerRight = Between(run.Extreme(0), run.Extreme(85)))
        run.PushRatio(lowerRight.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The number of pieces, and the holes of the lowest one.
void RuleA1924(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushCount(run.ContourAt(90).HoleCount(3_px));
    run.PushPair(Weights);
}

// How low the top's left end lies, and a tip at the top of the left outline.
void RuleA1926(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
    if (const auto leftSide = Between(run.Extreme(155), run.Extreme(-70)))
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Where a low stretch across the bottom with a deep notch turns up at the right, and outside italics how low the top
// of the left band lies.
void RuleA1927(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerLeft = run.Extreme(run.Columns(0_fx, 440_fx), 110);
    const auto lowerRight = run.Extreme(run.Columns(665_fx, 1024_fx), 70);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && BoxHeight(bottom) < 665_fx * run.Height() &&
        bottom.ConcavityDepth(-90, Bend::Left) > 102_fx * run.Height())
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixel(-70)), run.Width());
    else
        run.PushUndefined();
    if (run.IsItalic())
        run.PushUndefined();
    else
        run.PushRatio(run.FromInkTop(run.Extreme(run.Columns(0_fx, 307_fx), -110)), run.Height());
}

// In italics: how high the low left corner lies, and a slanted bay in a narrow left side with its dent.
void RuleA1929(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    if (!run.IsItalic())
        return run.PushUndefined(3);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(716_fx, 1024_fx), 165)), run.Height());
    const auto upperLeft = run.Extreme(run.Columns(0_fx, 307_fx), -70);
    const auto leftSide = Between(run.Extreme(110), upperLeft);
    if (leftSide && BoxWidth(leftSide) < 563_fx * run.Width() && leftSide.ConcavityDepth(-21, Bend::Left) > 1_px) {
        run.PushRatio(leftSide.ConcavityDepth(-21, Bend::Left), run.PenWidth());
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// The foot and the low hole; in italics the dent and top of a narrow left side, and how much lower the right half
// reaches than the left band.
void RuleA1930(CDiffRun& run) {
    PushFootAndLowHole(run);
    if (!run.IsItalic())
        return run.PushUndefined(3);
    const auto lowerLeft = run.Extreme(run.Rows(768_fx, 1024_fx), -100);
    const auto upperLeft = run.Extreme(run.Columns(0_fx, 307_fx), -70);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && BoxWidth(leftSide) < 512_fx * run.Width()) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
        run.PushRatio(FromTop(leftSide.BoundingRect(), leftSide.ExtremePixel(-170)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto leftBottom = run.Extreme(run.Columns(0_fx, 215_fx), 90);
    const auto rightBottom = run.Extreme(run.Columns(512_fx, 1024_fx), 90);
    // Never true for the right once the left is found: the right half of the columns holds the ink's last column.
    if (!leftBottom || !rightBottom)
        run.PushUndefined();
    else
        run.PushRatio(DeltaY(rightBottom, leftBottom), run.Height());
}

// The foot and the low hole, and a tip in a small stretch of the lower right that rays from the right reach.
void RuleA1931(CDiffRun& run) {
    PushFootAndLowHole(run);
    const auto upperHit = run.HitFromRight(665_fx);
    const auto lowerExit = run.ExitFromRight(768_fx);
    const auto rightSide = Between(upperHit, lowerExit);
    if (rightSide && BoxWidth(rightSide) < 788_fx * run.Width() && BoxHeight(rightSide) < 440_fx * run.Height())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1920, RuleA1920, 10},          {1921, RuleA1921, 8},
    {1922, RuleA1922, 9},           {1923, DistancesThenWeightsWithoutContour},
    {1924, RuleA1924, 6},           {1925, WithoutContour(WeightsThenDistances)},
    {1926, RuleA1926, 6},           {1927, RuleA1927, 9},
    {1928, DistancesThenOwnRaster}, {1929, RuleA1929, 9},
    {1930, RuleA1930, 11},          {1931, RuleA1931, 9},
};
extern constexpr CDiffTable RulesA1920To1931 = Rows;

}  // namespace Draveth::Rules
