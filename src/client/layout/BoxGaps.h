#pragma once

// How far apart two boxes lie, across and down.

#include <algorithm>

#include "platform/corvix/Rect.h"

namespace Draveth::Client {

/// The columns between the boxes; less than 0 where they share columns, by as many as they share.
inline int HorizontalGap(const Cvx::CRect& a, const Cvx::CRect& b) {
    return std::max(a.left, b.left) - std::min(a.right, b.right);
}

/// The rows between the boxes; less than 0 where they share rows, by as many as they share.
inline int VerticalGap(const Cvx::CRect& a, const Cvx::CRect& b) {
    return std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
}

}  // namespace Draveth::Client
