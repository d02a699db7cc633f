#pragma once

#include <span>
#include <vector>

#include "classify/patterns/FeatureDistance.h"
#include "classify/patterns/GraphemeIndex.h"
#include "classify/patterns/WeightTable.h"
#include "grapheme/GridSet.h"

namespace Draveth {

struct CPatternList;

/// The core of the omnifont and contour sets: feature patterns by grapheme, and the weights of their distances.
class CCommonPatterns {
public:
    CCommonPatterns() = default;
    /// The records must be in ascending order of standard graphemes.
    CCommonPatterns(int featureCount, std::vector<CFeaturePattern> records, CWeightTable weights);

    /// Becomes a copy of the source's selected records.
    void CopyFrom(const CCommonPatterns& source, const CPatternList* selection);

    const CWeightTable& Weights() const { return weights; }
    const CGridSet& Graphemes() const { return graphemes; }
    std::span<const CFeaturePattern> Records() const { return records; }
    /// False for a grapheme beyond the index. A user grapheme is not asserted against but answered false: the
    /// estimations ask for every reading of a list, and a list holds the readings of the user's patterns, whose
    /// ligatures are user graphemes (7936 and above).
    bool HasPatterns(Grapheme grapheme) const {
        CVX_ASSERT(grapheme >= 0 && grapheme < GraphemeCount);
        return index.Has(grapheme);
    }
    int CountOf(Grapheme grapheme) const {
        AssertIndexed(grapheme);
        return index.End(grapheme) - index.Begin(grapheme);
    }
    const CFeaturePattern& FirstOf(Grapheme grapheme) const;
    std::span<const CFeaturePattern> RecordsOf(Grapheme grapheme) const {
        return Records().subspan(index.Begin(grapheme), CountOf(grapheme));
    }

    /// The sixteen nearest patterns below the bound, with neighbours of one grapheme collapsed to the nearest.
    CCandidateList FindCandidates(std::span<const uint8_t> query, int bound) const;
    /// The nearest pattern of a grapheme, its distance cut to the cap. Any variant at the cap when there is none.
    CPatternCandidate NearestOfGrapheme(std::span<const uint8_t> query, Grapheme grapheme, int cap) const;

private:
    void BuildIndex();
    /// The records are of standard graphemes only, and only those may be asked for.
    static void AssertIndexed(Grapheme grapheme) { CVX_ASSERT(grapheme >= 0 && grapheme < FirstUserGrapheme); }

    int featureCount = 0;
    CWeightTable weights;
    std::vector<CFeaturePattern> records;
    CGraphemeIndex index;
    CGridSet graphemes;
    CFeatureKernel kernel;
};

/// Reads a count and that many records, and returns the selected ones. A record of an undefined grapheme makes the
/// file corrupted, and so does a kept record that is not of a standard grapheme or is out of grapheme order.
std::vector<CFeaturePattern> ReadFeaturePatterns(Cvx::CArchive& archive, const CPatternList* selection);
void WriteFeaturePatterns(Cvx::CArchive& archive, std::span<const CFeaturePattern> records);

}  // namespace Draveth
