#include "geometry/ImageLine.h"

#include "geometry/Angle.h"

namespace Draveth {

CImageLine CImageLine::OrientAlong(int wanted) const {
    return RunsAlong(direction, wanted) ? *this : CImageLine{origin, NormalizeAngle(WrapAdd(direction, 180))};
}

CFixedNumber CImageLine::DistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    return FixedFromInt(SignedDistanceToLine(point, origin, direction));
}

int SignedDistanceToLine(CImagePoint point, CImagePoint origin, int direction) {
    if (point == origin)
        return 0;
    const CImageVector way = point - origin;
    return ProjectBySine(VectorLength(way), WrapSub(VectorDirection(way), direction));
}

}  // namespace Draveth
