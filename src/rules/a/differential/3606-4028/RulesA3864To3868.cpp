#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

namespace {

/// How far the upper right lies right of the upper left, in a share of the width. Two low marks at the top, on either
/// side of the middle, above a third piece are the second reading; the pieces are counted above a size. True when
/// the marks settle the pair.
bool SettlesByMarksAtTheTop(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& upperLeft,
                            const CContourPixel& bottom, CFixedNumber width, CFixedNumber pieceSize) {
    run.PushRatio(DeltaX(upperRight, upperLeft), width);
    if (upperRight.SameContour(upperLeft) || upperRight.SameContour(bottom) || upperLeft.SameContour(bottom))
        return false;
    const auto rightMark = ContourOf(upperRight);
    const auto leftMark = ContourOf(upperLeft);
    const CImageRect rect = run.ImageRect();
    const int middle = (rect.left + rect.right) / 2;
    Check(middle != CImagePoint::UndefinedX);
    if (ContourHeight(rightMark) < 307_fx * run.Height() && ContourHeight(leftMark) < 307_fx * run.Height() &&
        CPlace(rightMark.ExtremePixel(0)).X() > middle && middle > CPlace(leftMark.ExtremePixel(180)).X() &&
        run.CountContours(pieceSize) == 3) {
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace

// How far apart the upper corners lie; of an upper piece that holds the upper right but not the bottom, beside one
// other piece, its dent, proportions, spread along the diagonals, how its upper ends differ in height, and the bays
// from below in its two sides. Two low marks at the top are the second reading.
void RuleA3864(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (SettlesByMarksAtTheTop(run, upperRight, upperLeft, bottom, run.Width(), 1_px))
        return;
    if (run.CountContours(1_px) == 2 && !upperRight.SameContour(bottom)) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(piece.HullDeviation(1_px), ContourHeight(piece));
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        PushExtentRatio(run, piece, 135, 45);
        const auto leftEnd = piece.ExtremePixel(-170);
        const auto rightEnd = piece.ExtremePixel(-10);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourWidth(piece));
        const auto underside = Between(rightEnd, leftEnd);
        const auto upperSide = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && upperSide)
            run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Left) + underside.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(5);
    }
    run.PushPair(DistancesThenWeights);
}

// Of an upper piece apart from the bottom one, how much it dents and how the upper side leans and sinks between its
// ends; a flat piece whose ends meet is the first reading. Then where the top runs to.
void RuleA3865(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else if (const auto piece = ContourOf(top); ContourHeight(piece) < 2_px) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(piece.HullDeviation(), ContourHeight(piece));
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        run.PushRatio(DeltaY(leftEnd, rightEnd), ContourHeight(piece));
        if (CPlace(rightEnd) == CPlace(leftEnd))
            return run.FirstWins();
        PushExtentRatio(run, piece, 135, 45);
    }
    run.PushRatio(DeltaX(top.Next(5), top), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// How far in from the left of a low top piece its top and bottom lie.
void RuleA3866(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 440_fx * run.Height()) {
        const CPlace pieceTop = topPiece.ExtremePixel(-95);
        run.PushRatio(FromLeft(topPiece.BoundingRect(), pieceTop), run.PenWidth());
        const CPlace pieceBottom = topPiece.ExtremePixel(85);
        run.PushRatio(FromLeft(topPiece.BoundingRect(), pieceBottom), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// How far apart the upper corners lie; of one upper piece that holds both but not the bottom, beside one other piece,
// its dent, the direction between its upper ends and the bays from below between them. Two marks at the top are the
// second reading.
void RuleA3867(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (SettlesByMarksAtTheTop(run, upperRight, upperLeft, bottom, run.Width() - 1_px, 2_px))
        return;
    if (run.CountContours(2_px) == 2 && !upperRight.SameContour(bottom) && upperRight.SameContour(upperLeft)) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(piece.HullDeviation(1_px), run.Width());
        const auto leftEnd = piece.ExtremePixel(-170);
        const auto rightEnd = piece.ExtremePixel(-10);
        run.PushDirection(leftEnd, rightEnd);
        const auto underside = Between(rightEnd, leftEnd);
        const auto upperSide = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && upperSide)
            run.PushRatio(underside.MaxConcavityDepth(-90) + upperSide.MaxConcavityDepth(-90), ContourHeight(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from above in the top of a tall bottom piece apart from the top.
void RuleA3868(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (const auto lowerPiece = ContourOf(bottom); ContourHeight(lowerPiece) > 614_fx * run.Height()) {
        if (const auto pieceTop = Between(lowerPiece.ExtremePixel(-135), lowerPiece.ExtremePixel(135)))
            run.PushRatio(pieceTop.MaxConcavityDepth(90), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3864, RuleA3864, 13}, {3865, RuleA3865, 11}, {3866, RuleA3866, 9}, {3867, RuleA3867, 11}, {3868, RuleA3868, 8},
};

extern constexpr CDiffTable RulesA3864To3868 = Rows;

}  // namespace Draveth::Rules
