#pragma once

#include "geometry/Angle.h"
#include "geometry/ImageVector.h"

// Projections in 1/32 pixel, taken through the tables of lengths and directions.

namespace Draveth {

/// How far a vector leads to the side of a direction: positive towards increasing directions.
inline int SubpixelsAcross(CImageVector vector, int direction) {
    if (vector == CImageVector{})
        return 0;
    // Scaled in 32 bits. Scaled into 16, a vector of 1024 pixels or more would wrap round: the profile, hull and
    // chord measures of a large contour would put its far points 2048 pixels back, on the other side.
    const CImageVector scaled{vector.dx * SubpixelsPerPixel, vector.dy * SubpixelsPerPixel};
    return ProjectBySine(VectorLength(scaled), VectorDirection(scaled) - direction);
}

inline int SubpixelsAlong(CImageVector vector, int direction) {
    return SubpixelsAcross(vector, direction - 90);
}

constexpr CFixedNumber FixedFromSubpixels(int subpixels) {
    return subpixels * IntDivideToFixed(1, SubpixelsPerPixel);
}

}  // namespace Draveth
