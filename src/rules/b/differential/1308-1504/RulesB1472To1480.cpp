#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

DiffRule RuleA3431;

// The bay under the top of the right, and the holes of the right top's piece: in italic type one large hole in a
// piece apart from the lower right makes the second reading win, and two holes in a piece that joins the lower right
// but not the left do so in any type. Then the pieces.
void RuleB1473(CDiffRun& run) {
    if (PushBayAndHolesOfRightTopOrSettle(run, true))
        run.PushPair(DistancesThenWeights);
}

// The top of the left band against the left of the upper band; the bays on both sides of the stroke that a low ray
// from the left crosses, which settle the pair when only one side has one; and the top and bays of a tall left piece.
void RuleB1474(CDiffRun& run) {
    if (!PushLeftBandsAndStrokeOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// The piece of the right top, apart from the left and the lower right: a deep hull dent makes the second reading win;
// its sides against its middle and the bay of its top. Then the pieces and the corner of the upper right quarter.
void RuleB1475(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto left = run.Extreme(180);
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    if (rightTop && !rightTop.SameContour(left) && !lowRight.SameContour(rightTop)) {
        const auto piece = ContourOf(rightTop);
        const CFixedNumber dent = piece.HullDeviation(NoThreshold);
        if (dent > pen && dent > 2_px)
            return run.SecondWins();
        run.PushRatio(dent, pen);
        const CTopEnds ends = PushTopEndsAgainstMiddle(run, piece);
        if (const auto top = Between(ends.left, ends.right))
            run.PushRatio(top.MaxConcavityDepth(90), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    run.PushCount(run.CountContours(3_px));
    PushRightShoulder(run);
    run.PushPair(Weights);
}

// Two right tops on separate pieces of like size and level, neither the left nor the bottom one, make the first
// reading win; else the tilt and shape of the single piece that holds both.
void RuleB1476(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.RightHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    const auto left = run.Extreme(180);
    if (leftTop.SameContour(left) || leftTop.SameContour(bottom) || rightTop.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const auto leftPiece = ContourOf(leftTop);
        const auto rightPiece = ContourOf(rightTop);
        const CFixedNumber leftHeight = ContourHeight(leftPiece);
        const CFixedNumber rightHeight = ContourHeight(rightPiece);
        const CImagePoint leftMiddle = leftPiece.OuterRect().Center();
        const CImagePoint rightMiddle = rightPiece.OuterRect().Center();
        if (!leftTop.SameContour(rightTop)) {
            const CFixedNumber near = 512_fx * Min(leftHeight, rightHeight);
            if (Abs(leftHeight - rightHeight) < near && Abs(DeltaY(rightMiddle, leftMiddle)) < near)
                return run.FirstWins();
            run.PushUndefined(2);
        } else {
            const CFixedNumber height = rightHeight + 1_px;
            run.PushRatio(DeltaY(rightPiece.ExtremePixel(10), rightPiece.ExtremePixel(170)), height);
            run.PushRatio(height, ContourWidth(rightPiece) + 1_px);
        }
    }
    run.PushPair(DistancesThenWeights);
}

// For the right top's piece apart from the left and the lower right: its sides against its middle and its spread
// along the two diagonals. Then the pieces.
void RuleB1477(CDiffRun& run) {
    const auto left = run.Extreme(180);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    if (rightTop.SameContour(left) || lowRight.SameContour(rightTop)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(rightTop);
        PushTopEndsAgainstMiddle(run, piece);
        run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(135) + 1_px);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// Where the right top stands against the middle and the way its piece runs; where the left and right halves share a
// piece in a few pieces, a contour of the others, holes included, that reaches far right of its own bottom makes the
// second reading win.
void RuleB1478(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto [rightTop, lowerRight, upperLeft, middle] = PushRightTopAgainstMiddle(run);
    if (rightTop.SameContour(upperLeft) &&
        ((run.CountContours(2_px) == 2 && lowerRight.SameContour(upperLeft)) || run.CountContours(2_px) == 3)) {
        // The other contours keep their holes here: nothing takes them out.
        const CMultipleContourParts others = ContoursWithoutContourOf(ContourOf(upperLeft));
        // Never true: with two pieces or more there is one besides this one.
        if (!others) {
            run.PushUndefined(2);
        } else {
            const auto otherTop = others.ExtremePixel(-80);
            const CConnectedContour otherPiece = ContourOf(otherTop);
            const auto otherBottom = otherPiece.ExtremePixel(80);
            if (DeltaX(otherTop, otherBottom) > Max(2_px, pen))
                return run.SecondWins();
            PushDiameterDirection(run, otherPiece);
            run.PushRatio(DeltaX(otherTop, middle), run.Width() - 1_px);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

// Too low a character says nothing. The hull, underside bay and corners of the right top's piece, apart from the lower
// right and the left, whose lower corners meeting makes the second reading win; and the step of the edge over a large
// right hole.
void RuleB1479(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    if (!PushRightTopPieceAndStepOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// Too narrow a character says nothing. The left band's top against the upper band's left; the bays on both sides of
// the stroke that a low ray from the left crosses, which settle the pair when only one side has one; and the bays of
// a tall left piece's top.
void RuleB1480(CDiffRun& run) {
    if (run.Width() < 10_px)
        return run.NoScore();
    if (!PushBandTopStrokeAndPieceBaysOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// Module A's rule that takes the same steps fills the other slot.
//
// Slot 1472 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1472, RuleA3431, CFeatureCount(9).But(Font::Bold, 11)},
    {1473, RuleB1473, 11},
    {1474, RuleB1474, 14},
    {1475, RuleB1475, 11},
    {1476, RuleB1476, 9},
    {1477, RuleB1477, 8},
    {1478, RuleB1478, 11},
    {1479, RuleB1479, 12},
    {1480, RuleB1480, 12},
};

extern constexpr CDiffTable RulesB1472To1480 = Rows;

}  // namespace Draveth::Rules
