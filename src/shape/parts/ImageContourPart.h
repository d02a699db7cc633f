#pragma once

#include "geometry/Angle.h"
#include "geometry/ImageLine.h"
#include "platform/corvix/Object.h"
#include "shape/parts/ContourPixel.h"

namespace Draveth {

class CConnectedContour;
class CSingleContourPart;

/// Some pixels of an image's contours: a stretch of one contour, a whole contour, or a set of both.
///
/// The three kinds are plain values, cheap to make and to copy; whoever needs to share one holds it by Cvx::CPtr.
/// A part without a contour is undefined, and measuring it fails the rule check unless the operation says otherwise.
/// Directions may be any angle. Of equally good pixels a search takes the first.
class CImageContourPart : public Cvx::IObject {
public:
    virtual bool HasContour() const = 0;
    explicit operator bool() const { return HasContour(); }
    virtual bool ContainsPixel(const CContourPixel& pixel) const = 0;

    /// The pixel farthest in a direction. Where the chain passes that point twice, the pass that faces the direction.
    virtual CContourPixel ExtremePixel(int direction) const = 0;
    /// Likewise among the pixels in a rectangle; undefined when there are none.
    virtual CContourPixel ExtremePixelInRect(int direction, CImageRect rect) const = 0;

    /// The length of the pixel chain, in whole pixels.
    virtual int Length() const = 0;
    virtual CFixedNumber ExtentAlong(int direction) const = 0;
    virtual CImageRect BoundingRect() const = 0;
    virtual CFixedNumber DistanceToPoint(CImagePoint point) const = 0;

    // The searches from a point find nothing on an undefined stretch or contour, but fail on an empty set.

    /// The nearest pixel between two directions. With `from` >= `to`: in the half plane after one or before the other.
    virtual CContourPixel PixelInSector(CImagePoint point, int from, int to) const = 0;
    /// Where a ray first meets the part.
    virtual CContourPixel PixelTowards(CImagePoint point, int direction) const = 0;
    virtual CContourPixel NearestPixel(CImagePoint point) const = 0;
    /// The nearest pixel at which the contour runs within 45 degrees of a direction. It fails on an undefined stretch.
    virtual CContourPixel NearestPixelWithDirection(CImagePoint point, int direction) const = 0;

    virtual CContourImage& Owner() const = 0;
    /// The mean stroke width of the whole contour with all that lies in it; -1.0 for an undefined stretch or contour.
    virtual CFixedNumber StrokeWidth() const = 0;
};

/// What a stretch and a whole contour have in common: they lie on one contour, which can be asked about.
class COneContourPart : public CImageContourPart {
public:
    bool HasContour() const final { return contour.Ptr() != nullptr; }
    explicit operator bool() const { return HasContour(); }
    CContourImage& Owner() const final { return Contour().Owner(); }
    CFixedNumber StrokeWidth() const final;

    const CContour& Contour() const { return contour.Checked(); }
    bool IsOnContourOf(const CContourPixel& pixel) const { return pixel.LiesOn(&Contour()); }
    bool SameContour(const COneContourPart& other) const { return &Contour() == &other.Contour(); }

    /// The number of columns that the contour encloses.
    int ContourWidth() const { return Contour().VertexRect().Width(); }
    int ContourHeight() const { return Contour().VertexRect().Height(); }
    /// Negative for a hole.
    int ContourArea() const { return Contour().Area(); }
    bool IsOuterContour() const { return Contour().IsOuter(); }
    CImageSegment ContourDiameter() const { return Contour().GetDiameter(); }

    bool HasHoles() const { return !Contour().Children().IsEmpty(); }
    int HoleCountAll() const { return Contour().Children().Count(); }
    /// The holes whose longer side exceeds `size`.
    int HoleCount(CFixedNumber size) const { return Contour().CountChildrenLargerThan(size); }
    bool HasHoleLargerThan(CFixedNumber size) const { return Contour().HasChildLargerThan(size); }
    /// Of the holes wholly inside a rectangle, the one with the longest diagonal; undefined on a tie.
    CConnectedContour LargestChildContourInRect(CImageRect rect) const;

    /// The shortest segment from this whole contour to the other whole contour.
    CImageSegment DistanceToWholeContour(const COneContourPart& other) const;
    /// The shortest segment from the stretch to this whole contour.
    CImageSegment DistanceFromContourOf(const CSingleContourPart& stretch) const;

    /// How far the whole contour strays from the ellipse inscribed in this part's box: 0 when it follows it.
    double CircleDeviation() const;

protected:
    CContourRef contour;

    COneContourPart() = default;
    explicit COneContourPart(const CContour* target) : contour(target) {}
};

}  // namespace Draveth
