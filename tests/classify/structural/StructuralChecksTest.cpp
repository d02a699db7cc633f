/*
 * Runs the recognizer's structural rules over hand-made readings and checks what they change:
 * order, weights, merges, commas, ones and the letter O. A test puts a callback into one of the
 * fixture's rule slots, then calls `Refine`, which loads the rules anew and runs a recognizer on a
 * copy of the readings. Everything the run depends on (`pixels`, `lineType`, `skipGrapheme`,
 * `codeFile`, the callbacks) has to be set before that call and stays in force for later calls in
 * the same test. GoogleTest builds a new fixture for each test, so changes to these members end
 * with it.
 */
#include "RuleFixture.h"
#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/patterns/LineType.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Settings.h"

namespace Draveth::Testing {
namespace {

class StructuralChecks : public CRuleFixture {
protected:
    struct COutcome {
        std::string readings;
        bool isMerge;
        bool isComma;
        bool isOne;
    };

    CRLEImage pixels = ImageFromRects(14, 20, {{0, 0, 14, 20}});
    CLineTypeFlags lineType;
    Grapheme skipGrapheme = 0;

    /// Runs the second phase on ready readings, with no classifier switched on.
    COutcome Refine(CRecVariantList list, CCharOptions options) {
        // The list came by value and is refined in place, so a test can pass the same const list
        // again under other settings.
        CRecVariant best;
        COmnifontCharRecognizer recognizer({}, MetricOf(pixels), 0, list, options, {}, lineType, best, ValidGraphemes(),
                                           0, nullptr);
        recognizer.patterns.structural = &Load();
        recognizer.skipGrapheme = skipGrapheme;
        // Kept in a variable because the braces below are evaluated from left to right: called
        // inside them, `Refine` would run after `ToText(list)`, which would then show the
        // unrefined readings.
        const bool isMerge = recognizer.Refine();
        return {ToText(list), isMerge, recognizer.IsCommaConfirmed(), recognizer.IsOneConfirmed()};
    }

