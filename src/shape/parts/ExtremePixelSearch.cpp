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

/// Whether `point` is one of `points`, which follow one another on a contour. Pixels next to each other on a contour
/// are neighbours, so a pixel `d` columns or rows away from `point` has at least `d` more to go before it can reach it.
bool IsOnChain(std::span<const CImagePoint> points, CImagePoint point) {
    const auto count = std::ssize(points);
    for (std::ptrdiff_t i = 0; i < count;) {
        const int apart = std::max(Abs(points[i].x - point.x), Abs(points[i].y - point.y));
        if (apart == 0)
            return true;
        if (apart == 1)
            ++i;
        else
            i += apart;
    }
    return false;
}

}  // namespace

void CExtremePixelSearch::OfferRun(const CContour& contour, int firstIndex, std::span<const CImagePoint> points) {
    const int count = static_cast<int>(points.size());
    const int most = FarthestReach(points.data(), count, projection, rect);
    if (most == INT32_MIN || most < bestReach)
        return;
    if (most == bestReach) {
        // Only a pass through the best point can still matter.
        isPassedTwice = isPassedTwice || IsOnChain(points, bestPoint);
        return;
    }
    // One pixel to the next along a contour changes the reach by at most |cosine| + |sine|, which is under 2048, so
    // a pixel that falls short of the farthest reach by `gap` is at least gap / 2048 pixels before any that attains it.
    int first = 0;
    for (;;) {
        const int gap = most - projection.Along(points[first]);
        if (gap == 0 && rect.Contains(points[first]))
            break;
        // Near the farthest reach, a plain step keeps the next load independent of this one.
        if (gap < 4096)
            ++first;
        else
            first += gap >> 11;
    }
    bestReach = most;
    best = {&contour, firstIndex + first};
    bestPoint = points[first];
    isPassedTwice = IsOnChain(points.subspan(first + 1), bestPoint);
}

}  // namespace Draveth
