#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1340, RuleA1342, RuleA1343;

namespace {

/// In other than normal type: the slants and the spread of the top, and the bays of the stroke that a ray from the
/// right meets high up. True when these, the bays between the halves' upper extremes and a ray across the middle,
/// the bay of the left side or a narrow bottom settle the pair.
bool PushOtherTypeSides(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(upperRight, upperLeft), innerWidth);

    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(rightOfTop, leftOfTop), innerWidth);
    run.PushRatio(DeltaY(leftOfTop, rightOfTop), pen);
    const auto topmost = run.Extreme(-90);
    run.PushRatio(DeltaY(leftOfTop, topmost), pen);
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, topLeft) + 1_px, innerWidth);

    const CFixedNumber level = run.IsPrinter() || pen >= 10_px ? 307_fx : 256_fx;
    const auto strokeIn = run.HitFromRight(level);
    const auto strokeOut = run.ExitFromRight(level);
    const auto stroke = Between(strokeOut, strokeIn);
    CContourPixel bayToLeft;
    CContourPixel bayToRight;
    if (stroke) {
        bayToLeft = stroke.ConcavityPixel(-170, Bend::Right);
        bayToRight = stroke.ConcavityPixel(-10, Bend::Right);
        if (bayToLeft && bayToRight && Abs(DeltaY(bayToRight, bayToLeft)) < Max(2_px, 512_fx * pen)) {
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right), run.Width());
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), innerWidth);
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), innerWidth);
        } else {
            run.PushUndefined(3);
        }

        const auto middleIn = run.HitFromRight(512_fx);
        const auto middleOut = run.ExitFromRight(512_fx);
        const auto rightSide = Between(middleOut, upperRight);
        const auto leftSide = Between(upperLeft, middleIn);
        const auto middleStroke = Between(middleIn, middleOut);

        if (rightSide && leftSide && leftSide.ConcavityDepth(0, Bend::Right) < 1_px &&
            rightSide.ConcavityDepth(180, Bend::Right) >= 2_px && run.CountContours(1_px) == 1) {
            run.SecondWins();
            return true;
        }
        // Never false for stroke: it was checked above.
        if (rightSide && stroke && rightSide.ConcavityDepth(-90, Bend::Left) > 0_fx &&
            DeltaY(leftOfTop, stroke.ExtremePixel(-90)) > 204_fx * run.Height() &&
            rightSide.ConcavityDepth(180, Bend::Right) > stroke.ConcavityDepth(0, Bend::Right)) {
            run.SecondWins();
            return true;
        }
        if (rightSide && leftSide && middleStroke) {
            const auto rightBay = rightSide.ConcavityPixel(180, Bend::Right);
            const auto leftBay = leftSide.ConcavityPixel(0, Bend::Right);
            const bool isBalanced =
                (rightSide.ConcavityDepth(180, Bend::Right) - leftSide.ConcavityDepth(0, Bend::Right) <= 0_fx &&
                 Pixels(Abs(rightSide.MaxConcavityOpening(180) - leftSide.MaxConcavityOpening(0))) <= 1_px &&
                 // Never false for leftBay: rightBay is a bay of some depth, and the left one is at least as deep.
                 rightBay && leftBay && Abs(DeltaY(leftBay, rightBay)) <= 1_px) ||
                // Never false for stroke: it was checked above.
                (!run.IsItalic() && stroke &&
                 stroke.ConcavityDepth(180, Bend::Right) == stroke.ConcavityDepth(0, Bend::Right) &&
                 stroke.MaxConcavityOpening(180) == stroke.MaxConcavityOpening(0) &&
                 stroke.ConcavityDepth(180, Bend::Right) > 0_fx && bayToLeft && bayToRight &&
                 Abs(DeltaY(bayToRight, bayToLeft)) <= 1_px);
            if (isBalanced && DeltaY(leftOfTop, rightOfTop) <= 0_fx && DeltaY(rightOfTop, upperRight) == 0_fx &&
                middleStroke.ConcavityDepth(180, Bend::Right) > 0_fx &&
                middleStroke.ConcavityDepth(0, Bend::Right) > 0_fx) {
                run.FirstWins();
                return true;
            }
        }
    } else {
        run.PushUndefined(3);
    }

    const auto lowerLeft = run.Extreme(run.BottomHalf(), -120);
    const auto leftRise = Between(lowerLeft, leftOfTop);
    if (leftRise && leftRise.ConcavityDepth(-90, Bend::Left) > Max(2_px, pen)) {
        run.SecondWins();
        return true;
    }
    if (leftRise && stroke &&
        leftRise.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right) >= 1_px &&
        DeltaY(leftOfTop, stroke.ExtremePixel(-90)) >= Max(2_px, pen)) {
        run.SecondWins();
        return true;
    }
    if (DeltaX(rightOfBottom, leftOfBottom) + 1_px <= pen) {
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace

// Each reading's own weights; in other than normal type the slants of the top and the bays of the right side, which
// can settle the pair; then how deep a stroke crossed at two fifths of the height bends in on each side. A small
// piece high in the upper right is the first reading.
void RuleB522(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour + ContourWeight);
    if (!run.IsNormal() && PushOtherTypeSides(run))
        return;

    const CFixedNumber pen = run.PenWidth();
    const auto leftHit = run.HitFromLeft(409_fx);
    const auto rightHit = run.HitFromRight(409_fx);
    const auto across = Between(leftHit, rightHit);
    if (across && across.ContainsPixel(run.Extreme(-15)) && across.ConcavityDepth(180, Bend::Right) > 512_fx * pen)
        run.PushRatio(across.ConcavityDepth(0, Bend::Right), across.ConcavityDepth(180, Bend::Right));
    else
        run.PushUndefined();

    const CImageRect pieceBox = ContourOf(run.Extreme(-35)).BoundingRect();
    const CFixedNumber pieceSize = Pixels(pieceBox.Diagonal().Length());
    const CImageRect rect = run.ImageRect();
    if (pieceSize < 256_fx * run.Height() && pieceSize > pen && Pixels(pieceBox.top - rect.top) < 716_fx * pen + 1_px &&
        Pixels(rect.right - pieceBox.right) < 512_fx * pen + 1_px)
        return run.FirstWins();
}

// The first three slots have descriptions of their own, which measure step for step what these rules of module A
// measure; they are bound to those rules so that the code is written once, and a change to one of them changes the
// slot here as well.
constexpr CDiffSlot Rows[] = {
    {519, RuleA1340, 6},
    {520, RuleA1342, 6},
    {521, RuleA1343, 11},
    {522, RuleB522, CFeatureCount(17).But(Font::Normal, 9)},
};

extern constexpr CDiffTable RulesB0519To0522 = Rows;

}  // namespace Draveth::Rules
