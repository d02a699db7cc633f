// Every row of the differential tables is tried here; a new rule needs nothing but its row.

#include <gtest/gtest.h>

#include <set>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// Characters of several styles, whole, broken and joined, which take turns at the font types.
std::vector<CRuleSample> Characters() {
    const std::string texts =
        "a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
        "0 1 2 3 4 5 6 7 8 9 ! ? : ; , ( ] / % & \" = « é è ê ü ï ñ å ç ő š ż Ä Ó ą ł ß б д ж й ф щ ы ю я Ы";
    std::vector<CRuleSample> samples;
    const auto add = [&](const std::vector<CRuleSample>& more) {
        samples.insert(samples.end(), more.begin(), more.end());
    };
    add(RenderSamples(texts, {.font = SerifFont, .size = 44}));
    // The count is taken before the loop starts, so the broken copies appended here are not broken
    // again. The two arguments cycle together every ten samples: sample 7 gets 0.5 and 0.4.
    for (size_t i = 0, whole = samples.size(); i < whole; ++i)
        samples.push_back(Broken(samples[i], i % 2 == 0 ? 0.0 : 0.5, 0.2 * static_cast<double>(i % 5)));
    add(RenderSamples(texts, {.font = SerifItalicFont, .size = 50}));
    add(RenderSamples(texts, {.font = HeavySansFont, .size = 32}));
    add(RenderSamples(texts, {.font = SansFont, .size = 38}));
    add(RenderSamples("rn fi cl ri li tt vv Il f. r,", {.tracking = -3}));
    // Two posts and, just below them, a speck of its own that is the lowest ink but not the lowest of either half.
    samples.push_back(SampleFromArt({"##............##", "##............##", "##............##", "##............##",
                                     "##............##", "##............##", "......##........"},
                                    3));
    // This runs after the last sample is added, so it overwrites the font type of every one,
    // whatever its typeface. The samples from HostileSamples() are joined later and keep theirs.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].fontType = FontTypes[i % FontCount];
    return samples;
}

const std::vector<CRuleSample>& Samples() {
    // Built on the first call and kept, so an index means the same sample throughout the run.
    static const std::vector<CRuleSample> samples = [] {
        std::vector<CRuleSample> all = HostileSamples();
        for (const CRuleSample& character : Characters())
            all.push_back(character);
        return all;
    }();
    return samples;
}

// The contexts keep the order of Samples(); the tests rely on this when they name the sample
// behind context i.
std::vector<CCalligraphAnalyzerContext> ContextsAt(int left, int top) {
    std::vector<CCalligraphAnalyzerContext> contexts;
    for (const CRuleSample& sample : Samples())
        contexts.push_back(sample.Context(left, top));
    return contexts;
}

// A failed ASSERT leaves only this function, so the caller's sweep goes on with the next row.
void ExpectStatedFeatures(const CDiffSlot& row, std::vector<CCalligraphAnalyzerContext>& contexts) {
    // One set per font type, because the stated count may differ between types; equal vectors
    // collapse into one entry.
    std::set<std::vector<int>> seen[FontCount];
    int mostFeatures = 0;
    for (size_t i = 0; i < contexts.size(); ++i) {
        const Font font = FontByName(contexts[i].FontType());
        // Taken before the answer is looked at, so a rule that states features but never delivers
        // them still reaches the variety check.
        mostFeatures = std::max(mostFeatures, row.featureCount.For(font));
        const CDiffAnswer answer = Ask(row, contexts[i]);
        ASSERT_NE(answer.end, RuleEnd::RaisedError) << Samples()[i].name;
        // A verdict may come after only some features were pushed, and a rule may decline to
        // answer, so neither is held to the stated count.
        if (answer.verdict != DiffVerdict::None || answer.features.empty())
            continue;
        ASSERT_EQ(std::ssize(answer.features), row.featureCount.For(font))
            << Samples()[i].name << ", font type " << static_cast<int>(font);
        seen[static_cast<int>(font)].insert(answer.features);
    }
    if (mostFeatures == 0)
        return;

    // Without classifiers the pair measures are all 0, so what varies is the rule's own.
    const size_t variety = std::ranges::max(seen, {}, [](const auto& vectors) { return vectors.size(); }).size();
    EXPECT_GT(variety, 0u) << "it never ends with features";
    // Variety is the largest count within one font type. A rule that gives one fixed vector per
    // type, even a different one for each, has variety 1 and must be marked Blind.
    EXPECT_EQ(variety > 1, row.sight != Sight::Blind) << "its features take " << variety << " values";
}

TEST(DifferentialSweep, EveryRuleCompletesWithItsStatedFeaturesAndTheyVary) {
    auto contexts = ContextsAt(100, 50);
    for (const auto& [module, letter] : Modules()) {
        for (const CDiffSlot& row : module.Differential()) {
            SCOPED_TRACE(letter + std::to_string(row.slot));
            ExpectStatedFeatures(row, contexts);
        }
    }
}

TEST(DifferentialSweep, AnswersDoNotDependOnThePlaceOnThePage) {
    auto here = ContextsAt(100, 50);
    auto there = ContextsAt(1237, 311);
    for (const auto& [module, letter] : Modules()) {
        for (const CDiffSlot& row : module.Differential()) {
            if (row.sight == Sight::ShapeAndPlace)
                continue;
            // Each rule tries a third of the samples, and the slot picks which: slot 1182 starts
            // at sample 0, slot 1183 at sample 1.
            for (size_t i = row.slot % 3; i < here.size(); i += 3) {
                if (Ask(row, here[i]) != Ask(row, there[i])) {
                    ADD_FAILURE() << letter << row.slot << " on " << Samples()[i].name;
                    // One differing sample is enough, so a rule reports at most one failure.
                    break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
