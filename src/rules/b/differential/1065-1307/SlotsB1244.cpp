#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

void PushHoleOfOnePiece(CDiffRun& run);

namespace {

/// For a right piece apart from the left: the bay of its right side, where in bold a flat side with one hole longer
/// than three pixels settles the pair for the first reading and a bowed one with two for the second, and a hole taller
/// than seven tenths of the piece for the first; then the mouth of the side and the holes. More than three pieces are
/// not judged. True when the pair is settled or not judged.
bool EndsOrPushesRightPieceHoles(CDiffRun& run) {
    const auto piece = run.ContourAt(0);
    const auto upperRight = piece.ExtremePixel(-45);
    const auto lowerRight = piece.ExtremePixel(45);
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber bay = rightSide ? rightSide.MaxConcavityDepth(180) : 0_fx;
    const CFixedNumber pen = run.PenWidth();
    if (rightSide && bay < pen) {
        if (run.IsBold()) {
            if (bay == 0_fx && piece.HoleCount(3_px) == 1) {
                run.FirstWins();
                return true;
            }
            if (bay > 0_fx && piece.HoleCount(3_px) == 2) {
                run.SecondWins();
                return true;
            }
        }
        run.PushRatio(bay, pen);
        const int holes = piece.HoleCount(1_px);
        run.PushCount(holes);
        if (holes == 1) {
            const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
            if (hole) {
                run.PushRatio(ContourHeight(hole), ContourHeight(piece));
                if (ContourHeight(hole) > ContourHeight(piece) * 716_fx) {
                    run.FirstWins();
                    return true;
                }
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    if (rightSide && DeltaX(piece.BoundingRect().Center(), rightSide.ExtremePixel(180)) > 0_fx) {
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), ContourHeight(piece));
        const int holes = piece.HoleCount(1_px);
        run.PushCount(holes);
        if (holes == 1) {
            const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
            if (hole)
                run.PushRatio(ContourHeight(hole), ContourHeight(piece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    // This place is never measured.
    run.PushUndefined();
    if (run.CountContours(2_px) > 3) {
        run.NoScore();
        return true;
    }
    return false;
}

}  // namespace

// The hole of one piece, or the right side and holes of a piece apart from the left, either of which may settle the
// pair. Four or more pieces apart from the left are not judged.
void RuleB1244(CDiffRun& run) {
    const bool isOnePiece = run.Extreme(180).SameContour(run.Extreme(0));
    if (isOnePiece)
        PushHoleOfOnePiece(run);
    else
        run.PushUndefined(5);
    if (isOnePiece)
        run.PushUndefined(7);
    else if (EndsOrPushesRightPieceHoles(run))
        return;
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1244, RuleB1244, 16},
};
constexpr CDiffTable Table = Rows;
constexpr const CDiffTable* Tables[] = {&Table};

extern constexpr CDiffTables SlotsB1244 = Tables;

}  // namespace Draveth::Rules
