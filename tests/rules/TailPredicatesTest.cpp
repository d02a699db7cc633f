// The predicates that callers reach by name, on rendered characters: each takes the shape it stands for, a comma or a
// single letter, for one character more often than the touching pair or the other mark it is told from.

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

/// The share of the samples for which the predicate gives the answer; a failed check counts as neither answer.
double Share(int slot, const std::vector<CRuleSample>& samples, bool answer) {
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

}  // namespace
}  // namespace Draveth::Testing
