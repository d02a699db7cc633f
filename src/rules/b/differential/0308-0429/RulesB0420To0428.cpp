#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1175, RuleA1176, RuleA1177, RuleA1179, RuleA1186;

namespace {

/// The notch that points down in the upper stretch and the one that points up in the lower stretch: how far apart
/// they lie, how far each lies from the middle row, and which is deeper. A notch on the far side of the middle
/// across from a shallow other one is the second reading; true when the rule has decided.
bool PushFacingNotches(CDiffRun& run, const CSingleContourPart& upper, const CSingleContourPart& lower, CPlace middle) {
    const auto downward = upper.ConcavityPixel(90, Bend::Right);
    const auto upward = lower.ConcavityPixel(-90, Bend::Right);
    if (downward && upward)
        run.PushRatio(Distance(downward, upward), run.PenWidth());
    else
        run.PushUndefined();
    if (downward)
        run.PushRatio(Abs(DeltaY(middle, downward)), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (upward)
        run.PushRatio(Abs(DeltaY(middle, upward)), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (downward && lower.ConcavityDepth(-90, Bend::Right) < 2_px && DeltaY(downward, middle) > 0_fx) {
        run.SecondWins();
        return true;
    }
    if (upward && upper.ConcavityDepth(90, Bend::Right) < 2_px && DeltaY(middle, upward) > 0_fx) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(upper.ConcavityDepth(90, Bend::Right) - lower.ConcavityDepth(-90, Bend::Right), run.Height() - 1_px);
    return false;
}

}  // namespace

// The left side's bays and tip and how far the tip stands out, and the notches of a narrow right side. A plain left
// side over a deep upper bay is the first reading, a deep notch near the lower right corner the second.
void RuleB425(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeftEnd = run.Extreme(run.LeftHalf(), 30);
    const auto above = run.Exit(CPlace(lowerLeftEnd), -90);
    const auto leftSide = Between(above, lowerLeftEnd);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperLeft, upperRight);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto bottom = Between(lowerRight, lowerLeft);

    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
    if (leftSide && DeltaY(above, leftSide.ExtremePixel(-90)) > pen) {
        const CFixedNumber tip = leftSide.ConcavityDepth(180, Bend::Right);
        run.PushRatio(tip, run.IsBold() ? run.Width() - 1_px : pen);
        const auto tipSide = Between(leftSide.ExtremePixel(-45), lowerLeftEnd);
        if (tipSide && tip > 0_fx && leftSide.ConcavityDepth(-90, Bend::Left) <= 1_px)
            run.PushRatio(tipSide.ChordDeviationPos(), pen);
        else
            run.PushUndefined();
        if (top && bottom && tipSide && (tip == 0_fx || (tip == 1_px && tipSide.ChordDeviationPos() == 0_fx)) &&
            (top.ConcavityDepth(90, Bend::Left) >= 3_px ||
             (bottom.ConcavityDepth(-90, Bend::Left) + top.ConcavityDepth(90, Bend::Left) >= Max(4_px, pen) &&
              top.ConcavityDepth(90, Bend::Left) > 1_px)))
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }

    if (run.CountContours(1_px) != 1) {
        run.PushUndefined(2);
    } else {
        const auto upperCorner = run.Extreme(run.RightHalf(), -80);
        const auto lowerCorner = run.Extreme(run.RightHalf(), 80);
        const auto rightSide = Between(upperCorner, lowerCorner);
        if (!rightSide || Abs(DeltaX(upperCorner, lowerCorner)) > Max(4_px, pen + pen)) {
            run.PushUndefined(2);
        } else {
            const auto notch = rightSide.ConcavityPixel(-90, Bend::Right);
            if (rightSide.ConcavityDepth(-90, Bend::Right) > run.Height() * 256_fx &&
                rightSide.ConcavityDepth(90, Bend::Right) <= 1_px && DeltaX(notch, lowerCorner) <= Max(2_px, pen))
                return run.SecondWins();
            if (rightSide.ConcavityDepth(90, Bend::Left) > run.Height() * 204_fx && leftSide &&
                leftSide.ConcavityDepth(180, Bend::Right) <= 1_px && top &&
                top.ConcavityDepth(90, Bend::Left) <= 1_px) {
                run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right) - rightSide.ConcavityDepth(90, Bend::Right),
                              run.Height() - 1_px);
                run.PushRatio(rightSide.ConcavityDepth(90, Bend::Right), run.Height() - 1_px);
            } else {
                run.PushUndefined(2);
            }
        }
    }
    run.PushPair(RasterFirstThenWeights);
}

