#include "shape/RecognizerImage.h"

#include "shape/parts/MultipleContourParts.h"

namespace Draveth {

CRecognizerImage::CRecognizerImage(const CMetricImage& descriptor, CRLEImage companion)
    : descriptor(descriptor),
      companion(std::move(companion)),
      baseRow(IsEmpty() ? NoReference : descriptor.rect.top + descriptor.baseLine),
      letterHeight(IsEmpty() ? NoReference : descriptor.height) {}

CRecognizerImage::CRecognizerImage(const CMetricImage& emptyDescriptor, int baseRow, int letterHeight)
    : descriptor(emptyDescriptor), baseRow(baseRow), letterHeight(letterHeight) {
    CVX_ASSERT(IsEmpty());
}

Cvx::CPtr<CRecognizerImage> CRecognizerImage::CreateCopy() const {
    auto copy = IsEmpty() ? Cvx::MakeObject<CRecognizerImage>(descriptor, baseRow, letterHeight)
                          : Cvx::MakeObject<CRecognizerImage>(descriptor);
    copy->slantAngle = slantAngle;
    copy->slantShiftsRows = slantShiftsRows;
    return copy;
}

Cvx::CPtr<CRecognizerImage> CRecognizerImage::CreateEmptyLike() const {
    return Cvx::MakeObject<CRecognizerImage>(CMetricImage(), baseRow, letterHeight);
}

const CRasterImage& CRecognizerImage::BuildRasterImage() const {
    views.raster = Cvx::MakeObject<CRasterImage>(descriptor.image);
    return *views.raster;
}

CContourImage& CRecognizerImage::BuildContourImage() const {
    CVX_ASSERT(!IsEmpty());
    views.contours = Cvx::MakeObject<CContourImage>(descriptor.image, ContourPixels::Build, descriptor.rect.left,
                                                    descriptor.rect.top);
    return *views.contours;
}

const CGraphImage& CRecognizerImage::NormalisedImage() const {
    if (!views.normalised)
        views.normalised = IsEmpty() ? CGraphImage() : CGraphImage(descriptor, false);
    return *views.normalised;
}

const CRLEImage& CRecognizerImage::TransposedImage() const {
    if (views.transposed.IsNull() && !IsEmpty())
        views.transposed = descriptor.image.Transpose();
    return views.transposed;
}

const COmnifontFeatures& CRecognizerImage::OmnifontFeatures() const {
    if (!views.omnifontFeatures.isValid)
        ExtractOmnifontFeatures(views.omnifontFeatures, NormalisedImage());
    return views.omnifontFeatures;
}

const CContourFeatures& CRecognizerImage::ContourFeatures() const {
    if (!views.contourFeatures.isValid)
        ComputeContourFeatures(views.contourFeatures, descriptor, ContourImage());
    return views.contourFeatures;
}

CMultipleContourParts CRecognizerImage::OuterContours() const {
    return CMultipleContourParts::FromContours(ContourImage().Children());
}

CMultipleContourParts CRecognizerImage::AllContours() const {
    // Each outer contour is followed by all that lies inside it, islands in its holes and their holes too, not by its
    // holes alone: the rules take the outer contours away from this set to look for a character's counters among what
    // is left, and in "®" the counter of the R is the hole of an island in the ring's hole.
    return AllContoursOfTree(ContourImage());
}

bool CRecognizerImage::HasNoLargeContour(CImageRect rect) const {
    // An empty image has no contour tree to ask, and the tools count no contour in it, so it has none that is large.
    return IsEmpty() || !ContourImage().HasChildLargerThan(IntDivideToFixed(Max(rect.Width(), rect.Height()), 5));
}

}  // namespace Draveth
