#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How much lower the upper right lies than the upper left, across the width.
void RuleA2098(CDiffRun& run) {
    const CImageRect upperHalf = run.TopHalf();
    const auto upperLeft = run.Extreme(upperHalf, -170);
    const auto upperRight = run.Extreme(upperHalf, -10);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Width());
    run.PushPair(Weights);
}

// How much lower the top of the right half lies than the top of the whole.
void RuleA2100(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushPair(Weights);
    run.PushRatio(DeltaY(rightTop, top), run.Height());
}

// Whether the right side between the upper right and the lower right stays near its box and has a deep bay, whether
// the top piece holds a hole in the middle rows, and in italic the bay under the top.
void RuleA2101(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -165);
    const auto lowerRight = run.Extreme(run.Rows(0_fx, 768_fx), 70);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushPair(WeightsThenDistances);
    if (rightSide) {
        const auto rightTop = rightSide.ExtremePixel(-77);
        const CImagePoint boxCorner = rightSide.BoundingRect().PointAtFraction(1024_fx, 0_fx);
        run.PushFlag(DeltaX(boxCorner, rightTop) / run.Width() <= 30_fx);
        run.PushFlag(rightSide.ConcavityDepth(0, Bend::Right) / run.Width() > 215_fx);
    } else {
        run.PushUndefined(2);
    }
    const auto upperRightContour = ContourOf(run.Extreme(-30));
    const auto hole = upperRightContour.LargestChildContourInRect(run.Rows(358_fx, 727_fx));
    run.PushFlag(hole.HasContour());
    if (!run.IsItalic())
        return;
    const auto top = Between(run.Extreme(-87), run.Extreme(-30));
    if (top && hole && hole.ContourHeight() > 1)
        run.PushNumber(BayRatio(top, 90, run.PenWidth()));
    else
        run.PushUndefined();
}

// How far below the first row of ink the rightmost pixel of the lower part lies.
void RuleA2102(CDiffRun& run) {
    const auto lowerRight = run.Extreme(15);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkTop(lowerRight), run.Height());
}

// How far right of the first column of ink the bottom left lies.
void RuleA2103(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(100);
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(bottomLeft), run.Width());
}

// A low bottom stroke, open upwards wider than the pen, whose upper right side has a deep bay facing left, is the
// first reading; anything else gets no score.
void RuleA2104(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Columns(0_fx, 440_fx), 120);
    const auto lowerRight = run.Extreme(run.Columns(563_fx, 1024_fx), 50);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 30);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto rightSide = Between(upperRight, lowerRight);
    if (bottom && rightSide && Height(bottom.BoundingRect()) < run.Height() * 512_fx &&
        Pixels(bottom.ConcavityOpening(-90, Bend::Left)) > run.PenWidth() &&
        rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth())
        return run.FirstWins();
    run.NoScore();
}

// How low the left end of the top lies, whether the bottom piece holds a hole low down, whether the leftmost and the
// rightmost pixels are on one contour, and the tip pointing left on the upper left.
void RuleA2105(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Rows(0_fx, 665_fx), 100);
    const auto top = Between(lowerLeft, run.Extreme(-115));
    run.PushPair(OwnRasterThenDistances);
    if (top)
        run.PushRatio(run.FromInkTop(top.ExtremePixel(-170)), run.Height());
    else
        run.PushUndefined();
    const auto lowHole = ContourOf(run.Extreme(90)).LargestChildContourInRect(run.Rows(563_fx, 1024_fx));
    run.PushFlag(lowHole && lowHole.ContourHeight() > 1);
    run.PushFlag(run.Extreme(0).SameContour(run.Extreme(180)));
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 256_fx), 100), run.Extreme(-77));
    run.PushNumber(TipRatio(upperLeft, 180, run.Width()));
}

// The tip pointing left on the left side between the low and the high top-left pixels.
void RuleA2106(CDiffRun& run) {
    const auto highLeft = run.Extreme(run.Rows(133_fx, 1024_fx), -100);
    const auto lowLeft = run.Extreme(run.Rows(665_fx, 1024_fx), -100);
    const auto leftSide = Between(lowLeft, highLeft);
    run.PushPair(OwnRasterThenDistances);
    run.PushNumber(TipRatio(leftSide, 180, run.PenWidth()));
}

// A left side from the lower left to the top that is straight on both sides of its hull is the first reading; then
// the bay facing right.
void RuleA2107(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(165);
    const auto leftSide = Between(lowerLeft, top);
    const CFixedNumber threshold = 1331_fx;
    run.PushPair(WeightsThenDistances);
    if (leftSide && leftSide.HullDeviation(Bend::Right, threshold) == 0_fx) {
        if (leftSide.HullDeviation(Bend::Left, threshold) == 0_fx) {
            run.PushFlag(true);
            return run.FirstWins();
        }
        run.PushFlag(false);
    } else {
        run.PushUndefined();
    }
    run.PushNumber(BayRatio(leftSide, 0, run.PenWidth()));
}

constexpr CDiffSlot Rows[] = {
    {2098, RuleA2098, 5}, {2099, Weights},
    {2100, RuleA2100, 5}, {2101, RuleA2101, CFeatureCount(10).But(Font::Italic, 11)},
    {2102, RuleA2102, 5}, {2103, RuleA2103, 8},
    {2104, RuleA2104, 0}, {2105, RuleA2105, 10},
    {2106, RuleA2106, 7}, {2107, RuleA2107, 9},
};
extern constexpr CDiffTable RulesA2098To2107 = Rows;

}  // namespace Draveth::Rules
