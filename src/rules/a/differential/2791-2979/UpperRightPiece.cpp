#include "UpperRightPiece.h"

namespace Draveth::Rules {

CUpperRightCorner FindUpperRightCorner(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperRight =
        CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.RightSide().PointAt(512_fx));
    return {
        .corner = run.Extreme(upperRight, -50),
        .lowerRight = run.Extreme(run.RightHalf(), 80),
        .upperLow = run.Extreme(run.TopHalf(), 80),
        .leftmost = run.Extreme(run.LeftHalf(), 180),
    };
}

bool IsSmallUpperRightPiece(const CDiffRun& run, const CUpperRightCorner& points) {
    if (!points.corner || points.corner.SameContour(points.lowerRight) || points.corner.SameContour(points.leftmost))
        return false;
    const auto piece = ContourOf(points.corner);
    return DeltaX(piece.ExtremePixel(180), run.Center()) > 0_fx && ContourHeight(piece) >= 2_px &&
           ContourHeight(piece) < run.Height() * 256_fx;
}

}  // namespace Draveth::Rules
