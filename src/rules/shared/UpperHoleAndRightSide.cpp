#include "rules/shared/UpperHoleAndRightSide.h"

namespace Draveth::Rules {

void PushUpperHoleAndRightSide(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                               const CConnectedContour& upperContour) {
    if (ContourHeight(upperContour) > 819_fx * run.Height() && upperContour.HoleCount(0_fx) == 1) {
        const auto hole = upperContour.LargestChildContourInRect(run.ImageRect());
        const CPlace holeCentre = hole.BoundingRect().Center();
        run.PushRatio(Abs(DeltaY(run.Center(), holeCentre)), ContourHeight(upperContour));
        run.PushRatio(Abs(DeltaX(holeCentre, run.Center())), ContourHeight(upperContour));
    } else {
        run.PushUndefined(2);
    }

    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) < run.PenWidth()) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushCount(upperContour.HoleCount(3_px));
    } else {
        run.PushUndefined(2);
    }
    if (rightSide && DeltaX(run.Center(), rightSide.ExtremePixel(180)) > 0_fx)
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
