#include "shape/RecognizerImage.h"

#include "shape/parts/MultipleContourParts.h"

#include <array>
#include <cstdint>

namespace Draveth {

namespace {

/// The readings of a fragment cut it in many ways, and ask again and again for pieces with the same pixels on the same
/// line. The working image and the features depend on nothing else, so those of the last few pieces are kept.
class CRecentViews {
public:
    struct CEntry {
        uint32_t hash = 0;
        CPieceDescriptor piece;
        CGraphImage normalised;
        COmnifontFeatures features;
    };

    static CRecentViews& OfThread() {
        thread_local CRecentViews recent;
        return recent;
    }

    CEntry* Find(const CPieceDescriptor& piece, uint32_t hash) {
        for (CEntry& entry : entries) {
            if (entry.hash == hash && !entry.piece.image.IsNull() && entry.piece.baseLine == piece.baseLine &&
                entry.piece.height == piece.height && entry.piece.scale == piece.scale &&
                entry.piece.image.IsEqual(piece.image))
                return &entry;
        }
        return nullptr;
    }

    CEntry& Add(const CPieceDescriptor& piece, uint32_t hash, const CGraphImage& normalised) {
        CEntry& entry = entries[next];
        next = (next + 1) % entries.size();
        entry = {hash, piece, normalised, {}};
        return entry;
    }

private:
    std::array<CEntry, 32> entries;
    size_t next = 0;
};

}  // namespace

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
    views.contours = Cvx::MakeObject<CContourImage>(descriptor.image, descriptor.rect.left, descriptor.rect.top);
    return *views.contours;
}

const CGraphImage& CRecognizerImage::NormalisedImage() const {
    if (views.normalised)
        return *views.normalised;
    if (IsEmpty())
        return views.normalised.emplace();
    const CPieceDescriptor& piece = descriptor;
    CRecentViews& recent = CRecentViews::OfThread();
    views.pieceHash = piece.image.GetHash();
    if (const CRecentViews::CEntry* entry = recent.Find(piece, views.pieceHash)) {
        views.omnifontFeatures = entry->features;
        return views.normalised.emplace(entry->normalised);
    }
    return recent.Add(piece, views.pieceHash, views.normalised.emplace(piece, false)).normalised;
}

const CRLEImage& CRecognizerImage::TransposedImage() const {
    if (views.transposed.IsNull() && !IsEmpty())
        views.transposed = descriptor.image.Transpose();
    return views.transposed;
}

const COmnifontFeatures& CRecognizerImage::OmnifontFeatures() const {
    const CGraphImage& normalised = NormalisedImage();
    if (views.omnifontFeatures.isValid)
        return views.omnifontFeatures;
    ExtractOmnifontFeatures(views.omnifontFeatures, normalised);
    if (!IsEmpty()) {
        if (CRecentViews::CEntry* entry = CRecentViews::OfThread().Find(descriptor, views.pieceHash))
            entry->features = views.omnifontFeatures;
    }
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
    return CMultipleContourParts::FromContours(ContourImage().AllContours());
}

bool CRecognizerImage::HasNoLargeContour(CImageRect rect) const {
    return IsEmpty() || !ContourImage().HasChildLargerThan(IntDivideToFixed(Max(rect.Width(), rect.Height()), 5));
}

}  // namespace Draveth
