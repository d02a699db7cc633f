#include "rules/shared/HalvesJoined.h"
#include "rules/shared/LowRightBay.h"

namespace Draveth::Rules {

DiffRule RuleA2894, RuleA2905, RuleA2914;

// For a right piece apart from the left, large and wide, its dent and how its left lies below its top; and how deep a
// ray from the upper right reaches, in pens.
void RuleB1213(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 0);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (right.SameContour(left)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(right);
        const auto top = piece.ExtremePixel(-100);
        const auto bottom = piece.ExtremePixel(100);
        const auto leftSide = Between(bottom, top);
        if (leftSide && ContourHeight(piece) > 256_fx * run.Height() && ContourWidth(piece) > 256_fx * run.Width()) {
            run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
            const auto leftmost = piece.ExtremePixel(179);
            run.PushRatio(DeltaY(leftmost, top), ContourHeight(piece));
        } else {
            run.PushUndefined(2);
        }
    }
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(614_fx)), 10);
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    const auto stroke = run.Exit(upperRight, 180);
    if (stroke)
        run.PushRatio(DeltaX(upperRight, stroke), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the right half and the lower half are each in one piece, and the deepest bay from the right in the top half,
// in pens.
void RuleB1214(CDiffRun& run) {
    PushHalvesJoinedAndUpperRightBay(run);
    run.PushPair(Weights);
}

// Outside italics, a deep bay from the right low on the right side is the first reading and a small upper right piece
// of its own the second; else that bay in pens, where the tall piece of the lower right rises and its bay from the
// right, and the pieces.
void RuleB1216(CDiffRun& run) {
    if (PushLowRightBayOrSettle(run, NotchPast::Right))
        return;
    run.PushPair(DistancesThenWeights);
}

// Slots 1212, 1215 and 1217 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1212, RuleA2894, 11}, {1213, RuleB1213, 10}, {1214, RuleB1214, 7},
    {1215, RuleA2905, 8},  {1216, RuleB1216, 11}, {1217, RuleA2914, 9},
};
extern constexpr CDiffTable RulesB1212To1217 = Rows;

}  // namespace Draveth::Rules
