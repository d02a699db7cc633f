#include "rules/shared/HalvesJoined.h"
#include "rules/shared/UpperRightPiece.h"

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
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(409_fx), rect.BottomRight()), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(180);
    const auto lowTop = run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.BottomRight()), -85);
    const auto rightSide = Between(upperRight, lowTop);
    if (run.IsItalic() || !rightSide) {
        run.PushUndefined();
    } else {
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        const auto lowerSide = Between(bayBottom, lowTop);
        const CFixedNumber least = Max(2048_fx, run.PenWidth());
        if (lowerSide) {
            const auto notch = lowerSide.ConcavityPixel(0, Bend::Right);
            if (!notch || DeltaX(notch, lowTop) <= 0_fx)
                run.PushUndefined();
            else if (lowerSide.ConcavityDepth(0, Bend::Right) >= least)
                return run.FirstWins();
            else
                run.PushRatio(lowerSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
        } else {
            if (rightSide.ConcavityDepth(0, Bend::Right) >= least)
                return run.FirstWins();
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
        }
    }
    if (!run.IsItalic() && IsSmallUpperRightPiece(run, upperRight, lowerRight, left))
        return run.SecondWins();
    const auto piece = TallLowerRightPiece(run, lowerRight, left);
    if (!piece) {
        run.PushUndefined(2);
    } else {
        const CImageRect box = piece.BoundingRect();
        const auto top = piece.ExtremePixel(-90);
        const auto lowRight = run.Extreme(box.BottomHalf(), 45);
        const auto highRight = run.Extreme(box.TopHalf(), 0);
        run.PushRatio(DeltaY(highRight, top), ContourHeight(piece) + 1024_fx);
        const auto side = Between(top, lowRight);
        if (side)
            run.PushRatio(side.ConcavityDepth(0, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1212, RuleA2894, 11}, {1213, RuleB1213, 10}, {1214, RuleB1214, 7},
    {1215, RuleA2905, 8},  {1216, RuleB1216, 11}, {1217, RuleA2914, 9},
};
extern constexpr CDiffTable RulesB1212To1217 = Rows;

}  // namespace Draveth::Rules
