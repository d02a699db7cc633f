/*
 * Each function pushes a classifier block first and then measures a stretch of the left contour,
 * with one undefined feature in its place when the two ends give no stretch.
 */
#include "rules/a/differential/3431-3605/LeftSide.h"

namespace Draveth::Rules {

void PushUpperHoleAndLeftBay(CDiffRun& run, CFixedNumber rayLevel) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    // The hole must belong to the piece that has the top of the rightmost part, though the window
    // searched for it starts further left, at the middle.
    const auto upperHole = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77))
                               .LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 358_fx));
    run.PushFlag(static_cast<bool>(upperHole));
    const auto upperLeft = run.Extreme(-150);
    const auto strokeOut = run.Exit(run.PointAt(0_fx, rayLevel), -1);
    if (const auto leftSide = Between(upperLeft, strokeOut))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

void PushLeftSideBays(CDiffRun& run, int lowerLeftDirection, CFixedNumber minDepth) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto leftSide = Between(run.Extreme(lowerLeftDirection), run.Extreme(-lowerLeftDirection)))
        run.PushCount(leftSide.ConcavityCount(0, minDepth, Bend::Left));
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
