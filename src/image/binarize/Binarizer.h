#pragma once

#include "image/binarize/TextColumns.h"
#include "image/binarize/ThresholdMaps.h"

namespace Draveth {

/// Finds three thresholds for every column of a grey band. Where many of them fall into noise, it filters the band
/// and looks again.
class CBinarizer {
public:
    /// `line` must outlive the binariser. The caller's pixels are never changed.
    CBinarizer(const CGrayImage& source, const CLineRecord& line);

    void Run();

    const CThresholdMaps& Maps() const { return maps; }
    /// The pixels that the maps are meant for: with the margins blanked, and perhaps filtered.
    const CGrayImage& Band() const { return band; }

private:
    CGrayImage band;
    const CLineRecord& line;
    CThresholdMaps maps;

    /// Returns whether the thresholds can be trusted.
    bool FitRanges(std::span<const CColumnRange> ranges, bool secondPass);
};

}  // namespace Draveth
