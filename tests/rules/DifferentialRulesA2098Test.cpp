// Differential rules that settle the pair after some of their features, or end with none.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CTextArt Bar() {
    return CTextArt(24, "..####..");
}

CTextArt ThreeBars() {
    return CTextArt(24, "##..##..##");
}

TEST(SettlingAfterFeatures, EndsKeepWhatWasPushedBefore) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        // A straight left side is the first reading once its flag is pushed.
        {"bar", 2107, Bar(), FirstWins, 8},
        // Without a low bottom stroke that opens upwards there is nothing to score.
        {"bar", 2104, Bar(), None, 0},
        {"three bars", 2123, ThreeBars(), None, 5},
    };
    for (const auto& [name, slot, art, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

TEST(SettlingAfterFeatures, TheStraightSideFlagIsSetBeforeTheVerdict) {
    const CDiffAnswer answer = AskSlot(2107, Bar());
    ASSERT_EQ(answer.features.size(), 8u);
    EXPECT_EQ(answer.features[7], 1024);
}

TEST(SettlingAfterFeatures, PiecesAreCountedInWholeUnits) {
    const CDiffAnswer answer = AskSlot(2123, ThreeBars());
    ASSERT_EQ(answer.features.size(), 5u);
    EXPECT_EQ(answer.features[1], 3 * 1024);
}

}  // namespace
}  // namespace Draveth::Testing
