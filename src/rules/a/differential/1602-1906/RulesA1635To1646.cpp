#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The bay from the right in the left side, its opening and height, and how far in the top left lies; a small mark
// high on the right, well away from a tall body, is the first reading.
void RuleA1635(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(topBand, -150));
    if (leftSide && BoxHeight(leftSide) > 512_fx * run.Height() && BoxWidth(leftSide) > 512_fx * run.Width() &&
        Pixels(CPlace(leftSide.ExtremePixel(-15)).Y() - (rect.top + 1)) > 512_fx * run.Height())
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Width());
    else
        run.PushUndefined();
    if (leftSide)
        run.PushRatio(BoxHeight(leftSide), run.Height());
    else
        run.PushUndefined();
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(-110)).X() - (rect.left + 1)), run.Width());

    const CConnectedContour mark = run.ContourAt(-55);
    const CConnectedContour body = run.ContourAt(55);
    if (BoxHeight(body) > 768_fx * run.Height() && ContourWidth(mark) < 358_fx * run.Width() &&
        ContourHeight(mark) < 307_fx * run.Height() && ContourHeight(mark) > 1_px &&
        mark.BoundingRect().left - CPlace(run.Center()).X() >= 1 &&
        body.DistanceToPoint(CPlace(mark.ExtremePixel(120))) > 307_fx * run.Width() &&
        (!leftSide || leftSide.ConcavityDepth(0, Bend::Left) > 307_fx * run.Width()))
        return run.FirstWins();
}

// The dent of the left side, how near a piece that the bottom ray leaves comes to the piece at the lower left, the
// slant of the upper right corner and the bay from the left in the lower right.
void RuleA1636(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto fromBottom = run.ExitFromBottom(512_fx);
    if (fromBottom && !run.Extreme(135).SameContour(fromBottom))
        run.PushRatio(ContourOf(run.Extreme(135)).DistanceToPoint(CPlace(ContourOf(fromBottom).ExtremePixel(-30))),
                      pen);
    else
        run.PushUndefined();

    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    const auto lowerRight = Between(run.Extreme(run.BottomHalf(), -45), run.Extreme(45));
    if (lowerRight)
        run.PushRatio(lowerRight.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the right side has exactly two bays from the left deeper than two pixels.
void RuleA1637(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide)
        run.PushFlag(rightSide.ConcavityCount(180, 2048_fx, Bend::Left) == 2);
    else
        run.PushUndefined();
}

// The holes of the piece at the top left.
void RuleA1638(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.ContourAt(-110).HoleCount(2048_fx));
}

// How far the ink reaches below the base line, and how near the right side comes to an upper hole.
void RuleA1639(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Descent(), run.Height());
    const CConnectedContour hole =
        ContourOf(run.Extreme(-130)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    if (rightSide && hole && ContourWidth(hole) > 2_px)
        run.PushRatio(rightSide.DistanceToPoint(CPlace(hole.ExtremePixel(50))), run.PenWidth());
    else
        run.PushUndefined();
}

// How far in from the right the lower right lies, the bay from the right under it, and how low a deep bay from the
// left in the upper right begins.
void RuleA1640(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(70)).X()), run.PenWidth());
    const auto upperRightLow = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 70);
    const auto underIt = Between(upperRightLow, run.Extreme(100));
    if (underIt)
        run.PushRatio(underIt.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto upperRightHigh = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -30);
    const auto upperRight = Between(upperRightHigh, upperRightLow);
    if (upperRight && upperRight.ConcavityDepth(180, Bend::Left) > 337_fx * run.Width()) {
        const auto belowBay = Between(upperRight.ConcavityPixel(180, Bend::Left), upperRightLow);
        // Never false: a bay's deepest pixel lies between the ends of its stretch, so the part from it to the end is
        // there.
        if (belowBay)
            run.PushRatio(Pixels(CPlace(belowBay.ExtremePixel(-15)).Y() - (rect.top + 1)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// How far in from the right the lower right lies, in pens.
void RuleA1641(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(70)).X()), run.PenWidth());
}

// How the top bulges against how it sags, and how far the top left lies from the top.
void RuleA1642(CDiffRun& run) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    if (top)
        run.PushRatio(top.ChordDeviationNeg() - top.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Distance(run.Extreme(run.TopHalf(), -170), run.Extreme(-100)), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The dent of the upper half's outline from far left to far right, in pens.
void RuleA1643(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upper = Between(run.Extreme(run.TopHalf(), 180), run.Extreme(run.TopHalf(), 0));
    if (upper)
        run.PushRatio(upper.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay from the right in the left side, where the far left lies against the middle row, and a narrow bay in
// the left of a plain ring; a deep one is the first reading.
void RuleA1645(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -170);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 170);
    run.PushRatio(Pixels(CPlace(lowerLeft).Y() - CPlace(run.Center()).Y()), run.Height());
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(upperLeft).Y()), run.Height());
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 10), run.Extreme(80)), run.Height());
    run.PushPair(DistancesThenWeights);

    const auto ringTop = run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -100);
    const CConnectedContour ring = ContourOf(ringTop);
    const auto upperArc = Between(ring.ExtremePixel(-130), ring.ExtremePixel(-35));
    const auto lowerArc = Between(ring.ExtremePixel(35), ring.ExtremePixel(130));
    const int halfHeight = (run.ImageRect().Height() * 512 + 512) / 1024;
    const auto aroundTop = Between(ringTop.Prev(halfHeight), ringTop.Next(halfHeight));
    CContourPixel bayBottom;
    if (aroundTop && upperArc && lowerArc && upperArc.ConcavityDepth(90, Bend::Left) < pen &&
        lowerArc.ConcavityDepth(-90, Bend::Left) < pen && ContourWidth(ring) == run.Width() - 1_px &&
        ring.Length() > 3 * halfHeight && ring.HoleCount(512_fx) == 0)
        bayBottom = aroundTop.ConcavityPixel(180, Bend::Right);
    if (!bayBottom)
        return run.PushUndefined();
    const CFixedNumber bayBelowMiddle = Pixels(CPlace(run.Center()).Y() - CPlace(bayBottom).Y());
    run.PushRatio(bayBelowMiddle, pen);
    if (bayBelowMiddle > 716_fx * pen)
        return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {1635, RuleA1635, 11}, {1636, RuleA1636, 12},        {1637, RuleA1637, 8},  {1638, RuleA1638, 8},
    {1639, RuleA1639, 9},  {1640, RuleA1640, 7},         {1641, RuleA1641, 5},  {1642, RuleA1642, 9},
    {1643, RuleA1643, 5},  {1644, DistancesThenWeights}, {1645, RuleA1645, 12}, {1646, DistancesThenWeights},
};

extern constexpr CDiffTable RulesA1635To1646 = Rows;

}  // namespace Draveth::Rules
