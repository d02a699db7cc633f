/*
 * Keeps comparison images for the length of a search, so that an equal piece met again under the
 * same patterns costs a lookup. Without a live scope each call makes its image afresh.
 */
#include "fragment/SearchCache.h"

#include "classify/raster/RasterPatterns.h"

namespace Draveth {

bool IsSamePiece(const CMetricImage& a, const CMetricImage& b) {
    if (a.rect != b.rect || a.baseLine != b.baseLine || a.height != b.height || a.scale != b.scale ||
        a.upperMark != b.upperMark || a.lowerMark != b.lowerMark || a.cutInk != b.cutInk || a.flags != b.flags)
        return false;
    if (a.image.IsNull() || b.image.IsNull())
        return a.image.IsNull() && b.image.IsNull();
    return a.image.SharesBodyWith(b.image) || a.image.IsEqual(b.image);
}

CSearchCache::CScope::CScope()
    : cache(std::make_unique<CSearchCache>()), previous(std::exchange(current, cache.get())) {}

CSearchCache::CScope::~CScope() {
    // This runs before the member cache is destroyed, so `current` is not left pointing at it.
    // Nested scopes must end in reverse order.
    current = previous;
}

CRLEImage CSearchCache::ComparisonImage(const CRasterPatterns& patterns, const CMetricImage& piece) {
    CSearchCache* const known = current;
    if (!known)
        return patterns.MakeComparisonImage(piece);
    for (const CImageEntry& entry : known->images)
        if (entry.patterns == &patterns && IsSamePiece(entry.piece, piece))
            return entry.image;
    CImageEntry made{&patterns, piece, patterns.MakeComparisonImage(piece)};
    CRLEImage image = made.image;
    if (known->images.size() < ImageCapacity) {
        known->images.push_back(std::move(made));
    } else {
        // When full, the list is a ring: the 33rd image replaces entry 0, the 34th entry 1. A hit
        // does not renew an entry's age.
        known->images[known->oldestImage] = std::move(made);
        known->oldestImage = (known->oldestImage + 1) % ImageCapacity;
    }
    return image;
}

}  // namespace Draveth
