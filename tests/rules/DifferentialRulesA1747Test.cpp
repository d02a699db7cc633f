// Differential rules whose outcome depends on measuring before testing, and an ink ratio of large characters.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

TEST(DifferentialRulesA1747, AnInkRatioOfLargeCountsIsTheirQuotient) {
    // Twice as much ink in the upper half as in the lower one, far more than fits a fixed quotient of fixed counts.
    CTextArt art(50, std::string(100, '#'));
    art.insert(art.end(), 50, std::string(50, '#') + std::string(50, '.'));
    const CDiffAnswer answer = AskSlot(1804, art);
    ASSERT_EQ(answer.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(answer.features.size(), 8u);
    // Pushed shifted: 2.0 is 2048 << 8.
    EXPECT_NEAR(answer.features[0], 2048 << 8, 4 << 8);
}

TEST(DifferentialRulesA1747, AMissingSideFailsWhereItsExtremeIsTakenFirst) {
    // Two bars: no stretch joins the left of the upper half to the left of the lower one.
    CTextArt twoBars(4, "########");
    twoBars.insert(twoBars.end(), 4, "........");
    twoBars.insert(twoBars.end(), 4, "########");
    EXPECT_EQ(AskSlot(1778, twoBars).end, Rules::RuleEnd::FailedCheck);
    const CTextArt ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    const CDiffAnswer answer = AskSlot(1778, ring);
    EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(answer.features.size(), 10u);
}

}  // namespace
}  // namespace Draveth::Testing
