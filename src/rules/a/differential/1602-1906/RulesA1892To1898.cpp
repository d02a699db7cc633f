#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the contour distance, then the weights with the first reading's own raster weight.
constexpr CPairBlock ScoreContourDistanceOwnRaster = CPairBlock{OmnifontPairScore, ContourDistance} + OwnRasterWeights;
/// The omnifont weight difference, the first reading's own raster weight, the contour weight difference, the
/// omnifont and contour distances, and last the pair score.
constexpr CPairBlock OwnRasterDistancesThenScore = {OmnifontWeight,   FirstRasterWeight, ContourWeight,
                                                    OmnifontDistance, ContourDistance,   OmnifontPairScore};
/// The omnifont and raster weight differences, their distances, and last the pair score.
constexpr CPairBlock TwoWeightsTwoDistancesThenScore = {OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance,
                                                        OmnifontPairScore};

}  // namespace

// The heights of the bottom of a low top piece and of the top of a lower left piece, in pens.
void RuleA1893(CDiffRun& run) {
    run.PushPair(ScoreRasterAndContourDistancesThenWeights);
    const auto top = ContourOf(run.Extreme(-90));
    if (ContourHeight(top) < run.Height() * 358_fx)
        run.PushRatio(Abs(DeltaY(top.ExtremePixel(70), top.ExtremePixel(110))), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerLeft = ContourOf(run.Extreme(110));
    if (ContourHeight(lowerLeft) < run.Height() * 563_fx)
        run.PushRatio(Abs(DeltaY(lowerLeft.ExtremePixel(-70), lowerLeft.ExtremePixel(-110))), run.PenWidth());
    else
        run.PushUndefined();
}

// Between two tall pieces crossed from the left, how their gap lies against the second one's top and how long it
// is, in strokes; the first stroke down the middle if it ends above the middle row, in pens; the pieces; the lower
// right corners of the halves, in pens.
void RuleA1894(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint leftStart = rect.LeftSide().PointAt(409_fx);
    const auto strokeStart = run.Hit(leftStart, 0);
    const auto strokeEnd = run.Exit(leftStart, 0);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (strokeStart && strokeEnd && !strokeStart.SameContour(strokeEnd) &&
        ContourHeight(ContourOf(strokeStart)) > run.Height() * 512_fx &&
        ContourHeight(ContourOf(strokeEnd)) > run.Height() * 512_fx) {
        const auto first = ContourOf(strokeStart);
        const auto second = ContourOf(strokeEnd);
        const CImageSegment gap = first.DistanceToWholeContour(second);
        const CFixedNumber stroke = Segment(strokeStart, strokeEnd).LengthFixed() + 1024_fx;
        run.PushRatio(DeltaY(second.ExtremePixel(-90), gap.UpperEnd()), stroke);
        run.PushRatio(gap.LengthFixed(), stroke);
    } else {
        run.PushUndefined(2);
    }

    const CImagePoint topStart = rect.TopSide().PointAt(512_fx);
    const auto downStart = run.Hit(topStart, 90);
    const auto downEnd = run.Exit(topStart, 90);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (downStart && downEnd && CPlace(downEnd).Y() < CPlace(run.Center()).Y())
        run.PushRatio(Segment(downStart, downEnd).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3072_fx));

    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightLow, lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(lowerRight, rightLow), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// How far the lower left lies below the upper left, and the opening of the widest bay in the right half.
void RuleA1896(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(run.BottomHalf(), 160), run.Extreme(run.TopHalf(), -160)), run.Height());
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -80), run.Extreme(run.RightHalf(), 80));
    if (rightSide)
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For italic and bold type, the tips from above and from the left in a small stretch at the upper left, and where
// the bay from below in a low top lies.
void RuleA1897(CDiffRun& run) {
    run.PushPair(OwnRasterDistancesThenScore);
    if (!run.IsItalic() && !run.IsBold())
        return;

    const CImageRect rect = run.ImageRect();
    const auto upperLeft = Between(run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 563_fx), 110),
                                   run.Extreme(rect.SubRect(0_fx, 0_fx, 440_fx, 1024_fx), -10));
    if (upperLeft && BoxHeight(upperLeft) < run.Height() * 583_fx && BoxWidth(upperLeft) < run.Width() * 512_fx) {
        run.PushRatio(upperLeft.ConcavityDepth(-90, Bend::Right), run.Height());
        run.PushRatio(upperLeft.ConcavityDepth(180, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }

    const auto top = Between(run.Extreme(-130), run.Extreme(-65));
    // Taken before the stretch is tested: without it the check fails here.
    const auto bay = top.ConcavityPixel(90, Bend::Left);
    if (top && BoxHeight(top) < run.Height() * 307_fx && bay)
        run.PushRatio(run.FromInkLeft(bay), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1892, ScoreContourDistanceOwnRaster},
    {1893, RuleA1893, 9},
    {1894, RuleA1894, 13},
    {1895, DistancesThenWeights},
    {1896, RuleA1896, 6},
    {1897, RuleA1897, CFeatureCount(6).But(Font::Italic, 9).But(Font::Bold, 9)},
    {1898, TwoWeightsTwoDistancesThenScore},
};
extern constexpr CDiffTable RulesA1892To1898 = Rows;

}  // namespace Draveth::Rules
