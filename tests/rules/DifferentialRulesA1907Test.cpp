// Rules that tell a small mark above a stem by the gap between them, and rules that say nothing for some images.

#include <string>

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

/// A small upright mark at the top left, and a tall stem to its right that begins `whiteRows` rows below the mark's
/// last row.
CTextArt MarkAboveStem(int whiteRows) {
    CTextArt rows(3, "##......");
    rows.resize(3 + whiteRows, "........");
    rows.resize(rows.size() + 14, "....###.");
    return rows;
}

TEST(DifferentialRulesA1907, AMarkAboveAStemIsTheSecondReadingPastAGapOfItsOwn) {
    using enum DiffVerdict;
    const struct {
        int slot;
        int whiteRows;
        DiffVerdict verdict;
        size_t featuresKept;
    } cases[] = {
        // Any gap below the mark will do, and the span of the top stays in the record.
        {1988, 0, SecondWins, 1},
        {1988, 1, SecondWins, 1},
        // These want more than a pixel between them; with less, the measures of a single piece are undefined.
        {1993, 0, None, 14},
        {1993, 1, SecondWins, 0},
        {1984, 0, None, 10},
        {1984, 1, SecondWins, 0},
    };
    for (const auto& [slot, whiteRows, verdict, featuresKept] : cases) {
        const CDiffAnswer answer = AskSlot(slot, MarkAboveStem(whiteRows));
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << whiteRows << " white rows";
        EXPECT_EQ(answer.features.size(), featuresKept) << "slot " << slot << ", " << whiteRows << " white rows";
    }
}

TEST(DifferentialRulesA1907, SomeImagesHaveNoScore) {
    const struct {
        int slot;
        int rows;
        std::u16string_view fontType;
        size_t features;
    } cases[] = {
        // Below ten pixels of height, the white border of the rectangle included, nothing is measured.
        {1971, 8, u"Normal", 0},
        {1971, 9, u"Normal", 12},
        // Italics are not scored at all.
        {1961, 12, u"Italic", 0},
        {1961, 12, u"Bold", 4},
    };
    for (const auto& [slot, rows, fontType, features] : cases) {
        const CDiffAnswer answer = AskSlot(slot, CTextArt(rows, "###"), fontType);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_EQ(answer.features.size(), features) << "slot " << slot << ", " << rows << " rows";
    }
}

}  // namespace
}  // namespace Draveth::Testing
