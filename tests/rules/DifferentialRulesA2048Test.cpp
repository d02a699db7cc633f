// Differential rules whose verdicts depend on the font type or follow the features they push.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A short piece at the upper left and a tall one to its right.
CTextArt ShortBesideTall() {
    CTextArt art;
    for (int row = 0; row < 3; ++row)
        art.push_back("###.......");
    for (int row = 0; row < 2; ++row)
        art.push_back("..........");
    for (int row = 0; row < 14; ++row)
        art.push_back("....######");
    return art;
}

CTextArt Bar(int width, int height) {
    return CTextArt(height, std::string(width, '#'));
}

TEST(FontAndLateVerdicts, ALowPieceAtTheUpperLeftSettlesThePairExceptInTypewriterType) {
    const CDiffAnswer normal = AskSlot(2060, ShortBesideTall());
    EXPECT_EQ(normal.verdict, DiffVerdict::FirstWins);
    EXPECT_TRUE(normal.features.empty());

    const CDiffAnswer typewriter = AskSlot(2060, ShortBesideTall(), u"Typewriter");
    EXPECT_EQ(typewriter.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(typewriter.verdict, DiffVerdict::None);
    ASSERT_EQ(typewriter.features.size(), 8u);
    EXPECT_EQ(typewriter.features[0], INT32_MIN) << "the two left extremes lie on different pieces";
}

TEST(FontAndLateVerdicts, ARightSideTallerThanTheImageIsWideSettlesThePairAfterItsFeatures) {
    const CDiffAnswer narrow = AskSlot(2051, Bar(3, 14));
    EXPECT_EQ(narrow.verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(narrow.features.size(), 5u);

    const CDiffAnswer wide = AskSlot(2051, Bar(14, 3));
    EXPECT_EQ(wide.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(wide.verdict, DiffVerdict::None);
    EXPECT_EQ(wide.features.size(), 5u);
}

}  // namespace
}  // namespace Draveth::Testing
