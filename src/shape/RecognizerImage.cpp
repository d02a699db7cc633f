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

/// Rules work on copies of a piece that their edits often leave as they were, and then trace the same ink again.
/// Contours depend on nothing but the pixels and where they lie, so those of the last few images are kept, and each
/// image that comes back gets a copy of its own.
class CRecentContours {
public:
    static CRecentContours& OfThread() {
        thread_local CRecentContours recent;
        return recent;
    }

    /// Null when these pixels at this place were not traced lately.
    const CContourImage* Find(const CRLEImage& image, Cvx::CPoint place, uint32_t hash) const {
        for (const CEntry& entry : entries) {
            if (entry.contours != nullptr && entry.hash == hash && entry.place == place && entry.image.IsEqual(image))
                return entry.contours.Ptr();
        }
        return nullptr;
    }

    void Clear() { *this = {}; }

    void Add(const CRLEImage& image, Cvx::CPoint place, uint32_t hash, Cvx::CPtr<CContourImage> contours) {
        if (contours->StepCount() > LargestKept)
            return;
        entries[next] = {hash, image, place, std::move(contours)};
        next = (next + 1) % entries.size();
    }

private:
    /// Steps of the largest contours kept. Their memory grows with the steps, not with the image: a small image of
    /// scattered dots has many contours, and a few such would otherwise be held for megabytes.
    static constexpr int LargestKept = 4096;

    struct CEntry {
        uint32_t hash = 0;
        CRLEImage image;
        Cvx::CPoint place;
        Cvx::CPtr<CContourImage> contours;
    };

    std::array<CEntry, 8> entries;
    size_t next = 0;
};

}  // namespace

void ForgetRecentContours() {
    CRecentContours::OfThread().Clear();
}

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
    const CRLEImage& image = descriptor.image;
    const Cvx::CPoint place{descriptor.rect.left, descriptor.rect.top};
    CRecentContours& recent = CRecentContours::OfThread();
    const uint32_t hash = image.GetHash();
    if (const CContourImage* traced = recent.Find(image, place, hash)) {
        views.contours = Cvx::MakeObject<CContourImage>(*traced);
        return *views.contours;
    }
    views.contours = Cvx::MakeObject<CContourImage>(image, place.x, place.y);
    recent.Add(image, place, hash, views.contours);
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
    return AllContoursOfTree(ContourImage());
}

bool CRecognizerImage::HasNoLargeContour(CImageRect rect) const {
    return IsEmpty() || !ContourImage().HasChildLargerThan(IntDivideToFixed(Max(rect.Width(), rect.Height()), 5));
}

}  // namespace Draveth
