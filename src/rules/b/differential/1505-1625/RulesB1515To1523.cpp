#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3541;
DiffRule RuleA3546;
DiffRule RuleA3547;
DiffRule RuleA3548;
DiffRule RuleA3554;

// An open deep bay under the right half's top is the second reading, and so are its top, upper right and bottom on
// three pieces; a deep bay from above between the image's lower right and the lower left of the piece of the top and
// upper right is the first. Otherwise the bay, the corner of the upper right quarter and the count of pieces.
void RuleB1516(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(run.RightHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto underTop = Between(top, upperRight);
    if (underTop && underTop.MaxConcavityDepth(90) >= 256_fx * pen && Pixels(underTop.MaxConcavityOpening(90)) >= 2_px)
        return run.SecondWins();
    if (underTop)
        run.PushRatio(underTop.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();
    if (!top.SameContour(upperRight) && !top.SameContour(bottom) && !upperRight.SameContour(bottom))
        return run.SecondWins();
    if (top.SameContour(upperRight) && !top.SameContour(bottom)) {
        const auto pieceLowerLeft = ContourOf(top).ExtremePixel(135);
        const auto lowerRight = run.Extreme(45);
        const auto between = Between(lowerRight, pieceLowerLeft);
        if (between && between.ConcavityDepth(-90, Bend::Left) > pen)
            return run.FirstWins();
    }
    run.PushUndefined();
    PushRightShoulder(run);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesAroundPairScore);
}

// Of a piece at the top of the right part apart from the lower right and the left, at least three pixels high: its
// dents and how it leans; where its two ends meet it is the second reading. Then where the corner of the upper right
// quarter lies against the right part's top, and how far the outline runs right over three pixels from that top.
void RuleB1521(CDiffRun& run) {
    if (SettleByRightTopPiece(run))
        return;
    PushRightTopAndItsRun(run, -80);
    run.PushPair(Weights);
}

// Of a piece at the top of the right half apart from its lower right and from the left half's leftmost pixel: how its
// left end lies against its right end, how far right of its top its right end lies, and how far its bottom sinks from
// its chord, in its height.
void RuleB1522(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (top.SameContour(lowerRight) || top.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(top);
        const auto right = piece.ExtremePixel(0);
        const auto left = piece.ExtremePixel(180);
        const auto pieceTop = piece.ExtremePixel(-90);
        run.PushRatio(DeltaY(left, right), ContourHeight(piece));
        run.PushRatio(DeltaX(right, pieceTop), ContourWidth(piece));
        if (const auto bottomSide = Between(right, left))
            run.PushRatio(bottomSide.ChordDeviationPos(), ContourHeight(piece));
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Of a piece at the top of the right part apart from the lower right and the left, of middle height: its dents and how
// it leans. Then where the corner of the upper right quarter lies against the right part's top, and how far the
// outline runs right over three pixels from that top.
void RuleB1523(CDiffRun& run) {
    PushMiddleRightTopPiece(run, -50);
    PushRightTopAndItsRun(run, -80);
    run.PushPair(Weights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1515, 1517, 1518, 1519 and 1520 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
//
// Slots 1518 to 1523 end with four measures, the pair score and the three weight differences, and so append 8, 7, 11,
// 9, 7 and 9 features. Counted as seven features in those six slots, the block would lose one of them; the four
// measures are kept, as they are what the block's own names give, and module A's rules bound to 1518, 1519 and 1520
// end with the same four.
constexpr CDiffSlot Rows[] = {
    {1515, RuleA3541, 9},  {1516, RuleB1516, 9}, {1517, RuleA3546, 9}, {1518, RuleA3547, 8}, {1519, RuleA3548, 7},
    {1520, RuleA3554, 11}, {1521, RuleB1521, 9}, {1522, RuleB1522, 7}, {1523, RuleB1523, 9},
};

extern constexpr CDiffTable RulesB1515To1523 = Rows;

}  // namespace Draveth::Rules
