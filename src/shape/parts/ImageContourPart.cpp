#include "shape/parts/ImageContourPart.h"

#include <cmath>

#include "shape/contour/StrokeWidth.h"
#include "shape/parts/ConnectedContour.h"

namespace Draveth {

CFixedNumber COneContourPart::StrokeWidth() const {
    if (!HasContour())
        return -1024_fx;
    // (P + 4)^2 - 4A is (P + 8)P + (4 - A)4, formed in 64 bits: in 32 a bar 23200 x 2 (P = A = 46400) wraps to
    // -2141821680 and reads as a stroke 11601 pixels wide, where it is half a pixel.
    const int64_t length = Contour().GetSubtreePerimeter() + 4;
    const int64_t discriminant = length * length - 4 * int64_t{Contour().GetSubtreeArea()};
    if (discriminant <= 0)
        return FixedFromInt(static_cast<int>(length / 4));
    return WidthOfStroke(length, discriminant);
}

// The largest is the one whose box has the longest diagonal (width squared plus height squared), as the search is
// defined and as most rules that use it describe it; a few call it the box area, which ranks holes of one reach but
// other shapes otherwise.
CConnectedContour COneContourPart::LargestChildContourInRect(CImageRect rect) const {
    const CContour* largest = nullptr;
    int largestSize = -1;
    for (const CContour& child : Contour().Children()) {
        const CImageRect box = child.GetPixelRect();
        const int size = SquaredDistance(box.TopLeft(), box.BottomRight());
        if (size >= largestSize && rect.Contains(box.TopLeft()) && rect.Contains(box.BottomRight())) {
            largest = size > largestSize ? &child : nullptr;
            largestSize = size;
        }
    }
    return largest != nullptr ? CConnectedContour(*largest) : CConnectedContour();
}

CImageSegment COneContourPart::DistanceToWholeContour(const COneContourPart& other) const {
    return CSingleContourPart::WholeContour(Contour()).DistanceToContourOf(other);
}

CImageSegment COneContourPart::DistanceFromContourOf(const CSingleContourPart& stretch) const {
    return stretch.DistanceToContourOf(*this);
}

double COneContourPart::CircleDeviation() const {
    const CImageRect box = BoundingRect();
    const double width = Max(box.Width(), 1);
    const double height = Max(box.Height(), 1);
    double sum = 0;
    for (const CImagePoint point : Contour().Pixels()) {
        const double x = (point.x - box.left) / width - 0.5;
        const double y = (point.y - box.top) / height - 0.5;
        sum += std::abs(x * x + y * y - 0.25);
    }
    return sum / Contour().PixelCount();
}

}  // namespace Draveth
