/*
 * Fits thresholds to the text columns of a private copy of the band, range by range, and judges
 * the result by how many columns are doubtful. A poor first fit leads to one more, on filtered
 * pixels or, if the filter harmed the text, on the old ones.
 */
#include "image/binarize/Binarizer.h"

#include "image/Resolution.h"
#include "image/binarize/BinarizerStrip.h"
#include "image/binarize/RingFilter.h"

#include <algorithm>

namespace Draveth {

namespace {

/// Whether the filter took the text away with the noise: the level fell, and the contrast of the whole band with it.
bool DidFilterHarmText(const CTextColumns& before, const CTextColumns& after) {
    // Cross-multiplied form of old level / new level + old contrast / new contrast >= factor; with
    // nothing changed the sum is exactly 2.
    const auto lossesReach = [&](int factor) {
        return after.totalContrast * before.level + before.totalContrast * after.level >=
               factor * after.totalContrast * after.level;
    };
    // The first part fails only if the level rose by a twentieth or more: 100 to 105 gives 2100 >
    // 2100.
    const bool hasFaded = 21 * before.level > 20 * after.level || 3 * after.level <= 4 * after.faintLevel;
    return (hasFaded && lossesReach(2)) || (std::min(before.level, after.level) > 120 && lossesReach(5));
}

}  // namespace

CBinarizer::CBinarizer(const CGrayImage& source, const CBinarizerParams& parameters)
    : band(source), params(parameters) {
    CVX_ASSERT(band.Width() > 0);
    CheckResolution(band.Resolution(), 1);
    band.FillColumns(0, params.leftMargin);
    band.FillColumns(params.rightMargin, band.Width());
}

void CBinarizer::Run(bool secondPass) {
    const CTextColumns text = FindColumnRanges(band, params);
    if (FitRanges(text.ranges, secondPass) || secondPass)
        return;
    const CGrayImage filtered = ApplyRingFilters(band);
    const CTextColumns filteredText = FindColumnRanges(filtered, params);
    const bool keepsFilter = !DidFilterHarmText(text, filteredText);
    // The band must be replaced before the refit, which reads it, and the ranges must come from
    // the same pixels.
    if (keepsFilter)
        band = filtered;
    FitRanges(keepsFilter ? filteredText.ranges : text.ranges, true);
}

bool CBinarizer::FitRanges(std::span<const CColumnRange> ranges, bool secondPass) {
    maps = CThresholdMaps(band.Width());
    int columns = 0;
    int bad = 0;
    int weak = 0;
    for (const CColumnRange range : ranges) {
        const CBinarizerStrip strip(band, range);
        MergeStripMaps(maps, strip.maps, range.start, secondPass);
        columns += range.Width();
        bad += strip.badColumns;
        weak += strip.weakColumns;
    }
    // Of 300 columns, 99 doubtful ones pass (297 < 300) and 100 do not.
    return columns == 0 || (3 * (bad + weak) < columns && bad < GetCellWidth(band.Resolution()));
}

}  // namespace Draveth
