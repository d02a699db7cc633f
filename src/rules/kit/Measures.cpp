#include "rules/kit/Measures.h"

namespace Draveth::Rules {

CPlace::CPlace(const CContourPixel& pixel) : CImagePoint(pixel.Point()) {}

CFixedNumber Distance(CPlace a, CPlace b) {
    return PointDistanceFixed(a, b);
}

int Direction(CPlace from, CPlace to) {
    return Segment(from, to).Direction();
}

CSingleContourPart Between(const CContourPixel& first, const CContourPixel& last) {
    return MakeSingleContourPart(first, last);
}

CSingleContourPart BetweenExtremes(const CImageContourPart& part, int firstDirection, int lastDirection) {
    return Between(part.ExtremePixel(firstDirection), part.ExtremePixel(lastDirection));
}

CConnectedContour ContourOf(const CContourPixel& pixel) {
    return CConnectedContour::FromPixel(pixel);
}

CConnectedContour DetachedContour(const CContourPixel& mark, const CContourPixel& body) {
    return mark.SameContour(body) ? CConnectedContour() : ContourOf(mark);
}

CMultipleContourParts OtherOuterContours(const COneContourPart& part) {
    CMultipleContourParts others = ContoursWithoutContourOf(part);
    others.KeepOuterContours();
    return others;
}

bool HasHoleTallerThan(const COneContourPart& contour, CImageRect region, CFixedNumber size) {
    const CConnectedContour hole = contour.LargestChildContourInRect(region);
    return hole && ContourHeight(hole) > size;
}

bool HasHoleWiderThan(const COneContourPart& contour, CImageRect region, CFixedNumber size) {
    const CConnectedContour hole = contour.LargestChildContourInRect(region);
    return hole && ContourWidth(hole) > size;
}

bool AreTwinMarks(const CContourPixel& left, const CContourPixel& right, const CContourPixel& body,
                  CFixedNumber characterHeight) {
    if (left.SameContour(right) || left.SameContour(body) || right.SameContour(body))
        return false;
    const CConnectedContour a = ContourOf(left);
    const CConnectedContour b = ContourOf(right);
    const CFixedNumber markHeight = Max(ContourHeight(a), ContourHeight(b));
    return ContourHeight(ContourOf(body)) > 512_fx * characterHeight && markHeight < 307_fx * characterHeight &&
           Abs(a.Length() - b.Length()) < Min(a.Length(), b.Length()) &&
           Abs(DeltaY(a.OuterRect().Center(), b.OuterRect().Center())) < 768_fx * markHeight;
}

CFixedNumber BoxWidth(const CImageContourPart& part) {
    return Width(part.BoundingRect());
}

CFixedNumber BoxHeight(const CImageContourPart& part) {
    return Height(part.BoundingRect());
}

CFixedNumber ContourWidth(const COneContourPart& part) {
    return Pixels(part.ContourWidth());
}

CFixedNumber ContourHeight(const COneContourPart& part) {
    return Pixels(part.ContourHeight());
}

CFixedNumber DistanceToBoxPoint(const CImageContourPart& part, CFixedNumber x, CFixedNumber y) {
    return part.DistanceToPoint(part.BoundingRect().PointAtFraction(x, y));
}

CFixedNumber SideBays(const CSingleContourPart& stretch) {
    return stretch.ConcavityDepth(180, Bend::Left) + stretch.ConcavityDepth(0, Bend::Left);
}

CFixedNumber EndNotches(const CSingleContourPart& top, const CSingleContourPart& bottom) {
    return top.MaxConcavityDepth(90) + bottom.MaxConcavityDepth(-90);
}

}  // namespace Draveth::Rules
