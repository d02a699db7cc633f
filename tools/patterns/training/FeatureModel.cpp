/*
 * Keeps an expected value and a weight for each feature of a prototype as floats, and rounds them
 * to coarse descriptors when a pattern is needed. AddPrototype starts a prototype from a cluster,
 * Adjust nudges it by the samples that pull at it, and Distance measures with the floats.
 * MakeSearch and Patterns both go through PatternOf, so a search works with the same rounding as
 * the finished patterns.
 */
#include "training/FeatureModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "shape/features/OmnifontFeatures.h"

namespace Draveth::Patterns {

namespace {

constexpr std::array ClassWeights = {0.f, 1 / 16.f, 0.1f, 5 / 32.f, 0.25f, 0.4f, 0.625f, 1.f};
constexpr float LeastUsefulWeight = 0.035f;
/// With a higher floor, wrong letters come near enough for the top weight.
constexpr float VarianceFloor = 0.5f;
constexpr int SearchBound = 400;

/// How far one step goes, and how much gain a prototype needs before it takes a whole one.
constexpr float MeanRate = 0.35f;
constexpr float WeightRate = 0.3f;
constexpr float Inertia = 4;

// Picks the class nearest by ratio: the bound between neighbours is their geometric mean, compared
// in squares. So 0.126 goes to class 3 (5/32), since 0.0159 exceeds 0.1 * 5/32 = 0.0156, though
// 0.1 is nearer by difference. Class 0 needs its own threshold, as a geometric mean with its zero
// is zero.
int ClassOf(float weight) {
    int best = weight < LeastUsefulWeight ? 0 : 1;
    while (best > 0 && best < 7 && weight * weight > ClassWeights[best] * ClassWeights[best + 1])
        best++;
    return best;
}

}  // namespace

CFeatureModel::CFeatureModel(Kind kind, std::span<const CGraphemeGeometry> ranges)
    : CPrototypeModel(kind == Kind::Omnifont ? CScale{145, 18} : CScale{170, 20}), kind(kind), ranges(ranges) {}

int CFeatureModel::FeatureCount() const {
    return kind == Kind::Omnifont ? OmnifontFeatureCount : MaxFeatureCount;
}

std::span<const uint8_t> CFeatureModel::FeaturesOf(const CSample& sample) const {
    return std::span(kind == Kind::Omnifont ? sample.omnifont : sample.contour).first(FeatureCount());
}

void CFeatureModel::AddPrototype(const CCluster& cluster) {
    CPrototype& prototype = prototypes.emplace_back();
    for (int k = 0; k < FeatureCount(); k++) {
        prototype.mean[k] = cluster.mean[k];
        // A variance of 0.5 or less gives the full weight 1, one of 3.5 gives 0.25.
        prototype.weight[k] = std::min(1.f, 1 / (cluster.variance[k] + VarianceFloor));
    }
}

float CFeatureModel::Distance(int number, const CSample& sample) const {
    const CPrototype& prototype = prototypes[number];
    CValues features{};
    std::ranges::copy(FeaturesOf(sample), features.begin());
    std::array<float, 8> sums{};
    // The loop runs over the padding too, which keeps its length a multiple of eight; the zero
    // weights there add nothing.
    for (size_t start = 0; start < features.size(); start += sums.size()) {
        for (size_t lane = 0; lane < sums.size(); lane++) {
            const float deviation = features[start + lane] - prototype.mean[start + lane];
            sums[lane] += prototype.weight[start + lane] * deviation * deviation;
        }
    }
    return std::accumulate(sums.begin(), sums.end(), 0.f);
}

float CFeatureModel::GeometryPenalty(Grapheme grapheme, const CSample& sample) const {
    return sample.script == Script::Marks ? 0 : OmnifontGeometryPenalty(sample.measures, ranges[grapheme], grapheme);
}

CFeaturePattern CFeatureModel::PatternOf(int number) const {
    CFeaturePattern pattern{ids[number]};
    for (int k = 0; k < FeatureCount(); k++) {
        const int expected = std::clamp<int>(std::lround(prototypes[number].mean[k]), 0, 31);
        pattern.descriptors[k] = MakeFeatureDescriptor(expected, ClassOf(prototypes[number].weight[k]));
    }
    return pattern;
}

std::vector<CFeaturePattern> CFeatureModel::Patterns() const {
    std::vector<CFeaturePattern> patterns;
    for (size_t i = 0; i < ids.size(); i++)
        patterns.push_back(PatternOf(static_cast<int>(i)));
    return patterns;
}

CPrototypeModel::CSearch CFeatureModel::MakeSearch(const std::vector<int>& competing) const {
    std::vector<CFeaturePattern> patterns;
    for (int number : competing)
        patterns.push_back(PatternOf(number));
    // The kernel is built from the prototypes as they stand, so a later Adjust shows only in a new
    // search. The closure holds `this` and must not outlive the model.
    return [this, kernel = CFeatureKernel(patterns, FeatureCount())](const CSample& sample) {
        std::vector<CPatternId> near;
        for (const CPatternCandidate& candidate : kernel.FindBest(FeaturesOf(sample), SearchBound))
            near.push_back(candidate.id);
        return near;
    };
}

// A positive gain draws the mean towards the sample and lowers the weight of features that
// deviate; a negative one does the reverse. Inertia damps a step with few pulls: one of gain 1 at
// a deviation of 10 moves the mean by 0.35 * 10 / 5 = 0.7.
void CFeatureModel::Adjust(int number, std::span<const CPull> pulls) {
    CPrototype& prototype = prototypes[number];
    CValues shift{}, excess{}, strain{};
    float totalGain = Inertia;
    for (const auto [sample, gain] : pulls) {
        const auto features = FeaturesOf(*sample);
        totalGain += std::abs(gain);
        for (size_t k = 0; k < features.size(); k++) {
            const float deviation = features[k] - prototype.mean[k];
            const float cost = prototype.weight[k] * deviation * deviation;
            shift[k] += gain * deviation;
            excess[k] += gain * cost;
            strain[k] += std::abs(gain) * cost;
        }
    }
    for (int k = 0; k < FeatureCount(); k++) {
        prototype.mean[k] = std::clamp(prototype.mean[k] + MeanRate * shift[k] / totalGain, 0.f, 31.f);
        // Excess never outgrows strain in size, so one step scales a weight by a factor between
        // about 0.74 and 1.35.
        prototype.weight[k] =
            std::min(1.f, prototype.weight[k] * std::exp(-WeightRate * excess[k] / (strain[k] + 2 * Inertia)));
    }
}

}  // namespace Draveth::Patterns
