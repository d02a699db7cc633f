#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "classify/user/CachePattern.h"

// What the two ways of laying an image on a user pattern share.
namespace Draveth {

/// Where an image lies best on a pattern, and how far it is from it there.
struct CPlacement {
    int distance;
    Cvx::CPoint offset;
};

/// A black run that knows its row, so that a sum over an image is one loop without a test for row ends.
struct CRowRun {
    int16_t row;
    int16_t start;
    int16_t end;
};

/// An image that is no nearer than this where it is first laid is not moved about.
inline constexpr int HopelessDistance = 440;

/// Steps `position` towards `limit` while that raises `best`, a value of `sumAt`. True when it moved.
template <class Position, class Sum, class SumAt>
bool Climb(Position& position, std::type_identity_t<Position> step, std::type_identity_t<Position> limit, Sum& best,
           SumAt sumAt) {
    const Position start = position;
    for (; position != limit; position += step) {
        const Sum sum = sumAt(position + step);
        if (sum <= best)
            break;
        best = sum;
    }
    return position != start;
}

/// What it costs that the base lines of image and pattern lie so many rows apart.
inline int BaseLinePenalty(int64_t rows, int imageWidthFactor, const CCachePattern& pattern) {
    const int64_t tenths = rows * std::max(imageWidthFactor, pattern.WidthFactor()) / (2 << 16);
    // Capped so that the sum stays an int for any base line; a square this large already lies far past every distance
    // limit, so no comparison changes. The tenths are capped first: a stored base of -2147483648 gives some 3e9 of
    // them, whose square would overflow 64 bits, and 182 squared is already past the cap.
    constexpr int64_t PastCap = 182;
    static_assert(PastCap * PastCap > INT16_MAX);
    const int64_t bounded = std::min(std::abs(tenths), PastCap);
    return static_cast<int>(std::min<int64_t>(bounded * bounded, INT16_MAX));
}

}  // namespace Draveth
