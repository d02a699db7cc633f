#include "shape/parts/ExtremePixelSearch.h"

#include <algorithm>

#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

/// The reach of a point in the rectangle; INT32_MIN for one outside it. Masks rather than branches, so that loops of
/// it become vector code.
inline int ReachInside(CImagePoint point, CProjection projection, CImageRect rect) {
    const int x = point.x;
    const int y = point.y;
    const int inside = -((x >= rect.left) & (x <= rect.right) & (y >= rect.top) & (y <= rect.bottom));
    const int reach = x * projection.cosine + y * projection.sine;
    return (reach & inside) | (INT32_MIN & ~inside);
}

/// The farthest reach of the points that lie in the rectangle; INT32_MIN when none does.
CVX_VECTORISED int FarthestReach(const CImagePoint* points, int count, CProjection projection, CImageRect rect) {
    // A count that is plainly a multiple of the vector size lets the compiler vectorise without a tail.
    const int whole = count & ~15;
    int most = INT32_MIN;
    for (int i = 0; i < whole; ++i)
        most = std::max(most, ReachInside(points[i], projection, rect));
    for (int i = whole; i < count; ++i)
        most = std::max(most, ReachInside(points[i], projection, rect));
    return most;
}

}  // namespace

void CExtremePixelSearch::OfferRun(const CContour& contour, int firstIndex, std::span<const CImagePoint> points) {
    const int count = static_cast<int>(points.size());
    const int most = FarthestReach(points.data(), count, projection, rect);
    if (most == INT32_MIN || most < bestReach)
        return;
    if (most == bestReach) {
        // Only a pass through the best point can still matter; offering each pixel settles it.
        for (int i = 0; i < count; ++i)
            Offer(contour, firstIndex + i, points[i]);
        return;
    }
    int first = 0;
    while (projection.Along(points[first]) != most || !rect.Contains(points[first]))
        ++first;
    bestReach = most;
    best = {&contour, firstIndex + first};
    bestPoint = points[first];
    const std::span<const CImagePoint> rest = points.subspan(first + 1);
    isPassedTwice = std::ranges::find(rest, bestPoint) != rest.end();
}

}  // namespace Draveth
