#include "geometry/ImageSegment.h"

#include "geometry/Angle.h"
#include "geometry/ImageLine.h"
#include "geometry/ImageRect.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

CImageRect CImageSegment::BoundingRect() const {
    return CImageRect::FromPoint(start).United(CImageRect::FromPoint(end));
}

CImageSegment CImageSegment::OrientAlong(int direction) const {
    CVX_ASSERT(direction >= -180 && direction <= 180);
    return RunsAlong(DirectionUnchecked(), direction) ? *this : CImageSegment{end, start};
}

CFixedNumber CImageSegment::DistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    return FixedFromInt(SegmentPointDistance(point, start, end));
}

CFixedNumber CImageSegment::SignedDistanceToPoint(CImagePoint point) const {
    Check(point.IsDefined() && IsDefined());
    const int distance = SegmentPointDistance(point, start, end);
    if (distance == 0)
        return FixedFromInt(0);
    // The side is told by the segment's direction, and a segment whose ends meet has none: asked of it, the direction
    // is an assertion of the geometry. A rule program, which a rule file brings, may hand such a segment here with a
    // point elsewhere, so its run ends by the rule check that a direction asked of a point segment ends it by. (One
    // account of the rule table gives that point's distance without a sign instead; the account that takes the side
    // from the direction is the one followed.)
    Check(start != end);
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

int SignOf(int64_t value) {
    return (value > 0) - (value < 0);
}

int64_t Dot(CImageVector a, CImageVector b) {
    return int64_t{a.dx} * b.dx + int64_t{a.dy} * b.dy;
}

/// Where the crossing of two lines falls on one of the segments, told by one coordinate only: by x, or by y when
/// the crossing has the x of the segment's start.
struct CCrossingPlace {
    bool isWithin = false;
    CImagePoint nearerEnd;  ///< of the segment, towards the crossing, when it lies outside; the end on a tie
};

CCrossingPlace PlaceOfCrossing(CImageSegment segment, CImagePoint crossing) {
    const bool byY = crossing.x == segment.start.x;
    const int toStart = byY ? segment.start.y - crossing.y : segment.start.x - crossing.x;
    const int toEnd = byY ? segment.end.y - crossing.y : segment.end.x - crossing.x;
    if ((toStart > 0) != (toEnd > 0))
        return {true, {}};
    // A level segment told by y, with the crossing at its start: the tie would pick the end, a whole segment away,
    // and two segments a pixel apart would come out as far apart as that segment is long.
    if (toStart == 0 && toEnd == 0)
        return {false, segment.start};
    return {false, Abs(toStart) < Abs(toEnd) ? segment.start : segment.end};
}

/// The distance between two segments that are not points.
int ProperSegmentDistance(CImageSegment p, CImageSegment q) {
    const CImageVector alongP = p.end - p.start;
    const CImageVector alongQ = q.end - q.start;
    // In 64 bits: a product of two 16-bit differences does not fit in 32.
    const int64_t cross = int64_t{alongP.dx} * alongQ.dy - int64_t{alongP.dy} * alongQ.dx;
    if (cross == 0)
        return ParallelSegmentDistance(p, q);
    // Told on one coordinate of a rounded crossing, segments that meet at an end of one of them, such as the two
    // sides of an L, would come out as far apart as the length of a side. Segments that meet are 0 apart: crossing
    // segments and segments that share an end are, whatever the rounded crossing says.
    if (SegmentsMeet(p, q))
        return 0;

    const CImageVector startToStart = q.start - p.start;
    const int64_t reach = int64_t{startToStart.dx} * alongQ.dy - int64_t{startToStart.dy} * alongQ.dx;
    const CImagePoint crossing =
        CImagePoint::Make(static_cast<int>(p.start.x + Cvx::RoundDiv(reach * alongP.dx, cross)),
                          static_cast<int>(p.start.y + Cvx::RoundDiv(reach * alongP.dy, cross)));
    const CCrossingPlace onP = PlaceOfCrossing(p, crossing);
    const CCrossingPlace onQ = PlaceOfCrossing(q, crossing);
    if (onP.isWithin && onQ.isWithin)
        return 0;
    if (onP.isWithin)
        return SegmentPointDistance(onQ.nearerEnd, p.start, p.end);
    if (onQ.isWithin)
        return SegmentPointDistance(onP.nearerEnd, q.start, q.end);
    // From the end that lies farther from the crossing, to the other segment.
    if (VectorLength(onP.nearerEnd - crossing) >= VectorLength(onQ.nearerEnd - crossing))
        return SegmentPointDistance(onP.nearerEnd, q.start, q.end);
    return SegmentPointDistance(onQ.nearerEnd, p.start, p.end);
}

}  // namespace

int SegmentDistance(CImageSegment a, CImageSegment b) {
    if (a.start == a.end)
        return SegmentPointDistance(a.end, b.start, b.end);
    if (b.start == b.end)
        return SegmentPointDistance(b.end, a.start, a.end);
    return ProperSegmentDistance(a, b);
}

int ParallelSegmentDistance(CImageSegment p, CImageSegment q) {
    const CImageVector along = p.end - p.start;
    const int side = SignOf(Dot(q.start - p.start, along));
    const bool isBeyondAnEnd = side != 0 && SignOf(Dot(q.start - p.end, along)) == side &&
                               SignOf(Dot(q.end - p.end, along)) == side && SignOf(Dot(q.end - p.start, along)) == side;
    if (!isBeyondAnEnd)
        return SignedDistanceToLine(p.start, q.start, PointDirection(q.start, q.end));

    if (p.start.x != p.end.x) {
        if (p.start.x > p.end.x)
            p = p.Reversed();
        if (q.start.x > q.end.x)
            q = q.Reversed();
        return p.start.x >= q.end.x ? VectorLength(p.start - q.end) : VectorLength(q.start - p.end);
    }
    if (p.start.y > p.end.y)
        p = p.Reversed();
    if (q.start.y > q.end.y)
        q = q.Reversed();
    return p.start.y >= q.end.y ? p.start.y - q.end.y : q.start.y - p.end.y;
}

}  // namespace Draveth
