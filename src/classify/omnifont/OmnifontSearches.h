#pragma once

#include <array>
#include <vector>

#include "classify/patterns/FeatureDistance.h"
#include "shape/features/OmnifontFeatures.h"

namespace Draveth {

class CCommonPatterns;

/// The latest searches for the nearest omnifont patterns, while the pattern sets stay as they are.
///
/// The search is the dearest part of the omnifont classifier, and a third of the queries of a page come again: the
/// same piece is cut out by many hypotheses, and its features are the same each time.
class COmnifontSearches {
public:
    using CQuery = std::array<uint8_t, OmnifontFeatureCount>;

    /// What `CCommonPatterns::FindCandidates` finds for the query.
    CCandidateList Find(const CCommonPatterns& core, const CQuery& query, int bound);
    void Clear();

private:
    /// The pieces of a line or two.
    static constexpr size_t Capacity = 128;

    struct CEntry {
        const CCommonPatterns* core;
        int bound;
        CQuery query;
        CCandidateList candidates;
    };

    std::vector<CEntry> entries;
    /// Those of the queries of the entries, apart so that a search for one is quick.
    std::vector<uint32_t> hashes;
    size_t next = 0;  ///< the entry that a new one replaces once all are taken
};

}  // namespace Draveth
