#pragma once

#include "geometry/ImageSegment.h"

namespace Draveth {

/// A rectangle of pixels whose right and bottom are inclusive. By default it is the empty (undefined)
/// rectangle, whose sides are chosen so that uniting it with another gives the other.
struct CImageRect {
    int16_t left = INT16_MAX;
    int16_t top = INT16_MAX;
    int16_t right = INT16_MIN;
    int16_t bottom = INT16_MIN;

    static constexpr CImageRect Make(int left, int top, int right, int bottom) {
        return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
    }
    static constexpr CImageRect FromPoint(CImagePoint point) { return {point.x, point.y, point.x, point.y}; }
    /// Checks that the corners are defined and in order.
    static CImageRect FromPoints(CImagePoint topLeft, CImagePoint bottomRight);
    /// Rounds the sides and checks that they are in order.
    static CImageRect FromFixed(CFixedNumber left, CFixedNumber top, CFixedNumber right, CFixedNumber bottom);
    /// Sides at rounded offsets from a defined point. Checks that right and bottom are not negative, and
    /// that left and top are not positive.
    static CImageRect AroundPointAsym(CImagePoint point, CFixedNumber right, CFixedNumber left, CFixedNumber bottom,
                                      CFixedNumber top);
    static CImageRect AroundPoint(CImagePoint point, CFixedNumber dx, CFixedNumber dy) {
        Check(point.IsDefined());
        return AroundPointAsym(point, dx, -dx, dy, -dy);
    }

    /// Becomes the rectangle of the one pixel at a point.
    constexpr void SetToPoint(CImagePoint point) { *this = FromPoint(point); }

    constexpr bool IsDefined() const { return left != INT16_MAX; }
    friend constexpr bool operator==(CImageRect, CImageRect) = default;

    /// Every side moved by a vector, wrapping around in 16 bits: the empty rectangle moves like any other.
    friend constexpr CImageRect operator+(CImageRect rect, CImageVector way) {
        return Make(WrapAdd(rect.left, way.dx), WrapAdd(rect.top, way.dy), WrapAdd(rect.right, way.dx),
                    WrapAdd(rect.bottom, way.dy));
    }
    friend constexpr CImageRect operator-(CImageRect rect, CImageVector way) { return rect + -way; }

    /// Measured between pixel centres: a single pixel has width 0, height 0 and area 1.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr int Area() const { return WrapMul(Width() + 1, Height() + 1); }

    constexpr bool Contains(CImagePoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool Overlaps(CImageRect other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    constexpr CImagePoint TopLeft() const { return {left, top}; }
    constexpr CImagePoint TopRight() const { return {right, top}; }
    constexpr CImagePoint BottomLeft() const { return {left, bottom}; }
    constexpr CImagePoint BottomRight() const { return {right, bottom}; }
    constexpr CImagePoint Center() const { return CImagePoint::Make((left + right) / 2, (top + bottom) / 2); }

    // The sides run downwards and to the right.
    constexpr CImageSegment LeftSide() const { return {TopLeft(), BottomLeft()}; }
    constexpr CImageSegment RightSide() const { return {TopRight(), BottomRight()}; }
    constexpr CImageSegment TopSide() const { return {TopLeft(), TopRight()}; }
    constexpr CImageSegment BottomSide() const { return {BottomLeft(), BottomRight()}; }
    constexpr CImageSegment Diagonal() const { return {TopLeft(), BottomRight()}; }

    // A middle column or row belongs to both halves.
    constexpr CImageRect LeftHalf() const { return Make(left, top, left + Width() / 2, bottom); }
    constexpr CImageRect RightHalf() const { return Make(left + (Width() + 1) / 2, top, right, bottom); }
    constexpr CImageRect TopHalf() const { return Make(left, top, right, top + Height() / 2); }
    constexpr CImageRect BottomHalf() const { return Make(left, top + (Height() + 1) / 2, right, bottom); }

    /// Fractions beyond 0..1 give points outside the rectangle.
    constexpr CImagePoint PointAtFraction(CFixedNumber x, CFixedNumber y) const {
        return CImagePoint::Make(left + FixedRound(Width() * x), top + FixedRound(Height() * y));
    }
    /// The rectangle between two points given as fractions. They are neither checked nor reordered.
    constexpr CImageRect SubRect(CFixedNumber x1, CFixedNumber y1, CFixedNumber x2, CFixedNumber y2) const {
        const CImagePoint first = PointAtFraction(x1, y1);
        const CImagePoint last = PointAtFraction(x2, y2);
        return {first.x, first.y, last.x, last.y};
    }

    constexpr CImageRect United(CImageRect other) const {
        return Make(Min(left, other.left), Min(top, other.top), Max(right, other.right), Max(bottom, other.bottom));
    }
    constexpr void Unite(CImageRect other) { *this = United(other); }
};

}  // namespace Draveth
