// Two of these first-level rules reject as well as approve: what they reject is a shape with a stroke or a bay more
// than their own letter has, and their own letter is never rejected.

#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

StructDecision Decide(int slot, const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return record.State();
}

/// In how many of twelve styles a rule comes to a decision about a character.
int CountDecisions(int slot, const std::string& character, StructDecision decision) {
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54})
            count += Decide(slot, RenderSample(character, {.font = font, .size = size})) == decision;
    }
    return count;
}

TEST(FirstLevelRulesA380, RejectingRulesRejectTheShapeWithMoreAndApproveTheirOwn) {
    const struct {
        int slot;
        const char* rejected;  ///< two legs under a ray from the right; a bay from the top over a closed bottom
        const char* own;
    } cases[] = {
        {420, "n", "r"},
        {396, "u", "m"},
    };
    for (const auto& [slot, rejected, own] : cases) {
        EXPECT_EQ(CountDecisions(slot, rejected, StructDecision::Rejected), 12) << slot;
        EXPECT_EQ(CountDecisions(slot, own, StructDecision::Rejected), 0) << slot;
        EXPECT_EQ(CountDecisions(slot, own, StructDecision::Approved), 12) << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
