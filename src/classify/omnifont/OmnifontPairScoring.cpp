/*
 * Decides which of two readings is better and reorders a whole list by such decisions.
 * ApplyDiffPatterns first completes the omnifont and raster estimates, then bubbles entries by
 * pair scores, and finally spreads the weights by the tags that the bubbling left. A differential
 * pattern has the first word on a pair; where none applies, the linear CPairModel decides the
 * order but leaves no score. PairScore and DiffScore serve a single pair with the same estimates.
 */
#include <algorithm>
#include <limits>

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"

// How the omnifont set decides between two readings, and reorders a list by such decisions.

namespace Draveth {

namespace {

bool AreComparable(const CRecVariant& a, const CRecVariant& b) {
    if (!a.Has(RVF_Omnifont) || !b.Has(RVF_Omnifont) || a.IsShifted() != b.IsShifted())
        return false;
    // When another classifier knows a piece that resembles neither prototype, the features have nothing to add.
    return std::min(a.omnifont.distance, b.omnifont.distance) < MaxOmnifontDistance ||
           std::max(a.weight, b.weight) < 30;
}

/// Whether the first reading came from a classifier that is much surer than the omnifont one is of any reading.
bool OutranksOmnifont(const CRecVariantList& list) {
    // Starts at the minimum so that a list without omnifont readings falls below both thresholds.
    // A first reading of weight 45 outranks a best omnifont weight of 15 but not one of 25, unless
    // it has RVF_Cache. The list must not be empty.
    int bestOmnifontWeight = std::numeric_limits<int16_t>::min();
    for (const CRecVariant& entry : list) {
        if (entry.Has(RVF_Omnifont))
            bestOmnifontWeight = std::max<int>(bestOmnifontWeight, entry.omnifont.weight);
    }
    return (list[0].Has(RVF_Cache) && bestOmnifontWeight < 40) || (list[0].weight >= 40 && bestOmnifontWeight < 20);
}

}  // namespace

int CPairModel::Score(const CRecVariant& a, const CRecVariant& b) const {
    int64_t score = constant + omnifontDistance * DistanceDifference15(a.omnifont.distance, b.omnifont.distance) +
                    rasterDifference * RasterDifference15(a, b);
    score += int64_t{omnifontWeight} * (a.omnifont.weight - b.omnifont.weight);
    if (a.Has(RVF_Raster) && b.Has(RVF_Raster))
        score += int64_t{rasterWeight} * (a.raster.weight - b.raster.weight);
    // Keeps the result strictly inside the NoScore bounds, so that a large sum is not mistaken for
    // a missing score. With the default coefficients, distances 200 and 20 with weights 10 and 55
    // give -13 - 45 = -58, and b wins.
    return static_cast<int>(std::clamp<int64_t>(score, 1 - NoScore, NoScore - 1));
}

int COmnifontPatterns::ScoreOrderedPair(const CRecVariant& first, const CRecVariant& second,
                                        const CPairScoreInput& input) const {
    const int found =
        diffPatterns.Find({first.grapheme, first.omnifont.pattern}, {second.grapheme, second.omnifont.pattern});
    if (found < 0)
        return NoScore;
    return diffPatterns.Records()[found].Score(input.features, {input.graphImage, &input.metricImage, PartPatterns()},
                                               DistanceDifference15(first.omnifont.distance, second.omnifont.distance),
                                               RasterDifference15(first, second));
}

int COmnifontPatterns::ScorePair(const CRecVariant& a, const CRecVariant& b, const CPairScoreInput& input) const {
    if (!AreComparable(a, b))
        return NoScore;
    // Records are looked up with the lower grapheme first and score in its favour, so the result
    // is negated when b is the lower one.
    return a.grapheme <= b.grapheme ? ScoreOrderedPair(a, b, input) : NegateScore(ScoreOrderedPair(b, a, input));
}

void COmnifontPatterns::EstimateBoth(CRecVariant& variant, const CPairScoreInput& input,
                                     const CRasterCompareCode& code) const {
    EstimateVariant(variant, input.features, input.graphImage);
    RasterPatterns().EstimateVariant(variant, input.metricImage, code);
}

int COmnifontPatterns::PairScore(CRecVariant& a, CRecVariant& b, const CPairScoreInput& input) const {
    const CRasterCompareCode code(input.comparisonImage, RasterPatterns().Geometry(), false);
    EstimateBoth(a, input, code);
    EstimateBoth(b, input, code);
    return ScorePair(a, b, input);
}

uint8_t COmnifontPatterns::DiffScore(CRecVariant& a, CRecVariant& b, const CPairScoreInput& input,
                                     uint8_t defaultValue) const {
    const int score = PairScore(a, b, input);
    // Maps the score to 0 to 30 with 15 as the balance: 250 gives 17 and -250 gives 12.
    return score == NoScore ? defaultValue : static_cast<uint8_t>((std::clamp(score, -1500, 1500) + 1500) / 100);
}

void COmnifontPatterns::ApplyDiffPatterns(const CPairScoreInput& input, CRecVariantList& list) const {
    const CRasterPatterns& raster = RasterPatterns();
    if (list.Count() < 2)
        return;
    const CRasterCompareCode code(input.comparisonImage, raster.Geometry(), false);
    for (int i = list.Count() - 1; i >= 0; i--)
        EstimateBoth(list[i], input, code);
    // Needs the estimates made above, as it compares omnifont weights.
    if (OutranksOmnifont(list))
        return list.MakeWeightsDecreasing();

    // Taken before the bubbling, so that whichever entry ends up first inherits at least the
    // weight the list began with.
    int topWeight = list[0].weight;
    BubbleByPairs(input, list);
    if (list[0].Has(RVF_Omnifont))
        topWeight = std::max<int>(topWeight, list[0].omnifont.weight);
    SpreadWeights(topWeight, list);
}

/// Lets each entry, from the bottom up, sink past those that beat it. Leaves in each tag the score by which the entry
/// above wins, or NoScore.
void COmnifontPatterns::BubbleByPairs(const CPairScoreInput& input, CRecVariantList& list) const {
    for (int start = list.Count() - 2; start >= 0; start--) {
        for (int place = start; place + 1 < list.Count(); place++) {
            CRecVariantEntry &upper = list[place], &lower = list[place + 1];
            const int score = ScorePair(upper, lower, input);
            // Readings that are not comparable keep their order.
            const bool lowerWins =
                score != NoScore ? score < 0 : AreComparable(upper, lower) && pairModel.Score(upper, lower) < 0;
            if (!lowerWins) {
                lower.tag = score;
                break;
            }
            // The sinking entry carries the tag with it, and each further step overwrites it. The
            // entries it passes keep theirs, which still describe the neighbour above. A tag is
            // thus NoScore or not negative.
            upper.tag = NegateScore(score);
            std::swap(upper, lower);
        }
    }
}

/// Makes the weights fall down the list, the more steeply the clearer the scores in the tags.
void COmnifontPatterns::SpreadWeights(int topWeight, CRecVariantList& list) {
    constexpr int ScorePerWeightPoint = 60, MaxStep = 8, UnscoredStep = 4;
    // The loop works on the old scale and adds the shift when it stores a weight.
    const int shift = topWeight - list[0].weight;
    int above = list[0].weight;
    list[0].weight = static_cast<int16_t>(topWeight);
    for (CRecVariantEntry& entry : std::span(list).subspan(1)) {
        int weight = entry.weight;
        // With 40 above and a tag of 300, a weight of 45 falls to 40 - 5 = 35; tags from 480 up
        // give the full step of 8. Without a score, 45 would become 36.
        if (entry.tag != NoScore)
            weight = std::min(weight, above - std::min(MaxStep, static_cast<int>(entry.tag) / ScorePerWeightPoint));
        else if (weight > above)
            weight = above - UnscoredStep;
        // Forces a drop of at least one point, so even a tag of 0 leaves no two equal weights.
        above = std::min(weight, above - 1);
        entry.weight = static_cast<int16_t>(above + shift);
    }
}

}  // namespace Draveth
