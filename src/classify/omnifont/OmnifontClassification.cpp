/*
 * Finds the feature patterns nearest to a piece and records them as readings with distances and
 * weights. Classify appends the candidates, lets geometry penalties raise their distances, and
 * only then turns distances into weights. EstimateVariant fills in the omnifont block of a reading
 * that lacks one and leaves its overall weight alone. EstimatePunctuation judges marks by position
 * features, and consults the omnifont entries already in the list to choose between look-alikes,
 * so it depends on what was put there before.
 */
#include <algorithm>

#include "classify/omnifont/OmnifontPatterns.h"
#include "grapheme/StandardGraphemeSets.h"
#include "image/rle/GraphImage.h"

// How the omnifont set turns the features of a piece into readings.

namespace Draveth {

namespace {

/// A punctuation mark, and the one that size and position cannot tell from it.
struct CPunctuationPair {
    Grapheme grapheme;
    Grapheme partner;
    int penalty;  ///< for the one of the two that the classifier did not prefer
};

// Each pair stands in both directions, so either mark brings in the other even when the set has
// patterns for just one of them. A partner of 0 means that the mark is entered alone.
constexpr CPunctuationPair PunctuationPairTable[] = {
    {"."_grapheme, ","_grapheme, 10},
    {","_grapheme, "."_grapheme, 10},
    {"'"_grapheme, "\""_grapheme, 10},
    {"\""_grapheme, "'"_grapheme, 10},
    {"-"_grapheme, 0, 0},
    {"_"_grapheme, 0, 0},
};

CVerticalMeasures MeasuresOf(const CGraphImage& image) {
    return {image.Image().Height(), image.BaseLine(), image.LetterHeight()};
}

int16_t Capped(int distance) {
    return static_cast<int16_t>(std::min(distance, MaxOmnifontDistance));
}

void AppendReadings(const CCandidateList& candidates, PositionMark mark, CRecVariantList& list) {
    for (const CPatternCandidate& candidate : candidates) {
        CRecVariantEntry& entry = list.Append(candidate.id.grapheme, RVF_Omnifont);
        entry.SetMark(mark);
        entry.omnifont.distance = Capped(candidate.distance);
        entry.omnifont.pattern = candidate.id.variant;
    }
}

/// The first nearest of the records by the three position features alone.
CPatternCandidate NearestByPosition(const COmnifontFeatures& query, std::span<const CFeaturePattern> records) {
    // Without records the result keeps INT16_MAX and a default id.
    CPatternCandidate nearest{{}, INT16_MAX};
    for (const CFeaturePattern& record : records) {
        int distance = 0;
        for (int feature = COmnifontFeatures::RelativeWidth; feature < OmnifontFeatureCount; feature++)
            distance += FeatureDistance(query.values[feature], record.descriptors[feature]);
        if (distance < nearest.distance)
            nearest = {record.id, distance};
    }
    return nearest;
}

/// Inserts a reading and its partner; the one that the omnifont classifier ranked lower gets the penalty.
void InsertWithPartner(CRecVariant reading, const CPunctuationPair& pair, CRecVariantList& list) {
    CRecVariant partner = reading;
    partner.grapheme = pair.partner;
    partner.position.pattern = CPositionMatch::FromPartner;
    const auto preferred = std::ranges::find_if(list, [&](const CRecVariant& entry) {
        return entry.Has(RVF_Omnifont) && (entry.grapheme == pair.grapheme || entry.grapheme == pair.partner);
    });
    // The first omnifont entry for either mark decides; if there is none, the partner loses. For
    // "." with weight 30 in a list where "," comes first, "." goes in with 20 and "," with 30.
    CRecVariant& loser = preferred != list.end() && preferred->grapheme == pair.partner ? reading : partner;
    loser.weight = static_cast<int16_t>(loser.weight - pair.penalty);
    list.Insert(reading);
    list.Insert(partner);
}

}  // namespace

void COmnifontPatterns::Classify(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list,
                                 PositionMark mark, bool applyGeometry) const {
    const int firstNew = list.Count();
    if (mark == PositionMark::None)
        ClassifyNormal(query, image, list, applyGeometry);
    else
        ClassifyShifted(query, image, list, mark, applyGeometry);
    // Has to follow both branches, as either may still add penalties to the distances. Readings
    // that were in the list before the call keep their weights.
    for (CRecVariant& entry : std::span(list).subspan(firstNew))
        entry.weight = entry.omnifont.weight = WeightOf(entry.omnifont.distance);
}

// Searched afresh each time, though the hypotheses cut the same piece out again and again: a memo of the latest 128
// searches read the 184 pages of the books to the same text in 22.6 s of CPU, as many as without it.
CCandidateList COmnifontPatterns::FindCandidates(const COmnifontFeatures& query) const {
    return core.FindCandidates(query.values, MaxOmnifontDistance);
}

void COmnifontPatterns::ClassifyNormal(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list,
                                       bool applyGeometry) const {
    CCandidateList candidates = FindCandidates(query);
    if (applyGeometry)
        ApplyGeometryPenalty(image, candidates);
    AppendReadings(candidates, PositionMark::None, list);
}

void COmnifontPatterns::ClassifyShifted(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list,
                                        PositionMark mark, bool applyGeometry) const {
    COmnifontFeatures neutral = query;
    // Keeps the search from holding the place of the piece on the line against a pattern. The copy
    // leaves the caller's features as they were.
    NeutralisePositionFeatures(neutral, image);
    const int firstNew = list.Count();
    AppendReadings(FindCandidates(neutral), mark, list);
    // Here the penalty comes after appending, because ShiftedGeometry takes a whole entry, and the
    // mark is set on it in AppendReadings.
    if (applyGeometry)
        ApplyShiftedGeometryPenalty(image, list, firstNew);
}

// The caller must make sure that the grapheme has patterns, as the assertion expects a real
// variant number. The penalty depends on the grapheme and not on the variant, so adding it after
// the search cannot change which pattern is nearest.
int COmnifontPatterns::FindNearestPattern(const COmnifontFeatures& query, const CGraphImage& image, Grapheme grapheme,
                                          int& distance, bool applyGeometry) const {
    const CPatternCandidate nearest = core.NearestOfGrapheme(query.values, grapheme, MaxOmnifontDistance);
    CVX_ASSERT(nearest.id.variant >= 0);
    distance = nearest.distance;
    if (applyGeometry)
        ApplyGeometryPenaltyOne(image, grapheme, distance);
    return nearest.id.variant;
}

void COmnifontPatterns::EstimateVariant(CRecVariant& variant, const COmnifontFeatures& query,
                                        const CGraphImage& image) const {
    // A block that is already there is kept. The HasPatterns test meets the precondition of
    // FindNearestPattern.
    if (variant.Has(RVF_Omnifont) || !HasPatterns(variant.grapheme))
        return;
    int distance = 0;
    // A shifted reading goes without the penalty, because the geometry looked up for it would be
    // that of the unshifted grapheme.
    const int pattern = FindNearestPattern(query, image, variant.grapheme, distance, !variant.IsShifted());
    variant.omnifont = {WeightOf(distance), static_cast<int16_t>(distance), static_cast<int16_t>(pattern)};
    variant.flags.Set(RVF_Omnifont);
}

void COmnifontPatterns::EstimatePunctuation(const COmnifontFeatures& query, const CGraphImage& image,
                                            CRecVariantList& list) const {
    for (const CPunctuationPair& pair : PunctuationPairTable) {
        if (!HasPatterns(pair.grapheme))
            continue;
        CPatternCandidate nearest = NearestByPosition(query, core.RecordsOf(pair.grapheme));
        // Also limits the distance to INT16_MAX, which the casts to int16_t below depend on.
        ApplyGeometryPenaltyOne(image, pair.grapheme, nearest.distance);
        const CRecVariant reading{.flags = RVF_Position,
                                  .grapheme = pair.grapheme,
                                  .weight = punctuationWeights.WeightOf(nearest.distance),
                                  .position = {static_cast<int16_t>(nearest.distance), nearest.id.variant}};
        // A weight of 0 drops the partner too, as it would start from the same weight. With the
        // default table in COmnifontFile a distance of 8 ends here, while 3 gives 20 and leaves
        // the less preferred look-alike with 10.
        if (reading.weight == 0)
            continue;
        if (pair.partner == 0)
            list.Insert(reading);
        else
            InsertWithPartner(reading, pair, list);
    }
}

void COmnifontPatterns::ApplyGeometryPenalty(const CGraphImage& image, std::span<CPatternCandidate> candidates) const {
    if (graphemeGeometry.empty())
        return;
    const CVerticalMeasures measures = MeasuresOf(image);
    for (auto& [id, distance] : candidates)
        distance += OmnifontGeometryPenalty(measures, GetGraphemeGeometry(id.grapheme), id.grapheme);
}

void COmnifontPatterns::ApplyGeometryPenaltyOne(const CGraphImage& image, Grapheme grapheme, int& distance) const {
    CPatternCandidate candidate{{grapheme}, distance};
    ApplyGeometryPenalty(image, {&candidate, 1});
    distance = std::min<int>(candidate.distance, INT16_MAX);
}

void COmnifontPatterns::ApplyShiftedGeometryPenalty(const CGraphImage& image, CRecVariantList& list,
                                                    int firstNew) const {
    CVX_ASSERT(firstNew >= 0 && firstNew <= list.Count());
    if (graphemeGeometry.empty())
        return;
    const CVerticalMeasures measures = MeasuresOf(image);
    for (CRecVariant& entry : std::span(list).subspan(firstNew)) {
        const int penalty = OmnifontGeometryPenalty(measures, ShiftedGeometry(entry), entry.grapheme);
        // The distance was capped when the entry was appended; the sum with the penalty needs the
        // cap again before it is narrowed to 16 bits.
        entry.omnifont.distance = Capped(entry.omnifont.distance + penalty);
    }
}

}  // namespace Draveth
