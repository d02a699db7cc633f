#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int BarsAndDiagonal = 285;

const CFirstLevelSlot& Row() {
    return *std::ranges::find(ModuleA().FirstLevel(), BarsAndDiagonal, &CFirstLevelSlot::slot);
}

/// In how many of twelve styles the rule approves a character; it never rejects one.
int CountApprovals(const std::string& character) {
    int approvals = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            auto context = RenderSample(character, {.font = font, .size = size}).Context();
            CStructFirstLevelDecision record;
            EXPECT_EQ(TryRule(Row(), context, record).end, RuleEnd::Completed) << character;
            EXPECT_NE(record.State(), StructDecision::Rejected) << character;
            approvals += record.State() == StructDecision::Approved ? 1 : 0;
        }
    }
    return approvals;
}

// Both forms of the letter are approved; letters with a bar and a slant, or two bars, are not.
TEST(FirstLevelRulesA285, TheLetterIsApprovedAndItsNeighboursAreNot) {
    for (const char* letter : {"Z", "z"})
        EXPECT_GE(CountApprovals(letter), 10) << letter;
    for (const char* other : {"2", "7", "N", "E", "I", "S", "L", "T", "x"})
        EXPECT_EQ(CountApprovals(other), 0) << other;
}

// An image without ink has nothing to measure: the rule leaves "Don't know" instead of failing a check.
TEST(FirstLevelRulesA285, AnImageWithoutInkIsLeftUndecided) {
    const CRuleSample blank{"blank", ImageFromPixels(24, 32, [](int, int) { return false; }), 32};
    auto context = blank.Context();
    CStructFirstLevelDecision record;
    EXPECT_EQ(TryRule(Row(), context, record).end, RuleEnd::Completed);
    EXPECT_EQ(record.State(), StructDecision::DontKnow);
}

}  // namespace
}  // namespace Draveth::Testing
