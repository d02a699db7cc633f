#pragma once

#include <span>

#include "geometry/Angle.h"
#include "shape/contour/RasterToContourMap.h"

namespace Draveth {

/// Projects points on a direction, in 1024ths of a pixel.
struct CProjection {
    int cosine;
    int sine;

    explicit CProjection(int direction) : cosine(CosineByDegree(direction)), sine(SineByDegree(direction)) {}

    int Along(CImageVector vector) const { return vector.dx * cosine + vector.dy * sine; }
    int Along(CImagePoint point) const { return Along(CImageVector{point.x, point.y}); }
    /// Positive on the side towards which directions increase.
    int Across(CImageVector vector) const { return vector.dy * cosine - vector.dx * sine; }
};

/// Of the contour pixels that it is offered, keeps the first that lies farthest in a direction within a rectangle.
class CExtremePixelSearch {
public:
    CExtremePixelSearch(int direction, CImageRect rect) : projection(direction), rect(rect) {}

    void Offer(const CContour& contour, int index, CImagePoint point) {
        const int reach = projection.Along(point);
        if (reach < bestReach || !rect.Contains(point))
            return;
        if (reach > bestReach) {
            bestReach = reach;
            best = {&contour, index};
            bestPoint = point;
            isPassedTwice = false;
        } else if (point == bestPoint) {
            isPassedTwice = true;
        }
    }

    /// Offers pixels that follow one another on a contour, the first at `firstIndex`. The same as offering them one
    /// by one, but the farthest reach is found first, in vector code, so that most pixels are looked at only once.
    void OfferRun(const CContour& contour, int firstIndex, std::span<const CImagePoint> points);

    CContourPosition Best() const { return best; }
    CImagePoint BestPoint() const { return bestPoint; }
    /// Whether the best point came up again, so that its place on the contour is still open.
    bool IsPassedTwice() const { return isPassedTwice; }

private:
    CProjection projection;
    CImageRect rect;
    int bestReach = INT32_MIN;
    CContourPosition best;
    CImagePoint bestPoint;
    bool isPassedTwice = false;
};

}  // namespace Draveth
