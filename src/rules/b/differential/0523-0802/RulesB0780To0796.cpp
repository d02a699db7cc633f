#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1857, RuleA1859, RuleA1868, RuleA1876, RuleA1878, RuleA1879, RuleA1886, RuleA1888, RuleA1894;

// The holes of the piece at the top longer than three pixels.
void RuleB785(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(3072_fx));
    run.PushPair(Weights);
}

// The pieces, and the dent across the top of a single piece. Two low marks over a tall body are the second reading,
// but in printer's type.
void RuleB787(CDiffRun& run) {
    run.PushCount(run.CountContours(1024_fx));
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    if (!leftTop.SameContour(lowest) && !rightTop.SameContour(lowest) && run.CountContours(1024_fx) < 4 &&
        !run.IsPrinter()) {
        const auto left = ContourOf(leftTop);
        const auto right = ContourOf(rightTop);
        const auto body = ContourOf(lowest);
        if (ContourHeight(left) < run.Height() * 256_fx && ContourHeight(right) < run.Height() * 256_fx &&
            ContourHeight(body) > run.Height() * 512_fx &&
            CPlace(body.ExtremePixel(-90)).Y() - CPlace(left.ExtremePixel(90)).Y() >= 1 &&
            CPlace(body.ExtremePixel(-90)).Y() - CPlace(right.ExtremePixel(90)).Y() >= 1)
            return run.SecondWins();
    }
    const auto top = Between(leftTop, rightTop);
    if (leftTop.SameContour(rightTop) && rightTop.SameContour(lowest) && top &&
        top.ConcavityDepth(90, Bend::Left) < run.Height() * 256_fx)
        run.PushRatio(top.HullDeviation(Bend::Right), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay from the right in the left side, in pens, where a notch in the bottom lies against the middle, and how
// near the contour at the upper left comes to the upper left corner, in widths.
void RuleB792(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, RasterWeight});
    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(50);
    const auto bottom = Between(lowerRight, lowerLeft);
    const CContourPixel notch = bottom ? bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (notch)
        run.PushRatio(DeltaX(notch, run.Center()), run.Width());
    else
        run.PushUndefined();
    const auto upperLeftPiece = ContourOf(upperLeft);
    run.PushRatio(upperLeftPiece.DistanceToPoint(run.ImageRect().PointAtFraction(0_fx, 0_fx)), run.Width());
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {780, WeightsThenDistancesWithoutContour},
    {781, WeightsThenDistances},
    {782, WeightsThenDistancesWithoutContour},
    {783, RuleA1857, 12},
    {784, RuleA1859, 9},
    {785, RuleB785, 5},
    {786, RuleA1868, 7},
    {787, RuleB787, 6},
    {788, {ContourDistance, OmnifontPairScore, FirstContourWeight, SecondContourWeight}},
    {789, RuleA1876, 10},
    {790, RuleA1878, 9},
    {791, RuleA1879, 10},
    {792, RuleB792, 6},
    {793, CPairBlock()},
    {794, RuleA1886, 5},
    {795, RuleA1888, 6},
    {796, RuleA1894, 13},
};

extern constexpr CDiffTable RulesB0780To0796 = Rows;

}  // namespace Draveth::Rules
