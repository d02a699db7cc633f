#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int OneArc = 187;
constexpr int RingWithTail = 200;
constexpr int TwoArcs = 202;
constexpr int OppositeArcs = 219;

CStructFirstLevelDecision RunRule(int slot, const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return record;
}

StructDecision Decide(int slot, const CRuleSample& sample) {
    return RunRule(slot, sample).State();
}

/// In how many of twelve styles a rule approves a character.
int CountApproved(int slot, const std::string& character) {
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            const CRuleSample sample = RenderSample(character, {.font = font, .size = size});
            count += Decide(slot, sample) == StructDecision::Approved;
        }
    }
    return count;
}

// The one-arc and two-arc rules see the same stem and upper arc: a letter that is all stem and upper arc is the
// first one's, and the second leaves it alone, as it does a letter whose lower arc does not meet the upper one.
TEST(FirstLevelRulesA187, EachApprovesItsLetterAndNotThoseThatShareItsStrokes) {
    const struct {
        int slot;
        const char* letter;
        std::vector<const char*> others;
    } cases[] = {
        {OneArc, "P", {"R", "B", "D", "b", "F"}},
        {RingWithTail, "Q", {"O", "0", "D", "q", "9", "a"}},
        {TwoArcs, "R", {"P", "p", "B", "K"}},
        {OppositeArcs, "S", {"5", "8", "2", "Z"}},
    };
    for (const auto& [slot, letter, others] : cases) {
        EXPECT_GE(CountApproved(slot, letter), 11) << letter;
        for (const char* other : others)
            EXPECT_LE(CountApproved(slot, other), 1) << other << " as " << letter;
    }
}

// The small s of a plain sans face at a small size has a flat top that meets a straight upper left side square: that
// approval also names the five, which no other way of approving does.
TEST(FirstLevelRulesA187, OppositeArcsNameTheFiveOnlyWhereAFlatTopMeetsAStraightSide) {
    const CStructFirstLevelDecision squared =
        RunRule(OppositeArcs, RenderSample("s", {.font = "dejavu/DejaVuSans.ttf", .size = 24}));
    EXPECT_EQ(squared.State(), StructDecision::Approved);
    EXPECT_EQ(squared.probableGraphemes.Weight("5"_grapheme), 100.0);

    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        const CStructFirstLevelDecision round = RunRule(OppositeArcs, RenderSample("S", {.font = font, .size = 42}));
        EXPECT_EQ(round.State(), StructDecision::Approved) << font;
        EXPECT_TRUE(round.probableGraphemes.Graphemes().IsEmpty()) << font;
    }
}

}  // namespace
}  // namespace Draveth::Testing
