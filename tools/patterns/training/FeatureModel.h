#pragma once

#include "training/PrototypeModel.h"

namespace Draveth::Patterns {

/// The prototypes of the omnifont or the contour classifier: an expected value and a weight for each feature.
class CFeatureModel : public CPrototypeModel {
public:
    enum class Kind { Omnifont, Contour };

    CFeatureModel(Kind kind, std::span<const CGraphemeGeometry> ranges);

    std::vector<CFeaturePattern> Patterns() const;

private:
    /// Padded for the vector units; the padding weighs nothing.
    using CValues = std::array<float, 80>;
    struct CPrototype {
        CValues mean{};
        CValues weight{};
    };

    Kind kind;
    std::span<const CGraphemeGeometry> ranges;
    std::vector<CPrototype> prototypes;

    int FeatureCount() const;
    CFeaturePattern PatternOf(int prototype) const;

    std::span<const uint8_t> FeaturesOf(const CSample& sample) const override;
    void AddPrototype(const CCluster& cluster) override;
    float Distance(int prototype, const CSample& sample) const override;
    float GeometryPenalty(Grapheme grapheme, const CSample& sample) const override;
    CSearch MakeSearch(const std::vector<int>& competing) const override;
    void Adjust(int prototype, std::span<const CPull> pulls) override;
};

}  // namespace Draveth::Patterns
