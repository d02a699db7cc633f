// Module B's first-level rules, and a few of module A's, can only reject or leave the decision open.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// The decision, or nothing when the rule did not complete.
std::optional<StructDecision> Decide(int slot, const CRuleSample& sample, const CRuleModule& module = ModuleB()) {
    const CFirstLevelSlot& row = *std::ranges::find(module.FirstLevel(), slot, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    if (TryRule(row, context, record).end != RuleEnd::Completed)
        return std::nullopt;
    return record.State();
}

// A ray from the right through the lower part crosses one stroke of an l and two of an n; of the two rules that count
// the strokes there, each rejects what the other leaves open, and the slot that looks a little lower agrees.
TEST(RejectingRules, TheStrokeCountsBelowTheMiddleRejectOppositeShapes) {
    for (const char* font : {SerifFont, SansFont}) {
        const CRuleSample oneStroke = RenderSample("l", {.font = font, .size = 42});
        const CRuleSample twoStrokes = RenderSample("n", {.font = font, .size = 42});
        EXPECT_EQ(Decide(4, oneStroke), StructDecision::Rejected) << font;
        EXPECT_EQ(Decide(4, twoStrokes), StructDecision::DontKnow) << font;
        for (const int slot : {5, 6}) {
            EXPECT_EQ(Decide(slot, oneStroke), StructDecision::DontKnow) << font << slot;
            EXPECT_EQ(Decide(slot, twoStrokes), StructDecision::Rejected) << font << slot;
        }
    }
}

// Typewriter type is left open before anything is measured: an image without ink, on which measuring fails in
// other type, is left open too.
TEST(RejectingRules, TypewriterTypeIsLeftOpenAtOnce) {
    CRuleSample empty = SampleFromArt({"....", "....", "...."});
    EXPECT_EQ(Decide(1, empty), std::nullopt);
    empty.fontType = u"Typewriter";
    EXPECT_EQ(Decide(1, empty), StructDecision::DontKnow);
}

// Three legs under a bar. The two dips between them reject in the rule that looks along the whole outline from the
// upper corners; the rule that starts from the lower corners also asks that the upper left corner stand out to the
// right of the lower one by the pen width, as where the left leg leans in, and that the lower corners lie level.
TEST(RejectingRules, DipsBetweenLegsRejectWhereTheCornersAsk) {
    const CRuleSample upright = SampleFromArt({"............", ".###########", ".###.###.###", ".###.###.###",
                                               ".###.###.###", ".###.###.###", ".###.###.###", "............"},
                                              2);
    const CRuleSample leaning =
        SampleFromArt({"..............", ".....#########", "....##########", "...###.###.###", "..###..###.###",
                       ".###...###.###", ".###...###.###", ".###...###.###", ".............."},
                      2);
    const CRuleSample leaningWithLowRightLeg =
        SampleFromArt({"..............", ".....#########", "....##########", "...###.###.###", "..###..###.###",
                       ".###...###.###", ".###...###.###", ".###...###.###", "...........###", ".............."},
                      2);
    EXPECT_EQ(Decide(431, upright, ModuleA()), StructDecision::DontKnow);
    EXPECT_EQ(Decide(431, leaning, ModuleA()), StructDecision::Rejected);
    EXPECT_EQ(Decide(431, leaningWithLowRightLeg, ModuleA()), StructDecision::DontKnow);
    EXPECT_EQ(Decide(430, upright, ModuleA()), StructDecision::Rejected);
}

// The rule that decides nothing leaves every image open, even one without ink.
TEST(RejectingRules, TheRuleThatDecidesNothingLeavesEveryImageOpen) {
    EXPECT_EQ(Decide(424, SampleFromArt({"....", "....", "...."}), ModuleA()), StructDecision::DontKnow);
    EXPECT_EQ(Decide(424, RenderSample("m"), ModuleA()), StructDecision::DontKnow);
}

}  // namespace
}  // namespace Draveth::Testing