    void Answer(bool answer) {
        predicate.test = [=] { return answer; };
    }
    // A failing rule is not one that says no: a comma or a one is then judged by its shape, and a
    // merge is not reported.
    void FailToAnswer() {
        predicate.test = []() -> bool { FailRuleCheck(std::source_location::current()); };
    }
};

TEST_F(StructuralChecks, ARuleReordersAWronglyRankedPair) {
    // The winner takes the top weight of 50, and the loser lands at 46, one above the 45 that the
    // winner had.
    differential.differentiate = [](auto& features) { features.SetVerdict(DiffVerdict::SecondWins); };
    EXPECT_EQ(Refine(Readings({{"3"_grapheme, 50}, {"8"_grapheme, 45}}), CharOption::StructDiffSort).readings,
              "8:50 3:46");
}

TEST_F(StructuralChecks, ARejectedFirstReadingLosesWeightAndPushesTheNextDown) {
    const CRecVariantList list =
        Readings({{"5"_grapheme, 50}, {"3"_grapheme, 45}, {"8"_grapheme, 30}, {"9"_grapheme, 30}});
    // The rejected 5 falls from 50 to 40 and 3 from 45 to 39, just below it; 8 and 9 are already
    // lower and keep their tie at 30.
    firstLevel.decide = [](auto&, auto& decision) { decision.Reject(); };
    EXPECT_EQ(Refine(list, CharOption::StructPatterns).readings, "5:40 3:39 8:30 9:30");

    skipGrapheme = "5"_grapheme;
    EXPECT_EQ(Refine(list, CharOption::StructPatterns).readings, ToText(list));
    // Reset so that the last check depends on `runsByDefault` alone.
    skipGrapheme = 0;
    codeFile.firstLevel[0].runsByDefault = false;
    EXPECT_EQ(Refine(list, CharOption::StructPatterns).readings, ToText(list));
}

TEST_F(StructuralChecks, AnApprovalCountsOnlyBySettings) {
    const CRecVariantList list =
        Readings({{"3"_grapheme, 50}, {"5"_grapheme, 50}, {"8"_grapheme, 30}, {"9"_grapheme, 30}});
    firstLevel.decide = [](auto&, auto& decision) { decision.Approve(); };
    EXPECT_EQ(Refine(list, CharOption::StructPatterns).readings, ToText(list));

    Cvx::SetSetting("Draveth\\Structural", "UseStructApprovalBonus2", "1");
    Cvx::SetSetting("Draveth\\Structural", "UseStructBonusOnlyForFirstVar2", "0");
    // The ties are now split, each reading ending below the one before: 50, 50, 30, 30 become 50,
    // 49, 29, 28.
    EXPECT_EQ(Refine(list, CharOption::StructPatterns).readings, "3:50 5:49 8:29 9:28");
}

TEST_F(StructuralChecks, OnlyARuleThatSaysNoMakesAMerge) {
    const auto isMerge = [&](Grapheme grapheme) {
        return Refine(Readings({{grapheme, 50}}), CharOption::MergeCheck).isMerge;
    };
    Answer(false);
    EXPECT_TRUE(isMerge("5"_grapheme));
    // The same answer makes no merge here, as the rule belongs to 5.
    EXPECT_FALSE(isMerge("3"_grapheme));
    Answer(true);
    EXPECT_FALSE(isMerge("5"_grapheme));
    FailToAnswer();
    EXPECT_FALSE(isMerge("5"_grapheme));
}

TEST_F(StructuralChecks, AMergeRuleIsFoundForAUserGraphemeMadeAfterTheRulesWereRead) {
    CollectUserGraphemes();
    codeFile.assembly.programs.push_back(Qel::CQelProgram::Native(u"check_merge_User0", {ModuleId, PredicateSlot},
                                                                  Qel::FunctionShape::Predicate, u"проверить_графему"));
    // Loaded before the grapheme exists, so the rule can be found only if its name is matched
    // later than the reading.
    const CStructCode& rules = Load().Code();
    const Grapheme made = AddUserGrapheme(CLetterString("c t"), 0);
    ASSERT_EQ(GraphemeName(made), "User0");
    EXPECT_TRUE(rules.FindMergeCheck(made));
    CollectUserGraphemes();
}

TEST_F(StructuralChecks, ACommaIsConfirmedByItsProportionsOrByItsRule) {
    const auto isComma = [&](int width, int height) {
        pixels = ImageFromRects(width, height, {{0, 0, width, height}});
        return Refine(Readings({{GraphemeComma, 50}}), CharOption::CommaRule).isComma;
    };
    // With the rule failing, 3 by 6 passes on proportions alone and 4 by 6 does not. A rule that
    // says yes wins over 4 by 6, but not over 1 by 4.
    FailToAnswer();
    EXPECT_TRUE(isComma(3, 6));
    EXPECT_FALSE(isComma(4, 6));
    Answer(true);
    EXPECT_TRUE(isComma(4, 6));
    EXPECT_FALSE(isComma(1, 4));
}

TEST_F(StructuralChecks, AOneIsJudgedByItsInkWhenItsRuleFails) {
    const CRecVariantList one = Readings({{GraphemeOne, 50}});
    const Cvx::CRect stem(6, 0, 10, 20);
    const Cvx::CRect flag(0, 2, 6, 5);
    pixels = ImageFromRects(10, 20, {stem, flag});
    // A plain no is final, though the same ink is enough once the rule fails.
    Answer(false);
    EXPECT_FALSE(Refine(one, CharOption::OneRule).isOne);
    FailToAnswer();
    EXPECT_TRUE(Refine(one, CharOption::OneRule).isOne);
    EXPECT_FALSE(Refine(Readings({{GraphemeOne, 50}, {GraphemeTStroke, 31}}), {}).isOne);
    pixels = ImageFromRects(10, 20, {stem, flag, {0, 18, 6, 20}});
    EXPECT_FALSE(Refine(one, {}).isOne);
}

TEST_F(StructuralChecks, ARuleTellsTheLetterOFromZeroInOcrB) {
    lineType = LineType::OcrB;
    for (const auto& [answer, readings] :
         {std::pair(502_fx, "O:50"), {1434_fx, "ocra_0:50"}, {1536_fx, "ocrb_OU:50"}}) {
        measure.measure = [answer = answer] { return answer; };
        // The reading keeps its weight of 50 whichever grapheme the measure picks, and the weak D
        // is dropped.
        EXPECT_EQ(Refine(Readings({{GraphemeO, 50}, {"D"_grapheme, 9}}), CharOption::LetterOrDigitRule).readings,
                  readings);
    }
    // A rule without code is found by its name and fails when run, and the list is still tidied after it.
    codeFile.assembly.programs[5].binding->entrySlot = UnbuiltSlot;
    EXPECT_EQ(Refine(Readings({{GraphemeO, 40}, {"ocra_0"_grapheme, 8}}), CharOption::LetterOrDigitRule).readings,
              "O:40");
}

}  // namespace
}  // namespace Draveth::Testing
