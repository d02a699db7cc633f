#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

DiffRule RuleA2822, RuleA2823, RuleA2833;

// A flat piece of its own in the upper right, beside one other, is the second reading. Where the upper right is one
// piece with the right side, the bays of the right side and of the lower left, in widths.
void RuleB1189(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!upperRight.SameContour(lowerRight)) {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) >= 3072_fx && ContourHeight(piece) < 409_fx * run.Height() &&
            ContourWidth(piece) > 1536_fx * ContourHeight(piece) && run.CountContours(3072_fx) == 2)
            return run.SecondWins();
        run.PushUndefined(2);
    } else {
        const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), -80));
        const auto lowerLeft = Between(run.Extreme(run.BottomHalf(), -100), run.Extreme(run.LeftHalf(), -100));
        const CFixedNumber innerWidth = run.Width() - 1024_fx;
        if (rightSide)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), innerWidth);
        else
            run.PushUndefined();
        if (lowerLeft)
            run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), innerWidth);
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// A small piece of its own in the upper right is the second reading. The deepest bay from the left under the upper
// right corner, in pens, and the pieces.
void RuleB1190(CDiffRun& run) {
    if (!PushBayUnderUpperRightCornerOrSettle(run, run.PenWidth()))
        return;
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// A small piece of its own in the upper right is the second reading. The deepest bay from the left under the upper
// right corner, in widths, and how far the top reaches right of the upper right, in pens.
void RuleB1191(CDiffRun& run) {
    if (!PushBayUnderUpperRightCornerOrSettle(run, run.Width()))
        return;
    const auto topRight = run.Extreme(run.TopHalf(), 0);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(topRight, upperRight), run.PenWidth());
    run.PushPair(Weights);
}

// Where the lower left corner lies against the bottom's left end, in widths; two short upper pieces over a tall lower
// left piece are the second reading; and whether the lower left is a piece of its own.
void RuleB1192(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const CFixedNumber innerWidth = run.Width() - 1024_fx;
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), innerWidth);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), innerWidth);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft)) {
        if (ContourHeight(ContourOf(upperLeft)) < 307_fx * run.Height() &&
            ContourHeight(ContourOf(upperRight)) < 307_fx * run.Height() &&
            ContourHeight(ContourOf(lowerLeft)) > 614_fx * run.Height())
            return run.SecondWins();
    }
    run.PushFlag(!upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft));
    run.PushPair(DistancesThenWeights);
}

// Slots 1187, 1188 and 1193 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1187, RuleA2822, 10}, {1188, RuleA2823, 8},  {1189, RuleB1189, 6}, {1190, RuleB1190, 6},
    {1191, RuleB1191, 6},  {1192, RuleB1192, 10}, {1193, RuleA2833, 6},
};
extern constexpr CDiffTable RulesB1187To1193 = Rows;

}  // namespace Draveth::Rules
