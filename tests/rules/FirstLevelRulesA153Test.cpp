/*
 * Runs two rules from the first-level table, and one function outside it, on rendered letters and
 * drawn shapes, and checks what they conclude. Table rules go through Decide, which turns one
 * sample into a decision; CountDecisions repeats that over four fonts and three sizes, so the
 * letter tests compare counts out of twelve. Drawn shapes go to Decide directly and isolate a
 * single condition. The function outside the table is called on a run of its own and gives a
 * number instead of a decision.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Rules {
// A numbered function of the unit at 166 that nothing in the module calls.
int RuleA167(const CRuleRun& run);
}  // namespace Draveth::Rules

namespace Draveth::Testing {
namespace {

using namespace Rules;

// These are keys looked up in the slot field of the table, not positions in it.
constexpr int HookedStem = 153;
constexpr int TopPocket = 166;

// The slot must be in the table, because the result of the search is dereferenced at once. Context
// and record are new for each call, so no decision carries over to the next sample. How the rule
// ended is not passed on, only the state it left.
StructDecision Decide(int slot, const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return record.State();
}

struct CStyle {
    std::u16string_view fontType = u"Normal";
    // Only this field switches the cut on: zero or more cuts, and cutRow alone has no effect.
    double cutColumn = -1;  ///< where a white column and row cut the character, if they do
    double cutRow = -1;
};

/// In how many of twelve styles a rule comes to a decision about a character.
int CountDecisions(int slot, const std::string& character, StructDecision decision, const CStyle& style = {}) {
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            CRuleSample sample = RenderSample(character, {.font = font, .size = size});
            if (style.cutColumn >= 0)
                sample = Broken(sample, style.cutColumn, style.cutRow);
            // Set after the cut, which replaces the whole sample, so the font type holds for cut
            // and uncut samples alike.
            sample.fontType = style.fontType;
            count += Decide(slot, sample) == decision;
        }
    }
    return count;
}

TEST(FirstLevelRulesA153, EachApprovesItsLetterAndSeldomThoseLikeIt) {
    const struct {
        int slot;
        const char* letter;
        std::vector<const char*> others;
    } cases[] = {
        {HookedStem, "J", {"j", "U", "L", "7", "K", "I", "1", "y"}},
        {TopPocket, "M", {"N", "H", "W", "U", "m", "n"}},
    };
    // With twelve styles, 11 lets the rule miss its own letter once, and 1 lets it take each other
    // letter once.
    for (const auto& [slot, letter, others] : cases) {
        EXPECT_GE(CountDecisions(slot, letter, StructDecision::Approved), 11) << letter;
        for (const char* other : others)
            EXPECT_LE(CountDecisions(slot, other, StructDecision::Approved), 1) << other << " as " << letter;
    }
}

TEST(FirstLevelRulesA153, TheHookJoinsTheEndOfTheCurlWhereAGapCutsItOff) {
    // A white column through the lower left leaves the curl's end a piece of its own, which a thin line rejoins.
    EXPECT_GE(CountDecisions(HookedStem, "J", StructDecision::Approved, {.cutColumn = 0.3, .cutRow = 0.0}), 11);
}

TEST(FirstLevelRulesA153, TheHookRejectsOnlyAWideImageOfThreePiecesInAnUprightFont) {
    const CTextArt three = {
        "#####...#####...#####", "#####...#####...#####", "#####...#####...#####",
        "#####...#####...#####", "#####...#####...#####",
    };
    const CTextArt two = {"#####...#####", "#####...#####", "#####...#####", "#####...#####", "#####...#####"};
    // Three pieces again, but 5 columns wide and 19 rows high, where the row of three is 21 by 5:
    // the number of pieces alone must not reject.
    const CTextArt stacked = {
        "#####", "#####", "#####", "#####", "#####", ".....", ".....", "#####", "#####", "#####",
        "#####", "#####", ".....", ".....", "#####", "#####", "#####", "#####", "#####",
    };
    const struct {
        const CTextArt& art;
        std::u16string_view font;
        bool rejected;
    } cases[] = {
        {three, u"Normal", true},   {three, u"Bold", true},  {three, u"Italic", false},
        {three, u"Printer", false}, {two, u"Normal", false}, {stacked, u"Normal", false},
    };
    for (const auto& [art, font, rejected] : cases) {
        CRuleSample sample = SampleFromArt(art);
        sample.fontType = font;
        // Where no rejection is expected, both approval and "Don't know" pass.
        EXPECT_EQ(Decide(HookedStem, sample) == StructDecision::Rejected, rejected)
            << art.front() << " in " << std::string(font.begin(), font.end());
    }
}

TEST(FirstLevelRulesA153, ThePocketRejectsARaggedTopAndLeavesTypewriterAlone) {
    EXPECT_GE(CountDecisions(TopPocket, "W", StructDecision::Rejected), 11);
    // The same W that is rejected at least 11 times above must never be rejected once the type is
    // Typewriter; the next line asks the same of approving M.
    EXPECT_EQ(CountDecisions(TopPocket, "W", StructDecision::Rejected, {.fontType = u"Typewriter"}), 0);
    EXPECT_EQ(CountDecisions(TopPocket, "M", StructDecision::Approved, {.fontType = u"Typewriter"}), 0);
}

TEST(FirstLevelRulesA153, ThePocketRejectsFourTallPiecesButNotThree) {
    const CTextArt four = {"##.##.##.##", "##.##.##.##", "##.##.##.##", "##.##.##.##"};
    const CTextArt three = {"##.##.##", "##.##.##", "##.##.##", "##.##.##"};
    EXPECT_EQ(Decide(TopPocket, SampleFromArt(four, 4)), StructDecision::Rejected);
    // Only rejection is ruled out here; the test leaves open whether three pieces are approved or
    // undecided.
    EXPECT_NE(Decide(TopPocket, SampleFromArt(three, 4)), StructDecision::Rejected);
}

TEST(FirstLevelRulesA153, TheUncalledSorterTellsEmptyBrokenAndDescendingImagesApart) {
    // A cup, then the same cup with a speck inside that none of the four extremes reaches: the speck alone makes it
    // a broken image.
    const CTextArt cup = {"##......##", "##......##", "##......##", "##......##",
                          "##......##", "##########", "##########"};
    const CTextArt speck = {"##......##", "##......##", "##..##..##", "##..##..##",
                            "##......##", "##########", "##########"};
    // Code 2 stands for no ink, 1 for a letter that descends or an image in pieces, and 0 for the
    // rest.
    const struct {
        CRuleSample sample;
        int code;
    } cases[] = {
        {SampleFromArt({"...", "..."}), 2},
        {RenderSample("M"), 0},
        {RenderSample("p"), 1},
        {RenderSample("i"), 1},
        {SampleFromArt(cup, 4), 0},
        {SampleFromArt(speck, 4), 1},
    };
    for (const auto& [sample, code] : cases) {
        auto context = sample.Context();
        const CRuleRun run(context);
        // Called directly, since it has no table row for Decide to find and returns its code
        // instead of filling a record.
        EXPECT_EQ(RuleA167(run), code) << sample.name;
    }
}

}  // namespace
}  // namespace Draveth::Testing
