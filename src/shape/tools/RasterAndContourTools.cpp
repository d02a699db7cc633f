/*
 * Answers questions about an image's frame and outer contours through the image pointer that the
 * object holds. An extreme pixel is sought by offering the outer contours to a search; when the
 * chain passes the point found more than once, the sides of the pixel decide which pass is
 * returned. Counting line crossings uses only the contour it is given.
 */
#include "shape/tools/RasterAndContourTools.h"

#include "shape/RecognizerImage.h"
#include "shape/parts/ExtremePixelSearch.h"
#include "shape/tools/PixelSides.h"

namespace Draveth {

namespace {

/// Of the passes of the chain through an extreme point, the one that faces the direction best. Its forward sides can
/// only all be covered when the rectangle has cut the stroke off there.
CContourPosition FindFacingPass(const CContourImage& tree, CImagePoint point, CImageRect rect, int direction) {
    const auto pass = [&](PixelSide side) { return tree.FindContourAt(point, side); };
    // For direction 30 the sides are tried as East, South, North, West. The direction must lie in
    // (-180, 180], as the second side asserts.
    const PixelSide firstSide = SideCodeOfAngle(direction);
    const PixelSide secondSide = SecondSideCodeOfAngle(direction);
    const bool isAxis = direction % 90 == 0;
    const bool isOnEdgeColumn = point.x == rect.left || point.x == rect.right;
    const bool isOnEdgeRow = point.y == rect.top || point.y == rect.bottom;

    if (const CContourPosition found = pass(firstSide))
        return found;
    if (const CContourPosition found = pass(secondSide))
        return found;
    // Along an axis both flanking sides are equally good: for 0 the second side is North, and
    // South comes next. Such a direction may get here away from the rectangle's edges.
    CVX_ASSERT(isAxis || isOnEdgeColumn || isOnEdgeRow);
    if (const CContourPosition found = pass(OppositeSide(secondSide)))
        return found;
    CVX_ASSERT(isAxis || (isOnEdgeColumn && isOnEdgeRow));
    const CContourPosition found = pass(OppositeSide(firstSide));
    CVX_ASSERT(found.contour != nullptr);
    return found;
}

}  // namespace

CRasterAndContourTools::CRasterAndContourTools(const Cvx::CPtr<CRecognizerImage>& image) : image(image) {}
CRasterAndContourTools::CRasterAndContourTools(const CRasterAndContourTools&) = default;
CRasterAndContourTools& CRasterAndContourTools::operator=(const CRasterAndContourTools&) = default;
CRasterAndContourTools::~CRasterAndContourTools() = default;

CImageRect CRasterAndContourTools::ImageRect() const {
    // Vertices are pixel corners, so right and bottom are already one past the ink: columns 3 to 5
    // have vertices 3 to 6 and give 2 to 6.
    const CImageRect box = image->IsEmpty() ? CImageRect{} : image->ContourImage().VertexRect();
    return box.IsDefined() ? CImageRect::Make(box.left - 1, box.top - 1, box.right, box.bottom) : box;
}

CImagePoint CRasterAndContourTools::ToImageCoordinates(CImagePoint point) const {
    const Cvx::CRect& frame = image->Descriptor().rect;
    return CImagePoint::Make(point.x - frame.left, point.y - frame.top);
}

CImagePoint CRasterAndContourTools::ToPageCoordinates(CImagePoint point) const {
    const Cvx::CRect& frame = image->Descriptor().rect;
    return CImagePoint::Make(point.x + frame.left, point.y + frame.top);
}

int CRasterAndContourTools::CountContours(CFixedNumber size) const {
    return image->IsEmpty() ? 0 : image->ContourImage().CountChildrenLargerThan(size);
}

CContourPixel CRasterAndContourTools::ExtremePixel(CImageRect rect, int wanted) const {
    if (image->IsEmpty())
        return {};
    const int direction = NormalizeAngle(wanted);
    const CContourImage& tree = image->ContourImage();
    CExtremePixelSearch search(direction, rect);
    for (const CContour& contour : tree.Children()) {
        // A contour that overlaps is offered whole, with its pixels outside the rectangle too.
        if (contour.GetPixelRect().Overlaps(rect))
            search.OfferRun(contour, 0, contour.Pixels());
    }
    // A stroke one pixel wide is walked out and back through the same pixel, at two chain indices
    // with different open sides.
    if (!search.IsPassedTwice())
        return CContourPixel(search.Best());
    // The chain passes the point again further on, so its first pass is never the chain's last pixel.
    CVX_ASSERT(search.Best().pixelIndex < search.Best().contour->PixelCount() - 1);
    return CContourPixel(FindFacingPass(tree, search.BestPoint(), rect, direction));
}

// Without ink the rectangle is undefined, but the search returns before it reads it.
CContourPixel CRasterAndContourTools::ExtremePixelInImage(int direction) const {
    return ExtremePixel(ImageRect(), direction);
}

int CRasterAndContourTools::ContourLineCrossings(const CContour& contour, CImageLine line) {
    Check(line.direction % 90 == 0);
    const bool isHorizontal = line.direction % 180 == 0;
    // A vertex on the line counts as before it: for a level line at 5, a step from 5 to 6 crosses
    // and one from 5 to 4 does not.
    const auto isBeforeLine = [&](CImagePoint vertex) {
        return isHorizontal ? vertex.y <= line.origin.y : vertex.x <= line.origin.x;
    };
    int count = 0;
    contour.ForEachStep([&](CImagePoint vertex, ContourStep step, int) {
        count += isBeforeLine(vertex) != isBeforeLine(VertexAfter(vertex, step));
    });
    return count;
}

}  // namespace Draveth
