#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "classify/patterns/PatternId.h"

namespace Draveth {

/// The omnifont classifier compares 73 features, the contour classifier 74.
inline constexpr int MaxFeatureCount = 74;

/// A descriptor holds the expected value of a feature (0..31) and how much a deviation counts (class 0..7).
constexpr uint8_t MakeFeatureDescriptor(int expected, int confidenceClass) {
    return static_cast<uint8_t>(expected << 3 | confidenceClass);
}

/// A prototype of the omnifont or contour classifier.
struct CFeaturePattern {
    CPatternId id;
    std::array<uint8_t, MaxFeatureCount> descriptors{};

    bool operator==(const CFeaturePattern&) const = default;
};

/// A pattern and its distance from the query.
struct CPatternCandidate {
    CPatternId id;
    int distance = 0;
};

/// The nearest patterns, nearest first.
struct CCandidateList {
    static constexpr int Capacity = 16;

    std::array<CPatternCandidate, Capacity> entries;
    int count = 0;

    CPatternCandidate* begin() { return entries.data(); }
    CPatternCandidate* end() { return entries.data() + count; }
    const CPatternCandidate* begin() const { return entries.data(); }
    const CPatternCandidate* end() const { return entries.data() + count; }
};

/// What one feature adds to a distance: the squared deviation times the weight of the descriptor's class
/// (0, 1/16, 1/10, 5/32, 1/4, 2/5, 5/8, 1), rounded down. Features above 32 count as 32.
int FeatureDistance(uint8_t feature, uint8_t descriptor);

/// Feature patterns rearranged so that a query is compared with sixteen of them at once.
/// A query has 73 or 74 bytes; descriptors beyond its length are ignored.
class CFeatureKernel {
public:
    static constexpr int Lanes = 16;
    /// A block is given up after a stage that leaves all its patterns out of reach.
    static constexpr int StageLength = 15;
    static constexpr int StageCount = 5;
    static constexpr int PaddedFeatureCount = StageLength * StageCount;

    /// One feature of sixteen patterns: a cache line.
    struct alignas(64) CColumn {
        std::array<uint16_t, Lanes> classFactor;
        std::array<uint16_t, Lanes> doubledExpected;
    };
    using CBlock = std::array<CColumn, PaddedFeatureCount>;

    CFeatureKernel() = default;
    CFeatureKernel(std::span<const CFeaturePattern> patterns, int featureCount);

    /// The sixteen nearest patterns below the bound; of equal ones the earlier comes first.
    CCandidateList FindBest(std::span<const uint8_t> query, int bound) const;
    /// The first nearest of the patterns numbered [first, end) that is below the bound; else the empty id and the
    /// bound.
    CPatternCandidate FindNearest(std::span<const uint8_t> query, int first, int end, int bound) const;

private:
    template <class Take>
    void Search(std::span<const uint8_t> query, int first, int end, int bound, Take take) const;

    std::vector<CBlock> blocks;
    std::vector<CPatternId> ids;
    int featureCount = 0;
};

}  // namespace Draveth
