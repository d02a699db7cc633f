#pragma once

#include "geometry/ImagePoint.h"

namespace Draveth {

struct CImageRect;

/// A directed segment. It is undefined when either end is; equal ends make it degenerate but defined.
/// Operations that name no check compute with whatever the ends hold.
struct CImageSegment {
    CImagePoint start;
    CImagePoint end;

    static constexpr CImageSegment FromPoints(CImagePoint start, CImagePoint end) { return {start, end}; }

    constexpr bool IsDefined() const { return start.IsDefined() && end.IsDefined(); }
    friend constexpr bool operator==(CImageSegment, CImageSegment) = default;

    /// Both ends moved by a vector; nothing is checked.
    friend constexpr CImageSegment operator+(CImageSegment segment, CImageVector way) {
        return {segment.start + way, segment.end + way};
    }
    friend constexpr CImageSegment operator-(CImageSegment segment, CImageVector way) {
        return {segment.start - way, segment.end - way};
    }
    constexpr CImageSegment Reversed() const { return {end, start}; }

    /// The length in whole pixels.
    int Length() const { return VectorLength(end - start); }
    /// The length measured in 1/32 pixel. Checks that the segment is defined.
    CFixedNumber LengthFixed() const { return PointDistanceFixed(start, end); }

    /// Checks that the segment is not degenerate and is defined.
    int Direction() const {
        Check(start != end);
        Check(IsDefined());
        return DirectionUnchecked();
    }
    /// Fails on a degenerate segment only.
    int DirectionUnchecked() const { return VectorDirection(end - start); }

    /// The point a fraction of the way from the start to the end.
    constexpr CImagePoint InterpolatePoint(CFixedNumber fraction) const {
        const CImageVector way = end - start;
        return CImagePoint::Make(start.x + FixedRound(way.dx * fraction), start.y + FixedRound(way.dy * fraction));
    }
    /// As InterpolatePoint, but an undefined segment gives the undefined point.
    constexpr CImagePoint PointAt(CFixedNumber fraction) const {
        return IsDefined() ? InterpolatePoint(fraction) : CImagePoint{};
    }
    constexpr CImagePoint Midpoint() const { return InterpolatePoint(512_fx); }

    CImageRect BoundingRect() const;

    // These check that the segment is defined.
    constexpr int MaxX() const { return Max(start.X(), end.X()); }
    constexpr int MinX() const { return Min(start.X(), end.X()); }
    constexpr int MaxY() const { return Max(start.Y(), end.Y()); }
    constexpr int MinY() const { return Min(start.Y(), end.Y()); }
    constexpr CFixedNumber AbsDeltaXFixed() const { return FixedFromInt(Abs(end.X() - start.X())); }
    constexpr CFixedNumber AbsDeltaYFixed() const { return FixedFromInt(Abs(end.Y() - start.Y())); }

    constexpr int HeightSigned() const { return end.y - start.y; }

    // The start is the upper and the left end on a tie. An undefined segment gives the undefined point.
    constexpr CImagePoint UpperEnd() const { return PickEnd(end.y < start.y); }
    constexpr CImagePoint LowerEnd() const { return PickEnd(end.y >= start.y); }
    constexpr CImagePoint LeftEnd() const { return PickEnd(end.x < start.x); }
    constexpr CImagePoint RightEnd() const { return PickEnd(end.x >= start.x); }

    /// The segment, reversed unless it runs within 89 degrees of the direction, which must lie in -180..180.
    CImageSegment OrientAlong(int direction) const;

    /// The distance to the nearest point of the segment, in whole pixels. Checks that both are defined.
    CFixedNumber DistanceToPoint(CImagePoint point) const;
    /// As DistanceToPoint, but negative on the side towards which directions decrease: above a segment that runs
    /// to the right. A degenerate segment fails the rule check, unless the point is its own.
    CFixedNumber SignedDistanceToPoint(CImagePoint point) const;
    /// SegmentDistance, in whole pixels; side by side parallel segments give a signed value. Checks that both are
    /// defined.
    CFixedNumber DistanceToSegment(CImageSegment other) const;
    /// Where a point falls along the segment, as a fraction of its length: 0 at the start, 1 at the end, negative
    /// before the start. Checks that both are defined; a degenerate segment fails.
    CFixedNumber ProjectedFraction(CImagePoint point) const;

private:
    constexpr CImagePoint PickEnd(bool takeEnd) const {
        if (!IsDefined())
            return {};
        return takeEnd ? end : start;
    }
};

/// The distance from a point to the nearest point of the segment from a to b.
int SegmentPointDistance(CImagePoint point, CImagePoint a, CImagePoint b);

/// How far apart two segments are, in whole pixels: 0 where they touch or cross. Either may be a point. Otherwise the
/// distance is measured from an end of one to the other, the end nearer the crossing of their lines; parallel
/// segments give ParallelSegmentDistance.
int SegmentDistance(CImageSegment a, CImageSegment b);

/// For parallel segments that are not points. Where q lies beyond an end of p, the distance between their nearest
/// ends; between two upright ones the plain gap in y, whatever lies between them across. Where they lie side by side,
/// the signed distance of p's start from the line of q: negative on the side towards which directions decrease.
int ParallelSegmentDistance(CImageSegment p, CImageSegment q);

}  // namespace Draveth
