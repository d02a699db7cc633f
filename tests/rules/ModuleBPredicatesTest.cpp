// Module B's questions about the image alone, on rendered letters: each gives both answers, and the font types that
// a question leaves unjudged get its answer whatever the image.

#include <gtest/gtest.h>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// Only a row matching both slot and kind counts, so a slot held by another kind of row throws.
// Answer() doesn't catch that logic_error: a mistyped slot ends the test instead of passing as
// "failed".
Rules::PredicateRule& PredicateOfSlot(int slot) {
    for (const CUnitSlot& row : ModuleB().Units())
        if (row.slot == slot && row.kind == CUnitSlot::Kind::Predicate)
            return *row.predicate;
    throw std::logic_error("no predicate in slot " + std::to_string(slot));
}

/// "yes", "no" or "failed".
std::string Answer(int slot, CRuleSample sample, std::u16string_view fontType = u"Normal") {
    // The sample is a copy, so the new font type leaves the shared Letters() as they were.
    sample.fontType = fontType;
    auto context = sample.Context();
    try {
        return PredicateOfSlot(slot)(context) ? "yes" : "no";
    } catch (const Cvx::CAssertionFailure&) {
        // A failed check is a third answer: it counts as neither yes nor no, and it lowers
        // YesShare().
        return "failed";
    }
}

const std::vector<CRuleSample>& Letters() {
    // Rendered once, on the first call, then shared by the tests: three fonts at two sizes, so six
    // renderings of the text.
    static const std::vector<CRuleSample> samples = [] {
        std::vector<CRuleSample> all;
        for (const char* font : {SerifFont, SansFont, SerifBoldFont})
            for (const double size : {30.0, 48.0})
                for (const CRuleSample& sample :
                     RenderSamples("a b c d e f g h i j k l m n o p q r s t u v w x y z , ; 1 7 rn rm",
                                   {.font = font, .size = size}))
                    all.push_back(sample);
        return all;
    }();
    return samples;
}

TEST(ModuleBPredicates, EachGivesBothAnswers) {
    for (const CUnitSlot& row : ModuleB().Units()) {
        if (row.kind != CUnitSlot::Kind::Predicate)
            continue;
        std::set<std::string> answers;
        for (const CRuleSample& sample : Letters())
            answers.insert(Answer(row.slot, sample));
        // "failed" may be in the set too; it just can't stand in for either answer.
        EXPECT_TRUE(answers.contains("yes") && answers.contains("no")) << "B" << row.slot;
    }
}

/// The share of the samples of a text for which the predicate says yes.
double YesShare(int slot, const std::string& text) {
    int count = 0;
    int total = 0;
    for (const char* font : {SerifFont, SansFont, SerifBoldFont, WideSerifFont})
        for (const double size : {30.0, 48.0, 64.0}) {
            count += Answer(slot, RenderSample(text, {.font = font, .size = size})) == "yes" ? 1 : 0;
            ++total;
        }
    // Four fonts at three sizes make 12 samples, so 9 yeses give 0.75 and the total is never zero.
    return static_cast<double>(count) / total;
}

TEST(ModuleBPredicates, TheRowThroughThreeStrokesTellsMFromTouchingRn) {
    // Only the order of the shares matters: some yeses for "rn" are allowed, but equal shares
    // fail.
    EXPECT_GT(YesShare(1727, "m"), YesShare(1727, "rn"));
    EXPECT_GT(YesShare(1727, "m"), YesShare(1727, "rm"));
}

TEST(ModuleBPredicates, UnjudgedFontTypesAnswerYes) {
    const std::pair<int, std::u16string_view> cases[] = {
        {1727, u"Typewriter"}, {1727, u"Printer"}, {1741, u"Typewriter"}, {1741, u"Printer"}, {1743, u"Italic"},
    };
    // The same letters draw at least one "no" from each predicate under Normal, so a yes for all
    // of them here comes from the font type.
    for (const auto& [slot, fontType] : cases) {
        for (const CRuleSample& sample : Letters())
            EXPECT_EQ(Answer(slot, sample, fontType), "yes") << "B" << slot << " " << sample.name;
    }
}

}  // namespace
}  // namespace Draveth::Testing
