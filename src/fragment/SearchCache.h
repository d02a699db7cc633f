#pragma once

#include <memory>
#include <vector>

#include "shape/MetricImage.h"

namespace Draveth {

class CRasterPatterns;

/// What the fragments of one search share. Its hypotheses cut many of the same pieces again, and while the search runs
/// the session's pattern sets stay as they are. Only the latest few comparison images are kept, and all goes when the
/// search ends.
class CSearchCache {
public:
    static constexpr size_t ImageCapacity = 32;

    /// While it lives, the fragments being searched share what they find here. Scopes may nest; the inner one
    /// starts empty.
    class CScope {
    public:
        CScope();
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        std::unique_ptr<CSearchCache> cache;
        CSearchCache* previous;
    };

    /// The comparison image of `piece` for these patterns, made here or taken from an equal piece of the search.
    static CRLEImage ComparisonImage(const CRasterPatterns& patterns, const CMetricImage& piece);

private:
    struct CImageEntry {
        const CRasterPatterns* patterns;
        CMetricImage piece;
        CRLEImage image;
    };

    static inline CSearchCache* current = nullptr;

    std::vector<CImageEntry> images;
    size_t oldestImage = 0;
};

/// Whether two pieces are the same to all that reads them: the same pixels, place, base line, height and marks.
bool IsSamePiece(const CMetricImage& a, const CMetricImage& b);

}  // namespace Draveth
