/*
 * Compares where the ink sits at the top and bottom of the left half, then where a low ray enters
 * the ink, and hands that entry back for further measuring.
 */
#include "rules/shared/LeftWindows.h"

namespace Draveth::Rules {

CContourPixel PushLeftWindowsAndLowEntry(CDiffRun& run) {
    if (run.Height() > 10_px) {
        // At a height of 50 the windows cover about rows 0 to 10 and 40 to 50.
        const CImagePoint topInk =
            run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 0_fx), run.PointAt(512_fx, 204_fx)));
        const CImagePoint bottomInk =
            run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 819_fx), run.PointAt(512_fx, 1024_fx)));
        run.PushRatio(DeltaX(topInk, bottomInk), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto fromLeft = run.Hit(run.ImageRect().LeftSide().PointAt(716_fx), 0);
    const auto upperLeft = run.Extreme(-135);
    if (fromLeft)
        run.PushRatio(DeltaX(fromLeft, upperLeft), run.PenWidth());
    else
        run.PushUndefined();
    // The pixel is empty when the ray met no ink, so it must be tested before use.
    return fromLeft;
}

}  // namespace Draveth::Rules
