/*
 * Tells three separate pieces from one broad top piece over a bottom. The three-piece case decides
 * the pair before anything is pushed; otherwise three features follow, the first two undefined
 * unless one piece holds both upper corners apart from the bottom.
 */
#include "rules/shared/TopPieceSpread.h"

#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

bool PushTopPieceSpreadOrSettle(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(2_px) == 3) {
        run.FirstWins();
        return true;
    }
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto right = topPiece.ExtremePixel(10);
        const auto left = topPiece.ExtremePixel(180);
        const auto underside = Between(right, left);
        const auto topside = Between(left, right);
        const CFixedNumber pieceWidth = ContourWidth(topPiece) + 1_px;
        // Never false for topside: the stretch back between the same two pixels is defined just when underside is.
        if (underside && topside)
            run.PushRatio(topside.ConcavityDepth(90, Bend::Left), pieceWidth);
        else
            run.PushUndefined();
        // The upper left comes first, so the ratio is normally negative: corners at columns 3 and
        // 23 give -20.
        run.PushRatio(DeltaX(upperLeft, upperRight), pieceWidth);
    } else {
        run.PushUndefined(2);
    }
    // The count can still be 3 here, when two of the three places share a piece.
    run.PushCount(run.CountContours(2_px));
    return false;
}

}  // namespace Draveth::Rules
