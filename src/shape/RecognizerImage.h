#pragma once

#include <optional>

#include "geometry/ImageLine.h"
#include "geometry/ImageRect.h"
#include "image/raster/RasterImage.h"
#include "image/rle/GraphImage.h"
#include "shape/MetricImage.h"
#include "shape/contour/ContourImage.h"
#include "shape/features/ContourFeatures.h"
#include "shape/features/OmnifontFeatures.h"

namespace Draveth {

class CImageStick;
class CMultipleContourParts;
class COneContourPart;
class CSingleContourPart;
struct CPlacedImage;
struct CStickBand;

/// Some pixels of the plane.
class IPixelRegion {
public:
    virtual bool Contains(CImagePoint pixel) const = 0;

protected:
    ~IPixelRegion() = default;
};

/// Where a recogniser image stands on its line and how far it has been turned; what a piece keeps of the image of a
/// part that its classifiers took for more than one character.
struct CRecognizerGeometry {
    Cvx::CRect frame;  ///< in the coordinates of the line
    int baseRow = 0;
    int letterHeight = 0;
    int slantAngle = 0;
    friend bool operator==(const CRecognizerGeometry&, const CRecognizerGeometry&) = default;
};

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
    CRecognizerGeometry Geometry() const { return {descriptor.rect, baseRow, letterHeight, slantAngle}; }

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
    CPlacedImage Pixels() const;
    CPlacedImage TransposedPixels() const;
    const COmnifontFeatures& OmnifontFeatures() const;
    const CContourFeatures& ContourFeatures() const;

    // Contours. Asking an empty image for a set is an assertion failure.

    /// Those that no other encloses.
    CMultipleContourParts OuterContours() const;
    /// Each contour before those within it.
    CMultipleContourParts AllContours() const;
    /// Whether no outer contour is longer than a fifth of the rectangle's longer side.
    bool HasNoLargeContour(CImageRect rect) const;
    /// What is left of a stretch when all that lies within the stroke behind it is cut out.
    CMultipleContourParts ArcsOfContour(const CSingleContourPart& stretch) const;

    // New images, cropped to their ink: one without ink is empty.

    /// While a rule runs, asking again for the same two images in either order gives the same object, until some
    /// image is edited.
    static Cvx::CPtr<CRecognizerImage> Intersection(const Cvx::CPtr<CRecognizerImage>& a,
                                                    const Cvx::CPtr<CRecognizerImage>& b);
    /// The pixels of a that are not black in b.
    static Cvx::CPtr<CRecognizerImage> Difference(const Cvx::CPtr<CRecognizerImage>& a,
                                                  const Cvx::CPtr<CRecognizerImage>& b);

    // Edits. Changing a locked image raises ERR_DV_RULE_EDITS_PROTECTED_IMAGE, once the edit has found that it has
    // something to change: one asked to do nothing (a band of no width, an undefined rectangle, an empty image) does
    // nothing, locked or not, as the account of the edits has each start its invalidation, and with it the lock
    // test, only once it has decided to change the image. Slant and SplitAlongLine refuse a locked image before
    // anything else.
    // Parts and pixels taken before an edit stay as they were. Unless an edit says otherwise the frame shrinks to the
    // ink, and an image without ink becomes empty.

    /// Drops all that was derived from the pixels. Every edit does so.
    void Invalidate();
    void Subtract(const CRecognizerImage& other);
    /// Paints a band whose width is rounded up to whole pixels. The frame grows to hold the segment, and clips the
    /// band.
    void DrawSegment(CImageSegment segment, CFixedNumber width);
    void EraseRect(CImageRect rect);
    /// Whitens a rectangle. The frame grows to hold it and stays, even when no ink is left.
    void ClearRectInFrame(CImageRect rect);
    void CropTo(CImageRect rect);
    // The inside of the part's whole contour; an undefined part changes nothing.
    void EraseInsideContour(const COneContourPart& part);
    void FillInsideContour(const COneContourPart& part);
    void KeepInsideContour(const COneContourPart& part);
    /// Erases the ink on the side of a line that `erasedSide` points to. A run that ends within `halfWidth` of the line
    /// is not cut: it stays or goes whole.
    void SplitAlongLine(CImageLine line, int erasedSide, double halfWidth);
    /// Keeps the ink of a band, and returns its largest width along a row or, for a flat band, a column.
    int KeepStickBand(const CStickBand& band);
    void KeepPixelsWhere(const IPixelRegion& region);

    // Slant. A right angle raises ERR_RATIONAL_OVERFLOW.

    /// Whether Slant shifts the rows, as it does at first, or the columns.
    void SetSlantShiftsRows(bool shiftsRows) { slantShiftsRows = shiftsRows; }
    /// Shears the image so that an upright (when columns shift, a level) stroke turns by the angle.
    void Slant(int angle);
    void Unslant() { Slant(-slantAngle); }
    /// Where the image's whole slant has taken a point.
    CImagePoint SlantPoint(CImagePoint point) const;
    /// Applies the image's whole slant to a stick and to its source, which all copies of the stick share.
    void SlantStick(CImageStick& stick) const;
    void UnslantStick(CImageStick& stick) const;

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

    /// Raises the named error when the image is locked.
    void RequireUnlocked() const;

    const CRasterImage& BuildRasterImage() const;
    CContourImage& BuildContourImage() const;

    /// An empty frame, or no rows, leaves no pixels.
    void SetImage(CPlacedImage pixels);
    /// Sets rows that were made for the old frame, cut to the new one within it.
    void SetImageFromRows(CRLEImage rows, const Cvx::CRect& newFrame, const Cvx::CRect& oldFrame);
    void SetImageCroppedToInk(CPlacedImage pixels);
    /// The pixels in a frame grown to hold the rectangle, for an edit that may reach beyond the image.
    CPlacedImage PrepareCanvas(const Cvx::CRect& rect) const;
    void Intersect(const CPlacedImage& other);
    void Erase(const CPlacedImage& other);
};

}  // namespace Draveth
