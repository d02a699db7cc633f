#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/corvix/Assert.h"

namespace Cvx {

struct CPoint {
    int x = 0;
    int y = 0;

    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int width = 0;
    int height = 0;

    bool operator==(const CSize&) const = default;
};

/// A rectangle whose right and bottom edges lie just outside it.
template <class Coordinate>
struct CBasicRect {
    Coordinate left = 0;
    Coordinate top = 0;
    Coordinate right = 0;
    Coordinate bottom = 0;

    constexpr CBasicRect() = default;
    /// Each value must fit the coordinate type: a short rectangle does not wrap round.
    constexpr CBasicRect(int left, int top, int right, int bottom)
        : left(Narrowed(left)), top(Narrowed(top)), right(Narrowed(right)), bottom(Narrowed(bottom)) {}
    /// Widening is implicit, narrowing is not.
    template <class Other>
    constexpr explicit(sizeof(Other) > sizeof(Coordinate)) CBasicRect(const CBasicRect<Other>& other)
        : CBasicRect(other.left, other.top, other.right, other.bottom) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Contains(const CBasicRect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    constexpr bool Intersects(const CBasicRect& other) const {
        return Max(left, other.left) < Min(right, other.right) && Max(top, other.top) < Min(bottom, other.bottom);
    }

    [[nodiscard]] constexpr CBasicRect Shifted(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr CBasicRect Inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    /// All zero when either is empty or when they do not meet.
    [[nodiscard]] constexpr CBasicRect Intersection(const CBasicRect& r) const
        requires(!std::is_same_v<Coordinate, int16_t>) {
        if (IsEmpty() || r.IsEmpty())
            return {};
        const CBasicRect common{Max(left, r.left), Max(top, r.top), Min(right, r.right), Min(bottom, r.bottom)};
        return common.IsEmpty() ? CBasicRect() : common;
    }
    /// Empty rectangles add nothing; two of them give all zero.
    [[nodiscard]] constexpr CBasicRect Union(const CBasicRect& r) const requires(!std::is_same_v<Coordinate, int16_t>) {
        if (IsEmpty())
            return r.IsEmpty() ? CBasicRect() : r;
        if (r.IsEmpty())
            return *this;
        return {Min(left, r.left), Min(top, r.top), Max(right, r.right), Max(bottom, r.bottom)};
    }

    bool operator==(const CBasicRect&) const = default;

private:
    static constexpr Coordinate Narrowed(int value) {
        CVX_ASSERT(std::in_range<Coordinate>(value));
        return static_cast<Coordinate>(value);
    }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
};

using CRect = CBasicRect<int32_t>;
using CShortRect = CBasicRect<int16_t>;

/// All zero when either is empty. Two that do not meet give the empty rectangle between them as it was computed.
constexpr CShortRect ShortRectIntersect(const CShortRect& a, const CShortRect& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return {};
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// An empty first rectangle gives the second one as it stands, even when that is empty too.
constexpr CShortRect ShortRectUnion(const CShortRect& a, const CShortRect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

constexpr CRect UnionOfRects(std::span<const CRect> rects) {
    CRect result;
    for (const CRect& rect : rects)
        result = result.Union(rect);
    return result;
}

}  // namespace Cvx
