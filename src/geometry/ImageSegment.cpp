#include "geometry/ImageSegment.h"

#include "geometry/Angle.h"
#include "geometry/ImageLine.h"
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

CFixedNumber CImageSegment::SignedDistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    const int distance = SegmentPointDistance(point, start, end);
    if (distance == 0 || start == end)
        return FixedFromInt(distance);
    const bool onDecreasingSide = SignedDistanceToLine(point, start, DirectionUnchecked()) < 0;
    return FixedFromInt(onDecreasingSide ? -distance : distance);
}

CFixedNumber CImageSegment::DistanceToSegment(CImageSegment other) const {
    Check(IsDefined() && other.IsDefined());
    return FixedFromInt(SegmentDistance(*this, other));
}

CFixedNumber CImageSegment::ProjectedFraction(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    const int along = DirectionUnchecked();
    const int reach = VectorLength(point - start);
    const int projection = reach == 0 ? 0 : ProjectByCosine(reach, PointDirection(start, point) - along);
    return FixedDivideWide(CFixedNumber::FromRaw(projection), CFixedNumber::FromRaw(Length()));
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

namespace {

/// +1 when c lies to the left of the way from a to b as the screen shows it, -1 to the right, 0 on its line.
int Turn(CImagePoint a, CImagePoint b, CImagePoint c) {
    const CImageVector ab = b - a;
    const CImageVector ac = c - a;
    const int64_t cross = int64_t{ab.dx} * ac.dy - int64_t{ab.dy} * ac.dx;
    return (cross > 0) - (cross < 0);
}

/// Whether a point on the line of a segment lies within it.
bool WithinBox(CImageSegment segment, CImagePoint point) {
    return point.x >= Min(segment.start.x, segment.end.x) && point.x <= Max(segment.start.x, segment.end.x) &&
           point.y >= Min(segment.start.y, segment.end.y) && point.y <= Max(segment.start.y, segment.end.y);
}

bool SegmentsMeet(CImageSegment a, CImageSegment b) {
    const int turnA1 = Turn(b.start, b.end, a.start);
    const int turnA2 = Turn(b.start, b.end, a.end);
    const int turnB1 = Turn(a.start, a.end, b.start);
    const int turnB2 = Turn(a.start, a.end, b.end);
    if (turnA1 * turnA2 < 0 && turnB1 * turnB2 < 0)
        return true;
    return (turnA1 == 0 && WithinBox(b, a.start)) || (turnA2 == 0 && WithinBox(b, a.end)) ||
           (turnB1 == 0 && WithinBox(a, b.start)) || (turnB2 == 0 && WithinBox(a, b.end));
}

}  // namespace

// The plain distance: crossing the two lines and measuring from an end nearer the crossing gives touching segments a
// distance and parallel ones a sign, and no stored program is known to rely on it.
int SegmentDistance(CImageSegment a, CImageSegment b) {
    if (a.start == a.end)
        return SegmentPointDistance(a.end, b.start, b.end);
    if (b.start == b.end)
        return SegmentPointDistance(b.end, a.start, a.end);
    if (SegmentsMeet(a, b))
        return 0;
    return Min(Min(SegmentPointDistance(a.start, b.start, b.end), SegmentPointDistance(a.end, b.start, b.end)),
               Min(SegmentPointDistance(b.start, a.start, a.end), SegmentPointDistance(b.end, a.start, a.end)));
}

}  // namespace Draveth
