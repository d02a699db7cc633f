#pragma once

#include "shape/parts/MultipleContourParts.h"

// The small words in which rules describe shapes. Lengths come out as fixed-point pixels, ready to be compared with
// a share of another length or divided by one.

namespace Draveth::Rules {

/// A whole number of pixels as a length.
constexpr CFixedNumber Pixels(int count) {
    return FixedFromInt(count);
}
CFixedNumber Pixels(double) = delete;

/// `2_px` is a length of two pixels.
consteval CFixedNumber operator""_px(unsigned long long count) {
    return FixedFromInt(static_cast<int32_t>(count));
}

/// A point, given as such or by a contour pixel. An undefined pixel fails the rule check at once, an undefined point
/// when a coordinate is read.
struct CPlace : CImagePoint {
    constexpr CPlace(CImagePoint point) : CImagePoint(point) {}
    CPlace(const CContourPixel& pixel);
};

// Places

/// How far a lies to the right of b.
constexpr CFixedNumber DeltaX(CPlace a, CPlace b) {
    return Pixels(a.X() - b.X());
}
/// How far a lies below b.
constexpr CFixedNumber DeltaY(CPlace a, CPlace b) {
    return Pixels(a.Y() - b.Y());
}
CFixedNumber Distance(CPlace a, CPlace b);
/// The places must differ.
int Direction(CPlace from, CPlace to);
constexpr CImageSegment Segment(CPlace from, CPlace to) {
    return {from, to};
}
/// The corners are neither checked nor put in order; CImageRect::FromPoints checks them.
constexpr CImageRect RectBetween(CPlace topLeft, CPlace bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Rectangles: their size between the outer pixels, and how far inside a side a place lies.

constexpr CFixedNumber Width(CImageRect rect) {
    return Pixels(rect.Width());
}
constexpr CFixedNumber Height(CImageRect rect) {
    return Pixels(rect.Height());
}
constexpr CFixedNumber FromLeft(CImageRect rect, CPlace place) {
    return Pixels(place.X() - rect.left);
}
constexpr CFixedNumber FromRight(CImageRect rect, CPlace place) {
    return Pixels(rect.right - place.X());
}
constexpr CFixedNumber FromTop(CImageRect rect, CPlace place) {
    return Pixels(place.Y() - rect.top);
}
constexpr CFixedNumber FromBottom(CImageRect rect, CPlace place) {
    return Pixels(rect.bottom - place.Y());
}

// Contours and their stretches

/// The stretch from one pixel on to another, clockwise round a shape. It is undefined, and tests false, unless they
/// are different places on one contour.
CSingleContourPart Between(const CContourPixel& first, const CContourPixel& last);
/// The stretch between a part's extreme pixels in two directions.
CSingleContourPart BetweenExtremes(const CImageContourPart& part, int firstDirection, int lastDirection);
/// The pixel must be defined.
CConnectedContour ContourOf(const CContourPixel& pixel);
/// The contour of a mark such as a dot or an accent; undefined when it is that of the body. Both must be defined.
CConnectedContour DetachedContour(const CContourPixel& mark, const CContourPixel& body);
/// The image's outer contours but the one on which the part lies.
CMultipleContourParts OtherOuterContours(const COneContourPart& part);

/// Whether there is a single largest hole wholly inside a region, and it is taller, or wider, than a size.
bool HasHoleTallerThan(const COneContourPart& contour, CImageRect region, CFixedNumber size);
bool HasHoleWiderThan(const COneContourPart& contour, CImageRect region, CFixedNumber size);

/// Whether three pixels lie on two low marks of like size and level, and on a tall body: a letter with two dots.
bool AreTwinMarks(const CContourPixel& left, const CContourPixel& right, const CContourPixel& body,
                  CFixedNumber characterHeight);

/// The size of the part's own bounding rectangle.
CFixedNumber BoxWidth(const CImageContourPart& part);
CFixedNumber BoxHeight(const CImageContourPart& part);
/// The columns and rows enclosed by the whole contour on which the part lies.
CFixedNumber ContourWidth(const COneContourPart& part);
CFixedNumber ContourHeight(const COneContourPart& part);
/// From the part to a point of its own bounding rectangle, given in fractions: (1.0, 0) is the top right corner.
CFixedNumber DistanceToBoxPoint(const CImageContourPart& part, CFixedNumber x, CFixedNumber y);

/// The depths of the deepest bay from the right and of the deepest from the left, added.
CFixedNumber SideBays(const CSingleContourPart& stretch);
/// The depths of the deepest notch in a top and of the deepest in a bottom, added.
CFixedNumber EndNotches(const CSingleContourPart& top, const CSingleContourPart& bottom);

}  // namespace Draveth::Rules
