// The lines that fit a stretch of contour, and how far it strays from them.

#include <algorithm>
#include <optional>

#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"
#include "shape/contour/ContourImage.h"
#include "shape/parts/SingleContourPart.h"
#include "shape/parts/SubpixelProjection.h"

namespace Draveth {

namespace {

using CPoints = Cvx::CFastArray<CImagePoint, 256>;
using CIntegers = Cvx::CFastArray<int, 256>;

CPoints PointsOf(const CSingleContourPart& stretch) {
    CPoints points;
    stretch.ForEachPoint([&](CImagePoint point, int) { points.push_back(point); });
    return points;
}

/// A vector along the least-squares line of x on y for a steep stretch, else of y on x. It may be null.
CImageVector RegressionVector(const CSingleContourPart& stretch, bool isSteep) {
    // The sums wrap far from the origin, but the differences of products, which are small, still come out right.
    uint32_t count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0, sumYY = 0;
    stretch.ForEachPoint([&](CImagePoint point, int) {
        ++count;
        sumX += point.x;
        sumY += point.y;
        sumXX += point.x * point.x;
        sumXY += point.x * point.y;
        sumYY += point.y * point.y;
    });
    const auto covariance = static_cast<int32_t>(count * sumXY - sumX * sumY);
    return isSteep ? CImageVector{covariance, static_cast<int32_t>(count * sumYY - sumY * sumY)}
                   : CImageVector{static_cast<int32_t>(count * sumXX - sumX * sumX), covariance};
}

/// Towards the first point that differs from the first of all. Fails the check when none does.
int DirectionOfFirstMove(const CSingleContourPart& stretch) {
    Check(stretch.PixelCount() > 1);
    return PointDirection(stretch.FirstPoint(), stretch.PointAt(1));
}

int FitDirection(const CSingleContourPart& stretch) {
    const CImageVector chord = stretch.LastPoint() - stretch.FirstPoint();
    if (chord == CImageVector{}) {
        const CImageVector fit = RegressionVector(stretch, false);
        return fit != CImageVector{} ? VectorDirection(fit) : DirectionOfFirstMove(stretch);
    }

    const int chordDirection = VectorDirection(chord);
    const CImageVector fit = RegressionVector(stretch, Abs(chordDirection) > 45 && Abs(chordDirection) < 135);
    if (fit == CImageVector{})
        return chordDirection;
    const int direction = VectorDirection(fit);
    return Abs(NormalizeAngle(direction - chordDirection)) > 90 ? NormalizeAngle(direction + 180) : direction;
}

/// The foot of the perpendicular from the corner of the contour's box on the line through the stretch's mean.
CImagePoint FitOrigin(const CSingleContourPart& stretch, int direction) {
    const int normal = 90 - Cvx::FloorMod(-direction, 180);  // the one in -89..90
    const CImagePoint corner = stretch.Contour().GetPixelRect().TopLeft();
    // The offsets from the corner are scaled to subpixels in 32 bits, where 16 would wrap for a point 1024 pixels or
    // more from it; and the sum and its products are 64-bit, where 32 would overflow once the pixels lie 65536 pixels
    // from the corner in all (the sum times a cosine of up to 1024), as on the long stretch of a large letter.
    int64_t sum = 0;
    stretch.ForEachPoint([&](CImagePoint point, int) { sum += SubpixelsAlong(point - corner, normal); });

    const int64_t scale = int64_t{stretch.PixelCount()} * SubpixelsPerPixel * CFixedNumber::RawOne;
    const auto offset = [&](int factor) { return static_cast<int>(Cvx::RoundDiv(factor * sum, scale)); };
    return CImagePoint::Make(corner.x + offset(CosineByDegree(normal)), corner.y + offset(SineByDegree(normal)));
}

/// The column, or with `inRow` the row, along which most of the stretch's steps run.
std::optional<int> FindTangentPosition(const CSingleContourPart& stretch, bool inRow, CFixedNumber ratio) {
    const auto across = [=](CImagePoint point) -> int { return inRow ? point.y : point.x; };
    const auto along = [=](CImagePoint point) -> int { return inRow ? point.x : point.y; };
    const CImageRect box = stretch.BoundingRect();
    const int firstLine = across(box.TopLeft());

    CIntegers steps(across(box.BottomRight()) - firstLine + 1, 0);
    CImagePoint previous = stretch.FirstPoint();
    stretch.ForEachPoint([&](CImagePoint point, int) {
        steps[across(previous) - firstLine] += along(point) != along(previous);
        previous = point;
    });

    const auto peak = static_cast<int>(std::ranges::max_element(steps) - steps.begin());
    const auto isRival = [&](int line) {
        return line >= 0 && line < steps.size() && steps[line] > steps[peak] * 4 / 5;
    };
    const int low = peak - isRival(peak - 1);
    const int high = peak + isRival(peak + 1);
    if (high - low == 2)
        return std::nullopt;
    const int straightSteps = steps[low] + (high > low ? steps[high] : 0);
    if (ratio * (along(box.BottomRight()) - along(box.TopLeft())) > FixedFromInt(straightSteps))
        return std::nullopt;
    return firstLine + (along(stretch.LastPoint()) < along(stretch.FirstPoint()) ? low : high);
}

/// `side` is 1 for the right of the chord and -1 for its left.
CFixedNumber ChordDeviation(const CSingleContourPart& stretch, int side) {
    const CImagePoint first = stretch.FirstPoint();
    if (first == stretch.LastPoint())
        return stretch.Length() * 512_fx;
    const int chord = PointDirection(first, stretch.LastPoint());
    int farthest = 0;
    stretch.ForEachPoint(
        [&](CImagePoint point, int) { farthest = Max(farthest, side * SubpixelsAcross(point - first, chord)); });
    return FixedFromSubpixels(farthest);
}

/// For every point, the one before it on the hull of the points so far. Going straight on counts as bending right.
CIntegers LinkHull(std::span<const CImagePoint> points, Bend hull) {
    const auto followsHull = [&](int a, int b, int c) {
        const CImageVector arriving = points[b] - points[a];
        const CImageVector leaving = points[c] - points[b];
        // In 32 bits, as the measure is defined: an image is at most 32766 pixels on a side, so each product of
        // differences stays below 2^30 and their difference cannot wrap.
        const int32_t turn = WrapSub(WrapMul(leaving.dy, arriving.dx), WrapMul(leaving.dx, arriving.dy));
        return (turn >= 0) == (hull == Bend::Right);
    };

    CIntegers links(static_cast<int>(points.size()), 0);
    for (int next = 2; next < links.size(); ++next) {
        int link = next - 1;
        if (!followsHull(links[link], link, next) || !followsHull(link - 1, link, next)) {
            link = links[link];
            while (link != 0 && !followsHull(links[link], link, next)) {
                CVX_ASSERT(link >= 1);
                link = links[link];
            }
        }
        links[next] = link;
    }
    return links;
}

/// In subpixels, how far the points between the ends of a hull edge lie from it at most.
int DepthUnderEdge(std::span<const CImagePoint> points, int from, int to) {
    if (to - from < 2)
        return 0;
    const bool isLoop = points[from] == points[to];
    const int direction = isLoop ? 0 : PointDirection(points[from], points[to]);
    int depth = 0;
    for (int i = from + 1; i < to; ++i) {
        const CImageVector way = points[i] - points[from];
        depth = Max(depth, isLoop ? VectorLengthInSubpixels(way.dx, way.dy) : Abs(SubpixelsAcross(way, direction)));
    }
    return depth;
}

}  // namespace

int CSingleContourPart::Direction() const {
    if (fittedDirection == UndefinedDirection)
        fittedDirection = FitDirection(*this);
    return fittedDirection;
}

CImageLine CSingleContourPart::FittedLine() const {
    if (!fittedOrigin.IsDefined())
        fittedOrigin = FitOrigin(*this, Direction());
    return {fittedOrigin, Direction()};
}

CImageLine CSingleContourPart::VerticalTangent(CFixedNumber ratio) const {
    const std::optional<int> column = FindTangentPosition(*this, false, ratio);
    return column ? CImageLine{CImagePoint::Make(*column, Owner().VertexRect().top), 90} : CImageLine{};
}

CImageLine CSingleContourPart::HorizontalTangent(CFixedNumber ratio) const {
    const std::optional<int> row = FindTangentPosition(*this, true, ratio);
    return row ? CImageLine{CImagePoint::Make(Owner().VertexRect().left, *row), 0} : CImageLine{};
}

CFixedNumber CSingleContourPart::ChordDeviationPos() const {
    return ChordDeviation(*this, 1);
}

CFixedNumber CSingleContourPart::ChordDeviationNeg() const {
    return ChordDeviation(*this, -1);
}

CFixedNumber CSingleContourPart::ChordArea() const {
    Check(ChordDeviationPos() == 0_fx || ChordDeviationNeg() == 0_fx);
    return Contour().MeasureSegment(start, end);
}

CFixedNumber CSingleContourPart::HullDeviation(Bend hull, CFixedNumber threshold) const {
    const CPoints points = PointsOf(*this);
    const CIntegers links = LinkHull(points, hull);
    const int leastDepth = FixedRound(SubpixelsPerPixel * threshold);
    int total = 0;
    for (int to = points.size() - 1; to > 0; to = links[to]) {
        CVX_ASSERT(links[to] < to);
        const int depth = DepthUnderEdge(points, links[to], to);
        if (threshold == NoThreshold)
            total = Max(total, depth);
        else if (depth > leastDepth)
            total += depth;
    }
    return FixedFromSubpixels(total);
}

}  // namespace Draveth
