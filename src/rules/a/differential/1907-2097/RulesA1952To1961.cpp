#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the omnifont weight difference, the first reading's own raster weight, the contour weight
/// difference, the omnifont distance and the raster pair distance.
constexpr CPairBlock OwnRasterAndPairDistance = {OmnifontPairScore, OmnifontWeight,   FirstRasterWeight,
                                                 ContourWeight,     OmnifontDistance, RasterPairDistance};
/// The weights, the omnifont and raster distances, and the raster pair distance.
constexpr CPairBlock WeightsAndPairDistance =
    Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance};

}  // namespace

// A bay in the lower left, whether the top piece has a tall hole, how far the lower left lies below the upper left,
// and whether the lower right stands well above the bottom.
void RuleA1952(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerLeft = run.Extreme(run.Rows(512_fx, 1024_fx), -110);
    if (const auto leftSide = Between(lowerLeft, run.Extreme(-130)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 716_fx));
    run.PushFlag(hole && ContourHeight(hole) > 153_fx * run.Height());
    const auto upperLeft = run.Extreme(-165);
    const auto bottomLeft = run.Extreme(165);
    run.PushRatio(DeltaY(bottomLeft, upperLeft), run.Height());
    run.PushFlag(run.FromInkBottom(run.Extreme(25)) / run.Height() > 256_fx);
}

// How high the lower left corner lies.
void RuleA1953(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.Height());
}

// How far right the bottom lies, and where a deep bay in the left side begins.
void RuleA1954(CDiffRun& run) {
    run.PushPair(OwnRasterAndPairDistance);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
    const auto lowerRight = run.Extreme(30);
    const auto rightSide = Between(run.Extreme(-30), lowerRight);
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth())
        run.PushRatio(run.FromInkLeft(rightSide.BoundingRect().TopLeft()), run.Width());
    else
        run.PushUndefined();
}

// A tip in the right side, and how much higher the ink's upper half weighs than its lower half hangs.
void RuleA1955(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -35);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 35);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const CImagePoint upperCentre = run.InkCentre(run.TopHalf());
    const CImagePoint lowerCentre = run.InkCentre(run.BottomHalf());
    run.PushRatio(DeltaY(run.Center(), upperCentre) - DeltaY(lowerCentre, run.Center()), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How far the top's left end lies from the left, and whether the lower right piece has a hole.
void RuleA1956(CDiffRun& run) {
    run.PushPair(OwnRasterAndPairDistance);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// Whether the upper and the lower right lie on one stretch, and the bay between them.
void RuleA1957(CDiffRun& run) {
    run.PushPair(OwnRasterAndPairDistance);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 440_fx), 70);
    const auto lowerRight = run.Extreme(run.Rows(788_fx, 1024_fx), -70);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushFlag(rightSide.HasContour());
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Where the bottom begins when a low stretch joins its ends, and the dent of a narrow upper left side.
void RuleA1958(CDiffRun& run) {
    run.PushPair(WeightsAndPairDistance);
    const auto lowerLeft = run.Extreme(run.Columns(0_fx, 440_fx), 100);
    const auto lowerRight = run.Extreme(run.Columns(716_fx, 1024_fx), 70);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && run.FromInkBottom(bottom.BoundingRect().TopLeft()) < 307_fx * run.Height())
        run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    else
        run.PushUndefined();
    const auto leftSide = Between(lowerLeft, run.Extreme(-110));
    if (leftSide && BoxWidth(leftSide) < 512_fx * run.Width() &&
        FromLeft(leftSide.BoundingRect(), leftSide.ExtremePixel(100)) > 102_fx * run.Width())
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Height());
    else
        run.PushUndefined();
}

// How far the upper and the lower right lie from the right, and how low the top's right end lies.
void RuleA1959(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), -70);
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 70);
    const auto topRight = run.Extreme(run.Rows(0_fx, 440_fx), -10);
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
    run.PushRatio(run.FromInkTop(topRight), run.Height());
}

// Outside italics, a deep bay in the right side, or a piece below it nearer than half the stroke, is the first reading.
void RuleA1961(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CFixedNumber stroke = run.PenWidthInRect(run.RightHalf());
    const auto upperRight = run.Extreme(run.TopHalf(), -35);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 35);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        if (rightSide.MaxConcavityDepth(180) > Max(512_fx * stroke, 1_px))
            return run.FirstWins();
        const auto below = run.Exit(CPlace(lowerRight), -150);
        if (!below.SameContour(lowerRight) &&
            rightSide.DistanceToContourOf(ContourOf(below)).LengthFixed() + 1_px < 512_fx * stroke)
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1952, RuleA1952, 8},           {1953, RuleA1953, 6},
    {1954, RuleA1954, 8},           {1955, RuleA1955, 9},
    {1956, RuleA1956, 8},           {1957, RuleA1957, 8},
    {1958, RuleA1958, 9},           {1959, RuleA1959, 10},
    {1960, WeightsAndPairDistance}, {1961, RuleA1961, CFeatureCount(4).But(Font::Italic, 0), Sight::Blind},
};
extern constexpr CDiffTable RulesA1952To1961 = Rows;

}  // namespace Draveth::Rules
