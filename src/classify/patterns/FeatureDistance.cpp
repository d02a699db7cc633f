#include "classify/patterns/FeatureDistance.h"

#include <algorithm>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

constexpr int MaxFeature = 32;
constexpr int Lanes = CFeatureKernel::Lanes;

/// The class weights times 2^14, rounded up. The high half of (2 * deviation)^2 * factor is then exactly the
/// weighted square rounded down, for every deviation up to 32.
constexpr std::array<uint16_t, 8> ClassFactors = {0, 1024, 1639, 2560, 4096, 6554, 10240, 16384};

constexpr uint16_t ClassFactor(uint8_t descriptor) {
    return ClassFactors[descriptor & 7];
}

constexpr uint16_t DoubledExpected(uint8_t descriptor) {
    return static_cast<uint16_t>(2 * (descriptor >> 3));
}

constexpr uint16_t DoubledFeature(uint8_t feature) {
    return static_cast<uint16_t>(2 * std::min<int>(feature, MaxFeature));
}

[[gnu::always_inline]] inline uint16_t WeightedSquare(uint16_t feature, uint16_t expected, uint16_t factor) {
    const auto deviation = static_cast<int16_t>(feature - expected);
    const auto square = static_cast<uint16_t>(deviation * deviation);
    return static_cast<uint16_t>(uint32_t{square} * factor >> 16);
}

/// Room for every feature that a block compares, rounded up to whole vectors of 16 so that the compiler need not
/// finish a loop over it one by one.
constexpr int QueryLength = (CFeatureKernel::PaddedFeatureCount + 15) / 16 * 16;
using CDoubledQuery = std::array<uint16_t, QueryLength>;
using CLaneDistances = std::array<int32_t, Lanes>;

/// The features beyond the query's length are 0.
using CPaddedQuery = std::array<uint8_t, QueryLength>;

CVX_VECTORISED CDoubledQuery DoubleFeatures(const CPaddedQuery& features) {
    CDoubledQuery doubled;
    for (int feature = 0; feature < QueryLength; feature++)
        doubled[feature] = DoubledFeature(features[feature]);
    return doubled;
}

/// Done for every search, which often visits only a block or two.
CDoubledQuery PrepareQuery(std::span<const uint8_t> query, int featureCount) {
    CVX_ASSERT(std::ssize(query) >= featureCount && featureCount <= CFeatureKernel::PaddedFeatureCount);
    CPaddedQuery padded{};
    std::copy_n(query.begin(), featureCount, padded.begin());
    return DoubleFeatures(padded);
}

/// Fills the distances of a block's patterns; false when none is below the bound.
CVX_VECTORISED bool MeasureBlock(const CFeatureKernel::CBlock& block, const CDoubledQuery& query, int bound,
                                 CLaneDistances& distances) {
    CLaneDistances totals{};
    for (int first = 0; first < CFeatureKernel::PaddedFeatureCount; first += CFeatureKernel::StageLength) {
        std::array<uint16_t, Lanes> sums{};
#pragma GCC unroll 15
        for (int feature = first; feature < first + CFeatureKernel::StageLength; feature++) {
            const CFeatureKernel::CColumn& column = block[feature];
            for (int lane = 0; lane < Lanes; lane++)
                sums[lane] += WeightedSquare(query[feature], column.doubledExpected[lane], column.classFactor[lane]);
        }
        int32_t least = bound;
        for (int lane = 0; lane < Lanes; lane++) {
            totals[lane] += sums[lane];
            least = std::min(least, totals[lane]);
        }
        if (least == bound)
            return false;
    }
    distances = totals;
    return true;
}

/// The candidate has to be nearer than the last of a full list.
void InsertCandidate(CCandidateList& list, const CPatternCandidate& candidate) {
    int place = std::min(list.count, CCandidateList::Capacity - 1);
    list.count = place + 1;
    for (; place > 0 && list.entries[place - 1].distance > candidate.distance; place--)
        list.entries[place] = list.entries[place - 1];
    list.entries[place] = candidate;
}

}  // namespace

int FeatureDistance(uint8_t feature, uint8_t descriptor) {
    return WeightedSquare(DoubledFeature(feature), DoubledExpected(descriptor), ClassFactor(descriptor));
}

CFeatureKernel::CFeatureKernel(std::span<const CFeaturePattern> patterns, int featureCount)
    : blocks((patterns.size() + Lanes - 1) / Lanes), featureCount(featureCount) {
    CVX_ASSERT(featureCount <= MaxFeatureCount);
    ids.reserve(patterns.size());
    // Spare lanes repeat the last pattern, so that they do not keep a hopeless block alive.
    for (size_t number = 0; number < blocks.size() * Lanes; number++) {
        const CFeaturePattern& pattern = patterns[std::min(number, patterns.size() - 1)];
        if (number < patterns.size())
            ids.push_back(pattern.id);
        for (int feature = 0; feature < featureCount; feature++) {
            CColumn& column = blocks[number / Lanes][feature];
            column.classFactor[number % Lanes] = ClassFactor(pattern.descriptors[feature]);
            column.doubledExpected[number % Lanes] = DoubledExpected(pattern.descriptors[feature]);
        }
    }
}

/// Hands `take` each of the patterns [first, end) that is below the bound; it answers with the new bound.
template <class Take>
void CFeatureKernel::Search(std::span<const uint8_t> query, int first, int end, int bound, Take take) const {
    const CDoubledQuery doubled = PrepareQuery(query, featureCount);
    CLaneDistances distances;
    for (int block = first / Lanes; block * Lanes < end; block++) {
        if (!MeasureBlock(blocks[block], doubled, bound, distances))
            continue;
        for (int number = std::max(first, block * Lanes); number < std::min(end, (block + 1) * Lanes); number++) {
            if (const int distance = distances[number % Lanes]; distance < bound)
                bound = take(CPatternCandidate{ids[number], distance});
        }
    }
}

CCandidateList CFeatureKernel::FindBest(std::span<const uint8_t> query, int bound) const {
    CCandidateList list;
    Search(query, 0, static_cast<int>(ids.size()), bound, [&](const CPatternCandidate& candidate) {
        InsertCandidate(list, candidate);
        return list.count == CCandidateList::Capacity ? list.entries.back().distance : bound;
    });
    return list;
}

CPatternCandidate CFeatureKernel::FindNearest(std::span<const uint8_t> query, int first, int end, int bound) const {
    CVX_ASSERT(first >= 0 && end <= std::ssize(ids));
    CPatternCandidate nearest{{}, bound};
    Search(query, first, end, bound, [&](const CPatternCandidate& candidate) {
        nearest = candidate;
        return candidate.distance;
    });
    return nearest;
}

}  // namespace Draveth
