/*
 * Measures bays by one of two routes, depending on whether the upper left and the rightmost
 * extreme share a contour. Both routes push three values, with undefined ones in the places that
 * belong to the other.
 */
#include "rules/shared/LeftBays.h"

namespace Draveth::Rules {

void PushLeftBaysOfPieces(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto rightmost = run.Extreme(0);
    const bool onePiece = upperLeft.SameContour(rightmost);
    // With 1024 to the whole, this is the height less one pixel.
    const CFixedNumber innerHeight = run.Height() - 1024_fx;
    if (onePiece) {
        if (const auto leftSide = Between(run.HitFromLeft(716_fx), run.HitFromLeft(256_fx)))
            run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), innerHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    // Left empty for a single piece; the test below checks for that before it asks for a height.
    const CConnectedContour piece = onePiece ? CConnectedContour() : ContourOf(upperLeft);
    if (!onePiece && ContourHeight(piece) > run.Height() * 512_fx) {
        // The rays start from the piece's own box, so a quarter is counted from the piece's top
        // and not the image's.
        const CImageSegment pieceLeft = piece.OuterRect().LeftSide();
        if (const auto leftSide = Between(run.Hit(pieceLeft.PointAt(716_fx), 0), run.Hit(pieceLeft.PointAt(256_fx), 0)))
            run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), innerHeight);
        else
            run.PushUndefined();
        if (const auto rightSide = BetweenExtremes(piece, -45, 45))
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), ContourWidth(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace Draveth::Rules
