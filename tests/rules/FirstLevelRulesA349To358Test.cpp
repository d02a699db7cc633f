#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

struct CTally {
    int approved = 0;
    int rejected = 0;
};

CTally Tally(int slot, const char* character) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    CTally tally;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            auto context = RenderSample(character, {.font = font, .size = size}).Context();
            CStructFirstLevelDecision record;
            EXPECT_EQ(TryRule(row, context, record).end, RuleEnd::Completed) << slot << " on " << character;
            tally.approved += record.State() == StructDecision::Approved ? 1 : 0;
            tally.rejected += record.State() == StructDecision::Rejected ? 1 : 0;
        }
    }
    return tally;
}

// Each rule approves its own letter in most styles and round neighbours in none. Only the rule of the eye and the
// mouth may reject, and it rejects its own letter nowhere while a round letter with a bar inside it is turned away.
TEST(FirstLevelRulesA349To358, EachApprovesItsLetterAndOnlyTheFirstRejects) {
    const struct {
        int slot;
        const char* letter;
        int fewestApprovals;
    } rules[] = {{349, "e", 10}, {356, "f", 10}, {358, "g", 5}};
    for (const auto& rule : rules) {
        const CTally own = Tally(rule.slot, rule.letter);
        EXPECT_GE(own.approved, rule.fewestApprovals) << rule.slot;
        EXPECT_EQ(own.rejected, 0) << rule.slot;
        for (const char* other : {"o", "c", "a", "t", "s", "8", "B", "G", "q", "d", "6", "9"}) {
            const CTally tally = Tally(rule.slot, other);
            EXPECT_EQ(tally.approved, 0) << rule.slot << " on " << other;
            if (rule.slot != 349) {
                EXPECT_EQ(tally.rejected, 0) << rule.slot << " on " << other;
            }
        }
    }
    EXPECT_GT(Tally(349, "G").rejected, 0);
}

}  // namespace
}  // namespace Draveth::Testing
