// What the rules of one hole over a bowl, a stem with an arch or an arm, and a bowl with a stem on the right decide
// beyond approving their own letter, which the sweeps already see.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// The decision, or nothing when the rule did not complete.
std::optional<StructDecision> Decide(int slot, CCalligraphAnalyzerContext& context) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    CStructFirstLevelDecision record;
    if (TryRule(row, context, record).end != RuleEnd::Completed)
        return std::nullopt;
    return record.State();
}

// Rejecting is left to two tests: the arch rule on the line rejects what shows a ray from the right fewer than three
// changes of ink, before it looks at the font; the others reject an outline whose four stretches between its extremes
// do not join up, as when a white cross cuts the letter apart after it has passed the gate.
TEST(FirstLevelRulesA359, RejectOnlyWhereTheirTestsSaySo) {
    struct CCase {
        int slot;
        char letter;
        const char* font;
        std::u16string_view fontType;
        std::optional<std::pair<double, double>> cut;  ///< the column and row of a white cross
        StructDecision decision;
    };
    const CCase cases[] = {
        {397, 'l', SerifFont, u"Normal", {}, StructDecision::Rejected},
        {397, 'l', SansFont, u"Italic", {}, StructDecision::Rejected},
        {397, 'n', SansFont, u"Normal", {}, StructDecision::Approved},
        {397, 'n', SansFont, u"Italic", {}, StructDecision::DontKnow},
        {359, 'g', SerifFont, u"Normal", std::pair{0.7, 0.7}, StructDecision::Rejected},
        {382, 'k', SansFont, u"Normal", std::pair{0.9, 0.2}, StructDecision::Rejected},
        {382, 'k', SansFont, u"Normal", {}, StructDecision::Approved},
    };
    for (const CCase& test : cases) {
        CRuleSample sample = RenderSample({test.letter}, {.font = test.font, .size = 42});
        if (test.cut)
            sample = Broken(sample, test.cut->first, test.cut->second);
        sample.fontType = test.fontType;
        auto context = sample.Context();
        EXPECT_EQ(Decide(test.slot, context), test.decision)
            << test.slot << " on " << test.letter << " in " << test.font;
    }
}

// The gate of the rule of one hole over a bowl leaves how high the highest hole lies above the line in the context,
// and word that the image deserves a look only when that hole lies very high.
TEST(FirstLevelRulesA359, TheGateLeavesTheHeightOfTheHighestHole) {
    const CRuleSample sample = RenderSample("g", {.font = SansFont, .size = 42});
    auto context = sample.Context();
    EXPECT_EQ(Decide(359, context), StructDecision::Approved);
    EXPECT_GT(context.Number(), 0_fx);
    EXPECT_LE(context.Number(), 358_fx);
    EXPECT_TRUE(context.ContextStrings().empty());
}

}  // namespace
}  // namespace Draveth::Testing
