/*
 * Compares an image with the cached user patterns and turns near matches into readings appended to
 * the caller's list. Recognize and FindSimilar share Scan, which differs between them only in its
 * filter and distance limit; RecognizeOpenBound has its own loop for images that run on into their
 * neighbours. Every match goes through AcceptMatch, which appends the reading and, for a near
 * match with a fully trusted pattern, moves that pattern to the front and ends the search. The
 * order of entries thus changes as images are read.
 */
#include "classify/patterns/WeightTable.h"
#include "classify/user/Cache.h"
#include "classify/user/CacheCompareCode.h"
#include "classify/user/CacheOpenBoundCompareCode.h"
#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<bool> UseNotDeskewedItalicCache{"Draveth\\Cache", "UseNotDeskewedItalicCache", true};

// A match must be nearer than these: to be a reading, to be looked at in learning, and to end the search.
constexpr int ReadingLimit = 131;
constexpr int SimilarityLimit = 146;
constexpr int CertaintyLimit = 51;

constexpr int TrustedScore = 100;

// The table reaches 0 at 140 and goes negative after it. ReadingLimit keeps ordinary readings
// short of that, but matches accepted under SimilarityLimit may lie beyond it.
constexpr CWeightPoint WeightByDistance[] = {{0, 55},   {20, 55},  {75, 50}, {85, 40},     {105, 30},
                                             {120, 20}, {130, 10}, {140, 0}, {2000, -2000}};

void AddHypothesis(const CCachePattern& pattern, const CPlacement& match, CRecVariantList& list) {
    const CTrainingItem& item = pattern.Item();
    const int trust = std::min(pattern.Score(), TrustedScore);
    CRecVariantEntry& reading = list.Append(item.grapheme, {RVF_Cache, RVF_Percentage});
    reading.SetMark(item.scriptPosition);
    // A score below 100 shrinks the weight in proportion: score 40 at distance 75 gives 40 * 50 /
    // 100 = 20, and score 0 gives 0 at any distance.
    reading.weight = static_cast<int16_t>(trust * Approximate(match.distance, WeightByDistance) / TrustedScore);
    reading.cache = {.weight = reading.weight,
                     .distance = static_cast<int16_t>(match.distance),
                     .offsetX = static_cast<int16_t>(match.offset.x),
                     .offsetY = static_cast<int16_t>(match.offset.y),
                     .pattern = pattern.Serial()};
    reading.style = static_cast<uint16_t>(item.styleFlags);
    reading.letterCase = pattern.CaseClass();
    reading.percentage = pattern.Percentage();
    // This is the pattern's bare address, so it holds only as long as the pattern lives; the
    // serial above identifies it without that dependence.
    reading.tag = reinterpret_cast<intptr_t>(&pattern);
}

/// The index of the first of the readings from `first` on that have the least cost, or -1.
template <class Cost>
int FindCheapest(const CRecVariantList& list, int first, Cost cost) {
    const CRecVariantEntry* found = std::ranges::min_element(list.begin() + first, list.end(), {}, cost);
    // The index counts from the start of the whole list, not from `first`.
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

CMetricImage MakeCacheMetricImage(const CMetricImage& image, Cvx::rational slant, std::span<int> rowShifts) {
    return image.MakeSheared(UseNotDeskewedItalicCache ? slant.Numerator() : 0, slant.Denominator(), rowShifts);
}

// Makes a reading of the match. True when it is so good that no other pattern need be compared.
bool CCache::AcceptMatch(int index, const CPlacement& match, CRecVariantList& list) {
    const CCachePattern& pattern = *entries[index].pattern;
    AddHypothesis(pattern, match, list);
    const bool isCertain = match.distance < CertaintyLimit && pattern.Score() >= TrustedScore;
    // This reorders `entries`, so a caller must stop iterating once true is returned.
    if (isCertain)
        MoveToFront(index);
    return isCertain;
}

// Tests run from cheap to costly: the size kept in the entry, then the pattern's item and size,
// then geometry, and the raster last.
template <class Filter>
void CCache::Scan(const CMetricImage& image, CRecVariantList& list, int distanceLimit, Filter isWanted) {
    if (entries.empty())
        return;
    CCacheCompareCode code(image);
    for (const CEntry& entry : entries) {
        if (!code.IsRoughlyOfSize(entry.size))
            continue;
        const CCachePattern& pattern = *entry.pattern;
        if (!isWanted(pattern.Item()) || !code.SizeMatches(pattern))
            continue;
        const int geometryDistance = code.GeometryDistance(pattern);
        // The raster distance is added to this one, so a geometry distance at the limit already
        // rules the pattern out.
        if (geometryDistance >= distanceLimit)
            continue;
        CPlacement match = code.RasterDistance(pattern);
        match.distance += geometryDistance;
        // The index comes from the entry's address, so the loop must bind `entry` by reference.
        if (match.distance < distanceLimit && AcceptMatch(static_cast<int>(&entry - entries.data()), match, list))
            return;
    }
}

int CCache::Recognize(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed, int translationTable) {
    const int firstNew = list.Count();
    Scan(image, list, ReadingLimit, [&](const CTrainingItem& item) {
        return item.translationTable == translationTable && allowed.Has(item.grapheme);
    });
    return FindCheapest(list, firstNew, [](const CRecVariant& reading) { return -reading.weight; });
}

int CCache::FindSimilar(const CMetricImage& image, const CTrainingItem& item, CRecVariantList& list) {
    const int firstNew = list.Count();
    Scan(image, list, SimilarityLimit,
         [&](const CTrainingItem& other) { return other.IsSameReading(item) && other.styleFlags == item.styleFlags; });
    // Distance decides here, not weight, since patterns with score 0 all weigh 0 however near they
    // are.
    return FindCheapest(list, firstNew, [](const CRecVariant& reading) { return reading.cache.distance; });
}

void CCache::RecognizeOpenBound(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed,
                                int translationTable) {
    const CCacheOpenBoundCompareCode code(image);
    // Scaled patterns are skipped because their inner steps are never computed.
    for (int index = 0; index < PatternCount(); ++index) {
        const CCachePattern& pattern = *entries[index].pattern;
        const CTrainingItem& item = pattern.Item();
        // A narrow mark or a bare stem would be found at the start of half the alphabet.
        if (!code.IsWideEnoughFor(entries[index].size) || !pattern.IsUnscaled() || !allowed.Has(item.grapheme) ||
            item.translationTable != translationTable || NarrowMarkBracketOrStemGraphemes.Has(item.grapheme))
            continue;
        const CPlacement match = code.Distance(pattern);
        if (match.distance < ReadingLimit && AcceptMatch(index, match, list))
            return;
    }
}

}  // namespace Draveth
