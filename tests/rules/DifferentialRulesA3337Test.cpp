// Differential rules that settle a pair after some of their features: the number pushed before the verdict is part of
// what the host reads, and the sweeps do not pin it.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

/// Two low marks apart, the right one wider, above a bar.
const CTextArt MarksAboveBar = {"###.......####", "###.......####", "###.......####", "..............",
                                "..............", "..............", "..............", "..............",
                                "..............", "##############", "##############", "##############"};

/// A ring whose hole lies in its upper half, above a foot.
const CTextArt RingOnFoot = {"########", "########", "##....##", "##....##", "########", "########",
                             "##......", "##......", "##......", "##......", "##......", "##......"};

TEST(SettlingAfterFeatures, EachVerdictComesAfterItsFeatures) {
    using enum DiffVerdict;
    const struct {
        int slot;
        const CTextArt& art;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        {3338, RingOnFoot, FirstWins, 1},    {3339, MarksAboveBar, SecondWins, 2}, {3349, MarksAboveBar, FirstWins, 1},
        {3352, MarksAboveBar, FirstWins, 0}, {3354, MarksAboveBar, FirstWins, 1},  {3360, MarksAboveBar, FirstWins, 1},
    };
    for (const auto& [slot, art, verdict, featureCount] : cases) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace
}  // namespace Draveth::Testing
