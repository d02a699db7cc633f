#pragma once

#include <cstdint>
#include <span>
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
    constexpr bool Intersects(const CBasicRect& other) const { return !Intersection(other).IsEmpty(); }

    [[nodiscard]] constexpr CBasicRect Shifted(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr CBasicRect Inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    /// All zero when either is empty. Two that do not meet give all zero too, except that a short rectangle keeps
    /// the empty rectangle between them as it was computed.
    [[nodiscard]] constexpr CBasicRect Intersection(const CBasicRect& r) const {
        if (IsEmpty() || r.IsEmpty())
            return {};
        const CBasicRect common{Max(left, r.left), Max(top, r.top), Min(right, r.right), Min(bottom, r.bottom)};
        return common.IsEmpty() && ClearsEmptyResults ? CBasicRect() : common;
    }
    /// Empty rectangles add nothing. Two of them give all zero, except that for short rectangles the second one is
    /// the result as it stands.
    [[nodiscard]] constexpr CBasicRect Union(const CBasicRect& r) const {
        if (IsEmpty())
            return r.IsEmpty() && ClearsEmptyResults ? CBasicRect() : r;
        if (r.IsEmpty())
            return *this;
        return {Min(left, r.left), Min(top, r.top), Max(right, r.right), Max(bottom, r.bottom)};
    }

    bool operator==(const CBasicRect&) const = default;

private:
    // Page rectangles behave as the platform's own rectangles do, which clear every empty result. The short
    // rectangles of letter records have helpers of their own that leave an empty result as it came out.
    static constexpr bool ClearsEmptyResults = sizeof(Coordinate) > sizeof(int16_t);

    static constexpr Coordinate Narrowed(int value) {
        CVX_ASSERT(std::in_range<Coordinate>(value));
        return static_cast<Coordinate>(value);
    }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
};

using CRect = CBasicRect<int32_t>;
using CShortRect = CBasicRect<int16_t>;

constexpr CRect UnionOfRects(std::span<const CRect> rects) {
    CRect result;
    for (const CRect& rect : rects)
        result = result.Union(rect);
    return result;
}

}  // namespace Cvx
