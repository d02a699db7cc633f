#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The upper and the lower right of the image against its left side, as two rules look at them.
struct CRightPieces {
    CContourPixel leftTop;     ///< the top of the left half
    CContourPixel upperRight;  ///< the upper right of the right part
    CContourPixel leftmost;
    CContourPixel lowerRight;  ///< the lower right of the right part
    CConnectedContour upperPiece;
    CConnectedContour lowerPiece;
    int pieces = 0;  ///< outer contours longer than a pixel
};

/// Pushes how high the right part's upper right lies against the left half's top, then settles the pair for the
/// second reading where the lower right runs into the left side beside other pieces, or where a short upper right
/// piece stands apart above a tall lower one. True when the pair is settled.
bool SettleByRightPieces(CDiffRun& run, CRightPieces& found);

}  // namespace Draveth::Rules
