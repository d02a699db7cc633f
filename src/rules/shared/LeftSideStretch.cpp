/*
 * Turns the left side of an image into ratios for the run. It cuts the side out between two
 * extremes, narrows that to a stretch between its own ends, and then passes the upper left pixel
 * on for the bottom bay and hull.
 */
#include "rules/shared/LeftSideStretch.h"

#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

void PushLeftSideStretch(CDiffRun& run, RightmostOf rightmost) {
    const auto lowLeft = run.Extreme(run.BottomHalf(), -175);
    const auto upperLeft = run.Extreme(run.TopHalf(), -100);
    const auto leftSide = Between(lowLeft, upperLeft);
    const auto upperEnd = leftSide ? leftSide.ExtremePixel(-70) : CContourPixel();
    const auto lowerEnd = leftSide ? leftSide.ExtremePixel(80) : CContourPixel();
    const auto stretch = leftSide ? Between(lowerEnd, upperEnd) : CSingleContourPart();
    // A stretch exists only where the left side does, so `leftSide` needs no test of its own
    // below.
    if (stretch) {
        const auto right = rightmost == RightmostOf::Side ? leftSide.ExtremePixel(0) : stretch.ExtremePixel(0);
        run.PushRatio(DeltaY(right, upperEnd), run.PenWidth());
        run.PushRatio(stretch.ConcavityDepth(30, Bend::Left), run.PenWidth());
        run.PushRatio(stretch.ChordDeviationPos(), run.PenWidth());
    } else {
        // Three marks stand in for the three ratios, which keeps later features in their places.
        run.PushUndefined(3);
    }
    PushBottomBayAndUpperHull(run, upperLeft);
}

}  // namespace Draveth::Rules
