#pragma once

#include <span>
#include <vector>

#include "classify/omnifont/DiffPattern.h"
#include "classify/patterns/FeatureDistance.h"
#include "classify/patterns/GraphemeIndex.h"
#include "classify/patterns/PatternId.h"

namespace Draveth {

struct CRecVariant;

/// Settles a pair of look-alike graphemes: its score is positive when the first is the better reading.
struct COmnifontDifPattern : CDiffPattern {
    CPatternIdPair ids;

    bool operator==(const COmnifontDifPattern&) const = default;
};

/// The differential patterns of an omnifont set, ordered by their two graphemes and then by variant numbers.
class COmnifontDifPatterns {
public:
    COmnifontDifPatterns() = default;
    explicit COmnifontDifPatterns(std::vector<COmnifontDifPattern> records);

    const std::vector<COmnifontDifPattern>& Records() const { return records; }
    /// The index of the first record that covers the two patterns, or -1.
    int Find(CPatternId first, CPatternId second) const;
    /// Whether some pair of patterns finds this record.
    bool CanBeFound(int position) const;
    /// Whether a pair of readings is ever scored by this record. `patterns` are the feature patterns of its set: a
    /// pair is scored only when both readings carry an omnifont block, and only the classification by that set (or
    /// by a subset of it) gives one, for a pattern that it has.
    bool CanBeScored(int position, std::span<const CFeaturePattern> patterns) const;
    /// Whether every record that is ever scored is fit to be: one that never is may hold anything.
    bool AreScoredRecordsSound(std::span<const CFeaturePattern> patterns) const;
    /// Whether a record that is ever scored holds a feature that decides between two graphemes.
    bool ScoresGraphemePairs(std::span<const CFeaturePattern> patterns) const;
    /// The index of the record with exactly these ids, or -1.
    int FindExact(const CPatternIdPair& ids) const;

    /// The index of the record for the pair; a fresh one is inserted when there is none.
    int Add(const CPatternIdPair& ids);
    void CopyOne(const COmnifontDifPatterns& source, int sourceIndex);
    void Disable(int recordIndex);

private:
    void BuildIndex();
    /// Whether some record that is ever scored passes the test.
    template <class Test>
    bool AnyScored(std::span<const CFeaturePattern> patterns, Test test) const;

    std::vector<COmnifontDifPattern> records;
    CGraphemeIndex index;
};

/// How much further the first omnifont distance is than the second, relative to the nearer one, within +-15.
int DistanceDifference15(int first, int second);
/// RasterDistanceDifference on the same scale.
int RasterDifference15(const CRecVariant& first, const CRecVariant& second);

}  // namespace Draveth
