#include "rules/kit/DiffRun.h"
#include "rules/shared/RightSideHoles.h"

namespace Draveth::Rules {

DiffRule RuleA1909, RuleA1912, RuleA1915, RuleA1919, RuleA1921, RuleA1924, RuleA1933, RuleA1939, RuleA1940, RuleA1942,
    RuleA1955, RuleA1962, RuleA1965, RuleA1968, RuleA2741;

// How far the upper right reaches beyond where a ray from the right's middle meets the ink, the stroke there, and in
// bold type the slope of the top's left. In bold type an upper right that reaches a pen beyond is the second reading.
void RuleB815(CDiffRun& run) {
    const auto middleRight = run.HitFromRight(512_fx);
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    if (middleRight && run.IsBold() && DeltaX(upperRight, middleRight) >= run.PenWidth())
        return run.SecondWins();
    if (run.IsNormal()) {
        if (!middleRight)
            run.PushUndefined();
        else if (DeltaX(upperRight, middleRight) == 0_fx)
            run.PushFlag(true);
        else if (DeltaX(upperRight, middleRight) > 0_fx)
            run.PushFlag(false);
        else
            run.PushUndefined();
    }
    if (middleRight)
        run.PushRatio(DeltaX(upperRight, middleRight), run.PenWidth());
    else
        run.PushUndefined();
    if (!middleRight)
        run.PushUndefined();
    // Never without an exit back from the upper right: the frame keeps paper all round the ink.
    else if (const auto strokeEnd = run.Exit(CPlace(upperRight), 180))
        run.PushRatio(Segment(strokeEnd, upperRight).LengthFixed() + 1_px, run.PenWidth());
    else
        run.PushUndefined();
    if (run.IsBold()) {
        const auto top = run.Extreme(-95);
        const auto topLeft = run.Extreme(run.TopHalf(), -135);
        run.PushRatio(DeltaY(topLeft, top), run.PenWidth());
    }
    run.PushPair(OmnifontPairScore + Distances);
}

// The proportions; along the right side, the slant of an upper hole, bays and dents, how far apart the right ends of
// the holes' strokes lie, and the gap to a piece below. An upper hole alone with a wide opening on the right is the
// first reading; of two holes, a lower one reaching two pixels or a pen farther right is the second reading, and one
// that does not reach farther under a plain right side the first.
void RuleB816(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -35);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 35);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto piece = ContourOf(upperRight);
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    if (!SettleOrPushRightSideAndHoles(run, rightSide, piece, lowerRight))
        run.PushPair(WithoutRaster(Distances) + Weights);
}

// Outside italics, what the classifiers say, unless a deep bay in the right side or a narrow gap under it to a piece
// below, against the stroke of the right half, makes it the first reading.
void RuleB818(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CFixedNumber stroke = run.PenWidthInRect(run.RightHalf());
    const auto upperRight = run.Extreme(run.TopHalf(), -35);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 35);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        if (rightSide.MaxConcavityDepth(180) > 512_fx * stroke)
            return run.FirstWins();
        const auto below = run.Exit(CPlace(lowerRight), -150);
        if (!lowerRight.SameContour(below) &&
            rightSide.DistanceToContourOf(ContourOf(below)).LengthFixed() + 1_px < 512_fx * stroke)
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// Slots 803, 805, 806, 807, 808, 809, 810, 812, 813, 814, 817, 819, 820 and 821 have descriptions of their own, which
// ask what the rules of module A bound to them measure; they are bound so that the code is written once, and a change
// to one of those rules changes the slot here as well. Slot 811 and module A's slot 2741 are one rule, written once in
// module A; a change to it changes both.
constexpr CDiffSlot Rows[] = {
    {803, RuleA1909, 9},
    {804, WeightsThenDistances},
    {805, RuleA1912, CFeatureCount(8).But(Font::Bold, 6)},
    {806, RuleA1915, 9},
    {807, RuleA1919, 11},
    {808, RuleA1921, 8},
    {809, RuleA1924, 6},
    {810, RuleA1933, 6},
    {811, RuleA2741, 8},
    {812, RuleA1939, 6},
    {813, RuleA1940, 6},
    {814, RuleA1942, 6},
    {815, RuleB815, CFeatureCount(6).But(Font::Normal, 7).But(Font::Bold, 7)},
    {816, RuleB816, 14},
    {817, RuleA1955, 9},
    {818, RuleB818, CFeatureCount(4).But(Font::Italic, 0), Sight::Blind},
    {819, RuleA1962, 8},
    {820, RuleA1965, 6},
    {821, RuleA1968, 11},
};
extern constexpr CDiffTable RulesB0803To0821 = Rows;

}  // namespace Draveth::Rules
