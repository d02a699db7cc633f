/*
 * Measures pieces and bays near the top of an image and scales them by the height or width of the
 * piece or the image, or by the pen. Each method pushes a fixed number of features, filling up
 * with undefined ones where a piece is too low or a stretch is missing. Only PushTopPieceOrSettle
 * can decide the pair; it then returns true with its last features not pushed.
 */
#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

bool PushTopPieceOrSettle(CDiffRun& run, const CContourPixel& topmost, const CContourPixel& bottommost,
                          const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined(5);
        return false;
    }
    const CConnectedContour topPiece = ContourOf(topmost);
    const CFixedNumber pieceHeight = ContourHeight(topPiece);
    if (pieceHeight < 2048_fx) {
        run.PushUndefined(4);
    } else {
        const auto right = topPiece.ExtremePixel(-5);
        // The directions point five degrees above the horizontal, so among pixels equally far out
        // the higher one is taken.
        const auto left = topPiece.ExtremePixel(-175);
        run.PushRatio(DeltaY(left, right), pieceHeight);
        run.PushRatio(DeltaX(upperRight, upperLeft), pieceHeight);
        run.PushCount(topPiece.ContourDiameter().Direction());
        // From the left end to the right end the contour passes over the top of the piece, the
        // same way round as in PushTopOfSinglePiece, so the bulge measured here is that of the
        // top.
        const auto lowerSide = Between(left, right);
        if (!lowerSide) {
            run.PushUndefined();
        } else if (lowerSide.ChordDeviationPos() > 512_fx * pieceHeight) {
            // For a piece 20 pixels high, a bulge of 11 settles the pair, while one of exactly 10
            // is still pushed as a ratio.
            run.FirstWins();
            return true;
        } else {
            run.PushRatio(lowerSide.ChordDeviationPos(), pieceHeight);
        }
    }
    // A piece lower than two pixels gets this feature too, as the fifth after its four undefined
    // ones.
    run.PushRatio(topPiece.HullDeviation(NoThreshold), pieceHeight);
    return false;
}

void PushTopOfSinglePiece(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.ChordDeviationPos(), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
}

void PushHoleHeight(CDiffRun& run, const CConnectedContour& piece, CImageRect region) {
    if (const auto hole = piece.LargestChildContourInRect(region))
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

void PushGapAndBayBetween(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
}

void PushRightEndOfPiece(CDiffRun& run, const CContourPixel& upperRight) {
    const CConnectedContour piece = ContourOf(upperRight);
    if (ContourHeight(piece) < 2048_fx)
        return run.PushUndefined(2);
    const auto right = piece.ExtremePixel(-5);
    const auto left = piece.ExtremePixel(-175);
    run.PushRatio(DeltaY(right, upperRight), ContourHeight(piece));
    // The two stretches together go once round the piece. Bays of 6 pixels below and 2 above in a
    // piece 16 high give 4 to 16; a deeper upper bay makes the ratio negative.
    const auto lowerSide = Between(right, left);
    const auto upperSide = Between(left, right);
    // Never false for upperSide: the stretch back between the same two pixels is defined just when lowerSide is.
    if (lowerSide && upperSide)
        run.PushRatio(lowerSide.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), ContourHeight(piece));
    else
        run.PushUndefined();
}

void PushBaysOfLowTopPiece(CDiffRun& run) {
    const CConnectedContour topPiece = run.ContourAt(-90);
    // At a height of 100 pixels the limit is just under 35, so a piece of 34 is measured and one
    // of 35 is not.
    if (BoxHeight(topPiece) >= 358_fx * run.Height())
        return run.PushUndefined(5);
    const auto upperSide = BetweenExtremes(topPiece, -170, -10);
    const auto lowerSide = BetweenExtremes(topPiece, 10, 170);
    if (!upperSide || !lowerSide)
        return run.PushUndefined(5);
    run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
    run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    // Turning both the direction and the bend round measures the tips of the same two sides
    // instead of their bays.
    run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    run.PushRatio(lowerSide.ConcavityDepth(90, Bend::Right), run.PenWidth());
    if (const auto bay = upperSide.ConcavityPixel(90, Bend::Left))
        run.PushRatio(DeltaX(bay, upperSide.BoundingRect().Center()), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
