/*
 * Reduces a stroke's ink to its largest piece.
 */
#include "rules/a/first_level/0071-0166/MainPiece.h"

namespace Draveth::Rules {

CImageView MainPieceOf(const CImageStick& stroke) {
    // Copied first because KeepInsideContour changes the image in place.
    const CImageView piece = InkOf(stroke).Copy();
    piece.Image()->KeepInsideContour(piece.OuterContours().LargestContour());
    return piece;
}

}  // namespace Draveth::Rules
