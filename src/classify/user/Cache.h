#pragma once

#include <draveth/UserPattern.h>

#include "classify/patterns/RecVariantList.h"
#include "classify/user/CachePattern.h"
#include "platform/corvix/Rational.h"
#include "shape/MetricImage.h"

namespace Draveth {

/// How far a sample given to the patterns is to be trusted.
enum class SampleKind { Weak, Strong, Taught };

/// The patterns that the user has trained, and those that the engine has taught itself from confident readings.
class CCache : public IUserPattern {
public:
    void Serialize(Cvx::CArchive& archive) override;
    bool Edit(WindowHandle parentWindow, std::string_view fontName, int fontSize) override;

    /// Appends a reading for each similar pattern; returns the index of the heaviest, or -1.
    int Recognize(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed, int translationTable);
    /// Appends a reading for each pattern that fits the left end of the image; its tag points to the pattern.
    void RecognizeOpenBound(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed,
                            int translationTable);
    /// The width, with its margins, of the widest pattern that is kept at its own size.
    int MaxUnscaledWidth() const;

    /// Teaches one image. `reference`, which may be null, is how the patterns read it before.
    void AddPattern(const CMetricImage& image, const CTrainingItem& item, const CRecVariant* reference, SampleKind kind,
                    uint8_t percentage);
    void AddResolution(int resolution);
    /// While on, changes are recorded so that they can be undone. Returns the previous mode.
    bool SetTrainingMode(bool on);

    bool HasTrainedPatterns() const;
    /// Whether some pattern was trained within a twentieth of this resolution.
    bool HasResolutionNear(int resolution) const;
};

/// The image as the patterns are compared with it: with the line's slant put back. `rowShifts`, unless empty, receives
/// how far each row moved.
CMetricImage MakeCacheMetricImage(const CMetricImage& image, Cvx::rational slant, std::span<int> rowShifts = {});

/// A new set without patterns.
Cvx::CPtr<CCache> CreateCacheForParams();

}  // namespace Draveth
