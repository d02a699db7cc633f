#include "rules/shared/PieceUnderCorner.h"

#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

bool PushCornerRaysOrSettle(CDiffRun& run, const CContourPixel& across, CFixedNumber lowerPen, Winner winner) {
    const auto corner = run.Extreme(FromTopToRightSide(run, 716_fx, 716_fx), -45);
    if (!corner) {
        run.PushUndefined(3);
        return false;
    }
    const auto inside = run.Exit(corner, 135);
    // Never true: the corner is a pixel of ink, and the frame keeps paper round the ink, so the ray leaves it.
    if (!inside) {
        run.PushUndefined(3);
        return false;
    }
    // Never false: the pixel passed is one of ink (an extreme whose contour the caller compared, or the image's own
    // extreme once the caller has found ink), and the frame keeps paper round the ink, so the ray leaves it.
    if (const auto fromAcross = run.Exit(across, -135))
        run.PushFlag(inside.SameContour(fromAcross));
    else
        run.PushUndefined();

    const CConnectedContour tucked = ContourOf(inside);
    if (!run.IsItalic() && !corner.SameContour(inside) && Pixels(tucked.OuterRect().Diagonal().Length()) > 4_px &&
        ContourHeight(tucked) < run.Height() * 512_fx &&
        DeltaY(Segment(corner, across).PointAt(614_fx), tucked.ExtremePixel(90)) >= 0_fx) {
        Settle(run, winner);
        return true;
    }
    run.PushRatio(DeltaY(inside, corner), lowerPen);
    run.PushFlag(ContourOf(corner).HasHoleLargerThan(3_px));
    return false;
}

}  // namespace Draveth::Rules
