/*
 * Looks up the record that settles a pair of patterns, in a sorted vector with an index over the
 * first graphemes. Find returns the first record that covers the pair, and CanBeFound replays that
 * walk to tell whether a record is reachable at all, so the two must change together. The index
 * holds positions in the vector, which is why an insertion has to rebuild it. Two helpers at the
 * end bring distance differences to a common scale for scoring.
 */
#include "classify/omnifont/OmnifontDifPatterns.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "classify/raster/RasterDiffPatterns.h"

namespace Draveth {

namespace {

constexpr int MaxDifference = 15;

// Both graphemes come before the variants, so the records of one grapheme pair form a single run
// whatever their variants are.
auto OrderKey(const CPatternIdPair& ids) {
    return std::tuple(ids.first.grapheme, ids.second.grapheme, ids.first.variant, ids.second.variant);
}

Grapheme FirstGrapheme(const COmnifontDifPattern& record) {
    return record.ids.first.grapheme;
}

// The wildcard works on the stored side only: a wanted AnyVariant is not covered by a stored
// variant 2. The graphemes must have been compared already.
bool Covers(CPatternId stored, CPatternId wanted) {
    return stored.variant == CPatternId::AnyVariant || stored.variant == wanted.variant;
}

}  // namespace

COmnifontDifPatterns::COmnifontDifPatterns(std::vector<COmnifontDifPattern> records) : records(std::move(records)) {
    BuildIndex();
}

void COmnifontDifPatterns::BuildIndex() {
    // Records whose first grapheme is a user grapheme come last. They are kept, but never found: no reading of a user
    // grapheme has an omnifont pattern.
    const auto standard = std::ranges::partition_point(
        records, [](const COmnifontDifPattern& record) { return !IsUserGrapheme(FirstGrapheme(record)); });
    index = CGraphemeIndex(std::ranges::subrange(records.begin(), standard), &FirstGrapheme);
}

int COmnifontDifPatterns::Find(CPatternId first, CPatternId second) const {
    // Only the first run of records of the second grapheme is searched.
    bool isInRun = false;
    for (const int position : index.Positions(first.grapheme)) {
        const CPatternIdPair& ids = records[position].ids;
        // The walk ends when the second grapheme is passed or its run is over. With second
        // graphemes 5, 3, 5 and 5 wanted, it stops at the 3 and never sees the last record.
        if (ids.second.grapheme > second.grapheme || (isInRun && ids.second.grapheme != second.grapheme))
            break;
        isInRun = ids.second.grapheme == second.grapheme;
        if (isInRun && Covers(ids.first, first) && Covers(ids.second, second))
            return position;
    }
    return -1;
}

bool COmnifontDifPatterns::CanBeFound(int position) const {
    const CPatternIdPair& wanted = records.at(position).ids;
    // A pair is always asked with the lower grapheme first, so a record whose first grapheme is the higher is never
    // found.
    if (wanted.first.grapheme > wanted.second.grapheme)
        return false;
    bool isInRun = false;
    for (const int earlier : index.Positions(wanted.first.grapheme)) {
        if (earlier == position)
            return true;
        const CPatternIdPair& ids = records[earlier].ids;
        if (ids.second.grapheme > wanted.second.grapheme || (isInRun && ids.second.grapheme != wanted.second.grapheme))
            return false;
        isInRun = ids.second.grapheme == wanted.second.grapheme;
        // An earlier record that covers every pair this one covers is always found first.
        if (isInRun && Covers(ids.first, wanted.first) && Covers(ids.second, wanted.second))
            return false;
    }
    return false;
}

bool COmnifontDifPatterns::CanBeScored(int position, std::span<const CFeaturePattern> patterns) const {
    const CPatternIdPair& ids = records.at(position).ids;
    // The patterns are in grapheme order, as their set's index needs them.
    const auto names = [&](CPatternId id) {
        const auto ofGrapheme = std::ranges::equal_range(
            patterns, id.grapheme, {}, [](const CFeaturePattern& pattern) { return pattern.id.grapheme; });
        return std::ranges::any_of(ofGrapheme, [&](const CFeaturePattern& pattern) { return Covers(id, pattern.id); });
    };
    // A disabled record still occupies its place in Find, so it is ruled out here and not there.
    return !records[position].isDisabled && names(ids.first) && names(ids.second) && CanBeFound(position);
}

template <class Test>
bool COmnifontDifPatterns::AnyScored(std::span<const CFeaturePattern> patterns, Test test) const {
    for (int position = 0; position < std::ssize(records); position++) {
        // The test goes first because it is cheap, while CanBeScored searches the patterns and
        // walks the index.
        if (test(records[position]) && CanBeScored(position, patterns))
            return true;
    }
    return false;
}

bool COmnifontDifPatterns::AreScoredRecordsSound(std::span<const CFeaturePattern> patterns) const {
    return !AnyScored(patterns, [](const COmnifontDifPattern& record) { return !record.IsValid(); });
}

bool COmnifontDifPatterns::ScoresGraphemePairs(std::span<const CFeaturePattern> patterns) const {
    return AnyScored(patterns, [](const COmnifontDifPattern& record) {
        return std::ranges::any_of(record.terms, [](const CDiffPatternTerm& term) {
            return term.feature.type == DiffFeatureType::GraphemePair;
        });
    });
}

int COmnifontDifPatterns::FindExact(const CPatternIdPair& ids) const {
    // Searches the records and not the index, so records of user graphemes are found as well.
    // AnyVariant is no wildcard here: it matches only itself.
    const auto sameFirst = std::ranges::equal_range(records, ids.first.grapheme, {}, &FirstGrapheme);
    const auto found = std::ranges::find(sameFirst, ids, &COmnifontDifPattern::ids);
    return found == sameFirst.end() ? -1 : static_cast<int>(found - records.begin());
}

int COmnifontDifPatterns::Add(const CPatternIdPair& ids) {
    if (const int existing = FindExact(ids); existing >= 0)
        return existing;
    const auto keyOf = [](const COmnifontDifPattern& record) { return OrderKey(record.ids); };
    const auto place = std::ranges::lower_bound(records, OrderKey(ids), {}, keyOf);
    const int position = static_cast<int>(place - records.begin());
    records.insert(place, {{}, ids});
    // The insertion moves all later records up by one, so the index is out of date, as are
    // positions that callers obtained earlier.
    BuildIndex();
    return position;
}

void COmnifontDifPatterns::CopyOne(const COmnifontDifPatterns& source, int sourceIndex) {
    // Copied before Add, whose insertion could move the records if the source is this same object.
    // A record with the same ids is overwritten.
    COmnifontDifPattern record = source.records.at(sourceIndex);
    const int position = Add(record.ids);
    records[position] = std::move(record);
}

void COmnifontDifPatterns::Disable(int recordIndex) {
    records.at(recordIndex).isDisabled = true;
}

int DistanceDifference15(int first, int second) {
    // Distances 200 and 20 give 180 * 15 / 20 / 10 = 13, and 100 and 50 give just 1. The lower
    // bound of 1 avoids a division by zero for an exact match: 0 and 30 give -45, clamped to -15.
    const int difference = (first - second) * MaxDifference / std::max(1, std::min(first, second)) / 10;
    return std::clamp(difference, -MaxDifference, MaxDifference);
}

int RasterDifference15(const CRecVariant& first, const CRecVariant& second) {
    return RasterDistanceDifference(first, second) * MaxDifference / MaxRasterDifference;
}

}  // namespace Draveth
