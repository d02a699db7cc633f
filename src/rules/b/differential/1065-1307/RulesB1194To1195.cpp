#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

DiffRule RuleA2847;

// Outside italics: a small piece of its own in the upper right is the first reading. Where the right half's bottom
// lies on a piece apart from the left, the bays each way of that piece's sides, which settle the pair when both are
// flat or both a pen deep, else how far the upper right drops and how deep they are, in pens. Where it is one piece,
// the bays, opening and drop of the outline from the upper right corner down the right, in pens. Then the pieces.
void RuleB1194(CDiffRun& run) {
    if (!run.IsItalic()) {
        const CImageRect rect = run.ImageRect();
        const CUpperRightCorner points = FindUpperRightCorner(run);
        if (IsSmallUpperRightPiece(run, points))
            return run.FirstWins();
        const CFixedNumber pen = run.PenWidth();
        const bool isOnePiece = points.lowerRight.SameContour(points.leftmost);

        if (isOnePiece) {
            run.PushUndefined(2);
        } else {
            const auto rightPiece = ContourOf(points.lowerRight);
            const auto leftTop = rightPiece.ExtremePixel(-95);
            const auto leftBottom = rightPiece.ExtremePixel(95);
            const auto leftSide = Between(leftBottom, leftTop);
            const auto rightTop = rightPiece.ExtremePixel(-85);
            const auto rightBottom = rightPiece.ExtremePixel(45);
            const auto rightSide = Between(rightTop, rightBottom);
            if (!leftSide || !rightSide) {
                run.PushUndefined(2);
            } else {
                const CFixedNumber leftBay = leftSide.MaxConcavityDepth(180);
                const CFixedNumber rightBay = rightSide.MaxConcavityDepth(0);
                if (leftBay == 0_fx && rightBay == 0_fx)
                    return run.FirstWins();
                if (leftBay >= pen && rightBay >= pen)
                    return run.SecondWins();
                run.PushRatio(DeltaY(rightSide.ExtremePixel(-10), rightTop), pen);
                run.PushRatio(leftBay + rightBay, pen);
            }
        }

        if (!isOnePiece) {
            run.PushUndefined(4);
        } else {
            const CImagePoint rightLow = rect.RightSide().PointAt(768_fx);
            const auto rightOutline =
                Between(points.corner, run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rightLow), 80));
            if (!rightOutline) {
                run.PushUndefined(4);
            } else {
                run.PushRatio(rightOutline.ConcavityDepth(0, Bend::Right), pen);
                run.PushRatio(Pixels(rightOutline.MaxConcavityOpening(180)), pen);
                run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), pen);
                run.PushRatio(DeltaY(rightOutline.ExtremePixel(0), points.corner), pen);
            }
        }
        run.PushPair(Distances);
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// Slot 1195 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
//
// In italics slot 1194 keeps only the count of pieces and the weights, dropping the three distances, as its description
// asks; the list of slots whose classifier block changes with the font leaves it out, and the slot's own steps are the
// ones followed.
constexpr CDiffSlot Rows[] = {
    {1194, RuleB1194, CFeatureCount(14).But(Font::Italic, 5)},
    {1195, RuleA2847, 8},
};
extern constexpr CDiffTable RulesB1194To1195 = Rows;

}  // namespace Draveth::Rules
