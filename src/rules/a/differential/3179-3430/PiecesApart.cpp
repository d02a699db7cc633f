#include "rules/a/differential/3179-3430/PiecesApart.h"

namespace Draveth::Rules {

bool OnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third) {
    return !first.SameContour(second) && !first.SameContour(third) && !second.SameContour(third);
}

bool AreMarksOverTallPiece(const CDiffRun& run, const CContourPixel& first, const CContourPixel& second,
                           const CContourPixel& body) {
    return ContourHeight(ContourOf(first)) < run.Height() * 307_fx &&
           ContourHeight(ContourOf(second)) < run.Height() * 307_fx &&
           ContourHeight(ContourOf(body)) > run.Height() * 614_fx;
}

}  // namespace Draveth::Rules
