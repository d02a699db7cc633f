#include "rules/shared/TopBulgeAndLowStroke.h"

namespace Draveth::Rules {

void PushTopBulgeAndLowStroke(CDiffRun& run, TopStretch stretch) {
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    if (topRight.SameContour(topLeft)) {
        const auto top = stretch == TopStretch::RightToLeft ? Between(topRight, topLeft) : Between(topLeft, topRight);
        if (top)
            run.PushRatio(top.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        const auto piece = ContourOf(topRight);
        const auto upperRight = piece.ExtremePixel(-45);
        const auto lowerRight = piece.ExtremePixel(45);
        const auto rightSide = Between(lowerRight, upperRight);
        if (rightSide && ContourHeight(piece) > run.Height() * 256_fx && ContourWidth(piece) > run.Width() * 256_fx)
            run.PushRatio(rightSide.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
        else
            run.PushUndefined();
    }
    const auto topLeftAgain = run.Extreme(run.TopHalf(), -170);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(topLeftAgain, upperLeft), run.PenWidth());
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(exit, entry);
    if (stroke && DeltaY(stroke.ExtremePixel(-90), run.Center()) > 0_fx)
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
