/*
 * Renders letters in a fixed set of styles, tries one first-level rule of module A on each and
 * counts how often it reaches a given decision. The tests set bounds on these counts: high for a
 * rule's own letter, near zero for its look-alikes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int TwoLegs = 17;

/// In how many of twelve styles a rule comes to a decision about a character.
int CountDecisions(int slot, const std::string& character, StructDecision decision) {
    // The result is dereferenced at once, so the slot must be in the table.
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    int count = 0;
    // Four faces by three sizes make the twelve styles; the bounds 11 and 1 below depend on that
    // number.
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

TEST(CapitalRules, EachTellsItsLetterFromThoseMostLikeIt) {
    const struct {
        int slot;
        const char* letter;
        std::vector<const char*> others;
    } cases[] = {
        {TwoLegs, "A", {"Á", "Â", "Å", "Д", "4"}},
        {36, "B", {"8", "R", "ß", "Б", "D"}},
        {50, "C", {"G", "Є", "O", "(", "e"}},
        {58, "D", {"O", "0", "P", "Þ", "B"}},
        // A stem with three bars or two, a deep bay, two stems and a bar
        {71, "E", {"F", "L", "B", "Э", "3"}},
        {96, "F", {"E", "P", "T", "Г", "L"}},
        {119, "G", {"C", "O", "Q", "6", "S"}},
        {120, "H", {"N", "M", "U", "П", "И"}},
    };
    for (const auto& [slot, letter, others] : cases) {
        // One style of twelve may miss the letter, and one may take a look-alike for it.
        EXPECT_GE(CountDecisions(slot, letter, StructDecision::Approved), 11) << letter;
        for (const char* other : others)
            EXPECT_LE(CountDecisions(slot, other, StructDecision::Approved), 1) << other << " as " << letter;
    }
}

// Approval counts cannot tell a rejection from no decision, so this counts rejections themselves.
TEST(CapitalRules, ADeepBayOnTheRightRejectsTwoLegs) {
    EXPECT_GT(CountDecisions(TwoLegs, "6", StructDecision::Rejected), 0);
    EXPECT_EQ(CountDecisions(TwoLegs, "A", StructDecision::Rejected), 0);
}

}  // namespace
}  // namespace Draveth::Testing
