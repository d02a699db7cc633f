/*
 * Pushes a hole count and one dent ratio or an undefined value in its place, so there are two
 * values on every path.
 */
#include "rules/shared/HolesAndUpperStretch.h"

namespace Draveth::Rules {

int PushHolesAndUpperStretchDents(CDiffRun& run, const CConnectedContour& piece, const CContourPixel& upperEnd,
                                  const CSingleContourPart& side) {
    const int holes = piece.HoleCount(2_px);
    run.PushCount(holes);
    // This count is stricter than the one returned: holes of 10, 10 and 2.5 pixels give 3 above
    // but 2 here.
    if (piece.HoleCount(3_px) == 2 && side) {
        const auto sideUpperLeft = side.ExtremePixelInRect(100, side.BoundingRect().TopHalf());
        if (const auto stretch = Between(upperEnd, sideUpperLeft))
            run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    return holes;
}

}  // namespace Draveth::Rules
