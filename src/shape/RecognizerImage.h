#pragma once

#include <optional>

#include "geometry/ImageRect.h"
#include "image/raster/RasterImage.h"
#include "image/rle/GraphImage.h"
#include "shape/MetricImage.h"
#include "shape/contour/ContourImage.h"
#include "shape/features/ContourFeatures.h"
#include "shape/features/OmnifontFeatures.h"

namespace Draveth {

/// The image of one character with every view that classifiers and rules take of it. Each view is built when it is
/// first asked for. Points are in the coordinates of the line, those of the metric image's rectangle.
class CRecognizerImage : public Cvx::IObject {
public:
    /// The base row and letter height of an image that never had pixels.
    static constexpr int NoReference = -1;

    /// The companion is the raster classifier's comparison image of the same character; it may be null.
    explicit CRecognizerImage(const CMetricImage& descriptor, CRLEImage companion = {});
    /// An image without pixels that knows its line.
    CRecognizerImage(const CMetricImage& emptyDescriptor, int baseRow, int letterHeight);
    CRecognizerImage(const CRecognizerImage&) = delete;
    CRecognizerImage& operator=(const CRecognizerImage&) = delete;

    /// An unlocked image with the same pixels and slant, without the views and the companion.
    Cvx::CPtr<CRecognizerImage> CreateCopy() const;
    /// An image without pixels on the same line.
    Cvx::CPtr<CRecognizerImage> CreateEmptyLike() const;

    const CMetricImage& Descriptor() const { return descriptor; }
    bool IsEmpty() const { return descriptor.IsEmpty(); }
    /// The pixels of the frame; undefined for an empty image.
    CImageRect Rect() const {
        const Cvx::CRect& frame = descriptor.rect;
        return IsEmpty() ? CImageRect{} : CImageRect::Make(frame.left, frame.top, frame.right - 1, frame.bottom - 1);
    }
    /// The row of the line's base line.
    int BaseRow() const { return baseRow; }
    /// The reference letter height of the line.
    int LetterHeight() const { return letterHeight; }
    /// The sum of the angles by which the image has been slanted.
    int SlantAngle() const { return slantAngle; }

    /// Forbids every later edit of this image.
    void Lock() { isLocked = true; }
    bool IsLocked() const { return isLocked; }

    bool HasCompanion() const { return !companion.IsNull(); }
    const CRLEImage& Companion() const {
        CVX_ASSERT(HasCompanion());
        return companion;
    }

    /// Its pixel (0, 0) is the top-left pixel of the frame.
    const CRasterImage& RasterImage() const { return views.raster ? *views.raster : BuildRasterImage(); }
    /// An empty image has none: asking is an assertion failure.
    CContourImage& ContourImage() const { return views.contours ? *views.contours : BuildContourImage(); }
    const CGraphImage& NormalisedImage() const;
    /// Null for an empty image.
    const CRLEImage& TransposedImage() const;
    const COmnifontFeatures& OmnifontFeatures() const;
    const CContourFeatures& ContourFeatures() const;

private:
    /// All that is derived from the pixels, and so is dropped when they change.
    struct CViews {
        Cvx::CPtr<CRasterImage> raster;
        Cvx::CPtr<CContourImage> contours;
        std::optional<CGraphImage> normalised;
        CRLEImage transposed;
        COmnifontFeatures omnifontFeatures;
        CContourFeatures contourFeatures;
    };

    CMetricImage descriptor;
    CRLEImage companion;
    int baseRow;
    int letterHeight;
    int slantAngle = 0;
    bool slantShiftsRows = true;  ///< else it shifts columns
    bool isLocked = false;
    mutable CViews views;

    const CRasterImage& BuildRasterImage() const;
    CContourImage& BuildContourImage() const;
};

}  // namespace Draveth
