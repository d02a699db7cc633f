#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The holes of a tall lower left piece, and the bay in the bottom between the lower corners.
void RuleA2229(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    const auto lowerRight = run.Extreme(60);
    const auto piece = ContourOf(lowerLeft);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (run.IsTaller(piece, 716_fx))
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), BoxWidth(bottom) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The strokes a low ray from the left crosses; a deep bay in the bottom, or one piece with a large hole, is the second
// reading; else how far the ray's hit lies left of the top of the left half.
void RuleA2230(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(675_fx);
    run.PushCount(run.RayCrossings(ray));
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 256_fx * run.Height())
        return run.SecondWins();
    const auto piece = ContourOf(lowerLeft);
    if (run.CountContours(1_px) == 1 && piece.HoleCount(256_fx * run.Height()) == 1)
        return run.SecondWins();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto entry = run.Hit(ray);
    if (entry)
        run.PushRatio(DeltaX(leftTop, entry), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay of the left side, how far the ink of the bottom band lies right of that of the top band, whether the upper
// right lies high, and where the bay of the right side lies. Images lower than ten pixels have no score.
void RuleA2231(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const auto lowerLeft = run.Extreme(run.Rows(153_fx, 1024_fx), -130);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 716_fx), 110);
    const auto leftSide = Between(upperLeft, lowerLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    if (run.Height() > 10_px) {
        const CImagePoint topInk =
            run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
        const CImagePoint bottomInk =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.BottomRight()));
        const CFixedNumber shift = DeltaX(bottomInk, topInk);
        if (shift > -1_px)
            run.PushRatio(shift, run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 665_fx), -10);
    run.PushFlag(run.FromInkTop(upperRight) / run.Height() < 307_fx);
    const auto lowerRight = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), 70);
    const auto rightSide = Between(topRight, lowerRight);
    if (rightSide && rightSide.ConcavityDepth(0, Bend::Right) > Max(1_px, run.PenWidth()) &&
        rightSide.ConcavityDepth(90, Bend::Left) <= 1_px) {
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        // Never without the bay's pixel: the right side's bay is deeper than a pixel, so it has a deepest pixel.
        if (bay && run.FromInkLeft(bay) > 716_fx * run.Width())
            run.PushRatio(run.FromInkBottom(bay) - run.FromInkTop(bay), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The upper left against the middle, the upper right corner against the top, and whether the upper left lies high.
void RuleA2232(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(rect.TopHalf(), -175);
    const auto top = run.Extreme(-80);
    const auto upperRight = run.Extreme(rect.TopHalf(), -5);
    run.PushRatio(DeltaY(run.Center(), upperLeft), run.Height());
    run.PushRatio(DeltaY(upperRight, top), run.Height());
    run.PushRatio(DeltaX(upperRight, top), run.Width());
    run.PushPair(Weights);
    const auto leftSide = run.Extreme(run.Rows(0_fx, 665_fx), 165);
    run.PushFlag(run.FromInkTop(leftSide) / run.Height() < 307_fx);
}

constexpr CDiffSlot Rows[] = {
    {2229, RuleA2229, 6},
    {2230, RuleA2230, 6},
    {2231, RuleA2231, 11},
    {2232, RuleA2232, 8},
};
extern constexpr CDiffTable RulesA2229To2232 = Rows;

}  // namespace Draveth::Rules
