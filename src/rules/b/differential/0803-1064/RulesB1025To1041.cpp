#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceSpread.h"

namespace Draveth::Rules {

DiffRule RuleA2396, RuleA2397, RuleA2408;

namespace {

/// Whether three pixels lie on three pieces, asked pair by pair until two share one.
bool AreApart(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third) {
    return !first.SameContour(second) && !first.SameContour(third) && !second.SameContour(third);
}

/// Whether the upper corners and the bottom are three pieces and the image has three pieces longer than a size.
bool AreThreePieces(const CDiffRun& run, const CContourPixel& bottom, const CContourPixel& upperLeft,
                    const CContourPixel& upperRight, CFixedNumber size) {
    return AreApart(bottom, upperLeft, upperRight) && run.CountContours(size) == 3;
}

/// Whether the upper corners are two low marks of like length over a bottom piece of their own.
bool AreLikeLowMarks(const CDiffRun& run, const CContourPixel& bottom, const CContourPixel& upperLeft,
                     const CContourPixel& upperRight, const CConnectedContour& leftMark,
                     const CConnectedContour& rightMark) {
    return AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx) &&
           ContourHeight(leftMark) < run.Height() * 307_fx && ContourHeight(rightMark) < run.Height() * 307_fx &&
           std::abs(leftMark.Length() - rightMark.Length()) < std::min(leftMark.Length(), rightMark.Length());
}

/// Whether a single piece has a deep bay from below between its upper corners, with bays each way in it.
bool IsOneOpenPiece(const CContourPixel& bottom, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                    const CSingleContourPart& top) {
    return upperRight.SameContour(upperLeft) && bottom.SameContour(upperLeft) && top &&
           top.ConcavityDepth(90, Bend::Left) > 2048_fx && top.ConcavityDepth(180, Bend::Left) > 0_fx &&
           top.ConcavityDepth(0, Bend::Left) > 0_fx;
}

/// Whether the upper corners are on one low piece of their own, apart from the bottom.
bool IsLowUpperPiece(const CDiffRun& run, const CContourPixel& bottom, const CContourPixel& upperLeft,
                     const CContourPixel& upperRight) {
    return !bottom.SameContour(upperLeft) && upperRight.SameContour(upperLeft) &&
           ContourHeight(ContourOf(upperLeft)) < run.Height() * 337_fx;
}

/// An upper piece's bays from above and below between its ends, in pens, and how far its left end lies above the
/// middle of its outer rectangle.
void PushUpperPieceInPens(CDiffRun& run, const CContourPixel& onPiece) {
    const CFixedNumber pen = run.PenWidth();
    const auto piece = ContourOf(onPiece);
    const auto leftEnd = piece.ExtremePixel(175);
    const auto rightEnd = piece.ExtremePixel(5);
    const auto underside = Between(rightEnd, leftEnd);
    const auto topside = Between(leftEnd, rightEnd);
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (underside && topside)
        run.PushRatio(underside.MaxConcavityDepth(-90) - topside.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(piece.OuterRect().Center()).Y() - CPlace(leftEnd).Y()), pen);
    run.PushNumber(ConcavityRatio(underside, -90, pen));
}

}  // namespace

// Three pieces apart are the first reading. For a top apart from the bottom, its bay from below and how far its left
// lies right of its right, in its width; and the pieces.
void RuleB1025(CDiffRun& run) {
    if (PushTopPieceSpreadOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// Three pieces apart are the first reading. For a top apart from the bottom, its bays from above and below, and how
// far its right end lies below the upper left, in its width; and the pieces.
void RuleB1028(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const auto top = ContourOf(upperLeft);
        const CFixedNumber width = ContourWidth(top) + 1_px;
        const auto rightEnd = top.ExtremePixel(0);
        const auto leftEnd = top.ExtremePixel(180);
        const auto underside = Between(rightEnd, leftEnd);
        const auto topside = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && topside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left) - topside.ConcavityDepth(90, Bend::Left), width);
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(rightEnd, upperLeft), width);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// Three pieces apart are the first reading. The bay from below between the upper corners and, for a top apart from
// the bottom, its bay from above, in pens; a single piece open deep from below between them is the first reading.
void RuleB1029(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 1024_fx))
        return run.FirstWins();
    const auto top = Between(upperLeft, upperRight);
    run.PushNumber(ConcavityRatio(top, 90, run.PenWidth()));
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft))
        run.PushNumber(BayRatio(Between(upperRight, upperLeft), -90, run.PenWidth()));
    else
        run.PushUndefined();
    if (IsOneOpenPiece(bottom, upperLeft, upperRight, top))
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);
}

// Three pieces apart, the upper two of like width, are the first reading. Otherwise the bays of a top apart from the
// bottom, in pens.
void RuleB1030(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    if (AreApart(upperLeft, upperRight, bottom) && run.CountContours(2048_fx) == 3) {
        const auto leftMark = ContourOf(upperLeft);
        const auto rightMark = ContourOf(upperRight);
        if (std::abs(leftMark.ContourWidth() - rightMark.ContourWidth()) <
            std::min(leftMark.ContourWidth(), rightMark.ContourWidth()))
            return run.FirstWins();
    }
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom))
        PushUpperPieceInPens(run, upperLeft);
    else
        run.PushUndefined(3);
    run.PushPair(Weights);
}

// Three pieces apart are the first reading. Otherwise the bays of a top apart from the bottom, in pens, and the
// pieces.
void RuleB1031(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft))
        PushUpperPieceInPens(run, upperLeft);
    else
        run.PushUndefined(3);
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

