// How near two stretches of contour come to each other.

#include "platform/corvix/FastArray.h"
#include "shape/parts/SingleContourPart.h"

namespace Draveth {

namespace {

/// The pixel corners that the boundary passes along a stretch.
class CBoundaryVertices {
public:
    // Equal indices take the second branch, so such a stretch goes all the way round the contour.
    explicit CBoundaryVertices(const CSingleContourPart& stretch) : contour(stretch.Contour()) {
        if (stretch.StartIndex() < stretch.EndIndex()) {
            Collect(stretch.StartIndex(), stretch.EndIndex());
        } else {
            // The stretch runs past the end of the pixel list and needs two walks. From 8 to 2 on
            // a contour of 10 pixels, they cover 8 to 9 and then 0 to 2.
            Collect(stretch.StartIndex(), contour.PixelCount() - 1);
            Collect(0, stretch.EndIndex());
        }
    }

    int Count() const { return vertices.size(); }
    CImagePoint operator[](int i) const { return vertices.data()[i]; }

    /// The background pixel beside the step that leaves a vertex.
    CImagePoint WhitePixelAt(int i) const {
        // Indexed by the value of the step, so the order must match ContourStep. The offset {-1,
        // 0} at vertex (5, 3) gives pixel (4, 3).
        static constexpr CImageVector Offsets[] = {{0, -1}, {0, 0}, {-1, 0}, {-1, -1}};
        const std::span<const ContourStep> steps = contour.Steps();
        const CImageVector offset = Offsets[static_cast<int>(steps[(firstStep + i) % steps.size()])];
        return CImagePoint::Make(vertices[i].x + offset.dx, vertices[i].y + offset.dy);
    }

private:
    const CContour& contour;
    Cvx::CFastArray<CImagePoint, 256> vertices;
    size_t firstStep = 0;  ///< the one that leaves the first vertex

    /// At the two end pixels only the vertices from which the boundary goes left or up belong to the stretch.
    void Collect(int from, int to) {
        const std::span<const ContourStep> steps = contour.Steps();
        CImagePoint vertex = contour.StartVertex();
        size_t step = 0;
        const auto goesBack = [&] { return steps[step] == ContourStep::Left || steps[step] == ContourStep::Up; };
        const auto take = [&] {
            // The second walk of a stretch that wraps round leaves this alone once the first has
            // stored a vertex.
            if (vertices.empty())
                firstStep = step;
            vertices.push_back(vertex);
        };

        for (int pixel = 0; pixel <= to && step < steps.size(); ++pixel) {
            // The vertex where this pixel begins is reached while the pixel before it is walked,
            // when the test in the inner loop still refuses it, so it is taken here.
            if (pixel == from && goesBack())
                take();
            // While the boundary turns right it stays on the same pixel, so one pass may cover
            // several steps: all four round a lone pixel.
            do {
                vertex = VertexAfter(vertex, steps[step]);
                // The walk is back at the start vertex, which must not be stored twice, and there
                // is no further step to read.
                if (++step == steps.size())
                    return;
                if (pixel >= from && (pixel < to || goesBack()))
                    take();
            } while (IsRightTurn(steps[step - 1], steps[step]));
        }
    }
};

/// The first pair of vertices that lie nearest to each other.
std::pair<int, int> NearestVertices(const CBoundaryVertices& a, const CBoundaryVertices& b) {
    constexpr int TooFar = INT16_MAX;
    int least = TooFar;
    std::pair<int, int> nearest;
    for (int i = 0; i < a.Count(); ++i) {
        for (int j = 0; j < b.Count(); ++j) {
            if (const int distance = SquaredDistance(a[i], b[j]); distance < least) {
                least = distance;
                nearest = {i, j};
            }
        }
    }
    // Fails when either list is empty or when no pair has a squared distance below 32767, which is
    // about 181 pixels.
    CVX_ASSERT(least != TooFar);
    return nearest;
}

// Clamps the point into the rectangle, which gives 0 inside it. From (13, 14) to a rectangle whose
// right and bottom are 10, it is 9 + 16 = 25.
int SquaredDistanceToRect(CImagePoint point, CImageRect rect) {
    const int x = Max(rect.left, Min(point.x, rect.right));
    const int y = Max(rect.top, Min(point.y, rect.bottom));
    return SquaredDistance(point, CImagePoint::Make(x, y));
}

}  // namespace

CImageSegment CSingleContourPart::DistanceTo(const CSingleContourPart& other) const {
    CImageSegment shortest{FirstPoint(), other.FirstPoint()};
    int least = SquaredDistance(shortest.start, shortest.end);
    const CImageRect otherBox = other.BoundingRect();
    ForEachPoint([&](CImagePoint from, int) {
        // No point in the box can be nearer than the box itself, so the inner walk is skipped when
        // it could not improve on the least distance.
        if (SquaredDistanceToRect(from, otherBox) >= least)
            return;
        other.ForEachPoint([&](CImagePoint to, int) {
            if (const int distance = SquaredDistance(from, to); distance < least) {
                least = distance;
                shortest = {from, to};
            }
        });
    });
    return shortest;
}

CImageSegment CSingleContourPart::DistanceToContourOf(const COneContourPart& other) const {
    return DistanceTo(WholeContour(other.Contour()));
}

CImageSegment CSingleContourPart::ArcsBetween(const CSingleContourPart& other) const {
    const CBoundaryVertices a(*this);
    const CBoundaryVertices b(other);
    const auto [i, j] = NearestVertices(a, b);
    CImageSegment gap{a.WhitePixelAt(i), b.WhitePixelAt(j)};
    if (gap.start == a[i] && gap.end == b[j])
        return gap;

    // A vertex also touches the white pixel of the step that arrives at it.
    const auto takeIfShorter = [&](CImageSegment candidate) {
        if (SquaredDistance(candidate.start, candidate.end) < SquaredDistance(gap.start, gap.end))
            gap = candidate;
    };
    if (i > 0)
        takeIfShorter({a.WhitePixelAt(i - 1), gap.end});
    // Uses the start that the candidate before may have replaced, so both ends can move. The first
    // vertex of a stretch has no earlier one to try.
    if (j > 0)
        takeIfShorter({gap.start, b.WhitePixelAt(j - 1)});
    return gap;
}

}  // namespace Draveth
