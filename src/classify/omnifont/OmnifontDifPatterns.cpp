#include "classify/omnifont/OmnifontDifPatterns.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "classify/raster/RasterDiffPatterns.h"

namespace Draveth {

namespace {

constexpr int MaxDifference = 15;

auto OrderKey(const CPatternIdPair& ids) {
    return std::tuple(ids.first.grapheme, ids.second.grapheme, ids.first.variant, ids.second.variant);
}

Grapheme FirstGrapheme(const COmnifontDifPattern& record) {
    return record.ids.first.grapheme;
}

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
    for (const int position : index.Positions(first.grapheme)) {
        const CPatternIdPair& ids = records[position].ids;
        if (ids.second.grapheme > second.grapheme)
            break;
        if (ids.second.grapheme == second.grapheme && Covers(ids.first, first) && Covers(ids.second, second))
            return position;
    }
    return -1;
}

int COmnifontDifPatterns::FindExact(const CPatternIdPair& ids) const {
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
    BuildIndex();
    return position;
}

void COmnifontDifPatterns::CopyOne(const COmnifontDifPatterns& source, int sourceIndex) {
    COmnifontDifPattern record = source.records.at(sourceIndex);
    const int position = Add(record.ids);
    records[position] = std::move(record);
}

void COmnifontDifPatterns::Disable(int recordIndex) {
    records.at(recordIndex).isDisabled = true;
}

int DistanceDifference15(int first, int second) {
    const int difference = (first - second) * MaxDifference / std::max(1, std::min(first, second)) / 10;
    return std::clamp(difference, -MaxDifference, MaxDifference);
}

int RasterDifference15(const CRecVariant& first, const CRecVariant& second) {
    return RasterDistanceDifference(first, second) * MaxDifference / MaxRasterDifference;
}

}  // namespace Draveth
