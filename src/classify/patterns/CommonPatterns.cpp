#include "classify/patterns/CommonPatterns.h"

#include <algorithm>
#include <limits>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"

namespace Draveth {

CCommonPatterns::CCommonPatterns(int featureCount, std::vector<CFeaturePattern> records, CWeightTable weights)
    : featureCount(featureCount), weights(std::move(weights)), records(std::move(records)) {
    BuildIndex();
}

void CCommonPatterns::BuildIndex() {
    index = CGraphemeIndex(records, [](const CFeaturePattern& record) { return record.id.grapheme; });
    graphemes.Empty();
    for (const CFeaturePattern& record : records)
        graphemes.Add(record.id.grapheme);
    kernel = CFeatureKernel(records, featureCount);
}

void CCommonPatterns::CopyFrom(const CCommonPatterns& source, const CPatternList* selection) {
    *this = source;
    if (selection != nullptr) {
        std::erase_if(records, [&](const CFeaturePattern& record) { return !selection->Has(record.id); });
        BuildIndex();
    }
}

const CFeaturePattern& CCommonPatterns::FirstOf(Grapheme grapheme) const {
    CVX_ASSERT(HasPatterns(grapheme));
    return records[index.Begin(grapheme)];
}

CCandidateList CCommonPatterns::FindCandidates(std::span<const uint8_t> query, int bound) const {
    CCandidateList list = kernel.FindBest(query, bound);
    const auto areOfOneGrapheme = [](const CPatternCandidate& a, const CPatternCandidate& b) {
        return a.id.grapheme == b.id.grapheme;
    };
    list.count = static_cast<int>(std::unique(list.begin(), list.end(), areOfOneGrapheme) - list.begin());
    return list;
}

CPatternCandidate CCommonPatterns::NearestOfGrapheme(std::span<const uint8_t> query, Grapheme grapheme, int cap) const {
    AssertIndexed(grapheme);
    const CPatternCandidate nearest =
        kernel.FindNearest(query, index.Begin(grapheme), index.End(grapheme), std::numeric_limits<int>::max());
    return {{grapheme, nearest.id.variant}, std::min(nearest.distance, cap)};
}

std::vector<CFeaturePattern> ReadFeaturePatterns(Cvx::CArchive& archive, const CPatternList* selection) {
    const int32_t storedCount = archive.Read<int32_t>();
    CheckNotCorrupted(archive, storedCount >= 0);
    std::vector<CFeaturePattern> records;
    CRecordOrderCheck order;
    for (size_t left = archive.CheckCount(storedCount, 2 * sizeof(int16_t) + MaxFeatureCount); left > 0; left--) {
        const CPatternId id = ReadRawPatternId(archive);
        const std::span<const uint8_t> descriptors = archive.ReadBytes(MaxFeatureCount);
        CheckNotCorrupted(archive, IsValidGrapheme(id.grapheme));
        // Only the kept records are indexed, so only they must be in order and of one pattern of a standard grapheme.
        // A kept variant number that reads below 0 (0x8000 to 0xFFFF) is damage, with a selection or without: a file
        // of the one record ("A", 0x8000) would load, and then the first piece read as "A" without an omnifont measure
        // would fail the assertion that the nearest pattern of a grapheme has a number of 0 or more, at recognition.
        // For a record of one pattern this answers as `Has`; one of any variant, as ("A", 0xFFFF), cannot be asked of
        // `Has`, so it stays when its grapheme is selected and is named as damage with the others.
        if (selection == nullptr || selection->HasAnyVariant(id)) {
            order.Next(archive, id);
            std::ranges::copy(descriptors, records.emplace_back(CFeaturePattern{id}).descriptors.begin());
        }
    }
    return records;
}

void WriteFeaturePatterns(Cvx::CArchive& archive, std::span<const CFeaturePattern> records) {
    archive.Write<int32_t>(static_cast<int32_t>(records.size()));
    for (const CFeaturePattern& record : records) {
        record.id.Write(archive);
        archive.WriteArray<uint8_t>(record.descriptors);
    }
}

}  // namespace Draveth
