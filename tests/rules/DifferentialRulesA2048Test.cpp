// Differential rules whose verdicts depend on the font type or follow the features they push, and a rule that two
// modules share.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A short piece at the upper left and a tall one to its right.
CTextArt ShortBesideTall() {
    // Three rows of the short piece, two white rows, then fourteen of the tall one; their columns
    // do not overlap either, so the ink is two separate pieces.
    CTextArt art;
    for (int row = 0; row < 3; ++row)
        art.push_back("###.......");
    for (int row = 0; row < 2; ++row)
        art.push_back("..........");
    for (int row = 0; row < 14; ++row)
        art.push_back("....######");
    return art;
}

// Width comes first here, while the container's constructor takes the row count first: Bar(3, 14)
// is fourteen rows of three pixels.
CTextArt Bar(int width, int height) {
    return CTextArt(height, std::string(width, '#'));
}

TEST(FontAndLateVerdicts, ALowPieceAtTheUpperLeftSettlesThePairExceptInTypewriterType) {
    const CDiffAnswer normal = AskSlot(2060, ShortBesideTall());
    EXPECT_EQ(normal.verdict, DiffVerdict::FirstWins);
    EXPECT_TRUE(normal.features.empty());

    // Only the font type differs from the call above: the early verdict is passed over and the
    // rule goes on to push eight features.
    const CDiffAnswer typewriter = AskSlot(2060, ShortBesideTall(), u"Typewriter");
    EXPECT_EQ(typewriter.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(typewriter.verdict, DiffVerdict::None);
    ASSERT_EQ(typewriter.features.size(), 8u);
    EXPECT_EQ(typewriter.features[0], INT32_MIN) << "the two left extremes lie on different pieces";
}

TEST(FontAndLateVerdicts, ARightSideTallerThanTheImageIsWideSettlesThePairAfterItsFeatures) {
    // Fourteen rows against three columns here, and the reverse below; five features in both cases
    // put the verdict after the pushes, not in place of them.
    const CDiffAnswer narrow = AskSlot(2051, Bar(3, 14));
    EXPECT_EQ(narrow.verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(narrow.features.size(), 5u);

    const CDiffAnswer wide = AskSlot(2051, Bar(14, 3));
    EXPECT_EQ(wide.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(wide.verdict, DiffVerdict::None);
    EXPECT_EQ(wide.features.size(), 5u);
}

// A ring: one contour with one hole of four pixels a side.
CTextArt Ring() {
    CTextArt art;
    art.push_back("######");
    for (int row = 0; row < 4; ++row)
        art.push_back("#....#");
    art.push_back("######");
    return art;
}

TEST(FontAndLateVerdicts, OnePieceWithASingleHoleSettlesThePairAfterTwoUndefinedFeatures) {
    const CDiffAnswer ring = AskSlot(2067, Ring());
    EXPECT_EQ(ring.verdict, DiffVerdict::SecondWins);
    EXPECT_THAT(ring.features, testing::ElementsAre(INT32_MIN, INT32_MIN));

    // A solid bar of the same 6 x 6 size, so only the hole differs: without it the rule goes on
    // from two features to nine.
    const CDiffAnswer bar = AskSlot(2067, Bar(6, 6));
    EXPECT_EQ(bar.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(bar.verdict, DiffVerdict::None);
    ASSERT_EQ(bar.features.size(), 9u);
    EXPECT_EQ(bar.features[0], INT32_MIN);
    EXPECT_EQ(bar.features[1], INT32_MIN);
}

TEST(FontAndLateVerdicts, TheSharedProportionsRuleGivesOneVectorInBothModules) {
    const CDiffAnswer slotA = AskSlot(2049, Bar(7, 7));
    ASSERT_EQ(slotA.features.size(), 6u);
    // Equal sides give a ratio of 1.0, pushed shifted: 1024 << 8 = 262144.
    EXPECT_EQ(slotA.features[0], 262144) << "a square image";
    // Whole answers are compared, so the end and the verdict must agree as well as the six
    // features.
    EXPECT_EQ(AskSlot(2050, Bar(7, 7)), slotA);
    EXPECT_EQ(AskSlot(864, Bar(7, 7), u"Normal", Rules::ModuleB()), slotA);
    EXPECT_EQ(AskSlot(865, Bar(7, 7), u"Normal", Rules::ModuleB()), slotA);
}

}  // namespace
}  // namespace Draveth::Testing
