#include "rules/shared/StackedPieces.h"
#include "rules/shared/TopBand.h"

namespace Draveth::Rules {

// The number of holes in the upper right piece.
void RuleA1962(CDiffRun& run) {
    run.PushCount(ContourOf(run.Extreme(run.TopHalf(), -35)).HoleCount(3_px));
    run.PushPair(DistancesThenWeights);
}

// How far the upper right reaches beyond the top's right end, and across the middle the bay from the left against the
// one from the right. A short top piece well above a tall one is the second reading, and a stroke across the middle
// with a notch from above but no bay from the right the first.
void RuleA1965(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom) && IsShortPieceAboveTall(run, top, bottom))
        return run.SecondWins();
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(upperRight, topRight), run.Width() - 1_px);
    if (top.SameContour(bottom)) {
        const CImageLine middleRay = run.RayFromLeft(512_fx);
        if (const auto stroke = Between(run.Hit(middleRay), run.Exit(middleRay))) {
            if (stroke.ConcavityDepth(-90, Bend::Left) > 0_fx && stroke.ConcavityDepth(0, Bend::Left) == 0_fx)
                return run.FirstWins();
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) - stroke.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// A tip at the upper right, and outside italics a bay under the top at the left.
void RuleA1966(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 70);
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), 10);
    if (const auto rightSide = Between(topRight, upperRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 378_fx), 100);
    const auto topLeft = run.Extreme(run.Rows(0_fx, 153_fx), -100);
    const auto leftSide = Between(upperLeft, topLeft);
    if (run.IsItalic())
        run.PushUndefined();
    else if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The tip of the right side, and how many tips deeper than half a pixel it has.
void RuleA1967(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = run.Extreme(30);
    if (const auto rightSide = Between(run.Extreme(-30), lowerRight)) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushCount(rightSide.ConcavityCount(0, 512_fx * 1_px, Bend::Right));
    } else {
        run.PushUndefined(2);
    }
}

// Tips in the upper right outline, the bulge of the top, and how far the top's left end lies above the upper left.
void RuleA1968(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topLeft = run.Extreme(run.TopHalf(), -135);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(0_fx), rect.RightSide().PointAt(716_fx)), 70);
    const auto top = Between(topLeft, topRight);
    const auto rightSide = Between(topRight, upperRight);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerRightSide =
        top && rightSide ? Between(rightSide.ExtremePixel(-160), upperRight) : CSingleContourPart();
    if (lowerRightSide) {
        run.PushRatio(top.ChordDeviationNeg(), run.PenWidth());
        run.PushRatio(lowerRightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -170), run.Extreme(run.LeftHalf(), -100)), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// Within a band at the top: where the left of the top turns, the bay and opening under it, and its slant; how far the
// upper right reaches beyond the top's right end; and the bays of the stroke that a low ray from the left crosses. No
// ink in the band means no score. In bold type a hole in the upper half is the first reading; an upright stroke under
// the top with no bay under it but a tip at the right is the second.
void RuleA1969(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect band = TopBand(run);
    const auto topLeft = run.Extreme(band, -50);
    if (SettlesOnTopBand(run, band, topLeft))
        return;

    const auto lowStrokeEnd = run.ExitFromLeft(819_fx);
    const auto lowNextStroke = run.HitFromLeft(819_fx);
    if (const auto leftSide = Between(topLeft, lowStrokeEnd); !leftSide) {
        run.PushUndefined(4);
    } else {
        const CImagePoint tangent = leftSide.VerticalTangent(512_fx).origin;
        if (!tangent.IsDefined())
            run.PushUndefined();
        else
            run.PushRatio(DeltaX(run.Extreme(band, -30), tangent), pen);

        if (const auto upperLeftSide = Between(topLeft, run.ExitFromLeft(512_fx)); !upperLeftSide) {
            run.PushUndefined(3);
        } else {
            const CFixedNumber bay = upperLeftSide.ConcavityDepth(180, Bend::Left);
            run.PushRatio(bay, run.IsBold() ? run.Width() - 1_px : pen);
            run.PushRatio(Pixels(upperLeftSide.ConcavityOpening(180, Bend::Left)), pen);
            if (tangent.IsDefined() && DeltaX(topLeft, tangent) == 0_fx && bay == 0_fx &&
                upperLeftSide.ConcavityDepth(0, Bend::Right) > 123_fx * run.Width())
                return run.SecondWins();
            if (bay > 1_px)
                run.PushRatio(upperLeftSide.ConcavityDepth(90, Bend::Right), run.Width());
            else
                run.PushUndefined();
        }
    }

    PushBandEndsAndLowStroke(run, band, lowStrokeEnd, lowNextStroke, run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);

    const auto lowStroke = Between(lowStrokeEnd, lowNextStroke);
    if (run.IsItalic() && lowStroke && BoxHeight(lowStroke) < 358_fx * run.Height() &&
        DistanceToBoxPoint(lowStroke, 1024_fx, 1024_fx) > 215_fx * pen)
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    if (run.IsBold() && lowStroke && lowStroke.ConcavityDepth(0, Bend::Right) > 0_fx)
        run.PushRatio(FromLeft(lowStroke.BoundingRect(), lowStroke.ExtremePixel(115)), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1962, RuleA1962, 8}, {1963, RuleA1962, 8}, {1964, Weights},       {1965, RuleA1965, 6},
    {1966, RuleA1966, 6}, {1967, RuleA1967, 9}, {1968, RuleA1968, 11}, {1969, RuleA1969, 19},
};
extern constexpr CDiffTable RulesA1962To1969 = Rows;

}  // namespace Draveth::Rules
