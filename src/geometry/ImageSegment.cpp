#include "geometry/ImageSegment.h"

#include "geometry/Angle.h"
#include "geometry/ImageRect.h"

namespace Draveth {

CImageRect CImageSegment::BoundingRect() const {
    return CImageRect::FromPoint(start).United(CImageRect::FromPoint(end));
}

CImageSegment CImageSegment::OrientAlong(int direction) const {
    return RunsAlong(DirectionUnchecked(), direction) ? *this : CImageSegment{end, start};
}

CFixedNumber CImageSegment::DistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    return FixedFromInt(SegmentPointDistance(point, start, end));
}

int SegmentPointDistance(CImagePoint point, CImagePoint a, CImagePoint b) {
    if (point == a || point == b)
        return 0;
    const int distanceToA = VectorLength(point - a);
    if (a == b)
        return distanceToA;

    const int along = VectorDirection(b - a);
    const int angleAtA = NormalizeAngle(VectorDirection(point - a) - along);
    if (Abs(angleAtA) >= 90)
        return distanceToA;
    const int angleAtB = NormalizeAngle(VectorDirection(point - b) - along - 180);
    if (Abs(angleAtB) >= 90)
        return VectorLength(point - b);
    return Abs(ProjectBySine(distanceToA, angleAtA));
}

}  // namespace Draveth
