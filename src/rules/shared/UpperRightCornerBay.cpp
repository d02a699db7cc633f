/*
 * Lets a small separate piece in the upper right decide the pair, and otherwise pushes exactly two
 * features, so the count stays the same whenever the answer is false.
 */
#include "rules/shared/UpperRightCornerBay.h"

#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

bool PushCornerBayAndTopReachOrSettle(CDiffRun& run) {
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points)) {
        run.SecondWins();
        return true;
    }
    // Without a stretch between the two points the feature is undefined but keeps its place.
    const auto underCorner = Between(points.corner, points.upperLow);
    if (underCorner)
        run.PushRatio(underCorner.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.TopHalf(), 0);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(topRight, upperRight), run.PenWidth());
    return false;
}

}  // namespace Draveth::Rules
