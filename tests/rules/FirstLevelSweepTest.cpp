// Every row of the first-level tables is tried here; a new rule needs nothing but its row.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ranges>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// One rule's result as the sweep compares it. The defaulted equality takes in all three fields, so
// two runs agree only if they ended alike, decided alike and left at the same line of the rule.
struct CAnswer {
    RuleEnd end;
    StructDecision state;
    unsigned line;

    bool operator==(const CAnswer&) const = default;
};

// Every call starts from a new record, so a decision made by one rule cannot reach the next. The
// context belongs to the caller and may be shared by many calls.
CAnswer Ask(const CFirstLevelSlot& row, CCalligraphAnalyzerContext& context) {
    CStructFirstLevelDecision record;
    const CFirstLevelOutcome outcome = TryRule(row, context, record);
    return {outcome.end, record.State(), outcome.line};
}

// The last two draw a "1" without a foot.
constexpr const char* Fonts[] = {SerifFont,
                                 SansFont,
                                 WideSerifFont,
                                 SerifBoldFont,
                                 HeavySansFont,
                                 "open-sans/OpenSans-Semibold.ttf",
                                 "open-sans/OpenSans-Regular.ttf"};

/// Upright characters, in the same styles for each: most of the Latin ones, and the further letters that some rules
/// approve.
const std::map<std::string, std::vector<CRuleSample>>& Alphabet() {
    // Rendered once, at the first call, and then handed out by reference. There are 62 characters
    // in 21 styles each (seven fonts by three sizes), which makes 1302 samples.
    static const auto alphabet = [] {
        std::vector<std::string> characters = {"П", "Ɩ", "u"};
        // This loop takes one byte as one character, so letters outside ASCII have to stand in the
        // list above.
        for (const char character : std::string_view("/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnpqrstyz?"))
            characters.push_back({character});
        std::map<std::string, std::vector<CRuleSample>> samples;
        for (const std::string& character : characters) {
            for (const char* font : Fonts) {
                for (const double size : {32, 42, 54}) {
                    CRuleSample sample = RenderSample(character, {.font = font, .size = size});
                    // The search minds case: "Semibold" alone does not count as bold.
                    sample.fontType = sample.name.find("Bold") != std::string::npos ? u"Bold" : u"Normal";
                    samples[character].push_back(sample);
                }
            }
        }
        return samples;
    }();
    return alphabet;
}

// Runs all rows on one shared context, then again in reverse on a new one. A rule that read what
// an earlier rule left behind would meet different predecessors the second time and could answer
// differently.
void ExpectNoTraceOfTheRules(const CFirstLevelTable rows, const CRuleSample& sample) {
    auto context = sample.Context();
    // The frame and the pixels are copied before the first rule runs, so that any change to the
    // image shows afterwards.
    const CImageRect frame = context.Image().Rect();
    const CTextArt pixels = ArtFromImage(context.ImageDescriptor().image);
    std::map<int, CAnswer> answers;
    for (const CFirstLevelSlot& row : rows) {
        answers[row.slot] = Ask(row, context);
        // A failed check is an accepted way to end here; only a raised error is not.
        EXPECT_NE(answers[row.slot].end, RuleEnd::RaisedError) << "slot " << row.slot;
        EXPECT_NE(answers[row.slot].line, 0u) << "slot " << row.slot << " left without saying where";
    }
    EXPECT_EQ(context.Image().Rect(), frame);
    EXPECT_EQ(ArtFromImage(context.ImageDescriptor().image), pixels);

    auto fresh = sample.Context();
    for (const CFirstLevelSlot& row : rows | std::views::reverse)
        EXPECT_EQ(Ask(row, fresh), answers[row.slot]) << "slot " << row.slot;
}

TEST(FirstLevelSweep, RulesLeaveTheImageAloneAndAnswerAlikeInAnyOrder) {
    std::vector<CRuleSample> samples = HostileSamples();
    for (const auto& [character, styles] : Alphabet()) {
        // Every fourth of 21 styles gives six (0, 4, 8, 12, 16, 20), with each size twice. The
        // cuts move along with them: place goes from 0 through 4/21, about 0.19, to 20/21, about
        // 0.95.
        for (size_t i = 0; i < styles.size(); i += 4) {
            const double place = static_cast<double>(i) / static_cast<double>(styles.size());
            samples.push_back(styles[i]);
            samples.push_back(Broken(styles[i], 0.0, place));
            samples.push_back(Broken(styles[i], place, 1.0));
        }
    }
    for (const auto& [module, letter] : Modules()) {
        for (const CRuleSample& sample : samples) {
            SCOPED_TRACE(letter + (" on " + sample.name));
            ExpectNoTraceOfTheRules(module.FirstLevel(), sample);
        }
    }
}

/// The rules of the first module that can only reject, or decide nothing at all. Those of the second module all
/// only ever reject.
constexpr int NeverApproving[] = {424, 426, 427, 428, 430, 431, 450};

/// Rules that may approve, but whose letter none of the fonts above draws in a form they take.
constexpr int ApprovingUnseenLetters[] = {433};

// Both tests below filter by this one predicate, so each row of the first module falls into
// exactly one of them.
bool CanApprove(const CFirstLevelSlot& row) {
    return std::ranges::find(NeverApproving, row.slot) == std::end(NeverApproving);
}

TEST(FirstLevelSweep, EveryRuleApprovesOneCharacterOftenAndTheOthersSeldom) {
    const auto styleCount = std::ssize(Alphabet().begin()->second);
    for (const CFirstLevelSlot& row : ModuleA().FirstLevel() | std::views::filter(CanApprove)) {
        std::string tally;
        std::ptrdiff_t most = 0;
        std::ptrdiff_t total = 0;
        for (const auto& [character, styles] : Alphabet()) {
            const auto approved = std::ranges::count_if(styles, [&](const CRuleSample& sample) {
                auto context = sample.Context();
                return Ask(row, context).state == StructDecision::Approved;
            });
            if (approved > 0)
                tally += ' ' + character + ':' + std::to_string(approved);
            most = std::max(most, approved);
            total += approved;
        }
        SCOPED_TRACE("slot " + std::to_string(row.slot) + " approves" + tally);
        RecordProperty("slot" + std::to_string(row.slot), tally);
        if (std::ranges::find(ApprovingUnseenLetters, row.slot) == std::end(ApprovingUnseenLetters)) {
            // With 21 styles, the best character needs at least three approvals.
            EXPECT_GE(7 * most, styleCount);
        }
        // All other characters together may have a twentieth of all samples: 20 times 65 is 1300,
        // which fits under 21 times 62, or 1302, so 65 stray approvals pass and 66 fail.
        EXPECT_LE(20 * (total - most), styleCount * std::ssize(Alphabet()));
    }
}

TEST(FirstLevelSweep, RulesThatOnlyRejectNeverApprove) {
    for (const CFirstLevelSlot& row : ModuleA().FirstLevel() | std::views::filter(std::not_fn(CanApprove))) {
        for (const auto& [character, styles] : Alphabet()) {
            for (const CRuleSample& sample : styles) {
                auto context = sample.Context();
                EXPECT_NE(Ask(row, context).state, StructDecision::Approved)
                    << "slot " << row.slot << " on " << sample.name;
            }
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
