#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3825;

namespace {

/// Whether the piece is more than 1.65 times as long along the falling diagonal as along the rising one.
bool IsDrawnOutFalling(const CConnectedContour& piece) {
    return 1689_fx * (piece.ExtentAlong(45) + 1_px) < piece.ExtentAlong(-45) + 1_px;
}

}  // namespace

// Whether the top is straight and narrow, and how far the lower side of a low top piece leaves its chord.
void RuleA3848(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-70))) {
        run.PushFlag(top.ChordDeviationPos() + top.ChordDeviationNeg() == 0_fx);
        run.PushFlag(BoxWidth(top) < 256_fx * run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 307_fx * run.Height()) {
        if (const auto lowerSide = Between(topPiece.ExtremePixel(50), topPiece.ExtremePixel(130)))
            run.PushRatio(lowerSide.ChordDeviationPos() + lowerSide.ChordDeviationNeg(), 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// For a low top piece, the bay from above and the tip from below in its upper side and where they lie, and how far
// it is from the lower right corner of its box; and how high the top strip's top is against its width.
void RuleA3849(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) >= 512_fx * run.Height()) {
        run.PushUndefined(5);
    } else {
        const auto upperSide = Between(topPiece.ExtremePixel(-170), topPiece.ExtremePixel(-35));
        const auto bay = upperSide ? upperSide.ConcavityPixel(90, Bend::Left) : CContourPixel();
        const auto tip = bay ? upperSide.ConcavityPixel(-90, Bend::Right) : CContourPixel();
        if (tip) {
            const CFixedNumber width = Max(BoxWidth(upperSide), 1_px);
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
            run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
            run.PushRatio(FromLeft(run.ImageRect(), bay), width);
            run.PushRatio(FromLeft(run.ImageRect(), tip), width);
        } else {
            run.PushUndefined(4);
        }
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 1024_fx), run.PenWidth());
    }
    const CImageRect topStrip = run.Region(0_fx, 0_fx, 1024_fx, 112_fx);
    if (const auto stripTop = Between(run.Extreme(topStrip, -150), run.Extreme(topStrip, -43)))
        run.PushRatio(BoxHeight(stripTop), Max(1_px, BoxWidth(stripTop)));
    else
        run.PushUndefined();
}

// The number of pieces; of one piece, the bay in its top; of an upper piece apart from the bottom one, how much of its
// box is ink, its proportions and dent. A wide upper piece with ink in its middle, or with bays from above and below,
// is the second reading, and so are three low marks of like height with ink in their middles.
void RuleA3851(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    run.PushFlag(upperLeft.SameContour(upperRight) && upperRight.SameContour(bottom) && pieces == 3);
    if (upperLeft.SameContour(upperRight) && upperRight.SameContour(bottom) && pieces == 1) {
        const auto top = Between(upperLeft, upperRight);
        if (top && top.ConcavityDepth(90, Bend::Left) < run.PenWidth())
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (upperLeft.SameContour(upperRight) && !upperRight.SameContour(bottom) && pieces == 2) {
        const auto upperPiece = ContourOf(upperRight);
        const CImageRect outer = upperPiece.OuterRect();
        // Never false: the box round a piece holds at least the piece's own pixels.
        if (outer.Area() >= 1)
            run.PushNumber(IntDivideToFixed(run.BlackPixelCount(outer), outer.Area()));
        else
            run.PushUndefined();
        if (ContourWidth(upperPiece) > 1536_fx * ContourHeight(upperPiece) &&
            run.IsBlackAt(upperPiece.BoundingRect().Center()))
            return run.SecondWins();
        run.PushRatio(ContourWidth(upperPiece), ContourHeight(upperPiece));
        if (upperPiece.HullDeviation() < 512_fx * ContourHeight(upperPiece))
            run.PushRatio(upperPiece.HullDeviation(1_px), ContourHeight(upperPiece));
        else
            run.PushUndefined();
        const CPieceSides sides = SidesOf(upperPiece);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (sides.upper && sides.lower && sides.upper.ConcavityDepth(90, Bend::Left) > 0_fx &&
            sides.lower.ConcavityDepth(-90, Bend::Left) > 0_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined(3);
    }
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) &&
        pieces == 3) {
        const auto leftMark = ContourOf(upperLeft);
        const auto rightMark = ContourOf(upperRight);
        if (ContourHeight(leftMark) < 307_fx * run.Height() && ContourHeight(rightMark) < 307_fx * run.Height() &&
            Abs(ContourHeight(leftMark) - ContourHeight(rightMark)) <
                Min(ContourHeight(leftMark), ContourHeight(rightMark)) &&
            run.IsBlackAt(leftMark.OuterRect().Center()) && run.IsBlackAt(rightMark.OuterRect().Center()))
            return run.SecondWins();
    }
    run.PushPair(DistancesThenWeights);
}

// How far a low top piece lies from the lower right corner of its box.
void RuleA3852(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topPiece = ContourOf(run.Extreme(-90));
    const CImagePoint lowerLeft = topPiece.ExtremePixel(100).Point();
    const CImagePoint upperRight = topPiece.ExtremePixel(-70).Point();
    // Never false: both are points of the piece's own pixels, which it always has.
    if (ContourHeight(topPiece) < 512_fx * run.Height() && upperRight.IsDefined() && lowerLeft.IsDefined())
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 1024_fx), Max(ContourHeight(topPiece), 1_px));
    else
        run.PushUndefined();
}

// For a low upper piece apart from the bottom one, how it spreads along the diagonals, its proportions and how far
// apart its bays from above and below lie; for two low upper pieces, how each spreads. Two upper pieces more than
// three pixels high, both drawn out along the falling diagonal, are the first reading.
void RuleA3853(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && ContourHeight(leftPiece) > 1_px &&
        ContourWidth(leftPiece) > 1_px && ContourHeight(leftPiece) < 337_fx * run.Height()) {
        PushExtentRatio(run, leftPiece, -45, 45);
        run.PushRatio(ContourHeight(leftPiece), ContourWidth(leftPiece));
        const CPieceSides sides = SidesOf(leftPiece);
        // Never false: the piece is more than a column wide, so its leftmost and rightmost pixels differ and both sides
        // between them are there.
        if (sides.upper && sides.lower && sides.upper.ConcavityDepth(90, Bend::Left) > 0_fx &&
            sides.lower.ConcavityDepth(-90, Bend::Left) > 0_fx) {
            const CPlace lowerBay = sides.lower.ConcavityPixel(-90, Bend::Left);
            const CPlace upperBay = sides.upper.ConcavityPixel(90, Bend::Left);
            run.PushRatio(DeltaX(upperBay, lowerBay), ContourWidth(leftPiece));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && ContourHeight(leftPiece) > 1_px &&
        ContourHeight(leftPiece) < 337_fx * run.Height() && ContourHeight(rightPiece) < 337_fx * run.Height()) {
        if (IsDrawnOutFalling(leftPiece) && IsDrawnOutFalling(rightPiece) && ContourHeight(leftPiece) > 3_px &&
            ContourHeight(rightPiece) > 3_px)
            return run.FirstWins();
        PushExtentRatio(run, leftPiece, -45, 45);
        PushExtentRatio(run, rightPiece, -45, 45);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3848, RuleA3848, 10}, {3849, RuleA3849, 11}, {3850, RuleA3825, 9},  // the rule of slot 3825
    {3851, RuleA3851, 13}, {3852, RuleA3852, 8},  {3853, RuleA3853, 12},
};

extern constexpr CDiffTable RulesA3848To3853 = Rows;

}  // namespace Draveth::Rules
