#include "rules/shared/LowerLeftCorner.h"

namespace Draveth::Rules {

namespace {

/// The bay of the base between the lower left and a foot on the right, whether the foot is wide, how far the top of
/// the left lies above the base line, and how near the foot comes to its own lower left corner. The bay must be the
/// only one deeper than half a pixel and lie right of the middle.
void PushBaseBay(CDiffRun& run, const CSingleContourPart& base) {
    const auto bayBottom = base.ConcavityPixel(90, Bend::Left);
    const CImageRect leftPart = run.Region(0_fx, 0_fx, 358_fx, 1024_fx);
    const auto lowerRight = run.Extreme(run.Rows(0_fx, 747_fx), 100);
    const auto lowerLeft = run.Extreme(leftPart, 30);
    const auto topLeft = run.Extreme(leftPart, -90);
    const auto foot = Between(lowerLeft, lowerRight);
    if (bayBottom && foot && base.ConcavityCount(90, 512_fx, Bend::Left) == 1 &&
        bayBottom.X() - run.Center().X() >= 0 && base.ConcavityDepth(90, Bend::Left) > run.Height() * 102_fx) {
        run.PushFlag(foot.ConcavityDepth(180, Bend::Right) > run.Width() * 102_fx);
        run.PushRatio(run.AboveBase(topLeft), run.LetterHeight());
        run.PushRatio(DistanceToBoxPoint(foot, 0_fx, 1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
}

}  // namespace

// Whether the piece of the lower right has a hole wider than a pixel.
void RuleA2909(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = ContourOf(run.Extreme(50)).LargestChildContourInRect(run.Region(440_fx, 153_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
}

// The bay of the right side, that of a tall and narrow right stroke, how far its top lies right of its foot, and the
// bay of a tall bottom.
void RuleA2910(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 440_fx), -10);
    const auto lowerRight = run.Extreme(run.Rows(563_fx, 1024_fx), 30);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(-180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto strokeTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto strokeFoot = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto stroke = Between(strokeTop, strokeFoot);
    if (stroke && BoxHeight(stroke) > run.Height() * 440_fx && BoxWidth(stroke) < run.Width() * 440_fx)
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(strokeTop, strokeFoot), run.Width());
    const auto bottom = Between(run.Extreme(50), run.Extreme(150));
    if (bottom && BoxHeight(bottom) > run.Height() * 512_fx)
        run.PushRatio(bottom.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far the lower left and the lower right reach beyond the low pieces' tops, and whether the right side has a deep
// bay.
void RuleA2912(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const CImageRect lowRows = run.Rows(583_fx, 1024_fx);
    const auto lowTopRight = run.Extreme(lowRows, -130);
    const auto lowerLeft = run.Extreme(143);
    run.PushRatio(DeltaX(lowerLeft, lowTopRight), run.Width());
    const auto lowTopLeft = run.Extreme(lowRows, -70);
    const auto lowerRight = run.Extreme(43);
    run.PushRatio(DeltaX(lowerRight, lowTopLeft), run.Width());
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(37));
    if (rightSide)
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth() * 1126_fx);
    else
        run.PushUndefined();
}

// The bay of the right of a low piece at the top, if there is ink in the top rows.
void RuleA2913(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topRight = run.Extreme(run.Rows(0_fx, 215_fx), 70);
    if (!topRight)
        return run.PushUndefined();
    const auto topLeft = ContourOf(topRight).ExtremePixel(-100);
    const auto top = Between(topLeft, topRight);
    if (top && BoxHeight(top) < run.Height() * 307_fx)
        run.PushRatio(top.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Two tall pieces, the right one with one large hole, are the second reading; else its holes, and how the right top
// lies below the left.
void RuleA2914(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightPiece = ContourOf(rightTop);
    if (run.CountContours(run.Height() * 512_fx) == 2 && rightPiece.HoleCount(3_px) == 1)
        return run.SecondWins();
    run.PushCount(rightPiece.HoleCount(2_px));
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Whether the piece of the lower right has a tall hole, and how far the top right lies inside the left of the ink.
void RuleA2915(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole =
        ContourOf(run.Extreme(30)).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.Height() * 307_fx && ContourWidth(hole) > 1_px);
    run.PushRatio(run.FromInkLeft(run.Extreme(-87)), run.Width());
}

// The dent and reach of the stretch round the lower left, how the right top lies below the left one, and for a low
// top with one bay right of the middle, what the bay of the base tells.
void RuleA2916(CDiffRun& run) {
    PushLowerLeftCorner(run);
    run.PushPair(Weights);

    const auto top = Between(run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100),
                             run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -77));
    if (!(top && BoxHeight(top) < run.Height() * 512_fx))
        return run.PushUndefined(3);
    PushBaseBay(run, top);
}

// How far the lower left lies inside the left side, and whether the piece of the upper right has a hole.
void RuleA2917(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto hole = ContourOf(run.Extreme(-30)).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole.HasContour());
}

// How far the lower left lies right of the top of the lowest rows.
void RuleA2918(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowTop = run.Extreme(run.Rows(665_fx, 1024_fx), -100);
    const auto lowerLeft = run.Extreme(100);
    run.PushRatio(DeltaX(lowerLeft, lowTop), run.Width());
}

// How far the lower left lies inside the left side.
void RuleA2919(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2908, DistancesThenWeightsWithoutRaster},
    {2909, RuleA2909, 6},
    {2910, RuleA2910, 9},
    {2911, DistancesThenSecondRaster},
    {2912, RuleA2912, 9},
    {2913, RuleA2913, 6},
    {2914, RuleA2914, 9},
    {2915, RuleA2915, 7},
    {2916, RuleA2916, 10},
    {2917, RuleA2917, 7},
    {2918, RuleA2918, 6},
    {2919, RuleA2919, 6},
};
extern constexpr CDiffTable RulesA2908To2919 = Rows;

}  // namespace Draveth::Rules
