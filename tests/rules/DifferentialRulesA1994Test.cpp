// Differential rules that settle the pair when a short piece stands above a tall one: how far below it the tall one
// must begin.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A short piece at the upper left, and a tall one to its right that begins `gap` rows below the short one's last row.
CTextArt ShortOverTall(int gap) {
    CTextArt art;
    for (int row = 0; row < 5; ++row)
        art.push_back("###.......");
    for (int row = 1; row < gap; ++row)
        art.push_back("..........");
    for (int row = 0; row < 14; ++row)
        art.push_back("....######");
    return art;
}

TEST(StackedPieces, TheTallPieceMustBeginMoreThanARowBelowForOneRuleAndBelowAtAllForTheOther) {
    using enum DiffVerdict;
    const struct {
        int slot;
        int gap;
        DiffVerdict verdict;
    } cases[] = {
        {1994, 2, SecondWins},
        {1994, 1, None},
        {2010, 2, SecondWins},
        {2010, 1, SecondWins},
    };
    for (const auto& [slot, gap, verdict] : cases) {
        const CDiffAnswer answer = AskSlot(slot, ShortOverTall(gap));
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot << ", gap " << gap;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", gap " << gap;
        if (verdict == None) {
            ASSERT_EQ(answer.features.size(), 6u) << "slot " << slot;
            EXPECT_EQ(answer.features[0], 0) << "the upper left and the bottom lie on different pieces";
        } else {
            EXPECT_TRUE(answer.features.empty()) << "slot " << slot;
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
