#include "classify/raster/RasterDiffPatterns.h"

#include <algorithm>

#include "classify/patterns/PatternList.h"
#include "classify/patterns/Patterns.h"
#include "classify/patterns/RecVariant.h"
#include "image/rle/RleImage.h"

namespace Draveth {

bool CRasterDiffPattern::IsValid(int pixelCount) const {
    if (kind == WholeGraphemeKind)
        return ids.second.variant == CPatternId::AnyVariant;
    const auto isInside = [&](CPixelTerm term) { return term.pixel < pixelCount; };
    return kind < WholeGraphemeKind && ids.second.variant >= 0 &&
           (!IsScored() || (divisor >= 1 && std::ranges::all_of(terms, isInside)));
}

int CRasterDiffPattern::Score(const CRecVariant& first, const CRecVariant& second,
                              std::span<const uint8_t> pixels) const {
    if (!IsScored())
        return NoScore;
    CVX_ASSERT(IsValid(static_cast<int>(pixels.size())));
    int sum = bias;
    for (const CPixelTerm term : terms)
        sum += static_cast<int8_t>(pixels[term.pixel]) & term.weight;
    return (distanceWeight * RasterDistanceDifference(first, second) + sum * 256) * 8 / divisor;
}

CRasterDiffPatterns::CRasterDiffPatterns(std::vector<CRasterDiffPattern> patterns, const CPatternList* selection)
    : records(std::move(patterns)) {
    if (selection != nullptr)
        std::erase_if(records, [&](const CRasterDiffPattern& record) { return !selection->HasBoth(record.ids); });
    index = CGraphemeIndex(records, [](const CRasterDiffPattern& record) { return record.ids.first.grapheme; });
}

const CRasterDiffPattern* CRasterDiffPatterns::Find(CPatternId first, CPatternId second) const {
    // Only the first group of the first pattern is searched; a group is a run of records of one first pattern, as
    // files store them. A group that a file repeats is not looked into.
    bool isInGroup = false;
    for (const int position : index.Positions(first.grapheme)) {
        const CRasterDiffPattern& record = records[position];
        if (record.ids.first != first) {
            if (isInGroup)
                break;
            continue;
        }
        isInGroup = true;
        if (record.ids.second == second)
            return &record;
    }
    return nullptr;
}

int RasterDistanceDifference(const CRecVariant& first, const CRecVariant& second) {
    if (!first.Has(RVF_Raster) || !second.Has(RVF_Raster))
        return 0;
    const int a = first.raster.distance, b = second.raster.distance;
    const int difference = (a - b) * MaxRasterDifference / std::max(1, std::min(a, b)) / 8;
    return std::clamp(difference, -MaxRasterDifference, MaxRasterDifference);
}

std::vector<uint8_t> MakeCompareImage(const CRLEImage& comparisonImage) {
    const int width = comparisonImage.Width();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * comparisonImage.Height());
    comparisonImage.ForEachRun(
        [&](int row, CRun run) { std::fill_n(&pixels[row * width + run.start], run.Length(), UINT8_MAX); });
    return pixels;
}

}  // namespace Draveth
