#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "classify/patterns/CommonPatterns.h"
#include "classify/patterns/PatternList.h"
#include "platform/corvix/Archive.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

Cvx::CArchive FileOf(std::span<const CPatternId> ids) {
    Cvx::CArchive file = Cvx::CArchive::ForStoring();
    file.Write<int32_t>(static_cast<int32_t>(ids.size()));
    for (const CPatternId id : ids) {
        file.Write<uint16_t>(id.grapheme);
        file.Write<int16_t>(id.variant);
        file.WriteArray<uint8_t>(std::array<uint8_t, MaxFeatureCount>{});
    }
    return Cvx::CArchive::FromBytes(file.Bytes(), "patterns");
}

std::string Outcome(std::span<const CPatternId> ids, const CPatternList* selection) {
    Cvx::CArchive file = FileOf(ids);
    size_t kept = 0;
    const std::string error = RaisedError([&] { kept = ReadFeaturePatterns(file, selection).size(); });
    return error.empty() ? std::to_string(kept) : error;
}

std::string Outcome(std::initializer_list<Grapheme> graphemes, const CPatternList* selection) {
    std::vector<CPatternId> ids;
    for (const Grapheme grapheme : graphemes)
        ids.push_back({grapheme, 0});
    return Outcome(ids, selection);
}

// Only the records that a selection keeps are indexed, so only they need be in order; every record must still name a
// defined grapheme.
TEST(FeaturePatternFile, ChecksTheOrderOfTheKeptRecordsOnly) {
    std::array graphemes{"b"_grapheme, "c"_grapheme, "z"_grapheme};
    std::ranges::sort(graphemes);
    const auto [low, middle, high] = graphemes;
    CPatternList selection;
    selection.graphemes.Add(low);
    selection.graphemes.Add(middle);
    const Grapheme undefined = 30000;
    ASSERT_FALSE(IsValidGrapheme(undefined));
    EXPECT_EQ(Outcome({low, high, middle}, &selection), "2");
    EXPECT_EQ(Outcome({low, high, middle}, nullptr), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    EXPECT_EQ(Outcome({middle, low}, &selection), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    EXPECT_EQ(Outcome({low, undefined, middle}, &selection), "ERR_DV_PATTERNS_FILE_CORRUPTED");

    // A variant number that reads below 0 could not name a reading's pattern, so a kept record with one is damage;
    // one that the selection drops is not looked at.
    for (const uint16_t stored : {0x8000, 0xFFFF}) {
        const CPatternId negative[] = {{low, 0}, {high, static_cast<int16_t>(stored)}};
        EXPECT_EQ(Outcome(negative, nullptr), "ERR_DV_PATTERNS_FILE_CORRUPTED") << stored;
        EXPECT_EQ(Outcome(negative, &selection), "1") << stored;
    }
}

// Only standard graphemes have records. Whether one has is asked of readings of every kind and answered false for a
// user grapheme; how many records, or which is the nearest, is asked of standard graphemes only.
TEST(FeaturePatternSet, IsAskedAboutStandardGraphemesOnly) {
    const CPatternId id{"a"_grapheme, 0};
    Cvx::CArchive file = FileOf({&id, 1});
    const CCommonPatterns patterns(MaxFeatureCount, ReadFeaturePatterns(file, nullptr), {{0, 100}, {100, 0}});
    const std::array<uint8_t, MaxFeatureCount> query{};
    EXPECT_EQ(patterns.CountOf("a"_grapheme), 1);
    EXPECT_TRUE(patterns.HasPatterns("a"_grapheme));
    EXPECT_FALSE(patterns.HasPatterns(FirstUserGrapheme));
    EXPECT_THROW(patterns.HasPatterns(-1), Cvx::CAssertionFailure);
    EXPECT_THROW(patterns.CountOf(FirstUserGrapheme), Cvx::CAssertionFailure);
    EXPECT_THROW(patterns.CountOf(-1), Cvx::CAssertionFailure);
    EXPECT_THROW(patterns.NearestOfGrapheme(query, FirstUserGrapheme, 100), Cvx::CAssertionFailure);
}

}  // namespace
}  // namespace Draveth::Testing
