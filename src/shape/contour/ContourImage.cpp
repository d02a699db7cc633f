#include "shape/contour/ContourImage.h"

#include "platform/corvix/Assert.h"
#include "shape/contour/Contourizer.h"
#include "shape/contour/StrokeWidth.h"

#include <cmath>

namespace Draveth {

namespace {

/// Writes the steps and the pixel chain of one contour from its straight stretches.
class CContourWriter {
public:
    CContourWriter(CImagePoint start, ContourStep* stepRoom, CImagePoint* pixelRoom)
        : vertex(start), firstStep(stepRoom), stepsEnd(stepRoom), firstPixel(pixelRoom), pixelsEnd(pixelRoom) {}

    void GoToColumn(int x) {
        x > vertex.x ? Go<ContourStep::Right>(x - vertex.x) : Go<ContourStep::Left>(vertex.x - x);
    }
    void GoToRow(int y) { y > vertex.y ? Go<ContourStep::Down>(y - vertex.y) : Go<ContourStep::Up>(vertex.y - y); }

    std::span<const ContourStep> Steps() const { return {firstStep, stepsEnd}; }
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
        if (stepsEnd != firstStep && IsRightTurn(stepsEnd[-1], step))
            --pixelsEnd;
        for (; count > 0; --count) {
            *stepsEnd++ = step;
            *pixelsEnd++ = PixelOfStep(vertex, step);
            vertex = VertexAfter(vertex, step);
        }
    }
};

}  // namespace

CContourImage::CContourImage(const CRLEImage& image, int left, int top) {
    CVX_ASSERT(left > INT16_MIN && left + image.Width() <= INT16_MAX && top > INT16_MIN &&
               top + image.Height() <= INT16_MAX);
    thread_local CContourizer tracer;
    tracer.Trace(image);

    contours.reserve(tracer.LoopCount());
    steps = std::make_unique_for_overwrite<ContourStep[]>(tracer.StepCount());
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

    CContourWriter writer(contour.start, steps.get() + used, pixels.data() + used);
    CImageRect box;
    int enclosed = 0;
    for (int index = firstEdge; index != CContourizer::None; index = tracer.Edge(index).next) {
        const CContourizer::CEdge& edge = tracer.Edge(index);
        const CImagePoint end = CImagePoint::Make(edge.to + offset.dx, edge.y + offset.dy);
        if (index != firstEdge)
            writer.GoToRow(end.y);
        writer.GoToColumn(end.x);
        box.Unite(CImageRect::FromPoint(end));
        enclosed = WrapAdd(enclosed, (edge.from - edge.to) * edge.y);
    }
    writer.GoToRow(contour.start.y);

    contour.steps = writer.Steps();
    contour.pixels = writer.Pixels();
    contour.vertexRect = box;
    contour.area = enclosed;
    vertexRect.Unite(box);
    area += enclosed;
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
    if (!map)
        map.emplace(*this);
    return map->Find(pixel, side);
}

}  // namespace Draveth
