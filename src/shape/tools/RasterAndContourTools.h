#pragma once

#include "shape/parts/ImageContourPart.h"

namespace Draveth {

class CRecognizerImage;

/// The questions that rules ask about a whole image. Points are in line coordinates, rectangles are inclusive,
/// and directions may be any angle. What is not found is the undefined pixel.
class CRasterAndContourTools {
public:
    explicit CRasterAndContourTools(const Cvx::CPtr<CRecognizerImage>& image);
    CRasterAndContourTools(const CRasterAndContourTools&);
    CRasterAndContourTools& operator=(const CRasterAndContourTools&);
    ~CRasterAndContourTools();

    const Cvx::CPtr<CRecognizerImage>& Image() const { return image; }

    /// The box of the ink, grown by a pixel on every side; undefined without ink.
    CImageRect ImageRect() const;
    bool IsOutsideImage(CImagePoint point) const { return !ImageRect().Contains(point); }
    bool IsBlackAt(CImagePoint point) const;
    /// Relative to the top-left pixel of the frame, and back.
    CImagePoint ToImageCoordinates(CImagePoint point) const;
    CImagePoint ToPageCoordinates(CImagePoint point) const;

    // Ink. An empty image has no density, pen or centre: asking fails.

    int BlackPixelCount(CImageRect rect) const;
    /// The black share of the ink's box.
    CFixedNumber InkDensity() const;
    /// The outer contours whose longer side exceeds `size`.
    int CountContours(CFixedNumber size) const;
    /// The mean stroke width of the ink in a rectangle; 0 when it holds none.
    CFixedNumber PenWidthInRect(CImageRect rect) const;
    /// The mean of the black pixels in a rectangle, which must at least touch the frame.
    /// Without any, the middle of the rectangle's share of the frame.
    CImagePoint InkCentre(CImageRect rect) const;
    /// One coordinate of that mean, unrounded. Without ink, half the size of the rectangle: not a coordinate.
    CFixedNumber InkCentreX(CImageRect rect) const;
    CFixedNumber InkCentreY(CImageRect rect) const;

    // Rays. One that starts outside ImageRect() and heads for it starts at the nearest point of that rectangle.

    /// The first black pixel after a white one (mode 0).
    CContourPixel CastRayToInk(CImageLine ray) const;
    /// The last black pixel before a white one (mode 1).
    CContourPixel CastRayOutOfInk(CImageLine ray) const;
    /// The changes of colour until the ray leaves ImageRect(). Its origin is not moved.
    int RayCrossings(CImageLine ray) const;
    /// Where a walk from a black point leaves the ink; undefined from a white one.
    CContourPixel ContourPixelNear(CImagePoint point, int direction) const;
    /// From a black point, the nearest pixel of the contour that is seen between two directions. The point must be
    /// defined.
    CContourPixel NearestContourPixelInSector(CImagePoint point, int from, int to) const;

    // Contour pixels

    /// The pixel of the outer contours in a rectangle that lies farthest in a direction. Holes are not searched.
    CContourPixel ExtremePixel(CImageRect rect, int direction) const;
    CContourPixel ExtremePixelInImage(int direction) const;
    /// The direction into the ink. It is not normalised.
    int StrokeNormalAt(const CContourPixel& pixel) const;
    /// The width of the stroke along that direction.
    CFixedNumber StrokeWidthAt(const CContourPixel& pixel) const;

    /// How often a contour crosses a line of direction 0, 90, 180 or 270, counted as the steps of its walk that
    /// pass from the line's row or column and those before it to those after it, or back.
    static int ContourLineCrossings(const CContour& contour, CImageLine line);

private:
    Cvx::CPtr<CRecognizerImage> image;
};

}  // namespace Draveth
