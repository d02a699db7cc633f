#include "shape/contour/ContourImage.h"

#include "platform/corvix/Assert.h"
#include "shape/contour/Contourizer.h"
#include "shape/contour/StrokeWidth.h"

#include <cmath>

namespace Draveth {

namespace {

/// Writes the steps of one contour from its straight stretches, and with them the pixel chain along them if asked.
template <bool WithPixels>
class CContourWriter {
public:
    CContourWriter(CImagePoint start, ContourStep* stepRoom, CImagePoint* pixelRoom)
        : vertex(start), firstStep(stepRoom), stepsEnd(stepRoom), firstPixel(pixelRoom), pixelsEnd(pixelRoom) {}

    void GoToColumn(int x) {
        x > vertex.x ? Go<ContourStep::Right>(x - vertex.x) : Go<ContourStep::Left>(vertex.x - x);
    }
    void GoToRow(int y) { y > vertex.y ? Go<ContourStep::Down>(y - vertex.y) : Go<ContourStep::Up>(vertex.y - y); }

    std::span<const ContourStep> Steps() const { return {firstStep, stepsEnd}; }
    /// Where the chain comes back round to its first pixel, that pixel is not listed twice.
    std::span<const CImagePoint> Pixels() const {
        const bool repeatsFirst = pixelsEnd - firstPixel > 1 && pixelsEnd[-1] == *firstPixel;
        return {firstPixel, pixelsEnd - repeatsFirst};
    }

private:
    CImagePoint vertex;
    ContourStep* const firstStep;
    ContourStep* stepsEnd;
    CImagePoint* const firstPixel;
    CImagePoint* pixelsEnd;

    // With the step known at compile time, a stretch costs only its stores.
    template <ContourStep step>
    void Go(int count) {
        // After a right turn the stretch starts with the pixel that the last one ended with.
        if (WithPixels && stepsEnd != firstStep && IsRightTurn(stepsEnd[-1], step))
            --pixelsEnd;
        for (; count > 0; --count) {
            *stepsEnd++ = step;
            if constexpr (WithPixels)
                *pixelsEnd++ = PixelOfStep(vertex, step);
            vertex = VertexAfter(vertex, step);
        }
    }
};

/// One contour as its edges lead round it.
struct CWrittenContour {
    std::span<const ContourStep> steps;
    std::span<const CImagePoint> pixels;
    CImageRect vertexRect;
    int area = 0;
};

template <bool WithPixels>
CWrittenContour WriteContour(const CContourizer& tracer, int firstEdge, CImageVector offset, CImagePoint start,
                             ContourStep* stepRoom, CImagePoint* pixelRoom) {
    CContourWriter<WithPixels> writer(start, stepRoom, pixelRoom);
    CWrittenContour written;
    for (int index = firstEdge; index != CContourizer::None; index = tracer.Edge(index).next) {
        const CContourizer::CEdge& edge = tracer.Edge(index);
        const CImagePoint end = CImagePoint::Make(edge.to + offset.dx, edge.y + offset.dy);
        if (index != firstEdge)
            writer.GoToRow(end.y);
        writer.GoToColumn(end.x);
        written.vertexRect.Unite(CImageRect::FromPoint(end));
        written.area = WrapAdd(written.area, (edge.from - edge.to) * edge.y);
    }
    writer.GoToRow(start.y);
    written.steps = writer.Steps();
    written.pixels = writer.Pixels();
    return written;
}

}  // namespace

CContourImage::CContourImage(const CRLEImage& image, ContourPixels buildPixels, int left, int top) {
    // The contours keep their coordinates in 16 bits. Placed where they would not fit, their vertices and boxes
    // would wrap round to the far side of the page, and every measure across the wrap would be wrong: the callers
    // place a character's or a piece's image at its place in its line, which fits.
    CVX_ASSERT(left > INT16_MIN && left + image.Width() <= INT16_MAX && top > INT16_MIN &&
               top + image.Height() <= INT16_MAX);
    // The image is moved to its place as it is built, before it has any map of its pixels to move with it.
    thread_local CContourizer tracer;
    tracer.Trace(image);

    contours.reserve(tracer.LoopCount());
    steps = std::make_unique_for_overwrite<ContourStep[]>(tracer.StepCount());
    if (buildPixels == ContourPixels::Build)
        pixels.resize(tracer.StepCount());
    AddSubtrees(tracer, tracer.FirstTopLevelLoop(), {left, top});
}

void CContourImage::AddSubtrees(const CContourizer& tracer, int firstLoop, CImageVector offset) {
    for (int loop = firstLoop; loop != CContourizer::None; loop = tracer.Loop(loop).next) {
        const size_t position = contours.size();
        AddContour(tracer, tracer.Loop(loop).firstEdge, offset);
        AddSubtrees(tracer, tracer.Loop(loop).firstChild, offset);
        contours[position].descendantCount = static_cast<int>(contours.size() - position - 1);
    }
}

void CContourImage::AddContour(const CContourizer& tracer, int firstEdge, CImageVector offset) {
    // A contour has no more pixels than steps, so both start at the same index.
    const int used = StepCount();
    CContour& contour = contours.emplace_back();
    contour.owner = this;
    contour.start = CImagePoint::Make(tracer.Edge(firstEdge).from + offset.dx, tracer.Edge(firstEdge).y + offset.dy);

    // The chain is written with the steps: a walk of its own after them makes tracing a letter a quarter slower
    // (1030 ns against 840 in the benchmark of the dev build).
    const CWrittenContour written =
        pixels.empty()
            ? WriteContour<false>(tracer, firstEdge, offset, contour.start, steps.get() + used, nullptr)
            : WriteContour<true>(tracer, firstEdge, offset, contour.start, steps.get() + used, pixels.data() + used);
    contour.steps = written.steps;
    contour.pixels = written.pixels;
    contour.vertexRect = written.vertexRect;
    contour.area = written.area;
    vertexRect.Unite(written.vertexRect);
    area += written.area;
}

/// The smaller root of 2w^2 - (P + 4)w + 2A = 0 for the contour length P and the area A.
CFixedNumber CContourImage::MeasurePenWidth() const {
    int64_t length = 4;
    for (const CContour& contour : contours)
        length += contour.GetPerimeter();

    // In 64 bits: in 32 the square can wrap once the contours pass 46336 pixels of length.
    const int64_t discriminant = length * length - 16 * int64_t{area};
    if (discriminant <= 0)
        return FixedFromInt(static_cast<int>(length / 4));
    const CFixedNumber width = WidthOfStroke(length, discriminant);
    CVX_ASSERT(width >= 0_fx);
    return width;
}

int CContourImage::StepCount() const {
    // The contours lie one after another in the arrays, so the last one ends where the steps do.
    return contours.empty() ? 0 : static_cast<int>(std::to_address(contours.back().steps.end()) - steps.get());
}

int CContourImage::SumOverContours(CImageRect rect) const {
    int sum = 0;
    for (const CContour& contour : Children())
        sum += contour.CountTurnsInRect(rect);
    return sum;
}

CContourPosition CContourImage::FindContourAt(CImagePoint pixel, PixelSide side) const {
    // The way leads to a place in a pixel chain.
    CVX_ASSERT(contours.empty() || contours.front().PixelCount() > 0);
    if (!map)
        map.emplace(*this);
    return map->Find(pixel, side);
}

void CContourImage::ClaimMap() const {
    // The image builds its map on the first look-up and keeps it for good, so a second map is nobody's to build.
    CVX_ASSERT(!isMapped);
    isMapped = true;
}

}  // namespace Draveth
