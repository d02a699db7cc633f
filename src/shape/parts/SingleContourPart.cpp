/*
 * Measures and searches one stretch of a closed contour, kept as a start and an end index into the
 * contour's chain of points, both inclusive. A start greater than the end means that the stretch
 * runs past the last point and on from index 0. Most measures walk it with ForEachPoint, and the
 * searches by distance or direction do so through CheapestPixel, each with its own cost.
 * ExtremePixelInRect instead hands the chain over in one or two runs. The bounding box and the
 * length are kept after their first use, until ResetCache.
 */
#include "shape/parts/SingleContourPart.h"

#include "shape/contour/ContourImage.h"
#include "shape/parts/ExtremePixelSearch.h"
#include "shape/parts/SubpixelProjection.h"
#include "shape/tools/PixelSides.h"

namespace Draveth {

namespace {

// A cost function returns this to bar a pixel. The strict comparison in CheapestPixel never picks
// such a pixel, so when all are barred the result is the undefined pixel.
constexpr int NotEligible = INT32_MAX;

/// The first pixel of a stretch with the least `cost(point, index)`.
template <class Cost>
CContourPixel CheapestPixel(const CSingleContourPart& stretch, Cost&& cost) {
    int least = NotEligible;
    int leastIndex = 0;
    stretch.ForEachPoint([&](CImagePoint point, int index) {
        if (const int value = cost(point, index); value < least) {
            least = value;
            leastIndex = index;
        }
    });
    return least != NotEligible ? CContourPixel(stretch.Contour(), leastIndex) : CContourPixel();
}

}  // namespace

// Both indexes must lie within the chain and are not checked here. ForEachPoint stops only on
// meeting the end index, so it would never finish with one outside the chain.
CSingleContourPart::CSingleContourPart(const CContour& contour, int start, int end)
    : COneContourPart(&contour), start(start), end(end) {}

CSingleContourPart::CSingleContourPart(const CContourPixel& first, const CContourPixel& last)
    : COneContourPart(first ? &first.Contour() : nullptr), start(first.Index()), end(last.Index()) {
    CVX_ASSERT(last.LiesOn(contour.Ptr()));
}

CSingleContourPart MakeSingleContourPart(const CContourPixel& first, const CContourPixel& last) {
    // Tested before the constructor is called, because that asserts that both pixels share a
    // contour. It would also accept the same pixel twice, which here gives an undefined stretch.
    if (!first || !last.LiesOn(&first.Contour()) || first.Index() == last.Index())
        return {};
    return {first, last};
}

void CSingleContourPart::ResetCache() {
    boundingRect = {};
    length = NotMeasured;
    fittedDirection = UndefinedDirection;
    fittedOrigin = {};
}

CContourPixel CSingleContourPart::FirstPixel() const {
    return CContourPixel(CContourPosition{contour.Ptr(), start});
}

CContourPixel CSingleContourPart::LastPixel() const {
    return CContourPixel(CContourPosition{contour.Ptr(), end});
}

// A walk along a part goes round its contour at most once, so one reduction brings every place of it onto the
// contour. A position past that would address no point of the contour: it fails here rather than reading past them.
int CSingleContourPart::IndexAt(int position) const {
    // On a contour of 100 points with start 90, position 15 gives 105 and so index 5. The limit is
    // the contour and not the stretch: a position past the end pixel still gives a place on the
    // contour.
    const int count = Contour().PixelCount();
    int index = start + position;
    if (index >= count)
        index -= count;
    CVX_ASSERT(index >= 0 && index < count);
    return index;
}

CContourPixel CSingleContourPart::PixelAt(int position) const {
    return {Contour(), IndexAt(position)};
}

CImagePoint CSingleContourPart::PointAt(int position) const {
    return Contour().Pixels()[IndexAt(position)];
}

bool CSingleContourPart::ContainsIndex(int index) const {
    // With start 90 and end 5, indexes 95 and 3 are inside and 50 is not.
    return start < end ? index >= start && index <= end : index >= start || index <= end;
}

bool CSingleContourPart::ContainsPixel(const CContourPixel& pixel) const {
    return pixel.LiesOn(contour.Ptr()) && ContainsIndex(pixel.Index());
}

bool CSingleContourPart::Overlaps(const CSingleContourPart& other) const {
    // The last test is for a stretch lying wholly inside the other. For 10 to 20 against 5 to 30,
    // neither 5 nor 30 is in the first, but 20 is in the second.
    return contour == other.contour &&
           (ContainsIndex(other.start) || ContainsIndex(other.end) || other.ContainsIndex(end));
}

CContourPixel CSingleContourPart::ExtremePixel(int direction) const {
    return ExtremePixelInRect(direction, BoundingRect());
}

CContourPixel CSingleContourPart::ExtremePixelInRect(int direction, CImageRect rect) const {
    Check(HasContour(), "Contour is undefined.");
    const CContour& own = Contour();
    CExtremePixelSearch search(direction, rect);
    const std::span<const CImagePoint> chain = own.Pixels();
    if (start <= end) {
        search.OfferRun(own, start, chain.subspan(start, end - start + 1));
    } else {
        // Each run comes with the contour index of its first point. For 90 to 5 on 100 points
        // these are ten points from index 90, then six from index 0.
        search.OfferRun(own, start, chain.subspan(start));
        search.OfferRun(own, 0, chain.first(end + 1));
    }
    if (!search.IsPassedTwice())
        return CContourPixel(search.Best());

    // The second side is looked up only when the first faces no pass. It refuses a direction outside (-180, 180],
    // which the first brings round.
    if (const CContourPosition facing = Owner().FindContourAt(search.BestPoint(), SideCodeOfAngle(direction)))
        return CContourPixel(facing);
    const PixelSide secondSide = SecondSideCodeOfAngle(direction);
    // The first side that finds a contour position decides, so the order matters. The call fails
    // if none does.
    for (const PixelSide side : {secondSide, OppositeSide(secondSide)}) {
        if (const CContourPosition facing = Owner().FindContourAt(search.BestPoint(), side))
            return CContourPixel(facing);
    }
    CVX_FAIL();
}

// The length of the path from point to point, rounded to whole pixels, and not the number of pixels, though some
// callers call it that: a stretch is defined so, the arcs quarter it as a distance along the path, and a whole
// contour's length is its perimeter, measured the same way.
int CSingleContourPart::Length() const {
    if (length == NotMeasured)
        length = Contour().GetArcLength(start, end);
    return length;
}

CFixedNumber CSingleContourPart::ExtentAlong(int direction) const {
    const CProjection projection(direction);
    int least = INT32_MAX;
    int most = INT32_MIN;
    ForEachPoint([&](CImagePoint point, int) {
        least = Min(least, projection.Along(point));
        most = Max(most, projection.Along(point));
    });
    // The projections grow with the length of the (cosine, sine) pair, and dividing by it takes
    // that scale out again. A stretch of one pixel gives 0.
    return FixedDivideWide(CFixedNumber::FromRaw(most - least),
                           CFixedNumber::FromRaw(VectorLength(projection.cosine, projection.sine)));
}

CImageRect CSingleContourPart::BoundingRect() const {
    if (!boundingRect.IsDefined()) {
        CImageRect box;
        ForEachPoint([&](CImagePoint point, int) { box.Unite(CImageRect::FromPoint(point)); });
        boundingRect = box;
    }
    return boundingRect;
}

CFixedNumber CSingleContourPart::DistanceToPoint(CImagePoint point) const {
    // This is also the ceiling of the result: if every pixel is farther away, this value is
    // returned. Distances are taken to the pixels, not to the lines between them.
    CFixedNumber least = FixedFromSubpixels(INT16_MAX);
    ForEachPoint([&](CImagePoint own, int) { least = Min(least, VectorLengthFixed(own - point)); });
    return least;
}

CContourPixel CSingleContourPart::PixelInSector(CImagePoint point, int from, int to) const {
    if (!HasContour())
        return {};
    const CProjection firstEdge(from);
    const CProjection lastEdge(to);
    return CheapestPixel(*this, [&](CImagePoint own, int) {
        // Zero passes both tests, so pixels on an edge line count, and so does one at the point
        // itself, with cost 0.
        const bool isAfterFirst = firstEdge.Across(own - point) >= 0;
        const bool isBeforeLast = lastEdge.Across(own - point) <= 0;
        const bool isInSector = from < to ? isAfterFirst && isBeforeLast : isAfterFirst || isBeforeLast;
        return isInSector ? SquaredDistance(own, point) : NotEligible;
    });
}

CContourPixel CSingleContourPart::PixelTowards(CImagePoint point, int direction) const {
    if (!HasContour())
        return {};
    const CProjection ray(direction);
    int previousOffset = 0;
    return CheapestPixel(*this, [&](CImagePoint own, int) {
        const int along = ray.Along(own - point);
        const int offset = ray.Across(own - point);
        const bool isOnRay = 2 * Abs(offset) < CFixedNumber::RawOne;
        // Catches a step that jumps over the ray without coming within half a unit of it, as from
        // offset 0.7 to -0.7; the pixel after the jump is then taken. This relies on the cost
        // being called once for each pixel in chain order, and the offset is remembered even for
        // pixels behind the point. It starts at 0, so the first pixel never counts as a crossing.
        // The product is taken in 64 bits because two int offsets could overflow an int.
        const bool hasCrossedRay = int64_t{previousOffset} * offset < 0;
        previousOffset = offset;
        return along >= 0 && (isOnRay || hasCrossedRay) ? along : NotEligible;
    });
}

CContourPixel CSingleContourPart::NearestPixel(CImagePoint point) const {
    if (!HasContour())
        return {};
    return CheapestPixel(*this, [&](CImagePoint own, int) { return SquaredDistance(own, point); });
}

CContourPixel CSingleContourPart::NearestPixelWithDirection(CImagePoint point, int direction) const {
    const std::span<const CImagePoint> chain = Contour().Pixels();
    const int wanted = NormalizeAngle(direction);
    return CheapestPixel(*this, [&](CImagePoint own, int index) {
        // The difference is normalized again, since directions on either side of 180 are close:
        // -170 against a wanted 170 gives -340, which becomes 20 and passes. Exactly 45 degrees
        // still passes.
        const bool runsThatWay = Abs(NormalizeAngle(TangentDirectionAt(chain, index) - wanted)) <= 45;
        return runsThatWay ? SquaredDistance(own, point) : NotEligible;
    });
}

}  // namespace Draveth
