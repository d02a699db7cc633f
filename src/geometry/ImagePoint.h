#pragma once

#include "geometry/ImageVector.h"

namespace Draveth {

/// A pixel position, or no position at all: a search that finds nothing gives the undefined point.
/// Rules read the coordinates through X() and Y(), which fail the rule check when there are none.
struct CImagePoint {
    static constexpr int16_t UndefinedX = INT16_MIN;

    int16_t x = UndefinedX;
    int16_t y = 0;

    static constexpr CImagePoint Make(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

    constexpr bool IsDefined() const { return x != UndefinedX; }

    constexpr int X() const {
        Check(IsDefined());
        return x;
    }

    constexpr int Y() const {
        Check(IsDefined());
        return y;
    }

    /// With x and y exchanged.
    constexpr CImagePoint Transposed() const { return {y, x}; }

    friend constexpr bool operator==(CImagePoint, CImagePoint) = default;

    /// The vector from b to a. Neither is checked.
    friend constexpr CImageVector operator-(CImagePoint a, CImagePoint b) { return {a.x - b.x, a.y - b.y}; }

    // Moved by a vector, wrapping around in 16 bits. The undefined point moves like any other.
    friend constexpr CImagePoint operator+(CImagePoint point, CImageVector way) {
        return Make(WrapAdd(point.x, way.dx), WrapAdd(point.y, way.dy));
    }
    friend constexpr CImagePoint operator-(CImagePoint point, CImageVector way) {
        return Make(WrapSub(point.x, way.dx), WrapSub(point.y, way.dy));
    }
};

constexpr int SquaredDistance(CImagePoint a, CImagePoint b) {
    const CImageVector way = a - b;
    return WrapAdd(WrapMul(way.dx, way.dx), WrapMul(way.dy, way.dy));
}

/// The distance in whole pixels. Neither point is checked.
inline int PointDistance(CImagePoint a, CImagePoint b) {
    return VectorLength(a - b);
}

/// The direction from one point to another, which must differ.
inline int PointDirection(CImagePoint from, CImagePoint to) {
    return VectorDirection(to - from);
}

/// The distance between two defined points, measured in 1/32 pixel.
inline CFixedNumber PointDistanceFixed(CImagePoint a, CImagePoint b) {
    Check(a.IsDefined() && b.IsDefined());
    return VectorLengthFixed(a - b);
}

}  // namespace Draveth
