#include "rules/kit/DiffRun.h"
#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

// The rise across the top, its bays deeper than two pens, and where the upper left pixel of the top half lies.
void RuleA1775(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);

    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    const auto top = Between(leftTop, rightTop);
    if (top)
        run.PushCount(top.ConcavityCount(90, 2 * run.PenWidth(), Bend::Left));
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(upperLeft, leftTop), run.Height() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// Where the lowest pixel lies across the width.
void RuleA1776(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
}

// How high the rightmost pixel of the left side and the leftmost of the right side lie against the middle and
// against each other.
void RuleA1778(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30));
    // Both extremes are taken before either side is tested, so a missing side fails the check here.
    const auto leftSideRightmost = leftSide.ExtremePixel(0);
    const auto rightSideLeftmost = rightSide.ExtremePixel(180);
    const CImagePoint center = run.Center();

    if (leftSide)
        run.PushRatio(DeltaY(center, leftSideRightmost), run.Height());
    else
        // Not reached: a missing side has failed the check above.
        run.PushUndefined();
    if (rightSide)
        run.PushRatio(DeltaY(center, rightSideLeftmost), run.Height());
    else
        // Not reached: a missing side has failed the check above.
        run.PushUndefined();
    if (leftSide && rightSide)
        run.PushRatio(DeltaY(rightSideLeftmost, leftSideRightmost), run.Height());
    else
        // Not reached: a missing side has failed the check above.
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// In italics, how far the upper right pixel lies from the line between the top of the left side and the right of
// the bottom half.
void RuleA1779(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), -70);
    const auto lowerRight = run.Extreme(rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx), 50);
    if (run.IsItalic())
        run.PushRatio(Segment(leftTop, lowerRight).DistanceToPoint(CPlace(run.Extreme(-45))), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the left side bows out from its chord.
void RuleA1780(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A hole of more than three pixels, the bays in the top, the bottom and the right side, and the aspect.
void RuleA1781(CDiffRun& run) {
    run.PushFlag(ContourOf(run.Extreme(-120)).HasHoleLargerThan(3072_fx));

    const auto top = Between(run.Extreme(-120), run.Extreme(-60));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto bottom = Between(run.Extreme(60), run.Extreme(120));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto rightSide = Between(run.Extreme(-60), run.Extreme(60));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Width() + 1_px, run.Height() + 1_px);
    run.PushPair(Weights);
}

// In italics, where the lower right pixel lies across the width.
void RuleA1782(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.IsItalic())
        run.PushRatio(run.FromInkRight(run.Extreme(75)), run.Width());
    else
        run.PushUndefined();
}

// The bay from the right in the left side.
void RuleA1783(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far the right side bows from its chord, where its leftmost pixel lies right of the middle.
void RuleA1785(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -10), run.Extreme(run.BottomHalf(), 10));
    if (rightSide && CPlace(rightSide.ExtremePixel(180)).X() > CPlace(run.Center()).X())
        run.PushRatio(rightSide.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For normal and printer's type the tip from above in the top; the ink's height down the middle, the aspect, a hole
// in the lower right, and the bay from above in the bottom right.
void RuleA1786(CDiffRun& run) {
    if (run.IsNormal() || run.IsPrinter()) {
        const auto top = Between(run.Extreme(-120), run.Extreme(-60));
        if (top)
            run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
        else
            run.PushUndefined();
    }

    const CImageRect rect = run.ImageRect();
    const auto topHit = run.Hit(rect.TopSide().PointAt(512_fx), 90);
    const auto bottomHit = run.Hit(rect.BottomSide().PointAt(512_fx), -90);
    // Never false for the one up: the rays down and up the middle run in one column, so both meet ink or neither.
    if (topHit && bottomHit)
        run.PushRatio(DeltaY(bottomHit, topHit), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);

    const auto hole =
        ContourOf(run.Extreme(55)).LargestChildContourInRect(rect.SubRect(512_fx, 512_fx, 921_fx, 921_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);

    const CImageRect rightPart = rect.SubRect(440_fx, 0_fx, 1024_fx, 1024_fx);
    const auto bottom = Between(run.Extreme(50), run.Extreme(rightPart, 130));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// How far the left side bows from its chord, and the pieces larger than three pixels.
void RuleA1787(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -170));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// The width of the top between its upper corners, and its deepest bay from below.
void RuleA1788(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width() - 1_px);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How low the lower left pixel of the top band lies.
void RuleA1790(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = rect.SubRect(0_fx, 0_fx, 1024_fx, 358_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(topBand, 170)), run.Height());
}

// The bay from above in the bottom and a hole in the lower half of the lowest piece. A flat bottom with a hole is the
// first reading; a tall body between two low marks at the top the second. Nothing for an image lower than eight
// pixels.
void RuleA1791(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto body = ContourOf(lowest);
    const auto hole = body.LargestChildContourInRect(body.BoundingRect().BottomHalf());
    const auto bottom = Between(rightBottom, leftBottom);

    if (bottom) {
        const CFixedNumber depth = bottom.ConcavityDepth(-90, Bend::Left);
        const CFixedNumber minHoleHeight = 2_px > run.PenWidth() ? 2_px : run.PenWidth();
        if (depth <= 1_px && hole && ContourHeight(hole) >= minHoleHeight)
            return run.FirstWins();
        run.PushRatio(depth, run.Height() - 1_px);
        run.PushFlag(hole && ContourHeight(hole) > 2_px);
    } else {
        run.PushUndefined(2);
    }

    if (AreLowMarksOverTallBody(run, leftTop, rightTop, lowest, body) && bottom &&
        bottom.ConcavityDepth(-90, Bend::Left) == 0_fx)
        return run.SecondWins();
    run.PushPair(Weights);
}

// Where the upper left and upper right pixels lie across the width.
void RuleA1792(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1775, RuleA1775, 11},        {1776, RuleA1776, 7},
    {1777, DistancesThenWeights}, {1778, RuleA1778, 10},
    {1779, RuleA1779, 5},         {1780, RuleA1780, 5},
    {1781, RuleA1781, 9},         {1782, RuleA1782, 5},
    {1783, RuleA1783, 8},         {1784, DistancesThenWeights},
    {1785, RuleA1785, 5},         {1786, RuleA1786, CFeatureCount(11).But(Font::Normal, 12).But(Font::Printer, 12)},
    {1787, RuleA1787, 6},         {1788, RuleA1788, 6},
    {1789, DistancesThenWeights}, {1790, RuleA1790, 5},
    {1791, RuleA1791, 6},         {1792, RuleA1792, 6},
};
extern constexpr CDiffTable RulesA1775To1792 = Rows;

}  // namespace Draveth::Rules