// Outside italics, two low upper pieces apart from a tall lower left one are the first reading. The bay from below
// between the upper corners for its width; a single piece of several without it is the second reading. Then the
// strokes that a ray from the left crosses low down.
void RuleB1032(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto leftMark = ContourOf(upperLeft);
    const auto rightMark = ContourOf(upperRight);
    const auto lowerPiece = ContourOf(lowerLeft);
    if (!run.IsItalic() && !upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowerLeft) &&
        ContourHeight(leftMark) < run.Height() * 307_fx && ContourHeight(rightMark) < run.Height() * 307_fx &&
        ContourHeight(lowerPiece) > run.Height() * 614_fx)
        return run.FirstWins();
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    if (upperLeft.SameContour(upperRight) && upperLeft.SameContour(lowerLeft) && run.CountContours(2048_fx) > 1 &&
        top && top.MaxConcavityDepth(90) == 0_fx)
        return run.SecondWins();
    run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    run.PushPair(DistancesThenWeights);
}

// Three pieces apart are the first reading. For a low top apart from the bottom, how much lower its right lies and
// its bay from below, in pens; and the pieces.
void RuleB1033(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx))
        return run.FirstWins();
    if (IsLowUpperPiece(run, bottom, upperLeft, upperRight)) {
        run.PushRatio(DeltaY(upperRight, upperLeft), run.PenWidth());
        run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// Three pieces apart are the first reading. The pieces, and for a low top apart from the bottom its rise to the
// right and its bay from below, in pens.
void RuleB1034(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx))
        return run.FirstWins();
    run.PushCount(run.CountContours(2048_fx));
    if (IsLowUpperPiece(run, bottom, upperLeft, upperRight)) {
        if (DeltaX(upperRight, upperLeft) > 0_fx)
            run.PushRatio(DeltaY(upperLeft, upperRight), DeltaX(upperRight, upperLeft));
        else
            run.PushUndefined();
        run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Two low marks of like length over a piece of their own are the first reading. Otherwise, for a single piece, the
// dents of the top between the upper corners in pens, and the pieces.
void RuleB1036(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto leftMark = ContourOf(upperLeft);
    const auto rightMark = ContourOf(upperRight);
    if (AreLikeLowMarks(run, bottom, upperLeft, upperRight, leftMark, rightMark))
        return run.FirstWins();
    if (bottom.SameContour(upperLeft) && upperLeft.SameContour(upperRight))
        run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.PenWidth()));
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

// Three pieces apart are the first reading. The bay from below between the upper corners in pens and, for a top
// apart from the bottom, its bay from above and how far its left end lies above its middle, in its height; a single
// piece open deep from below is the first reading.
void RuleB1037(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 1024_fx))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft))
        run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.PenWidth()));
    else
        run.PushUndefined();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft)) {
        const auto piece = ContourOf(upperLeft);
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        const auto underside = Between(rightEnd, leftEnd);
        run.PushNumber(ConcavityRatio(underside, -90, ContourHeight(piece)));
        run.PushRatio(Pixels(CPlace(piece.BoundingRect().Center()).Y() - CPlace(leftEnd).Y()), ContourHeight(piece));
    } else {
        run.PushUndefined(2);
    }
    if (IsOneOpenPiece(bottom, upperLeft, upperRight, Between(upperLeft, upperRight)))
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);
}

// Three pieces apart are the first reading; otherwise the pieces.
void RuleB1039(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 2048_fx))
        return run.FirstWins();
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// Whether the upper corners and the bottom are three pieces.
void RuleB1040(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    run.PushFlag(AreApart(upperRight, upperLeft, bottom));
    run.PushPair(Weights);
}

// Whether the upper corners are apart but one of them joins the bottom; three pieces apart are the first reading.
// For a top apart from the bottom its bays and its left end's height; a single piece open deep from below is the
// first reading; and the pieces.
void RuleB1041(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (upperLeft.SameContour(upperRight))
        run.PushFlag(false);
    else
        run.PushFlag(bottom.SameContour(upperLeft) || bottom.SameContour(upperRight));
    if (AreThreePieces(run, bottom, upperLeft, upperRight, 1024_fx))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft)) {
        const auto piece = ContourOf(upperLeft);
        const CFixedNumber height = ContourHeight(piece);
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        const auto underside = Between(rightEnd, leftEnd);
        const auto topside = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && topside)
            run.PushRatio(underside.MaxConcavityDepth(-90) - topside.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
        run.PushRatio(Pixels(CPlace(piece.BoundingRect().Center()).Y() - CPlace(leftEnd).Y()), height);
        run.PushNumber(ConcavityRatio(underside, -90, height));
    } else {
        run.PushUndefined(3);
    }
    if (IsOneOpenPiece(bottom, upperLeft, upperRight, Between(upperLeft, upperRight)))
        return run.FirstWins();
    run.PushCount(run.CountContours(1024_fx));
    run.PushPair(WeightsThenDistances);
}

// Slots 1026, 1027 and 1035 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1025, RuleB1025, 10}, {1026, RuleA2396, 6},  {1027, RuleA2397, 8},  {1028, RuleB1028, 7}, {1029, RuleB1029, 9},
    {1030, RuleB1030, 7},  {1031, RuleB1031, 11}, {1032, RuleB1032, 9},  {1033, RuleB1033, 7}, {1034, RuleB1034, 7},
    {1035, RuleA2408, 12}, {1036, RuleB1036, 9},  {1037, RuleB1037, 10}, {1038, RuleB1029, 9}, {1039, RuleB1039, 5},
    {1040, RuleB1040, 5},  {1041, RuleB1041, 12},
};

extern constexpr CDiffTable RulesB1025To1041 = Rows;

}  // namespace Draveth::Rules
