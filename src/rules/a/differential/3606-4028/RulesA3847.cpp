#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The outer pixels of a piece.
struct CPieceBounds {
    CContourPixel top;
    CContourPixel bottom;
    CContourPixel right;
    CContourPixel left;
};

CPieceBounds BoundsOf(const CConnectedContour& piece) {
    return {piece.ExtremePixel(-90), piece.ExtremePixel(90), piece.ExtremePixel(0), piece.ExtremePixel(180)};
}

/// Marks beside a tall bottom piece. Two low marks wholly above the bottom piece's top, or not above it but within its
/// sides, are the second reading. A single low mark so placed, between the piece's upper corners, is measured: its
/// height above the piece, its proportions and dent, and the bays in its upper and lower sides. A wide mark whose
/// upper and lower sides are both straight is the first reading, one whose bays lie over one another the second. True
/// when the marks settle the pair.
bool SettlesByMarks(CDiffRun& run, const CConnectedContour& bottomPiece, const CMultipleContourParts& others) {
    const auto othersUpperRight = others.ExtremePixel(-60);
    const auto othersUpperLeft = others.ExtremePixel(-120);
    const auto rightMark = ContourOf(othersUpperRight);
    const auto leftMark = ContourOf(othersUpperLeft);
    const CPieceBounds piece = BoundsOf(bottomPiece);
    if (!othersUpperRight.SameContour(othersUpperLeft)) {
        const CPieceBounds right = BoundsOf(rightMark);
        const CPieceBounds left = BoundsOf(leftMark);
        if (ContourHeight(rightMark) < 307_fx * run.Height() && ContourHeight(leftMark) < 307_fx * run.Height() &&
            ContourHeight(bottomPiece) > 512_fx * run.Height() &&
            ((DeltaY(piece.top, right.bottom) > 0_fx && DeltaY(piece.top, left.bottom) > 0_fx) ||
             (DeltaY(piece.top, right.top) >= 0_fx && DeltaY(piece.top, left.top) >= 0_fx &&
              DeltaX(piece.right, right.right) > 0_fx && DeltaX(left.left, piece.left) > 0_fx))) {
            run.SecondWins();
            return true;
        }
        run.PushUndefined(6);
        return false;
    }
    const auto& mark = rightMark;
    const CPieceBounds bounds = BoundsOf(mark);
    const CImageRect box = bottomPiece.BoundingRect();
    if (!(ContourHeight(mark) < 307_fx * run.Height() && ContourHeight(bottomPiece) > 512_fx * run.Height() &&
          (DeltaY(piece.top, bounds.bottom) > 0_fx ||
           (DeltaY(piece.top, bounds.top) >= 0_fx && DeltaX(piece.right, bounds.right) > 0_fx &&
            DeltaX(bounds.left, piece.left) > 0_fx &&
            DeltaY(bounds.bottom, bottomPiece.ExtremePixelInRect(-100, box.LeftHalf())) > 0_fx &&
            DeltaY(bounds.bottom, bottomPiece.ExtremePixelInRect(-80, box.RightHalf())) > 0_fx)))) {
        run.PushUndefined(6);
        return false;
    }
    run.PushRatio(DeltaY(bounds.bottom, piece.top), ContourHeight(mark));
    run.PushRatio(ContourHeight(mark), ContourWidth(mark));
    run.PushRatio(mark.HullDeviation(), ContourWidth(mark));
    const auto lowerRight = mark.ExtremePixel(60);
    const auto lowerLeft = mark.ExtremePixel(120);
    const auto upperSide = Between(othersUpperLeft, othersUpperRight);
    const auto lowerSide = Between(lowerRight, lowerLeft);
    if (!(upperSide && lowerSide && ContourWidth(mark) > 2_px && ContourWidth(mark) > ContourHeight(mark))) {
        run.PushUndefined(3);
        return false;
    }
    if (upperSide.ChordDeviationPos() == 0_fx && lowerSide.ChordDeviationPos() == 0_fx &&
        upperSide.ChordDeviationNeg() == 0_fx && lowerSide.ChordDeviationNeg() == 0_fx) {
        run.FirstWins();
        return true;
    }
    if (upperSide.ConcavityDepth(90, Bend::Left) > 0_fx && lowerSide.ConcavityDepth(-90, Bend::Left) > 0_fx &&
        Abs(DeltaX(upperSide.ConcavityPixel(90, Bend::Left), lowerSide.ConcavityPixel(-90, Bend::Left))) <= 2_px) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) + lowerSide.ConcavityDepth(-90, Bend::Left),
                  ContourHeight(mark));
    run.PushRatio(upperSide.ChordDeviationPos(), ContourHeight(mark));
    run.PushRatio(lowerSide.ChordDeviationPos(), ContourHeight(mark));
    return false;
}

/// The bay in the top of a bottom piece that stands alone. A straight top is the first reading, a bay deeper than half
/// the height the second. True when the top settles the pair.
bool SettlesByTopBay(CDiffRun& run, const CConnectedContour& bottomPiece) {
    const CImageRect box = bottomPiece.BoundingRect();
    const auto upperRight = bottomPiece.ExtremePixelInRect(-60, box.RightHalf());
    const auto upperLeft = bottomPiece.ExtremePixelInRect(-120, box.LeftHalf());
    const auto top = Between(upperLeft, upperRight);
    if (!top) {
        run.PushUndefined();
        return false;
    }
    if (top.ChordDeviationPos() == 0_fx && top.ChordDeviationNeg() == 0_fx) {
        run.FirstWins();
        return true;
    }
    if (top.ConcavityDepth(90, Bend::Left) > 512_fx * run.Height()) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    return false;
}

}  // namespace

// Marks beside the bottom piece, or the bay in its top when it stands alone.
void RuleA3847(CDiffRun& run) {
    const auto bottomPiece = ContourOf(run.Extreme(90));
    const CMultipleContourParts others = OtherOuterContours(bottomPiece);
    if (!others)
        run.PushUndefined(6);
    else if (SettlesByMarks(run, bottomPiece, others))
        return;
    if (others)
        run.PushUndefined();
    else if (SettlesByTopBay(run, bottomPiece))
        return;
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3847, RuleA3847, 14},
};

extern constexpr CDiffTable RulesA3847 = Rows;

}  // namespace Draveth::Rules
