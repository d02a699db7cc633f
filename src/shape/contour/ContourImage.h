#pragma once

#include "platform/corvix/Object.h"
#include "shape/contour/Contour.h"
#include "shape/contour/RasterToContourMap.h"

#include <memory>
#include <optional>
#include <vector>

namespace Draveth {

class CContourizer;
class CRLEImage;

/// Whether a contour image lays out the chain of ink pixels along each of its contours.
enum class ContourPixels : bool { Skip, Build };

/// The tree of all contours of an image. It never changes once built, apart from measures that it remembers.
class CContourImage : public Cvx::IObject {
public:
    /// Traces an image whose top-left pixel lies at (left, top). The measures that walk the pixel chains need them
    /// built: perimeters and the pen width, arc lengths, diameters, segments, and the way from a pixel to its contour.
    CContourImage(const CRLEImage& image, ContourPixels buildPixels, int left = 0, int top = 0);
    CContourImage(const CContourImage&) = delete;
    CContourImage& operator=(const CContourImage&) = delete;

    /// The outer boundaries that lie in no hole.
    CContourSiblings Children() const { return {contours.data(), contours.data() + contours.size()}; }
    /// Every contour, depth first.
    std::span<const CContour> AllContours() const { return contours; }
    int CountChildrenLargerThan(CFixedNumber size) const { return Children().CountLargerThan(size); }
    bool HasChildLargerThan(CFixedNumber size) const { return CountChildrenLargerThan(size) > 0; }

    /// The box of all vertices; undefined without ink.
    CImageRect VertexRect() const { return vertexRect; }
    /// The number of black pixels.
    int Area() const { return area; }
    /// The steps of all contours together.
    int StepCount() const;
    /// The width of an even stroke with this area and this contour length.
    CFixedNumber GetPenWidth() const {
        if (!penWidth)
            penWidth = MeasurePenWidth();
        return *penWidth;
    }

    /// CContour::CountTurnsInRect, summed over the whole tree.
    int SumOverContours(CImageRect rect) const;
    /// The contour that runs along a side of an ink pixel, if any does.
    CContourPosition FindContourAt(CImagePoint pixel, PixelSide side) const;

private:
    friend class CRasterToContourMap;

    std::vector<CContour> contours;
    std::unique_ptr<ContourStep[]> steps;  ///< of all contours, one after another
    std::vector<CImagePoint> pixels;       ///< likewise, when they are built
    CImageRect vertexRect;
    int area = 0;
    mutable std::optional<CFixedNumber> penWidth;
    mutable std::optional<CRasterToContourMap> map;
    mutable bool isMapped = false;  ///< a map from pixel sides to contours was built over the image

    void AddSubtrees(const CContourizer& tracer, int firstLoop, CImageVector offset);
    void AddContour(const CContourizer& tracer, int firstEdge, CImageVector offset);
    CFixedNumber MeasurePenWidth() const;
    /// Records that a map from pixel sides to contours is being built over the image, which has only one.
    void ClaimMap() const;
};

}  // namespace Draveth
