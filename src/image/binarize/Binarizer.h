#pragma once

#include "image/binarize/TextColumns.h"
#include "image/binarize/ThresholdMaps.h"

namespace Draveth {

/// Finds three thresholds for every column of a grey band. Where many of them fall into noise, it filters the band
/// and looks again.
class CBinarizer {
public:
    /// The caller's pixels are never changed.
    CBinarizer(const CGrayImage& source, const CBinarizerParams& parameters);

    /// With `secondPass`, the fit taken is the second pass's, and no further pass follows it, whatever it finds.
    void Run(bool secondPass);

    const std::vector<uint8_t>& GetNormalMap() const { return maps.normal; }
    const std::vector<uint8_t>& GetDarkMap() const { return maps.dark; }
    const std::vector<uint8_t>& GetLightMap() const { return maps.light; }
    /// The pixels that the maps are meant for: with the margins blanked, and perhaps filtered.
    const CGrayImage& Band() const { return band; }

private:
    CGrayImage band;
    CBinarizerParams params;
    CThresholdMaps maps;

    /// Returns whether the thresholds can be trusted.
    bool FitRanges(std::span<const CColumnRange> ranges, bool secondPass);
};

}  // namespace Draveth
