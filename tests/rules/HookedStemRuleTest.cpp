/*
 * Checks what a single first-level rule decides about rendered characters and about small
 * hand-drawn images of separate bars. One helper runs the rule on a sample with a new context and
 * record; another repeats this over four fonts and three sizes and counts a given decision, if
 * asked after cutting the character with white. The tests then set bounds on these counts, or
 * compare single decisions about the drawings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int HookedStem = 153;

StructDecision Decide(const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), HookedStem, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return record.State();
}

/// In how many of twelve styles the rule comes to a decision about a character, whole or with a white cut.
int CountDecisions(const std::string& character, StructDecision decision, double cutColumn = -1, double cutRow = -1) {
    // A negative cut column means no cut, and the row is then not read.
    int count = 0;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            CRuleSample sample = RenderSample(character, {.font = font, .size = size});
            if (cutColumn >= 0)
                sample = Broken(sample, cutColumn, cutRow);
            count += Decide(sample) == decision;
        }
    }
    return count;
}

TEST(HookedStemRule, ApprovesItsLetterAndSeldomThoseLikeIt) {
    // One style of the twelve may miss, and below one may be approved wrongly.
    EXPECT_GE(CountDecisions("J", StructDecision::Approved), 11);
    for (const char* other : {"j", "U", "L", "7", "K", "I", "1", "y"})
        EXPECT_LE(CountDecisions(other, StructDecision::Approved), 1) << other;
}

TEST(HookedStemRule, RejectsOnlyAWideImageOfThreePiecesInAnUprightFont) {
    const CTextArt three = {
        "#####...#####...#####", "#####...#####...#####", "#####...#####...#####",
        "#####...#####...#####", "#####...#####...#####",
    };
    const CTextArt two = {
        "#####...#####", "#####...#####", "#####...#####", "#####...#####", "#####...#####",
    };
    const CTextArt stacked = {
        "#####", "#####", "#####", "#####", "#####", ".....", ".....", "#####", "#####", "#####",
        "#####", "#####", ".....", ".....", "#####", "#####", "#####", "#####", "#####",
    };
    // The cases vary one thing at a time. The stacked image also has three pieces, but it is 5
    // columns wide and 19 rows high, so the number of pieces alone does not bring a rejection; the
    // side-by-side one is 21 by 5.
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
        EXPECT_EQ(Decide(sample) == StructDecision::Rejected, rejected)
            << art.front() << " in " << std::string(font.begin(), font.end());
    }
}

TEST(HookedStemRule, JoinsTheEndOfTheCurlWhereAGapCutsItOff) {
    // A white column through the lower left leaves the curl's end a piece of its own, which a thin line rejoins.
    EXPECT_GE(CountDecisions("J", StructDecision::Approved, 0.3, 0.0), 11);
}

}  // namespace
}  // namespace Draveth::Testing
