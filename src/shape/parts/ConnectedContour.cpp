#include "shape/parts/ConnectedContour.h"

#include "shape/parts/MultipleContourParts.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth {

CConnectedContour CConnectedContour::FromPixel(const CContourPixel& pixel) {
    return CConnectedContour(pixel.Contour());
}

CSingleContourPart CConnectedContour::AsStretch() const {
    return HasContour() ? CSingleContourPart::WholeContour(Contour()) : CSingleContourPart();
}

CContourPixel CConnectedContour::ExtremePixel(int direction) const {
    Check(HasContour());
    return AsStretch().ExtremePixel(direction);
}

CContourPixel CConnectedContour::ExtremePixelInRect(int direction, CImageRect rect) const {
    Check(HasContour());
    return AsStretch().ExtremePixelInRect(direction, rect);
}

CFixedNumber CConnectedContour::ExtentAlong(int direction) const {
    return AsStretch().ExtentAlong(direction);
}

CFixedNumber CConnectedContour::DistanceToPoint(CImagePoint point) const {
    return AsStretch().DistanceToPoint(point);
}

CContourPixel CConnectedContour::PixelInSector(CImagePoint point, int from, int to) const {
    return AsStretch().PixelInSector(point, from, to);
}

CContourPixel CConnectedContour::PixelTowards(CImagePoint point, int direction) const {
    return AsStretch().PixelTowards(point, direction);
}

CContourPixel CConnectedContour::NearestPixel(CImagePoint point) const {
    return AsStretch().NearestPixel(point);
}

CContourPixel CConnectedContour::NearestPixelWithDirection(CImagePoint point, int direction) const {
    return HasContour() ? AsStretch().NearestPixelWithDirection(point, direction) : CContourPixel();
}

CImageRect CConnectedContour::OuterRect() const {
    const CImageRect box = BoundingRect();
    return IsOuterContour() ? CImageRect::Make(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1) : box;
}

CFixedNumber CConnectedContour::HullDeviation(CFixedNumber threshold) const {
    const int count = Contour().PixelCount();
    if (count == 1)
        return 0_fx;
    // The rightmost pixel is sure to lie on the hull, and on this contour: where an outer chain passes it twice, the
    // search settles on the place along its right side, which faces background that only this contour borders; a
    // hole's chain passes its rightmost pixel once, along its one side on the hole.
    const CContourPixel rightmost = ExtremePixel(0);
    CVX_ASSERT(IsOnContourOf(rightmost));
    const int first = rightmost.Index();
    const CSingleContourPart round(Contour(), first, (first + count - 1) % count);
    return round.HullDeviation(IsOuterContour() ? Bend::Right : Bend::Left, threshold);
}

int CConnectedContour::CountLineCrossings(CImageLine line) const {
    return CRasterAndContourTools::ContourLineCrossings(Contour(), line);
}

CMultipleContourParts CConnectedContour::HolesAsSet() const {
    return CMultipleContourParts::FromContours(Contour().Children());
}

CMultipleContourParts CConnectedContour::DescendantsAsSet() const {
    return CMultipleContourParts::FromContours(Contour().Subtree().subspan(1));
}

}  // namespace Draveth
