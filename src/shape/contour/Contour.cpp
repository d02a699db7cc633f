#include "shape/contour/Contour.h"

#include "platform/corvix/Assert.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

int CContourSiblings::CountLargerThan(CFixedNumber size) const {
    int count = 0;
    for (const CContour& contour : *this) {
        // The sides in 16 bits, as the box keeps its corners.
        const CImageRect box = contour.VertexRect();
        const int width = static_cast<int16_t>(box.Width()), height = static_cast<int16_t>(box.Height());
        count += FixedFromInt(Max(width, height)) > size;
    }
    return count;
}

bool CContour::HasDescendant(const CContour& other) const {
    return other.owner == owner && &other > this && &other <= this + descendantCount;
}

CImageRect CContour::GetPixelRect() const {
    const CImageRect& box = vertexRect;
    return IsOuter() ? CImageRect::Make(box.left, box.top, box.right - 1, box.bottom - 1)
                     : CImageRect::Make(box.left - 1, box.top - 1, box.right, box.bottom);
}

int CContour::GetSubtreeArea() const {
    int sum = 0;
    for (const CContour& contour : Subtree())
        sum += contour.area;
    return sum;
}

int CContour::GetPerimeter(bool withChildren) const {
    if (perimeter == NotMeasured) {
        // Every chain holds a pixel; an empty one was never built, and measuring it would give 0.
        CVX_ASSERT(PixelCount() > 0);
        perimeter = Cvx::RoundDiv(SubpixelLength(0, PixelCount()), SubpixelsPerPixel);
    }
    int sum = perimeter;
    if (withChildren) {
        for (const CContour& child : Children())
            sum += child.GetPerimeter();
    }
    return sum;
}

int CContour::GetSubtreePerimeter() const {
    int sum = 0;
    for (const CContour& contour : Subtree())
        sum += contour.GetPerimeter();
    return sum;
}

int CContour::GetArcLength(int from, int to) const {
    CVX_ASSERT(from >= 0 && from < PixelCount() && to >= 0 && to < PixelCount());
    const int stepCount = from <= to ? to - from : to - from + PixelCount();
    return Cvx::RoundDiv(SubpixelLength(from, stepCount), SubpixelsPerPixel);
}

int CContour::SubpixelLength(int from, int stepCount) const {
    int length = 0;
    for (int index = from; stepCount > 0; --stepCount) {
        const int next = index + 1 < PixelCount() ? index + 1 : 0;
        const CImageVector move = pixels[next] - pixels[index];
        length += VectorLengthInSubpixels(move.dx, move.dy);
        index = next;
    }
    return length;
}

CImageSegment CContour::GetDiameter() const {
    if (!diameter.IsDefined())
        diameter = FindDiameter();
    return diameter;
}

CImageSegment CContour::FindDiameter() const {
    const int count = PixelCount();
    CVX_ASSERT(count > 0);
    if (count <= 2)
        return {pixels.front(), pixels.back()};

    // A pixel in the middle of a straight stretch is never an end of the diameter.
    Cvx::CFastArray<CImagePoint, 256> corners;
    for (int i = 0; i < count; ++i) {
        const CImagePoint before = pixels[i > 0 ? i - 1 : count - 1];
        const CImagePoint after = pixels[i + 1 < count ? i + 1 : 0];
        if (pixels[i] - before != after - pixels[i])
            corners.push_back(pixels[i]);
    }

    CImageSegment longest;
    int longestLength = -1;
    for (auto later = corners.begin(); later != corners.end(); ++later) {
        for (auto earlier = corners.begin(); earlier != later; ++earlier) {
            const CImageVector chord = *later - *earlier;
            if (const int length = VectorLengthInSubpixels(chord.dx, chord.dy); length > longestLength) {
                longestLength = length;
                longest = {*later, *earlier};
            }
        }
    }
    return longest;
}

CFixedNumber CContour::MeasureSegment(int from, int to) const {
    CVX_ASSERT(from >= 0 && from < PixelCount() && to >= 0 && to < PixelCount() && from != to);

    // The path runs between the vertices where the last step along each of the two pixels starts, and so does the
    // chord it is measured against: the steps summed end where the later pixel's last step starts. Summed through
    // that step as well, the path would run one step past the chord's end, and a step along the edge would add its
    // strip: on the 3 x 3 square, pixels 0 and 1, neighbours on its bottom edge with nothing between their path and
    // chord, would measure 3 pixels, and pixels 6 and 1 would measure 4.5 where 1.5 lie between them. (Measured on
    // the pages, the two forms read every page alike.)
    struct CPathEnd {
        CImagePoint vertex;
        int areaBefore = 0;  ///< swept from the contour's start vertex
        bool isMet = false;
    } first, last;
    int swept = 0;
    bool hasLeftFirstPixel = false;
    ForEachStep([&](CImagePoint vertex, ContourStep step, int pixelIndex) {
        const bool isBackAtFirstPixel = hasLeftFirstPixel && pixelIndex == 0;
        hasLeftFirstPixel |= pixelIndex != 0;
        if (!isBackAtFirstPixel && (pixelIndex == from || pixelIndex == to))
            (pixelIndex == from ? first : last) = {vertex, swept, true};
        swept -= StepVector(step).dx * (vertex.y - start.y);
    });
    CVX_ASSERT(first.isMet && last.isMet);

    // When `from` comes later, the path runs round the end through the start vertex, which every contour's last step
    // enters going down: that step adds no area, and the sweep goes on from the start vertex's own row. Its move down
    // is taken too: left out, the steps from the start would be summed a row too high, and the 3 x 3 square's path
    // from pixel 6 round to pixel 2 would measure 1.5 pixels against its chord, not the 4.5 that lie between them.
    const CFixedNumber underPath = FixedFromInt(last.areaBefore - first.areaBefore + (from > to ? area : 0));
    const int chordWidth = first.vertex.x - last.vertex.x;
    if (chordWidth == 0)
        return underPath;
    const CFixedNumber underChord = WrapMul(chordWidth, first.vertex.y + last.vertex.y - 2 * start.y) * 512_fx;
    return Abs(underPath - underChord);
}

bool CContour::ContainsPixel(CImagePoint pixel) const {
    bool isInside = false;
    CImagePoint vertex = start;
    for (const ContourStep step : steps) {
        const CImagePoint next = VertexAfter(vertex, step);
        if (vertex.x > pixel.x && (vertex.y <= pixel.y) != (next.y <= pixel.y))
            isInside = !isInside;
        vertex = next;
    }
    return isInside;
}

int CContour::CountTurnsInRect(CImageRect rect) const {
    if (!GetPixelRect().Overlaps(rect))
        return 0;

    int count = 0;
    CImagePoint vertex = start;
    bool wasInside = rect.Contains(vertex);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        vertex = VertexAfter(vertex, steps[i]);
        const bool isInside = rect.Contains(vertex);
        count += isInside != wasInside || (isInside && steps[i] != steps[i + 1]);
        wasInside = isInside;
    }
    for (const CContour& child : Children())
        count += child.CountTurnsInRect(rect);
    return count;
}

}  // namespace Draveth
