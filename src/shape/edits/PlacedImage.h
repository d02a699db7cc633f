#pragma once

#include "geometry/ImageRect.h"
#include "image/rle/RleBuilder.h"

namespace Draveth {

class CContour;

/// The same pixels with right and bottom just outside them. An undefined rectangle becomes an empty one.
constexpr Cvx::CRect ExclusiveRect(CImageRect rect) {
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

constexpr Cvx::CRect TransposedRect(const Cvx::CRect& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}

/// An image at its place on the line. All beyond its frame is white, and so is a null image.
struct CPlacedImage {
    CRLEImage image;
    Cvx::CRect frame;

    /// All black; the frame may be empty.
    static CPlacedImage Solid(const Cvx::CRect& frame);
    /// All that a contour encloses, whatever its colour.
    static CPlacedImage InsideOf(const CContour& contour);

    /// With x and y exchanged.
    CPlacedImage Transposed() const;

    /// An image in the same frame, for which `rewrite(y, run, builder)` writes what becomes of each run.
    /// All coordinates are those of the image.
    template <class Rewrite>
    CPlacedImage Rewritten(Rewrite&& rewrite) const;
};

enum class PixelOperation { Union, Intersection, Difference };

/// The share of a frame, which may be empty, in the combination of two images.
CPlacedImage Combine(const CPlacedImage& a, PixelOperation operation, const CPlacedImage& b, const Cvx::CRect& frame);

template <class Rewrite>
CPlacedImage CPlacedImage::Rewritten(Rewrite&& rewrite) const {
    CRLEBuilder builder(image.Width(), image.Capacity());
    const CRun* run = image.Rows();
    for (int y = 0, height = image.Height(); y < height; ++y, ++run) {
        for (; !run->IsRowEnd(); ++run)
            rewrite(y, *run, builder);
        builder.EndRow();
    }
    return {builder.Build(), frame};
}

}  // namespace Draveth
