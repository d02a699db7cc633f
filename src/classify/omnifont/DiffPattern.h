#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "classify/omnifont/DiffFeature.h"
#include "shape/features/OmnifontFeatures.h"

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// A weighted differential feature.
struct CDiffPatternTerm {
    CDiffFeature feature;
    int16_t weight = 0;

    bool operator==(const CDiffPatternTerm&) const = default;
};

/// A linear test on the omnifont features and some differential features of a character.
/// A fresh one is disabled: whoever fills it sets the divisor and clears the flag.
struct CDiffPattern {
    int16_t constant = 0;
    int16_t divisor = -1;
    int16_t omnifontCoefficient = 0;  ///< of the difference of the two omnifont distances
    int16_t rasterCoefficient = 0;    ///< of the difference of the two raster distances
    bool isDisabled = true;
    std::array<int8_t, OmnifontFeatureCount> weights{};
    std::vector<CDiffPatternTerm> terms;

    /// True when the pattern is enabled and, its terms aside, has nothing but its constant to decide by.
    bool IsEmpty() const;
    /// True when the pattern can be evaluated, or is disabled.
    bool IsValid() const;
    /// Drops some terms, which disables the pattern: the other weights were fitted together with them.
    void RemoveTerms(int first, int count);

    /// The weighted sum times 100 over the divisor, or NoScore when disabled. The two differences lie in -15..15.
    int Score(const COmnifontFeatures& features, const CDiffFeatureInput& input, int omnifontDifference = 0,
              int rasterDifference = 0) const;

    /// Files hold the body and the terms apart, with the record's key before or between them.
    void ReadBody(Cvx::CArchive& archive);
    void ReadTerms(Cvx::CArchive& archive);
    void WriteBody(Cvx::CArchive& archive) const;
    void WriteTerms(Cvx::CArchive& archive) const;

    bool operator==(const CDiffPattern&) const = default;
};

/// The number of terms of all the patterns, which files state ahead of them.
template <class Patterns>
int32_t CountTerms(const Patterns& patterns) {
    size_t count = 0;
    for (const CDiffPattern& pattern : patterns)
        count += pattern.terms.size();
    return static_cast<int32_t>(count);
}

}  // namespace Draveth
