#pragma once

#include "classify/raster/RasterFile.h"
#include "training/PrototypeModel.h"

namespace Draveth::Patterns {

/// The prototypes of the raster classifier: a weight for each pixel, positive where ink is expected.
class CRasterModel : public CPrototypeModel {
public:
    explicit CRasterModel(std::span<const CRasterGraphemeGeometry> ranges);

    std::vector<CRasterPattern> Patterns() const;

private:
    struct CPrototype {
        std::array<float, RasterPixelCount> weights;
        /// The sums of the weights' sizes, and of the positive weights.
        float total;
        float inkTotal;

        void UpdateTotals();
    };

    std::span<const CRasterGraphemeGeometry> ranges;
    std::vector<CPrototype> prototypes;

    CRasterPattern PatternOf(int prototype, int quality) const;

    std::span<const uint8_t> FeaturesOf(const CSample& sample) const override { return sample.pixels; }
    void AddPrototype(const CCluster& cluster) override;
    float Distance(int prototype, const CSample& sample) const override;
    float GeometryPenalty(Grapheme grapheme, const CSample& sample) const override;
    CSearch MakeSearch(const std::vector<int>& competing) const override;
    void Adjust(int prototype, std::span<const CPull> pulls) override;
    bool Prune(const CCorpus& corpus) override;
};

}  // namespace Draveth::Patterns
