#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

void PushHoleOfOnePiece(CDiffRun& run);
bool SettlesOrPushesRightSideHoles(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& rightSide,
                                   CFixedNumber flatHoleSize);

namespace {

/// For a right piece apart from the left: the bay, mouth and holes of its right side, where in bold a flat side with
/// one hole longer than three pixels or a bowed one with two, and a hole taller than seven tenths of the piece, settle
/// the pair. More than three pieces are not judged. True when the pair is settled or not judged.
bool EndsOrPushesRightPieceHoles(CDiffRun& run) {
    const auto piece = run.ContourAt(0);
    const auto upperRight = piece.ExtremePixel(-45);
    const auto lowerRight = piece.ExtremePixel(45);
    if (SettlesOrPushesRightSideHoles(run, piece, Between(upperRight, lowerRight), 3_px))
        return true;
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

extern constexpr CDiffTable RulesB1244 = Rows;

}  // namespace Draveth::Rules
