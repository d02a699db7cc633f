/*
 * Turns directed lines about their origin and measures signed whole-pixel distances from them to
 * points.
 */
#include "geometry/ImageLine.h"

#include "geometry/Angle.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

CImageLine CImageLine::OrientAlong(int wanted) const {
    CVX_ASSERT(wanted >= -180 && wanted <= 180);
    // A direction exactly 90 degrees off is reversed too: 90 against 0 becomes -90.
    return RunsAlong(direction, wanted) ? *this : CImageLine{origin, NormalizeAngle(WrapAdd(direction, 180))};
}

CImageLine CImageLine::Rotated(int angle) const {
    CVX_ASSERT(angle >= -180 && angle <= 180);
    return {origin, NormalizeAngle(WrapAdd(direction, angle))};
}

CFixedNumber CImageLine::DistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    return FixedFromInt(SignedDistanceToLine(point, origin, direction));
}

int SignedDistanceToLine(CImagePoint point, CImagePoint origin, int direction) {
    // The origin itself gives no direction to measure.
    if (point == origin)
        return 0;
    const CImageVector way = point - origin;
    // With origin (0, 0) and direction 0, point (0, 10) gives 10 * sin 90 = 10.
    return ProjectBySine(VectorLength(way), WrapSub(VectorDirection(way), direction));
}

}  // namespace Draveth
