// The predicates that callers reach by name, on the joins they are named after: a predicate for a merge answers false
// more often for the touching pair than for the single letter it resembles.

#include <gtest/gtest.h>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

Rules::PredicateRule& PredicateOfSlot(int slot) {
    for (const CUnitSlot& row : ModuleA().Units())
        if (row.slot == slot && row.kind == CUnitSlot::Kind::Predicate)
            return *row.predicate;
    throw std::logic_error("no predicate in slot " + std::to_string(slot));
}

/// The text drawn in a few faces and sizes, touching by `tracking`.
std::vector<CRuleSample> Drawn(const std::string& text, int tracking) {
    std::vector<CRuleSample> samples;
    for (const char* font : {SerifFont, SansFont, SerifBoldFont, WideSerifFont})
        for (const double size : {30.0, 40.0, 50.0, 64.0}) {
            CRuleSample sample = RenderSample(text, {.font = font, .size = size, .tracking = tracking});
            samples.push_back(sample);
        }
    return samples;
}

/// The share of the samples that the predicate answers false for; a failed check counts as no answer.
double FalseShare(int slot, const std::vector<CRuleSample>& samples) {
    int falses = 0;
    for (const CRuleSample& sample : samples) {
        auto context = sample.Context();
        try {
            falses += PredicateOfSlot(slot)(context) ? 0 : 1;
        } catch (const Cvx::CAssertionFailure&) {
        }
    }
    return static_cast<double>(falses) / static_cast<double>(samples.size());
}

TEST(TailPredicates, JoinedClIsRejectedMoreOftenThanD) {
    std::vector<CRuleSample> joined = Drawn("cl", -2);
    for (CRuleSample& sample : Drawn("cl", -3))
        joined.push_back(sample);
    const double joinedShare = FalseShare(4051, joined);
    const double letterShare = FalseShare(4051, Drawn("d", 0));
    RecordProperty("joined", std::to_string(joinedShare));
    RecordProperty("letter", std::to_string(letterShare));
    EXPECT_GT(joinedShare, letterShare);
}

/// The share of the samples that the predicate answers true for.
double TrueShare(int slot, const std::vector<CRuleSample>& samples) {
    int trues = 0;
    for (const CRuleSample& sample : samples) {
        auto context = sample.Context();
        try {
            trues += PredicateOfSlot(slot)(context) ? 1 : 0;
        } catch (const Cvx::CAssertionFailure&) {
        }
    }
    return static_cast<double>(trues) / static_cast<double>(samples.size());
}

TEST(TailPredicates, CommasPassTheCommaCheckMoreOftenThanOtherMarks) {
    const double commaShare = TrueShare(4047, Drawn(",", 0));
    std::vector<CRuleSample> others = Drawn(".", 0);
    for (const char* mark : {"-", "'", "o", "~"})
        for (CRuleSample& sample : Drawn(mark, 0))
            others.push_back(sample);
    const double otherShare = TrueShare(4047, others);
    EXPECT_GT(commaShare, otherShare);
}

}  // namespace
}  // namespace Draveth::Testing
