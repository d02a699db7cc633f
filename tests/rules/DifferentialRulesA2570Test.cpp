// The share of ink between the lower and the upper half, on a character large enough that reckoning it with fixed
// numbers would overflow.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A thin stem over a wide foot, with white rows between them round the middle row, so that no row is counted in
// both halves: 4 x 38 pixels above, 60 x 38 below.
CTextArt StemOverFoot(bool isFootBelow) {
    const std::string stem = std::string(28, '.') + "####" + std::string(28, '.');
    const std::string foot(60, '#');
    const std::string white(60, '.');
    CTextArt art;
    AddRows(art, 38, isFootBelow ? stem : foot);
    AddRows(art, 4, white);
    AddRows(art, 38, isFootBelow ? foot : stem);
    return art;
}

TEST(InkShare, TheDifferenceOfTheHalvesIsTakenOnTheCountsAndLowImagesHaveNoScore) {
    constexpr int UpperInk = 4 * 38;
    constexpr int LowerInk = 60 * 38;
    // 2128 pixels more in one half: as a fixed number shifted once more for the quotient, that leaves 32 bits.
    constexpr int Share = (LowerInk - UpperInk) * 1024 / (LowerInk + UpperInk);
    for (const bool isFootBelow : {true, false}) {
        SCOPED_TRACE(isFootBelow ? "foot below" : "foot above");
        const CDiffAnswer answer = AskSlot(2773, StemOverFoot(isFootBelow));
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, DiffVerdict::None);
        ASSERT_EQ(answer.features.size(), 8u);
        EXPECT_EQ(answer.features[0], Share << 8);
    }

    // The rectangle round three rows of ink is four rows high.
    CTextArt low;
    AddRows(low, 3, "######");
    const CDiffAnswer lowAnswer = AskSlot(2773, low);
    EXPECT_EQ(lowAnswer.verdict, DiffVerdict::None);
    EXPECT_TRUE(lowAnswer.features.empty());
}

}  // namespace
}  // namespace Draveth::Testing
