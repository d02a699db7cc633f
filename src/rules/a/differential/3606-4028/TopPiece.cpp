/*
 * Measures a rectangle's diagonal and the sides of a top piece, the latter in pen widths.
 */
#include "rules/a/differential/3606-4028/TopPiece.h"

namespace Draveth::Rules {

CFixedNumber DiagonalOf(CImageRect rect) {
    return Pixels(rect.Diagonal().Length());
}

// Four values are pushed on every path, one undefined for each missing side, so later features
// keep their places.
void PushTopPieceSides(CDiffRun& run, const CConnectedContour& piece) {
    const auto lowerLeft = piece.ExtremePixel(165);
    run.PushRatio(FromBottom(piece.BoundingRect(), lowerLeft), run.PenWidth());
    run.PushRatio(DeltaY(piece.ExtremePixel(35), piece.ExtremePixel(155)), run.PenWidth());
    if (const auto upperSide = Between(piece.ExtremePixel(-120), piece.ExtremePixel(-15)))
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    // The upper side runs left to right and this one right to left.
    if (const auto lowerSide = Between(piece.ExtremePixel(15), piece.ExtremePixel(150)))
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
