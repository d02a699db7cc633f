#include "rules/shared/TopAndBottomLeftStrokes.h"

namespace Draveth::Rules {

bool SettleOrPushTopAndBottomLeftStrokes(CDiffRun& run, bool nearLowerLeft) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto lowEntry = run.Hit(lowRay);
    const auto lowStroke = Between(run.Exit(lowRay), lowEntry);
    const CImageLine upperRay = run.RayFromLeft(675_fx);
    const auto upperEntry = run.Hit(upperRay);
    const auto upperStroke = Between(upperEntry, run.Exit(upperRay));
    const bool areBothMet = upperStroke && lowStroke && top.SameContour(upperEntry) && bottom.SameContour(lowEntry) &&
                            CPlace(upperStroke.ExtremePixel(90)).Y() == CPlace(upperEntry).Y() &&
                            CPlace(lowStroke.ExtremePixel(-90)).Y() == CPlace(lowEntry).Y();
    if (areBothMet) {
        const auto upperLeftTip = upperStroke.ConcavityPixel(180, Bend::Right);
        const auto upperRightTip = upperStroke.ConcavityPixel(0, Bend::Right);
        const auto lowLeftTip = lowStroke.ConcavityPixel(180, Bend::Right);
        const auto lowRightTip = lowStroke.ConcavityPixel(0, Bend::Right);
        if (upperLeftTip && lowLeftTip && DeltaX(upperEntry, upperLeftTip) > 0_fx &&
            // Never false: a stroke has a bay just where it has a bay's pixel, and upperLeftTip is that pixel.
            upperStroke.ConcavityDepth(180, Bend::Right) > 0_fx &&
            (upperStroke.ConcavityDepth(0, Bend::Right) == 0_fx ||
             // Never false for upperRightTip: the stroke has a bay that way, so it has the bay's pixel.
             (upperRightTip && DeltaY(upperRightTip, upperLeftTip) > Max(run.PenWidth(), 2_px))) &&
            // Never false: a stroke has a bay just where it has a bay's pixel, and lowLeftTip is that pixel.
            lowStroke.ConcavityDepth(180, Bend::Right) > 0_fx &&
            lowStroke.ConcavityDepth(0, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right) <= 2_px &&
            DeltaY(run.ImageRect().LeftSide().PointAt(256_fx), upperLeftTip) > 0_fx &&
            lowStroke.ConcavityDepth(90, Bend::Left) == 0_fx &&
            (!nearLowerLeft || lowStroke.DistanceToPoint(run.PointAt(0_fx, 921_fx)) < 512_fx * run.PenWidth())) {
            run.FirstWins();
            return true;
        }
        // Never false for either depth: a stroke has a bay just where it has a bay's pixel, and upperRightTip and
        // lowRightTip are those pixels.
        if (upperRightTip && lowRightTip && upperStroke.ConcavityDepth(0, Bend::Right) > 0_fx &&
            upperStroke.ConcavityDepth(180, Bend::Right) == 0_fx && lowStroke.ConcavityDepth(0, Bend::Right) > 0_fx &&
            (lowStroke.ConcavityDepth(180, Bend::Right) == 0_fx || lowStroke.ConcavityDepth(-90, Bend::Left) > 0_fx)) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(upperStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (lowStroke && bottom.SameContour(lowEntry) && CPlace(lowStroke.ExtremePixel(-90)).Y() == CPlace(lowEntry).Y()) {
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(lowStroke.MaxConcavityDepth(-90), run.PenWidth());
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
    if (upperStroke && top.SameContour(upperEntry) &&
        CPlace(upperStroke.ExtremePixel(90)).Y() == CPlace(upperEntry).Y())
        run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Right) - upperStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    return false;
}

}  // namespace Draveth::Rules
