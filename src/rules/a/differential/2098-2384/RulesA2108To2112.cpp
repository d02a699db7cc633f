#include "rules/kit/DiffRun.h"
#include "rules/shared/RightStrokes.h"
#include "rules/shared/TwoArmedTop.h"

namespace Draveth::Rules {

namespace {

/// How much deeper the tip pointing one way is than the tip pointing the opposite way.
CFixedNumber TipExcess(const CSingleContourPart& stroke, int direction) {
    return stroke.ConcavityDepth(direction, Bend::Right) - stroke.ConcavityDepth(direction + 180, Bend::Right);
}

/// Half the pen, but at least two pixels.
CFixedNumber DeepBayLimit(const CDiffRun& run) {
    return Max(2_px, 512_fx * run.PenWidth());
}

}  // namespace

// The shape of the top of a two-armed letter and the tips on the middle strokes of its sides. A shallow right arm, a
// flat-bottomed left bay, or a symmetric pair of sides settle the pair.
void RuleA2108(CDiffRun& run) {
    MeasureTwoArmedTop(run);
}

// The tips on the middle strokes of the left and the right side; a deep bay under the top on the left settles the
// pair.
void RuleA2109(CDiffRun& run) {
    const CImageLine fromLeft = run.RayFromLeft(614_fx);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    const auto leftStroke = Between(leftExit, leftEntry);
    if (leftStroke)
        run.PushRatio(TipExcess(leftStroke, 0), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto upperLeft = Between(leftEntry, run.Extreme(-80));
    if (upperLeft && upperLeft.ConcavityDepth(-90, Bend::Left) > DeepBayLimit(run))
        return run.FirstWins();
    const CImageLine fromRight = run.RayFromRight(307_fx);
    const auto rightStroke = Between(run.Exit(fromRight), run.Hit(fromRight));
    if (rightStroke)
        run.PushRatio(TipExcess(rightStroke, 0), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The width of the top and the tips on the strokes of the right side, by font; the shape of the strokes that the
// right side crosses may settle the pair.
void RuleA2110(CDiffRun& run) {
    if (SettleOrPushRightStrokes(run))
        return;
    run.PushPair(WeightsScoreDistances);
    run.PushRatio(run.Height(), run.Width());
}

// The tips on the middle stroke of the left side, a deep bay under the top on the left settling the pair, the tip on
// the right side, where the lower right lies against the top right, and for a plain left stroke its place, its tips
// and the depth below the line.
void RuleA2111(CDiffRun& run) {
    const CImageLine fromLeft = run.RayFromLeft(716_fx);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    const auto leftStroke = Between(leftExit, leftEntry);
    if (leftStroke) {
        run.PushRatio(TipExcess(leftStroke, 0), run.Width() - 1_px);
        run.PushRatio(leftStroke.ConcavityDepth(0, Bend::Right), Max(1_px, 307_fx * run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
    const auto upperLeft = Between(leftEntry, run.Extreme(-80));
    if (upperLeft && upperLeft.ConcavityDepth(-90, Bend::Left) > DeepBayLimit(run))
        return run.FirstWins();
    const auto rightSide = Between(run.HitFromRight(307_fx), leftExit);
    if (rightSide) {
        const auto lowRight = run.Extreme(run.Rows(788_fx, 1024_fx), 0);
        if (rightSide.BoundingRect().right - lowRight.Point().X() >= 1)
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaX(lowerRight, topRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, lowerRight), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
    if (leftStroke && upperLeft && rightSide && rightSide.ConcavityDepth(0, Bend::Right) <= 1_px &&
        leftStroke.ConcavityDepth(0, Bend::Right) < 1_px) {
        run.PushRatio(Pixels(leftStroke.BoundingRect().left - upperLeft.BoundingRect().left), run.Width() - 1_px);
        run.PushRatio(leftStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
        run.PushRatio(upperLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
        if (run.Height() > 1177_fx * run.LetterHeight())
            run.PushRatio(Pixels(run.ImageRect().bottom - 1 - run.BaseRow()), run.LetterHeight());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
}

constexpr CDiffSlot Rows[] = {
    {2108, RuleA2108, 16},
    {2109, RuleA2109, 9},
    {2110, RuleA2110, CFeatureCount(13).But(Font::Italic, 12).But(Font::Bold, 14)},
    {2111, RuleA2111, 16},
    {2112, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA2108To2112 = Rows;

}  // namespace Draveth::Rules
