#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1774, RuleA1775, RuleA1780, RuleA1781, RuleA1783, RuleA1785, RuleA1787, RuleA1788, RuleA1791;

// How near the contours at the lower right and the lower left come to the lower corners, in pens.
void RuleB728(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore});
    const CConnectedContour lowerRight = run.ContourAt(50);
    run.PushRatio(lowerRight.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    const CConnectedContour lowerLeft = run.ContourAt(120);
    run.PushRatio(lowerLeft.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
}

// The rise from the top of the left half to the top of the right half and on to the upper right pixel.
void RuleB729(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(upperRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(upperRight, rightTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// How high the rightmost pixel of the left side and the leftmost of the right side lie against the middle and
// against each other.
void RuleB733(CDiffRun& run) {
    const CImagePoint centre = run.Center();
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
    const CContourPixel leftSideRightmost = leftSide ? leftSide.ExtremePixel(0) : CContourPixel();
    if (leftSide)
        run.PushRatio(DeltaY(centre, leftSideRightmost), run.Height());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30));
    const CContourPixel rightSideLeftmost = rightSide ? rightSide.ExtremePixel(180) : CContourPixel();
    if (rightSide)
        run.PushRatio(DeltaY(centre, rightSideLeftmost), run.Height());
    else
        run.PushUndefined();
    if (leftSide && rightSide)
        run.PushRatio(DeltaY(rightSideLeftmost, leftSideRightmost), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The tip from above in the top, its bays from below and where the deepest lies against a point right of the middle
// of the bottom, in pens; the ink's height down the middle, and the aspect.
void RuleB738(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto top = Between(run.Extreme(-120), run.Extreme(-60));
    if (top) {
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
        run.PushCount(top.ConcavityCount(90, 1536_fx, Bend::Left));
        const auto notch = top.ConcavityPixel(90, Bend::Left);
        if (notch)
            run.PushRatio(Abs(DeltaX(notch, rect.BottomSide().PointAt(563_fx))), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    const auto topHit = run.Hit(rect.TopSide().PointAt(512_fx), 90);
    const auto bottomHit = run.Hit(rect.BottomSide().PointAt(512_fx), -90);
    // Never false once the ray from the top meets ink: the one from the bottom climbs the same column to that ink.
    if (topHit && bottomHit)
        run.PushRatio(DeltaY(bottomHit, topHit), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Slots 731, 732, 734, 735, 736, 737, 739, 740 and 741 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {728, RuleB728, 5},   {729, RuleB729, 7},   {730, DistancesThenWeightsWithoutContour},
    {731, RuleA1774, 11}, {732, RuleA1775, 11}, {733, RuleB733, 10},
    {734, RuleA1780, 5},  {735, RuleA1781, 9},  {736, RuleA1783, 8},
    {737, RuleA1785, 5},  {738, RuleB738, 12},  {739, RuleA1787, 6},
    {740, RuleA1788, 6},  {741, RuleA1791, 6},
};

extern constexpr CDiffTable RulesB0728To0741 = Rows;

}  // namespace Draveth::Rules
