// Differential rules that settle the pair from the pieces of the image or from one piece with a large hole, and the
// rule that gives no score to small images.

#include <gmock/gmock.h>

#include <climits>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A tall bar on the left, and on the right a short piece above a tall one.
CTextArt ShortOverTallBesideABar() {
    CTextArt art;
    AddRows(art, 4, "###....###");
    AddRows(art, 3, "###.......");
    AddRows(art, 14, "###....###");
    return art;
}

// One piece with a large hole.
CTextArt Ring() {
    CTextArt art;
    AddRows(art, 3, ".########.");
    AddRows(art, 14, "###....###");
    AddRows(art, 3, ".########.");
    return art;
}

CTextArt Bar(int rows) {
    CTextArt art;
    AddRows(art, rows, "..####..");
    return art;
}

TEST(PiecesAndHoles, PiecesOrALargeHoleSettleThePairAndAPlainBarGivesTheStatedFeatures) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        {"short over tall beside a bar", 2214, ShortOverTallBesideABar(), SecondWins, 0},
        {"bar", 2214, Bar(21), None, 4},
        {"ring", 2230, Ring(), SecondWins, 1},
        {"bar", 2230, Bar(21), None, 6},
        {"ring", 2326, Ring(), FirstWins, 1},
        {"bar", 2326, Bar(21), None, 10},
    };
    for (const auto& [name, slot, art, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

// Below ten pixels the rule takes everything back; at ten the shift of the bands' ink is undefined, above it measured.
TEST(PiecesAndHoles, SmallImagesHaveNoScoreAndTheBandsNeedMoreThanTenRows) {
    const struct {
        int rows;
        size_t featureCount;
        bool isShiftDefined;
    } cases[] = {{9, 0, false}, {10, 11, false}, {11, 11, true}};
    for (const auto& [rows, featureCount, isShiftDefined] : cases) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        // The ink box is one row shorter than the rectangle round it.
        const CDiffAnswer answer = AskSlot(2231, Bar(rows - 1));
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, DiffVerdict::None);
        ASSERT_EQ(answer.features.size(), featureCount);
        if (featureCount > 0) {
            EXPECT_EQ(answer.features[1] != INT_MIN, isShiftDefined);
        }
    }
}

// A bar whose right side is notched a pixel deep on every other row: notches no deeper than a pixel are not where
// the right side leaves its hull.
TEST(PiecesAndHoles, OnePixelNotchesDoNotBendTheRightSide) {
    CTextArt art;
    for (int row = 0; row < 20; ++row)
        art.push_back(row % 2 ? "..####..." : "..#####..");
    const CDiffAnswer answer = AskSlot(2215, art);
    EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(answer.features.size(), 9u);
    EXPECT_EQ(answer.features[7], 0);
}

}  // namespace
}  // namespace Draveth::Testing
