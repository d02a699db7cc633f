// Differential rules that leave short characters unjudged, skip bold, count the strokes a low ray crosses, or settle
// the pair after some of their features, and the ink of the halves at any size.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

/// A bar `rows` high; the image rectangle keeps a white row above and below, so it is one more row high.
CTextArt Bar(int rows) {
    return CTextArt(static_cast<size_t>(rows), "..####..");
}

/// Upright strokes side by side.
CTextArt Strokes(int count) {
    std::string row;
    for (int i = 0; i < count; ++i)
        row += "##...";
    return CTextArt(21, row);
}

TEST(ShortCharacters, RulesLeaveTheShortestUnjudgedAndMeasureTheRest) {
    const struct {
        int slot;
        int rows;
        size_t featureCount;
    } cases[] = {
        {2892, 8, 0},   // nine rows
        {2892, 9, 12},  // ten
        {2967, 6, 0},   // seven
        {2967, 7, 9},   // eight
    };
    for (const auto& [slot, rows, featureCount] : cases) {
        SCOPED_TRACE("slot " + std::to_string(slot) + ", " + std::to_string(rows) + " rows");
        const CDiffAnswer answer = AskSlot(slot, Bar(rows));
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, DiffVerdict::None);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

TEST(ShortCharacters, BoldIsNotJudgedByTheRuleOfATallPieceWithoutHoles) {
    const CDiffAnswer bold = AskSlot(2880, Bar(20), u"Bold");
    EXPECT_EQ(bold.verdict, DiffVerdict::None);
    EXPECT_TRUE(bold.features.empty());
    EXPECT_EQ(AskSlot(2880, Bar(20)).verdict, DiffVerdict::FirstWins);
}

// The two flags after the pair block say whether the ray crosses three strokes or two.
TEST(LowRayCrossings, ThreeStrokesAndTwoStrokesEachSetTheirFlag) {
    const struct {
        int strokes;
        int threeFlag;
        int twoFlag;
    } cases[] = {{3, 1024, 0}, {2, 0, 1024}, {1, 0, 0}, {4, 0, 0}};
    for (const auto& [strokes, threeFlag, twoFlag] : cases) {
        SCOPED_TRACE(std::to_string(strokes) + " strokes");
        const CDiffAnswer answer = AskSlot(2876, Strokes(strokes));
        ASSERT_EQ(answer.features.size(), 7u);
        EXPECT_THAT(std::vector<int>(answer.features.begin() + 5, answer.features.end()),
                    testing::ElementsAre(threeFlag, twoFlag));
    }
}

// The ink of the upper half against the lower: the same quotient for a small character and for one whose counts no
// longer fit a fixed quotient of fixed numbers.
TEST(InkOfTheHalves, IsTheQuotientOfTheCountsAtAnySize) {
    for (const int side : {8, 100}) {
        SCOPED_TRACE(std::to_string(side) + " wide");
        const size_t half = static_cast<size_t>(side / 2);
        CTextArt art(half, std::string(static_cast<size_t>(side), '#'));
        art.insert(art.end(), half, std::string(half, '#') + std::string(half, '.'));
        const CDiffAnswer answer = AskSlot(2967, art);
        ASSERT_EQ(answer.end, Rules::RuleEnd::Completed);
        ASSERT_EQ(answer.features.size(), 9u);
        // Twice the ink above, pushed shifted: 2.0 is 2048 << 8; then the one piece.
        EXPECT_NEAR(answer.features[0], 2048 << 8, 4 << 8);
        EXPECT_EQ(answer.features[1], 1024);
    }
}

// A lower left that touches the left side settles the pair, and the features pushed before stay.
TEST(LeftSideTouched, SettlesThePairAfterFourteenFeatures) {
    const CDiffAnswer answer = AskSlot(2955, Bar(20));
    EXPECT_EQ(answer.verdict, DiffVerdict::FirstWins);
    ASSERT_EQ(answer.features.size(), 14u);
    EXPECT_EQ(answer.features.back(), 0);
}

}  // namespace
}  // namespace Draveth::Testing
