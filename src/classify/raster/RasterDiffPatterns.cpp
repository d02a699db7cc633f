#include "classify/raster/RasterDiffPatterns.h"

#include <algorithm>
#include <set>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"
#include "classify/patterns/Patterns.h"
#include "classify/patterns/RecVariant.h"
#include "image/rle/RleImage.h"

namespace Draveth {

bool CRasterDiffPattern::IsValid() const {
    if (kind == WholeGraphemeKind)
        return ids.second.variant == CPatternId::AnyVariant;
    return kind < WholeGraphemeKind && ids.second.variant >= 0;
}

bool CRasterDiffPattern::CanBeScored(int pixelCount) const {
    const auto isInside = [&](CPixelTerm term) { return term.pixel < pixelCount; };
    return divisor >= 1 && std::ranges::all_of(terms, isInside);
}

int CRasterDiffPattern::Score(const CRecVariant& first, const CRecVariant& second,
                              std::span<const uint8_t> pixels) const {
    if (!IsScored())
        return NoScore;
    CVX_ASSERT(CanBeScored(static_cast<int>(pixels.size())));
    int sum = bias;
    for (const CPixelTerm term : terms)
        sum += static_cast<int8_t>(pixels[term.pixel]) & term.weight;
    return (distanceWeight * RasterDistanceDifference(first, second) + sum * 256) * 8 / divisor;
}

void CRasterDiffLayout::CheckSelection(std::span<const CRasterDiffPattern> records, const CPatternList& selection,
                                       std::string_view source) const {
    // A group may begin anywhere from the end of the records kept before it to the end of the area, below the group
    // before it too: of groups at 0 (not selected), 24 and 12, the last is walked from 12. The kept records move down
    // over those already walked, so a group that begins within them, as one at 6 after a kept 12-byte record at 0,
    // would be read from bytes already overwritten: such a file is damaged, and named.
    const auto check = [&](bool isSound) { Cvx::CheckOrThrow(isSound, ERR_DV_PATTERNS_FILE_CORRUPTED, source); };
    size_t keptEnd = 0, next = 0;
    for (size_t group = 0; group < groups.size(); group++) {
        const CGroup& entry = groups[group];
        const std::span<const CRasterDiffPattern> own = records.subspan(next, entry.recordCount);
        next += entry.recordCount;
        check(keptEnd <= entry.offset && entry.offset <= areaSize);
        if (!IsBelowUserGraphemes(entry.first.grapheme) || !selection.HasAnyVariant(entry.first))
            continue;
        check((group + 1 < groups.size() ? groups[group + 1].offset : areaSize) <= areaSize && !entry.runsPastArea);
        for (const CRasterDiffPattern& record : own) {
            if (IsBelowUserGraphemes(record.ids.second.grapheme) && selection.HasAnyVariant(record.ids.second))
                keptEnd += record.StoredSize();
        }
    }
}

CRasterDiffPatterns::CRasterDiffPatterns(std::vector<CRasterDiffPattern> patterns, const CPatternList* selection,
                                         std::string_view source, const CRasterDiffLayout& layout)
    : records(std::move(patterns)) {
    if (selection != nullptr) {
        layout.CheckSelection(records, *selection, source);
        // As a filtered read marks them: a group repeats when an earlier group of its first pattern kept a record.
        std::vector<CRasterDiffPattern> kept;
        std::set<CPatternId> keptFirsts;
        bool isGroupStart = false;
        CPatternId previousFirst;
        for (size_t position = 0; position < records.size(); position++) {
            CRasterDiffPattern& record = records[position];
            isGroupStart = isGroupStart || position == 0 || record.repeatsGroup || record.ids.first != previousFirst;
            previousFirst = record.ids.first;
            if (!IsBelowUserGraphemes(record.ids.first.grapheme) || !selection->HasAnyVariant(record.ids.first))
                continue;
            // A set read without a selection keeps its records unchecked, so a damaged one first shows here.
            Cvx::CheckOrThrow(record.IsValid(), ERR_DV_PATTERNS_FILE_CORRUPTED, source);
            if (!IsBelowUserGraphemes(record.ids.second.grapheme) || !selection->HasAnyVariant(record.ids.second))
                continue;
            record.repeatsGroup = isGroupStart && !keptFirsts.insert(record.ids.first).second;
            isGroupStart = false;
            kept.push_back(std::move(record));
        }
        records = std::move(kept);
    }
    // Records of user graphemes sort last and are never looked up.
    const auto standard = std::ranges::find_if_not(
        records, [](const CRasterDiffPattern& record) { return IsBelowUserGraphemes(record.ids.first.grapheme); });
    index = CGraphemeIndex(std::span(records.begin(), standard),
                           [](const CRasterDiffPattern& record) { return record.ids.first.grapheme; });
}

const CRasterDiffPattern* CRasterDiffPatterns::Find(CPatternId first, CPatternId second) const {
    // Only the first group of the first pattern is searched.
    const auto positions = index.Positions(first.grapheme);
    const auto start =
        std::ranges::find_if(positions, [&](int position) { return records[position].ids.first == first; });
    // A first record that repeats its group follows an earlier group of the same pattern that holds nothing.
    if (start != positions.end() && records[*start].repeatsGroup)
        return nullptr;
    for (auto it = start; it != positions.end(); ++it) {
        const CRasterDiffPattern& record = records[*it];
        if (record.ids.first != first || (record.repeatsGroup && it != start))
            break;
        if (record.ids.second == second)
            return &record;
    }
    return nullptr;
}

void CRasterDiffPatterns::CheckReachableRecords(int pixelCount, std::string_view source) const {
    // A reachable record that gives a score would divide by its divisor and read the image at its pixels. A record
    // that no lookup reaches is kept as it stands: a later record of the same pair, one in a later group, one whose
    // first grapheme is the higher (a pair is asked with the lower first), or one of any variant (a reading carries
    // the number of the one pattern it matched).
    const auto isAsked = [](const CPatternIdPair& ids) {
        return ids.first.grapheme <= ids.second.grapheme && ids.first.variant >= 0 && ids.second.variant >= 0;
    };
    for (const CRasterDiffPattern& record : records) {
        if (record.IsScored() && isAsked(record.ids) && Find(record.ids.first, record.ids.second) == &record)
            Cvx::CheckOrThrow(record.CanBeScored(pixelCount), ERR_DV_PATTERNS_FILE_CORRUPTED, source);
    }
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
