#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// In how many of twelve styles the rule of the two side strokes and a middle one comes to a decision.
int CountDecisions(const std::string& character, StructDecision decision) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), 169, &CFirstLevelSlot::slot);
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            auto context = RenderSample(character, {.font = font, .size = size}).Context();
            CStructFirstLevelDecision record;
            TryRule(row, context, record);
            count += record.State() == decision;
        }
    }
    return count;
}

// The capital, Latin or Greek, is approved and never rejected; the small n, whose top runs the other way, is rejected.
TEST(FirstLevelRulesA169, TheCapitalIsApprovedAndASmallNRejected) {
    for (const char* capital : {"N", "Ν"}) {
        EXPECT_GE(CountDecisions(capital, StructDecision::Approved), 11) << capital;
        EXPECT_EQ(CountDecisions(capital, StructDecision::Rejected), 0) << capital;
    }
    EXPECT_GE(CountDecisions("n", StructDecision::Rejected), 9);
    for (const char* other : {"H", "M", "U", "K", "V", "W", "h", "k"})
        EXPECT_EQ(CountDecisions(other, StructDecision::Approved), 0) << other;
}

}  // namespace
}  // namespace Draveth::Testing
