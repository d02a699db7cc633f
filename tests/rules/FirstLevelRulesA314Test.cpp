#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int TwoArcs = 314;
constexpr int StemThenBowl = 322;
constexpr int BowlThenStem = 335;

const CFirstLevelSlot& Row(int slot = TwoArcs) {
    return *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
}

/// In how many of the styles the rule approves a character; it never rejects one.
int CountApprovals(const std::string& character, std::initializer_list<const char*> fonts, int slot = TwoArcs) {
    int approvals = 0;
    for (const char* font : fonts) {
        for (const double size : {32, 42, 54}) {
            auto context = RenderSample(character, {.font = font, .size = size}).Context();
            CStructFirstLevelDecision record;
            EXPECT_EQ(TryRule(Row(slot), context, record).end, RuleEnd::Completed) << character;
            EXPECT_NE(record.State(), StructDecision::Rejected) << character;
            approvals += record.State() == StructDecision::Approved ? 1 : 0;
        }
    }
    return approvals;
}

// The single-storey letter, as the italic serif draws it and as the upright fonts draw the Latin alpha, is approved;
// the letter with two storeys, which the sweep's fonts draw, and the round neighbours are not.
TEST(FirstLevelRulesA314, TheSingleStoreyLetterIsApprovedAndItsNeighboursAreNot) {
    EXPECT_EQ(CountApprovals("a", {SerifItalicFont}), 3);
    EXPECT_GE(CountApprovals("\u0251", {SerifFont, SansFont, WideSerifFont}), 8);
    for (const char* other : {"a", "o", "d", "b", "q", "e", "c", "g", "6", "9"})
        EXPECT_EQ(CountApprovals(other, {SerifFont, SansFont, WideSerifFont, SerifBoldFont}), 0) << other;
}

// The stem with a bowl to its right takes the letter so drawn in most styles, and the stem with a bowl to its left the
// mirrored letter; neither takes the other's letter, nor the round letters and the letters with a stem alone.
TEST(FirstLevelRulesA314, EachStemAndBowlRuleTakesItsOwnLetterOnly) {
    const auto allFonts = {SerifFont, SansFont, WideSerifFont, SerifBoldFont, SerifItalicFont, MonoFont, HeavySansFont};
    const struct {
        int slot;
        const char* letter;
    } rules[] = {{StemThenBowl, "b"}, {BowlThenStem, "d"}};
    for (const auto& [slot, letter] : rules) {
        EXPECT_GE(CountApprovals(letter, allFonts, slot), 14) << slot;
        for (const char* other : {"b", "d", "a", "o", "p", "q", "h", "l", "e", "c", "g", "6", "9"}) {
            if (std::string(other) == letter)
                continue;
            EXPECT_EQ(CountApprovals(other, allFonts, slot), 0) << slot << " " << other;
        }
    }
}

/// A ring round a square hole, with two teeth from above and two from below in the hole when it is notched.
CRuleSample Ring(bool notched) {
    const auto isBlack = [notched](int x, int y) {
        const bool inHole = x >= 5 && x <= 18 && y >= 5 && y <= 24;
        const bool onTooth = (x == 8 || x == 9 || x == 14 || x == 15) && (y <= 10 || y >= 19);
        return !inHole || (notched && onTooth);
    };
    return {notched ? "notched ring" : "plain ring", ImageFromPixels(24, 30, isBlack), 30};
}

// A single hole whose outline is notched more than once marks the image for a closer look, and the rule then says
// nothing; a plain hole leaves no mark.
TEST(FirstLevelRulesA314, ANotchedHoleMarksTheImageAndDecidesNothing) {
    for (const bool notched : {true, false}) {
        auto context = Ring(notched).Context();
        CStructFirstLevelDecision record;
        EXPECT_EQ(TryRule(Row(), context, record).end, RuleEnd::Completed);
        EXPECT_EQ(record.State(), StructDecision::DontKnow);
        ASSERT_EQ(context.ContextStrings().size(), notched ? 1U : 0U);
        for (const auto& [name, value] : context.ContextStrings()) {
            EXPECT_EQ(name, u"Selected");
            EXPECT_EQ(value, u"True");
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
