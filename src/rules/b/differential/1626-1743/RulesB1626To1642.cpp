#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3773, RuleA3777, RuleA3778, RuleA3784, RuleA3790, RuleA3797, RuleA3798, RuleA3800, RuleA3805, RuleA3806,
    RuleA3808, RuleA3816, RuleA3817, RuleA3819;

// How far the left half's top lies right of where a low ray leaves a stroke in the left half, a pen or more being the
// first reading but in italic type; for a tall leftmost piece apart from the rightmost, how far its top lies right of
// its bottom; for images over six pixels, how the upper left of the top rows lies against the left half's top; and the
// bay from the left of the side from that top to the middle of the top.
void RuleB1635(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -80);
    const auto lowOut = run.ExitFromLeft(768_fx);
    const int middle = run.ImageRect().Center().x;
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const bool isTall = run.Height() > 6_px;
    const auto upperLeft =
        isTall
            ? run.Extreme(
                  CImageRect::FromPoints(run.ImageRect().TopLeft(), run.ImageRect().RightSide().PointAt(204_fx)), -170)
            : CContourPixel();
    const auto topIn = run.HitFromTop(512_fx);
    const auto leftSide = Between(leftTop, topIn);
    const bool leavesLeftOfMiddle = lowOut && middle > lowOut.X();
    if (leavesLeftOfMiddle && !run.IsItalic() && DeltaX(leftTopRight, lowOut) >= run.PenWidth())
        return run.FirstWins();
    if (leavesLeftOfMiddle)
        run.PushRatio(DeltaX(leftTopRight, lowOut), run.PenWidth());
    else
        run.PushUndefined();
    if (leftmost.SameContour(rightmost)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(leftmost);
        if (ContourHeight(piece) > run.Height() * 512_fx && piece.ContourWidth() > 1)
            run.PushRatio(DeltaX(piece.ExtremePixel(-85), piece.ExtremePixel(85)), ContourWidth(piece));
        else
            run.PushUndefined();
    }
    if (isTall) {
        run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
        run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Images under ten pixels are not scored. How far the left half's top lies right of where a middle ray leaves a
// stroke in the left half; how the upper left of the top rows lies against the left half's top; and the bay from the
// left of the side from the left half's top to the middle of the top.
void RuleB1639(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -85);
    const auto middleOut = run.ExitFromLeft(512_fx);
    const int middle = run.ImageRect().Center().x;
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(
        CImageRect::FromPoints(run.ImageRect().TopLeft(), run.ImageRect().RightSide().PointAt(204_fx)), -170);
    const auto topIn = run.HitFromTop(512_fx);
    const auto leftSide = Between(leftTopRight, topIn);
    if (middleOut && middle > middleOut.X())
        run.PushRatio(DeltaX(leftTopRight, middleOut), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Slots 1626, 1627, 1628, 1629, 1630, 1632, 1633, 1634, 1636, 1637, 1638, 1640, 1641 and 1642 have descriptions of
// their own, which ask what the rules of module A bound to them measure; they are bound so that the code is written
// once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1626, RuleA3773, 9},  {1627, RuleA3777, 7},  {1628, RuleA3778, 7}, {1629, RuleA3784, 5},  {1630, RuleA3790, 0},
    {1631, CPairBlock()},  {1632, RuleA3797, 12}, {1633, RuleA3798, 6}, {1634, RuleA3800, 7},  {1635, RuleB1635, 12},
    {1636, RuleA3805, 8},  {1637, RuleA3806, 8},  {1638, RuleA3808, 9}, {1639, RuleB1639, 11}, {1640, RuleA3816, 5},
    {1641, RuleA3817, 10}, {1642, RuleA3819, 13},
};

extern constexpr CDiffTable RulesB1626To1642 = Rows;

}  // namespace Draveth::Rules
