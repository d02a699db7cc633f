// The predicates that callers reach by name, on rendered characters: each takes the shape it stands for, a comma or a
// single letter, for one character more often than the touching pair or the other mark it is told from.

#include <gtest/gtest.h>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// The kind is compared as well as the slot, so a row of another kind with the same number is
// passed over. A missing predicate throws std::logic_error, which the handlers for
// CAssertionFailure below do not catch, so a wrong slot number fails the test instead of passing
// for a failed check.
Rules::PredicateRule& PredicateOfSlot(int slot) {
    for (const CUnitSlot& row : ModuleA().Units())
        if (row.slot == slot && row.kind == CUnitSlot::Kind::Predicate)
            return *row.predicate;
    throw std::logic_error("no predicate in slot " + std::to_string(slot));
}

/// The text drawn in a few faces and sizes, touching by `tracking`.
std::vector<CRuleSample> Drawn(const std::string& text, int tracking) {
    // Four faces at four sizes give 16 samples for each text, in the same order on each call.
    std::vector<CRuleSample> samples;
    for (const char* font : {SerifFont, SansFont, SerifBoldFont, WideSerifFont})
        for (const double size : {30.0, 40.0, 50.0, 64.0}) {
            CRuleSample sample = RenderSample(text, {.font = font, .size = size, .tracking = tracking});
            samples.push_back(sample);
        }
    return samples;
}

/// The share of the samples for which the predicate gives the answer; a failed check counts as neither answer.
double Share(int slot, const std::vector<CRuleSample>& samples, bool answer) {
    // A sample whose check fails still counts in the divisor, so the two shares need not add up to
    // one: of 16 samples with 10 true, 4 false and 2 failed checks, the true share is 0.625 and
    // the false share 0.25. The list must not be empty, since 0.0 / 0.0 is not a number and
    // EXPECT_GT on it would fail.
    int count = 0;
    for (const CRuleSample& sample : samples) {
        auto context = sample.Context();
        try {
            count += PredicateOfSlot(slot)(context) == answer ? 1 : 0;
        } catch (const Cvx::CAssertionFailure&) {
        }
    }
    return static_cast<double>(count) / static_cast<double>(samples.size());
}

double FalseShare(int slot, const std::vector<CRuleSample>& samples) {
    return Share(slot, samples, false);
}

double TrueShare(int slot, const std::vector<CRuleSample>& samples) {
    return Share(slot, samples, true);
}

TEST(TailPredicates, JoinedClIsRejectedMoreOftenThanD) {
    std::vector<CRuleSample> joined = Drawn("cl", -2);
    // Two overlaps are pooled, which makes 32 samples against 16 of the single letter. Comparing
    // shares, not counts, keeps the uneven sizes from deciding the result.
    for (CRuleSample& sample : Drawn("cl", -3))
        joined.push_back(sample);
    const double joinedShare = FalseShare(4051, joined);
    const double letterShare = FalseShare(4051, Drawn("d", 0));
    RecordProperty("joined", std::to_string(joinedShare));
    RecordProperty("letter", std::to_string(letterShare));
    EXPECT_GT(joinedShare, letterShare);
}

TEST(TailPredicates, CommasPassTheCommaCheckMoreOftenThanOtherMarks) {
    const double commaShare = TrueShare(4047, Drawn(",", 0));
    // Five marks make 80 samples here against 16 commas. A failed check on a comma lowers its
    // share just as a false answer does.
    std::vector<CRuleSample> others = Drawn(".", 0);
    for (const char* mark : {"-", "'", "o", "~"})
        for (CRuleSample& sample : Drawn(mark, 0))
            others.push_back(sample);
    const double otherShare = TrueShare(4047, others);
    EXPECT_GT(commaShare, otherShare);
}

TEST(TailPredicates, CupsPassTheCupCheckMoreOftenThanTouchingStems) {
    std::vector<CRuleSample> cups = Drawn("U", 0);
    for (CRuleSample& sample : Drawn("u", 0))
        cups.push_back(sample);
    std::vector<CRuleSample> stems = Drawn("ll", -2);
    for (CRuleSample& sample : Drawn("li", -2))
        stems.push_back(sample);
    EXPECT_GT(TrueShare(4067, cups), TrueShare(4067, stems));
}

TEST(TailPredicates, ArchesPassTheArchCheckMoreOftenThanTouchingRAndI) {
    std::vector<CRuleSample> joined = Drawn("ri", -2);
    for (CRuleSample& sample : Drawn("rl", -2))
        joined.push_back(sample);
    EXPECT_GT(TrueShare(4058, Drawn("n", 0)), TrueShare(4058, joined));
}

TEST(TailPredicates, TouchingRnIsRejectedMoreOftenThanM) {
    std::vector<CRuleSample> joined = Drawn("rn", -2);
    for (CRuleSample& sample : Drawn("rn", -3))
        joined.push_back(sample);
    EXPECT_GT(FalseShare(4054, joined), FalseShare(4054, Drawn("m", 0)));
}

// Each selection rule marks the character exactly when its predicate answers false, with the pair ("Selected", "True")
// alone; a failed check marks nothing.
TEST(TailPredicates, SelectionRulesMarkWhatTheirPredicateRejects) {
    struct CCase {
        int selection;
        int predicate;
        const char* text;
        int tracking;
    };
    const CCase cases[] = {
        {4048, 4051, "cl", -2}, {4048, 4051, "d", 0},   {4052, 4054, "rn", -2},
        {4052, 4054, "m", 0},   {4066, 4067, "ll", -2}, {4066, 4067, "U", 0},
    };
    for (const CCase& test : cases) {
        // Starting from null lets the assertion below end the test when the table has no selection
        // rule of that number, before anything is called through the pointer.
        SelectionRule* selection = nullptr;
        for (const CUnitSlot& row : ModuleA().Units())
            if (row.slot == test.selection && row.kind == CUnitSlot::Kind::Selection)
                selection = row.selection;
        ASSERT_NE(selection, nullptr) << test.selection;
        int rejected = 0;
        for (const CRuleSample& sample : Drawn(test.text, test.tracking)) {
            SCOPED_TRACE(std::to_string(test.selection) + " on " + test.text);
            // The predicate and the rule each get a context of their own, so that whatever the
            // predicate may leave behind is not mistaken for the rule's mark.
            auto asked = sample.Context();
            auto selected = sample.Context();
            try {
                // The predicate runs first. If its check fails, the rule is not reached and its
                // context is still as it was made; if the rule's own check fails, the handler
                // below makes sure that it stopped before marking anything.
                const bool answer = PredicateOfSlot(test.predicate)(asked);
                selection(selected);
                EXPECT_EQ(!selected.ContextStrings().empty(), !answer);
                if (!answer)
                    ++rejected;
                for (const auto& [name, value] : selected.ContextStrings()) {
                    EXPECT_EQ(name, u"Selected");
                    EXPECT_EQ(value, u"True");
                }
            } catch (const Cvx::CAssertionFailure&) {
                EXPECT_TRUE(selected.ContextStrings().empty());
            }
        }
        RecordProperty(std::to_string(test.selection) + test.text, rejected);
    }
}

}  // namespace
}  // namespace Draveth::Testing
