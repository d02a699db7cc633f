#pragma once

#include "geometry/ImageSegment.h"

namespace Draveth {

/// A directed straight line. It is undefined when its origin is.
struct CImageLine {
    CImagePoint origin;
    int32_t direction = 0;

    static constexpr CImageLine Make(CImagePoint origin, int direction) { return {origin, direction}; }
    /// The line from a through b. Checks that they differ.
    static CImageLine FromPoints(CImagePoint a, CImagePoint b) {
        Check(a != b);
        return {a, VectorDirection(b - a)};
    }
    /// FromPoints, with a rule's own check that the points differ made first.
    static CImageLine FromDistinctPoints(CImagePoint a, CImagePoint b) {
        Check(a != b);
        return FromPoints(a, b);
    }
    /// Checks that the segment is not degenerate and is defined.
    static CImageLine FromSegment(CImageSegment segment) {
        Check(segment.start != segment.end);
        Check(segment.IsDefined());
        return FromPoints(segment.start, segment.end);
    }

    constexpr bool IsDefined() const { return origin.IsDefined(); }
    friend constexpr bool operator==(CImageLine, CImageLine) = default;

    /// Checks that the line is defined.
    constexpr int Direction() const {
        Check(IsDefined());
        return direction;
    }

    /// The line, reversed unless it runs within 89 degrees of the direction, which must lie in -180..180.
    CImageLine OrientAlong(int wanted) const;
    /// The same line turned by at most half a turn either way, its direction kept in (-180, 180].
    CImageLine Rotated(int angle) const;

    /// The signed distance in whole pixels (see SignedDistanceToLine). Checks that both are defined.
    CFixedNumber DistanceToPoint(CImagePoint point) const;
};

/// The distance of a point from a line: positive on the side towards which directions increase.
int SignedDistanceToLine(CImagePoint point, CImagePoint origin, int direction);

}  // namespace Draveth
