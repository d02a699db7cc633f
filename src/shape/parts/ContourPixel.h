#pragma once

#include "shape/parts/ContourRef.h"

namespace Draveth {

struct CContourPosition;

/// A place in the pixel chain of a contour. A search that finds nothing gives the undefined pixel, of which nothing
/// can be asked but whether it is defined: all else fails the rule check.
///
/// A chain passes a pixel of a thin stroke twice, so different places may have the same point.
class CContourPixel {
public:
    CContourPixel() = default;
    CContourPixel(const CContour& contour, int index) : contour(&contour), index(index) {}
    explicit CContourPixel(const CContourPosition& position);

    bool IsDefined() const { return contour.Ptr() != nullptr; }
    explicit operator bool() const { return IsDefined(); }
    /// The same place of the same contour; undefined pixels are equal.
    bool operator==(const CContourPixel&) const = default;

    const CContour& Contour() const { return contour.Checked(); }
    bool LiesOn(const CContour* other) const { return contour.Ptr() == other; }
    int Index() const { return index; }
    CImagePoint Point() const { return Contour().Pixels()[index]; }
    int X() const { return Point().x; }
    int Y() const { return Point().y; }

    bool SameContour(const CContourPixel& other) const { return &Contour() == &other.Contour(); }

    /// The pixel some steps further along the contour, round its end if need be. The steps may be negative.
    CContourPixel Next(int steps) const;
    CContourPixel Prev(int steps) const;

    /// The direction halfway between the step that arrives here and the one that leaves.
    int TangentDirection() const;

private:
    CContourRef contour;
    int index = 0;
};

/// CContourPixel::TangentDirection for a place in a chain.
int TangentDirectionAt(std::span<const CImagePoint> chain, int index);

}  // namespace Draveth
