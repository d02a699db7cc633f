#include "training/RasterModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "classify/raster/RasterPatterns.h"

namespace Draveth::Patterns {

namespace {

/// A row's running sums have to fit a byte.
constexpr int LargestWeight = 255 / RasterGrid.width;
constexpr float Rate = 0.12f;
constexpr float Inertia = 4;

/// A raster match this close, weight 50, is trusted: for many graphemes no full omnifont search follows it.
constexpr float TrustedDistance = 180;
/// A prototype is dropped when more than a third of the trusted matches that it wins are wrong, and at least this many.
constexpr int LeastOffences = 3;

}  // namespace

void CRasterModel::CPrototype::UpdateTotals() {
    total = inkTotal = 0;
    for (float weight : weights) {
        total += std::abs(weight);
        inkTotal += std::max(weight, 0.f);
    }
}

CRasterModel::CRasterModel(std::span<const CRasterGraphemeGeometry> ranges)
    : CPrototypeModel({240, 28}), ranges(ranges) {}

void CRasterModel::AddPrototype(const CCluster& cluster) {
    CPrototype& prototype = prototypes.emplace_back();
    std::ranges::transform(cluster.mean, prototype.weights.begin(), [](float ink) { return 2 * ink - 1; });
    prototype.UpdateTotals();
}

float CRasterModel::Distance(int number, const CSample& sample) const {
    const CPrototype& prototype = prototypes[number];
    std::array<float, 4> sums{};
    for (size_t start = 0; start < RasterPixelCount; start += sums.size()) {
        for (size_t lane = 0; lane < sums.size(); lane++)
            sums[lane] += prototype.weights[start + lane] * sample.pixels[start + lane];
    }
    return 2000 * (prototype.inkTotal - std::accumulate(sums.begin(), sums.end(), 0.f)) / prototype.total;
}

float CRasterModel::GeometryPenalty(Grapheme grapheme, const CSample& sample) const {
    CRecVariantEntry entry;
    entry.grapheme = grapheme;
    if (sample.script != Script::Marks)
        ApplyRasterGeometryPenalty(ranges, sample.image, {&entry, 1});
    return entry.raster.distance;
}

CRasterPattern CRasterModel::PatternOf(int number, int quality) const {
    std::array<int, RasterPixelCount> weights;
    std::ranges::transform(prototypes[number].weights, weights.begin(),
                           [](float weight) { return std::lround(LargestWeight * weight); });
    return CRasterPattern::FromWeights(ids[number], static_cast<uint8_t>(quality), weights, RasterGrid);
}

std::vector<CRasterPattern> CRasterModel::Patterns() const {
    std::vector<CRasterPattern> patterns;
    for (size_t i = 0; i < ids.size(); i++)
        patterns.push_back(PatternOf(static_cast<int>(i), Precisions()[i]));
    return patterns;
}

CPrototypeModel::CSearch CRasterModel::MakeSearch(const std::vector<int>& competing) const {
    CRasterFile contents{RasterGrid};
    for (int number : competing)
        contents.patterns.push_back(PatternOf(number, 0));
    return [set = std::make_shared<CRasterPatterns>(u"", std::move(contents))](const CSample& sample) {
        CRecVariantList list;
        set->Classify(sample.image, set->MakeComparisonImage(sample.image), list, PositionMark::None, false);
        std::vector<CPatternId> near;
        for (const CRecVariant& variant : list)
            near.push_back({variant.grapheme, variant.raster.pattern});
        return near;
    };
}

void CRasterModel::Adjust(int number, std::span<const CPull> pulls) {
    CPrototype& prototype = prototypes[number];
    std::array<float, RasterPixelCount> shift{};
    float totalGain = Inertia, agreement = 0;
    for (const auto [sample, gain] : pulls) {
        totalGain += std::abs(gain);
        agreement += gain * (1 - Distance(number, *sample) / 1000);
        for (int k = 0; k < RasterPixelCount; k++)
            shift[k] += gain * (2 * sample->pixels[k] - 1);
    }
    // The distance is relative to the sum of the weights, so a pixel gains only by agreeing more than the average one.
    for (int k = 0; k < RasterPixelCount; k++) {
        float& weight = prototype.weights[k];
        const float slope = shift[k] - std::clamp(10 * weight, -1.f, 1.f) * agreement;
        weight = std::clamp(weight + Rate * slope / totalGain, -1.f, 1.f);
    }
    prototype.UpdateTotals();
}

// A piece of junk or another letter that a prototype matches closely keeps the omnifont classifier from looking at
// it at all. A prototype for which that is more than a third of the close matches it wins does more harm than good; a
// stricter test, at a seventh, took out many prototypes that the letters need. Each grapheme keeps its best one.
bool CRasterModel::Prune(const CCorpus& corpus) {
    const CCloseWins wins = CountCloseWins(corpus, TrustedDistance);
    const auto offends = [&](size_t i) { return wins.others[i] >= LeastOffences && 2 * wins.others[i] > wins.own[i]; };
    std::vector<CPatternId> keptIds;
    std::vector<CPrototype> kept;
    for (size_t first = 0, end; first < ids.size(); first = end) {
        end = first;
        while (end < ids.size() && ids[end].grapheme == ids[first].grapheme)
            end++;
        size_t best = first;
        for (size_t i = first; i < end; i++)
            best = wins.own[i] - wins.others[i] > wins.own[best] - wins.others[best] ? i : best;
        int16_t variant = 0;
        for (size_t i = first; i < end; i++) {
            if (i == best || !offends(i)) {
                keptIds.push_back({ids[i].grapheme, variant++});
                kept.push_back(prototypes[i]);
            }
        }
    }
    const bool pruned = kept.size() < prototypes.size();
    ids = std::move(keptIds);
    prototypes = std::move(kept);
    return pruned;
}

}  // namespace Draveth::Patterns
