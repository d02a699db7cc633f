// Module B's first-level rules can only reject or leave the decision open.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// The decision, or nothing when the rule did not complete.
std::optional<StructDecision> Decide(int slot, const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleB().FirstLevel(), slot, &CFirstLevelSlot::slot);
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

}  // namespace
}  // namespace Draveth::Testing
