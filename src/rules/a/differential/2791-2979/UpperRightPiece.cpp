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

bool PushFacingBays(CDiffRun& run, const CSingleContourPart& upperRight, int pieces) {
    if (!upperRight) {
        run.PushUndefined();
        return false;
    }
    const auto fromTop = run.ExitFromTop(512_fx);
    const auto fromRight = run.ExitFromRight(512_fx);
    const auto inner = Between(fromRight, fromTop);
    if (!inner || DeltaY(inner.ExtremePixel(90), fromRight) != 0_fx) {
        run.PushUndefined();
        return false;
    }
    const auto outerRightBay = upperRight.ConcavityPixel(0, Bend::Right);
    const auto outerLeftBay = upperRight.ConcavityPixel(180, Bend::Left);
    const auto innerRightBay = inner.ConcavityPixel(0, Bend::Left);
    const auto innerLeftBay = inner.ConcavityPixel(180, Bend::Right);
    if (!outerRightBay && !outerLeftBay && !innerRightBay && !innerLeftBay && pieces == 1) {
        run.FirstWins();
        return true;
    }
    const int outerBays = upperRight.ConcavityCount(180, 819_fx, Bend::Left);
    const int innerBays = inner.ConcavityCount(0, 819_fx, Bend::Left);
    const CFixedNumber nearness = Max(3_px, run.PenWidth() * 1536_fx);
    if (outerLeftBay && innerRightBay && innerLeftBay && Abs(DeltaY(innerRightBay, outerLeftBay)) <= 1_px &&
        Pixels(upperRight.ConcavityOpening(180, Bend::Left)) > 1_px &&
        Pixels(inner.ConcavityOpening(0, Bend::Left)) > 1_px &&
        inner.ConcavityOpening(0, Bend::Left) >= upperRight.ConcavityOpening(180, Bend::Left) &&
        DeltaY(innerLeftBay, innerRightBay) > 0_fx && DeltaY(innerLeftBay, innerRightBay) < nearness &&
        outerBays == 1 && innerBays == 1 && upperRight.DistanceTo(inner).LengthFixed() < run.PenWidth() - 1_px) {
        run.SecondWins();
        return true;
    }
    if (innerRightBay && innerLeftBay && DeltaY(innerLeftBay, innerRightBay) > 0_fx &&
        DeltaY(innerLeftBay, innerRightBay) < nearness && innerBays == 1)
        run.PushRatio(inner.ConcavityDepth(0, Bend::Left) + inner.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    return false;
}

}  // namespace Draveth::Rules
