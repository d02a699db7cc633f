/*
 * Measures shapes for several slots' rules, pushing a fixed number of values per call, which the
 * callers' declared feature counts include.
 */
#include "rules/b/differential/0308-0429/BroadPieces.h"

namespace Draveth::Rules {

// Pushes three counts; RuleB337 skips this call in bold type, hence its 11 values there instead of
// 14.
void PushBroadPieces(CDiffRun& run, const CConnectedContour& piece) {
    run.PushCount(run.CountContours(run.Width() * 512_fx));
    run.PushCount(piece.HoleCount(2_px));
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)) + run.RayCrossings(run.RayFromLeft(337_fx)) +
                  run.RayCrossings(run.RayFromLeft(675_fx)));
}

std::pair<CSingleContourPart, CSingleContourPart> PushTopAndBottomNotches(CDiffRun& run, CFixedNumber unit) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto upperLeft = run.Extreme(-125);
    const auto lowerLeft = run.Extreme(125);
    const auto top = Between(upperLeft, upperRight);
    // Ends are given clockwise, so the bottom runs right to left.
    const auto bottom = Between(lowerRight, lowerLeft);
    // A missing stretch still fills its place, keeping later values in position.
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), unit);
    else
        run.PushUndefined();
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), unit);
    else
        run.PushUndefined();
    return {top, bottom};
}

}  // namespace Draveth::Rules