// The notches of the right side of a single piece, and the gap to an inner piece under a ray down the middle; a
// piece left of a ray from the right, or notches on the far side of the middle, are the second reading. Two pieces
// show the notches at the ends of their strokes instead.
void RuleB426(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const int pieces = run.CountContours(1_px);
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto rightSide = Between(upperRight, lowerRight);
    const CPlace middle = run.Center();

    if (rightSide && pieces == 1) {
        if (rightSide.MaxConcavityDepth(180) > run.Width() * 307_fx) {
            if (PushFacingNotches(run, rightSide, rightSide, middle))
                return;
        } else {
            run.PushUndefined(4);
        }
        const auto exit = run.ExitFromTop(512_fx);
        const auto hit = run.HitFromTop(512_fx);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (exit && hit && !exit.SameContour(hit))
            run.PushRatio(rightSide.DistanceToContourOf(ContourOf(exit)).LengthFixed(), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(5);
    }

    if (pieces >= 2) {
        const auto fromRight = run.HitFromRight(512_fx);
        if (fromRight && !fromRight.SameContour(upperRight) && !fromRight.SameContour(lowerRight) &&
            DeltaX(fromRight, middle) > 0_fx)
            return run.SecondWins();
    }

    if (!rightSide && pieces == 2) {
        const auto upperExit = run.Exit(CPlace(upperRight), 130);
        const auto lowerExit = run.Exit(CPlace(lowerRight), -130);
        const auto upperStroke = Between(upperRight, upperExit);
        const auto lowerStroke = Between(lowerExit, lowerRight);
        if (upperStroke && lowerStroke) {
            if (PushFacingNotches(run, upperStroke, lowerStroke, middle))
                return;
        } else {
            run.PushUndefined(4);
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the left side runs straight and how far it swells, whether its ends are the corners of its piece, how the
// upper left lies from the top, the height against the line's letters and the width in pens.
void RuleB427(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushFlag(leftSide.ChordDeviationNeg() == 0_fx);
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Width());
    } else {
        run.PushUndefined(2);
    }
    if (upperLeft.SameContour(lowerLeft)) {
        const auto piece = ContourOf(upperLeft);
        run.PushFlag(
            DeltaY(upperLeft, piece.ExtremePixel(-90)) == 0_fx && DeltaX(upperLeft, piece.ExtremePixel(180)) == 0_fx &&
            DeltaY(lowerLeft, piece.ExtremePixel(90)) == 0_fx && DeltaX(lowerLeft, piece.ExtremePixel(180)) == 0_fx);
    } else {
        run.PushUndefined();
    }
    const auto top = run.Extreme(-95);
    const auto upperLeftmost = run.Extreme(-175);
    run.PushRatio(DeltaY(upperLeftmost, top), pen);
    run.PushRatio(DeltaX(top, upperLeftmost), pen);
    const auto lowerLeftmost = run.Extreme(175);
    run.PushRatio(DeltaY(lowerLeftmost, upperLeftmost), run.Height());
    run.PushRatio(run.Height(), run.LetterHeight());
    run.PushRatio(run.Width(), pen);
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {420, RuleA1175, 15}, {421, RuleA1176, 8},
    {422, RuleA1177, 11}, {423, Weights + RasterFirstDistances},  // module A's block of slot 1069
    {424, RuleA1179, 11}, {425, RuleB425, 12},
    {426, RuleB426, 16},  {427, RuleB427, 15},
    {428, RuleA1186, 5},
};

extern constexpr CDiffTable RulesB0420To0428 = Rows;

}  // namespace Draveth::Rules
