#include "shape/arcs/ImageArc.h"

#include "shape/arcs/StrokeRegion.h"

namespace Draveth {

namespace {

constexpr int ShortestMeasurableSide = 8;
constexpr double Pi = 3.1415926535898;

/// The direction in which the contour leads away from a pixel, between half of `steps` and all of them from it.
int ChordDirection(const CContourPixel& pixel, int steps) {
    for (;; steps /= 2) {
        const CImagePoint near = pixel.Next(steps / 2).Point();
        const CImagePoint far = pixel.Next(steps).Point();
        if (near != far)
            return PointDirection(near, far);
        CVX_ASSERT(Abs(steps) > 1);
    }
}

bool IsMeasurable(const CArcSide& side) {
    return side.length >= ShortestMeasurableSide;
}

/// The outline from one pixel to another, as it runs.
CArcSide MeasureSide(const CContourPixel& first, const CContourPixel& last) {
    CArcSide side{.part = Cvx::MakeObject<CSingleContourPart>(first, last)};
    const int length = side.part->Length();
    side.length = length;
    if (!IsMeasurable(side))
        return side;
    side.startDirection = ChordDirection(first, length / 4);
    side.endDirection = NormalizeAngle(ChordDirection(last, -length / 4) + 180);
    side.turn = side.endDirection - side.startDirection;
    if (side.turn != 0)
        side.radius = side.length * 180 / (Abs(side.turn) * Pi);
    return side;
}

/// Halfway between two lines, whichever way the second one runs.
int MeanDirection(int first, int second) {
    return first + ((second - first + 270) % 180 - 90) / 2;
}

void MeasureSides(CImageArc& arc) {
    CArcSide& one = arc.side1;
    CArcSide& two = arc.side2;
    one = MeasureSide(arc.start, arc.end);
    two = MeasureSide(arc.end, arc.start);
    arc.valid = IsMeasurable(one) && IsMeasurable(two);

    std::swap(two.startDirection, two.endDirection);
    if (arc.valid) {
        two.startDirection = NormalizeAngle(two.startDirection + 180);
        two.endDirection = NormalizeAngle(two.endDirection + 180);
        two.turn = -two.turn;
    }
    if (one.length > two.length)
        std::swap(one, two);

    arc.length = (one.length + two.length) * 0.5;
    if (arc.valid) {
        arc.turn = (one.turn + two.turn) / 2;
        arc.radius = (one.radius + two.radius) * 0.5;
        arc.startDirection = MeanDirection(one.startDirection, two.startDirection);
        arc.endDirection = MeanDirection(one.endDirection, two.endDirection);
    }
}

/// Cuts out of a set every run of a contour's pixels that lies in a region.
void RemoveRunsInRegion(CMultipleContourParts& set, const CContour& contour, const IPixelRegion& region) {
    const int count = contour.PixelCount();
    const auto isInside = [&](int index) { return region.Contains(contour.Pixels()[index % count]); };
    int outside = 0;
    while (outside < count && isInside(outside))
        ++outside;
    if (outside == count)
        return set.RemoveContour(CConnectedContour(contour));

    // Going round from a pixel outside, no run is broken by the end of the chain.
    for (int index = outside + 1, first = index; index <= outside + count; ++index) {
        if (isInside(index))
            continue;
        if (index - first > 1)
            set.RemovePart({contour, first % count, (index - 1) % count});
        first = index + 1;
    }
}

}  // namespace

CImageArc::CImageArc() = default;
CImageArc::CImageArc(const CImageArc&) = default;
CImageArc& CImageArc::operator=(const CImageArc&) = default;
CImageArc::~CImageArc() = default;

CImageArc CImageArc::FromPart(const Cvx::CPtr<CRecognizerImage>& image, const CSingleContourPart& stretch) {
    // The other side is read from the stretch's own contour, so an undefined stretch fails the rule check here.
    return FromPartWithHint(image, stretch, CStrokeRegion::OtherSideOf(stretch));
}

CImageArc CImageArc::FromPartWithHint(const Cvx::CPtr<CRecognizerImage>& image, const CSingleContourPart& stretch,
                                      const CMultipleContourParts& otherSide) {
    // Which of the image's pixels lie in the stroke is told from the stretch's own pixels: a stretch without a contour
    // fails the rule check on the first of them, and only an image without ink gives the undefined arc first.
    Check(stretch.HasContour() || image->IsEmpty());
    const CStrokeRegion stroke(stretch, otherSide);
    const Cvx::CPtr<CRecognizerImage> ink = image->CreateCopy();
    ink->KeepPixelsWhere(stroke);

    CImageArc arc;
    if (ink->IsEmpty())
        return arc;
    Check(stretch.HasContour());
    const CMultipleContourParts outline = ink->OuterContours();
    arc.owner = ink;
    arc.start = outline.NearestPixel(stretch.FirstPoint());
    arc.end = outline.NearestPixel(stretch.LastPoint());
    arc.thickness = stroke.Thickness();
    arc.maxThickness = stroke.MaxThickness();
    MeasureSides(arc);
    return arc;
}

CMultipleContourParts CRecognizerImage::ArcsOfContour(const CSingleContourPart& stretch) const {
    const CStrokeRegion stroke(stretch, CStrokeRegion::OtherSideOf(stretch));
    auto rest = CMultipleContourParts::FromPart(stretch);
    for (const CContour& contour : ContourImage().AllContours())
        RemoveRunsInRegion(rest, contour, stroke);
    return rest;
}

}  // namespace Draveth
