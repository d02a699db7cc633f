#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int ThreeArcs = 302;

// The single-storey letters with a bowl, and the round shapes with an arc on the right, are not taken for the
// letter of three arcs; the letter itself is, in nearly every style, and the rule never rejects.
TEST(FirstLevelRulesA302, TheLetterIsApprovedAndRoundNeighboursAreNot) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), ThreeArcs, &CFirstLevelSlot::slot);
    const auto approvals = [&](const char* character) {
        int count = 0;
        for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
            for (const double size : {32, 42, 54}) {
                auto context = RenderSample(character, {.font = font, .size = size}).Context();
                CStructFirstLevelDecision record;
                EXPECT_EQ(TryRule(row, context, record).end, RuleEnd::Completed) << character;
                EXPECT_NE(record.State(), StructDecision::Rejected) << character;
                count += record.State() == StructDecision::Approved ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GE(approvals("a"), 10);
    for (const char* other : {"d", "o", "e", "c", "s", "g", "q", "u", "2", "3", "6", "8", "9", "b", "D"})
        EXPECT_EQ(approvals(other), 0) << other;
}

}  // namespace
}  // namespace Draveth::Testing
