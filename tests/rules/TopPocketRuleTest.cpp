/*
 * Runs the first-level rule in slot 166 on rendered letters and on small drawn patterns, and looks
 * at the decision it leaves in the record. A fresh context and record are made for each sample,
 * and the letter tests count decisions over several faces and sizes, so a single odd rendering
 * does not fail them. The last test calls a numbered function directly, because no table row leads
 * to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Rules {
// A numbered function of the unit that nothing in the module calls.
int RuleA167(const CRuleRun& run);
}  // namespace Draveth::Rules

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int TopPocket = 166;

StructDecision Decide(const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), TopPocket, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return record.State();
}

int CountDecisions(const std::string& character, StructDecision decision, std::u16string_view fontType = u"Normal") {
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            CRuleSample sample = RenderSample(character, {.font = font, .size = size});
            // The font type is changed after drawing, so the typewriter samples have the same
            // pixels as the normal ones and only the declared type can change the decision.
            sample.fontType = fontType;
            count += Decide(sample) == decision;
        }
    }
    return count;
}

TEST(TopPocketRule, ApprovesItsLetterRejectsARaggedTopAndLeavesTypewriterAlone) {
    // Four faces at three sizes make 12 renderings, so 11 allows one miss.
    EXPECT_GE(CountDecisions("M", StructDecision::Approved), 11);
    for (const char* other : {"N", "H", "W", "U", "m", "n"})
        EXPECT_LE(CountDecisions(other, StructDecision::Approved), 1) << other;
    EXPECT_GE(CountDecisions("W", StructDecision::Rejected), 11);
    EXPECT_EQ(CountDecisions("W", StructDecision::Rejected, u"Typewriter"), 0);
    EXPECT_EQ(CountDecisions("M", StructDecision::Approved, u"Typewriter"), 0);
}

TEST(TopPocketRule, RejectsFourTallPiecesButNotThree) {
    const CTextArt four = {"##.##.##.##", "##.##.##.##", "##.##.##.##", "##.##.##.##"};
    const CTextArt three = {"##.##.##", "##.##.##", "##.##.##", "##.##.##"};
    EXPECT_EQ(Decide(SampleFromArt(four, 4)), StructDecision::Rejected);
    EXPECT_NE(Decide(SampleFromArt(three, 4)), StructDecision::Rejected);
}

TEST(TopPocketRule, TheUncalledSorterTellsEmptyBrokenAndDescendingImagesApart) {
    // Code 1 covers both the descending p and the i, whose dot stands apart from its stem; the
    // code alone does not tell these two apart.
    const struct {
        CRuleSample sample;
        int code;
    } cases[] = {
        {SampleFromArt({"...", "..."}), 2},
        {RenderSample("M"), 0},
        {RenderSample("p"), 1},
        {RenderSample("i"), 1},
    };
    for (const auto& [sample, code] : cases) {
        auto context = sample.Context();
        const CRuleRun run(context);
        EXPECT_EQ(RuleA167(run), code) << sample.name;
    }
}

}  // namespace
}  // namespace Draveth::Testing
