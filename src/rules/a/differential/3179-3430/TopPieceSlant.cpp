#include "rules/a/differential/3179-3430/TopPieceSlant.h"

namespace Draveth::Rules {

void PushTopPieceSlant(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    if (top.SameContour(bottom))
        return run.PushUndefined(2);
    const CConnectedContour piece = ContourOf(top);
    // Never true: a piece's height counts its rows of pixels, at least one.
    if (ContourHeight(piece) <= 0_px)
        return run.PushUndefined(2);
    const auto upperLeft = piece.ExtremePixel(-170);
    const auto upperRight = piece.ExtremePixel(-10);
    if (upperLeft.Point() == upperRight.Point())
        return run.PushUndefined(2);
    run.PushCount(Direction(upperLeft, upperRight));
    run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, ContourHeight(piece)));
}

}  // namespace Draveth::Rules
