#pragma once

#include "shape/parts/SingleContourPart.h"

namespace Draveth {

class CMultipleContourParts;

/// One whole contour: the outline of a shape, or of a hole.
class CConnectedContour final : public COneContourPart {
public:
    CConnectedContour() = default;
    explicit CConnectedContour(const CContour& contour) : COneContourPart(&contour) {}
    /// The contour of a pixel, which must be defined.
    static CConnectedContour FromPixel(const CContourPixel& pixel);

    bool ContainsPixel(const CContourPixel& pixel) const override { return IsOnContourOf(pixel); }
    CContourPixel ExtremePixel(int direction) const override;
    CContourPixel ExtremePixelInRect(int direction, CImageRect rect) const override;
    /// All the way round.
    int Length() const override { return Contour().GetPerimeter(); }
    CFixedNumber ExtentAlong(int direction) const override;
    CImageRect BoundingRect() const override { return Contour().GetPixelRect(); }
    CFixedNumber DistanceToPoint(CImagePoint point) const override;
    CContourPixel PixelInSector(CImagePoint point, int from, int to) const override;
    CContourPixel PixelTowards(CImagePoint point, int direction) const override;
    CContourPixel NearestPixel(CImagePoint point) const override;
    CContourPixel NearestPixelWithDirection(CImagePoint point, int direction) const override;

    /// The stretch from the first pixel of the chain to its last.
    CSingleContourPart AsStretch() const;

    /// The bounding rectangle, grown by a pixel on every side unless this is a hole.
    CImageRect OuterRect() const;
    /// Whether this contour lies anywhere within the other.
    bool IsInside(const CConnectedContour& other) const { return other.Contour().HasDescendant(Contour()); }
    /// The depth of the deepest dent in the enclosed shape; with a threshold, the sum of all deeper than that.
    CFixedNumber HullDeviation(CFixedNumber threshold = NoThreshold) const;
    /// How often the contour crosses a horizontal or vertical line. Any other line fails the check.
    int CountLineCrossings(CImageLine line) const;

    CMultipleContourParts HolesAsSet() const;
    /// Every contour within this one, depth first.
    CMultipleContourParts DescendantsAsSet() const;
};

}  // namespace Draveth
