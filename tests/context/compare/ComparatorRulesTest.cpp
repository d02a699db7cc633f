#include "ComparatorFixture.h"
#include "classify/user/Cache.h"
#include "context/compare/CutHeuristics.h"
#include "context/compare/EquivalentSticks.h"
#include "context/compare/GeometryAnalyzer.h"
#include "context/compare/HeightHistogram.h"
#include "context/compare/LinearDivisionExpert.h"
#include "context/compare/StructSubstitutions.h"
#include "context/models/mixed/AbbreviationsModel.h"
#include "context/models/mixed/DualLangWordModel.h"
#include "fragment/FragmentServices.h"
#include "fragment/LineFragment.h"
#include "fragment/splitters/RasterImageSplitter.h"
#include "line/Line.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

using ComparatorRulesTest = CComparatorFixture;

TEST_F(ComparatorRulesTest, UnlikelyWordsArePenalized) {
    const struct {
        std::string_view rule, text;
        int punctuation, bonus;
    } cases[] = {
        {"CapitalizationBonus", "Word", 0, 0},         {"CapitalizationBonus", "woRD", 0, -5},
        {"CapitalizationBonus", "McDOE", 0, -2},       {"CapitalizationBonus", "WOrd", 0, -1},
        {"CapitalizationBonus", "CDs", 0, 0},          {"CapitalizationBonus", "ab1", 0, -6},
        {"MismatchedPunctBonus", "(ab]", 1, -5},       {"MismatchedPunctBonus", "(ab)", 1, 0},
        {"BadInnerPunctBonus", "%a%b&c%", 0, -6},      {"BadPunctPairBonus", "a<.>", 0, -10},
        {"NumberApostropheWordBonus", "12'a", 0, -2},  {"NumberApostropheWordBonus", "12'3", 0, 0},
        {"NumberApostropheWordBonus", "ab.12", 0, -2},
    };
    for (const auto& [rule, text, punctuation, bonus] : cases) {
        Print(text);
        CContextVariant& variant = Read(unmodelled, text);
        variant.bodyStart += punctuation;
        variant.bodyEnd -= punctuation;
        EXPECT_EQ(Bonus(rule, variant), bonus) << rule << ' ' << text;
    }
}

// A lone raised round letter is likely a misread small one; a reading with the lowering mark too is not raised.
TEST_F(ComparatorRulesTest, ALoneRaisedRoundLetterIsCharged) {
    for (const auto& [bothMarks, bonus] : {std::pair{false, -3}, std::pair{true, 0}}) {
        Print("aob", {{0, 1, {{"a"}}}, {1, 2, {{"o", 55, ScriptPosition::Superscript, bothMarks}}}, {2, 3, {{"b"}}}});
        EXPECT_EQ(Bonus("BadSingleSuperscriptBonus", Read(words, "aob")), bonus) << bothMarks;
    }
}

// A small step cut through ink is charged, a dot or a figure and a small piece of a letter alike, or typewritten words
// take the piece for a hyphen.
TEST_F(ComparatorRulesTest, ASmallStepCutThroughInkIsCharged) {
    Print("i,");
    CContextVariant& variant = Read(unmodelled, "i,");
    Word().mainHeight = 12;
    for (const int i : {0, 1}) {
        PieceOf(variant[i]).rect = {0, 0, 2, 3};
        PieceOf(variant[i]).flags.Set(LetterPieceFlag::InkCutLeft);
    }
    EXPECT_EQ(Bonus("CuttedNarrowPunctBonus", variant), -10);
}

TEST_F(ComparatorRulesTest, LeavingASettledLanguageCostsUnlessTheNeighbourHasLeftItToo) {
    ASSERT_TRUE(words.VerifyAndPrepare());
    Print("ab");
    const CContextVariant& english = Read(words, "ab");
    EXPECT_EQ(Bonus("LanguageBonus", english), 0);
    EXPECT_EQ(Bonus("LanguageBonus", english, {"German"_language, 0, LeftContextFlag::IsSet}), -2);
    State().language = "German"_language;
    State().languageStability = 3;
    EXPECT_EQ(Bonus("LanguageBonus", english), -5);
    EXPECT_EQ(Bonus("LanguageBonus", english, {"EnglishUnitedStates"_language, 0, LeftContextFlag::IsSet}), 0);
}

TEST_F(ComparatorRulesTest, AOneLanguageWordGetsItsLanguagePenaltyBackAndTwoMoreAgainstATwoLanguageOne) {
    const CTestLanguageItem russian("Russian"_language);
    CDualLangWordModel twoLanguages(analizer, language->Item(), russian);
    ASSERT_TRUE(words.VerifyAndPrepare());
    Print("ab");
    CContextVariant &plain = Read(words, "ab"), &mixed = Read(twoLanguages, "ab"), &other = Read(words, "ab");
    const auto compare = [&](CContextVariant& a, CContextVariant& b, const CLeftContext& contextOfA = {},
                             const CLeftContext& contextOfB = {}) {
        return FindRule(&CDiffComparatorRuleMap::comparisons, "DualLangCompare")(
            Bound(), {.variant = &a, .context = contextOfA}, {.variant = &b, .context = contextOfB});
    };
    // Without a language penalty the rule has nothing to say, and it never judges two words of one kind.
    EXPECT_EQ(compare(plain, mixed), 0);
    EXPECT_EQ(compare(mixed, plain), 0);
    const CLeftContext german{"German"_language, 0, LeftContextFlag::IsSet};
    ASSERT_EQ(Bonus("LanguageBonus", plain, german), -2);
    EXPECT_EQ(compare(plain, mixed, german), 4);
    EXPECT_EQ(compare(mixed, plain, {}, german), -4);
    EXPECT_EQ(compare(plain, other, german), 0);
    State().language = "Russian"_language;
    State().languageStability = 3;
    ASSERT_EQ(Bonus("LanguageBonus", plain), -5);
    EXPECT_EQ(compare(plain, mixed), 7);
    EXPECT_EQ(compare(mixed, plain), -7);
}

// The word model serves the test language, whose item has no dictionary: it checks its words against no language, as
// the number model does, and so neither has a language to win by.
TEST_F(ComparatorRulesTest, ALanguageTellsOnlyForAModelThatChecksWordsAgainstOne) {
    Print("ab");
    CContextVariant &word = Read(words, "ab"), &number = Read(numbers, "ab");
    ASSERT_TRUE(words.ContextLanguages().empty());
    EXPECT_EQ(Decide("RightLangCompare1", word, number), 0);
    EXPECT_EQ(Decide("RightLangCompare1", number, word), 0);
}

TEST_F(ComparatorRulesTest, GeometryTellsTheCaseOfShapesThatHaveNone) {
    for (const std::string_view printed : {"acoxn", "aCOXn"}) {
        Print(printed);
        const CContextVariant &right = Read(words, printed),
                              &wrong = Read(words, printed == "acoxn" ? "aCOXn" : "acoxn");
        for (const std::string_view rule : {"TranslationGeometryBonus", "LocalGeometryBonus"}) {
            EXPECT_EQ(Bonus(rule, right), 0) << rule << ' ' << printed;
            EXPECT_LT(Bonus(rule, wrong), -2) << rule << ' ' << printed;
        }
    }
}

// The stored geometry penalty of a variant is worked out once, and only for a word without a main height of its own,
// against the line's likelier height; a reading whose geometry belies it is then not sure enough to end the search.
// A word that has a main height keeps the penalty it has, whether that height is sure or only the line's estimate,
// and the bonuses judge its geometry instead.
TEST_F(ComparatorRulesTest, AVariantsGeometryPenaltyIsTakenOnceAndOnlyWithoutAMainHeight) {
    enum class Heights { None, OnlyMain, Sure };
    for (const Heights heights : {Heights::None, Heights::OnlyMain, Heights::Sure}) {
        SCOPED_TRACE(static_cast<int>(heights));
        Print("acoxn");
        const int xHeight = Word().height;
        ASSERT_GT(xHeight, 0);
        State().lineHeights->AddHeight(xHeight, 2000);
        Word().height = heights == Heights::Sure ? xHeight : 0;
        Word().mainHeight = heights == Heights::None       ? 0
                            : heights == Heights::OnlyMain ? Word().Fragment().Line().Height()
                                                           : xHeight;
        CContextVariant &right = Read(words, "acoxn"), &wrong = Read(words, "aCOXn");
        const bool isJudged = heights == Heights::None;
        EXPECT_TRUE(Word().IsConfidentVariant(right));
        EXPECT_EQ(Word().IsConfidentVariant(wrong), !isJudged);
        EXPECT_EQ(right.geometryPenalty, 0);
        if (!isJudged) {
            EXPECT_EQ(wrong.geometryPenalty, 0);
            continue;
        }
        EXPECT_LT(wrong.geometryPenalty, -4);
        wrong.geometryPenalty = 1;
        Word().GetGeometryPenalty(wrong);
        EXPECT_EQ(wrong.geometryPenalty, 1);
    }
}

// A round letter whose body was not measured stands in its own top and depth for the body, but only read in place: a
// raised reading is judged by its piece as it was measured.
TEST_F(ComparatorRulesTest, OnlyAnUnraisedRoundLetterStandsInItsOwnTopForItsBody) {
    for (const ScriptPosition position : {ScriptPosition::Normal, ScriptPosition::Superscript}) {
        Print("o", {{0, 1, {{"O1", 55, position}}}});
        CContextVariant& variant = Read(unmodelled, "o");
        CLetterPiece& piece = PieceOf(variant[0]);
        const auto cost = [&](bool isBodyMeasured) {
            piece.upperMark = isBodyMeasured ? piece.height : CLetterPiece::NotMeasured;
            piece.lowerMark = isBodyMeasured ? piece.depth : CLetterPiece::NotMeasured;
            return CGeometryAnalyzer(variant, Word().height, {}).EvaluateLetter(0, "o1/"_letter);
        };
        // Its top stands well above the small letters, where the letter's body should not.
        piece.height = static_cast<int16_t>(Word().height * 7 / 4);
        if (position == ScriptPosition::Normal)
            EXPECT_EQ(cost(false), cost(true));
        else
            EXPECT_LT(cost(false), cost(true));
    }
}

// On a Gothic line only the first line of a block is judged by the geometry of translations, whatever the state.
TEST_F(ComparatorRulesTest, GothicGeometryCountsOnTheFirstLineOfABlock) {
    for (const bool isFirst : {false, true}) {
        Print("acoxn", PiecesOf("acoxn"), LineType::Gothic, {},
              isFirst ? CLineFlags{LineFlag::FirstInBlock} : CLineFlags{});
        const CContextVariant& wrong = Read(words, "aCOXn");
        const_cast<CRecognitionState&>(Word().LiveState()).flags.Set(StateFlag::MainHeightValid, !isFirst);
        if (isFirst)
            EXPECT_LT(Bonus("TranslationGeometryBonus", wrong), -2);
        else
            EXPECT_EQ(Bonus("TranslationGeometryBonus", wrong), 0);
    }
}

TEST_F(ComparatorRulesTest, CompanyAndWidthTellAZeroFromAnO) {
    const struct {
        std::string_view printed, rival;
    } cases[] = {{"205", "2O5"}, {"205", "2o5"}, {"1.000", "1.OOO"}, {"BOAT", "B0AT"}, {"25O8", "2508"}};
    for (const auto& [printed, rival] : cases) {
        Print(printed);
        CContextVariant &right = Read(unmodelled, printed), &wrong = Read(unmodelled, rival);
        EXPECT_GT(Compare("OLetterDigitCompare", right, wrong), 0) << printed;
        EXPECT_EQ(Compare("OLetterDigitCompare", wrong, right), -Compare("OLetterDigitCompare", right, wrong));
    }

    // The zeros of a word are judged by its other figures, even where the two readings differ only in one of those.
    Print("80", {{0, 1, {{"8"}, {"1"}}}, {1, 2, {{"O"}}}});
    CContextVariant &eighty = Read(unmodelled, "80", {{0, 1, 0}, {1, 2}}),
                    &ten = Read(unmodelled, "10", {{0, 1, 1}, {1, 2}});
    EXPECT_EQ(Compare("OLetterDigitCompare", eighty, ten), 1);

    // On its own, a piece is judged by the zeros read so far.
    Print("0");
    CContextVariant &zero = Read(numbers, "0"), &letter = Read(words, "O");
    EXPECT_EQ(Compare("OLetterDigitCompare", zero, letter), 0);
    State().shapes.numberOCount = 1;
    State().shapes.numberOProportion = {zero[0].piece->rect.Width(), zero[0].piece->rect.Height()};
    EXPECT_EQ(Compare("OLetterDigitCompare", zero, letter), 2);
    EXPECT_EQ(Compare("OneLetterDigitCompare", letter, zero), 0);
    Print("O");
    EXPECT_EQ(Compare("OneLetterDigitCompare", Read(numbers, "0"), Read(words, "O")), -3);
}

TEST_F(ComparatorRulesTest, TiesGoToTheUsualCaseAndToKnownTrigrams) {
    Print("xxxx");
    CContextVariant* byCase[] = {&Read(words, "coxs"), &Read(words, "Co-S"), &Read(words, "COXS"),
                                 &Read(words, "cOxS")};
    for (int i = 1; i < 4; i++)
        EXPECT_GT(Decide("CapitalizationCompare", *byCase[i - 1], *byCase[i]), 0) << i;
    byCase[0]->trigramMisses = 1;
    byCase[0]->flags.Set(VariantFlag::TrigramsChecked);
    EXPECT_EQ(Decide("TrigrammsCompare", *byCase[0], *byCase[1]), 0);
    byCase[1]->flags.Set(VariantFlag::TrigramsChecked);
    EXPECT_EQ(Decide("TrigrammsCompare", *byCase[0], *byCase[1]), -1);
    byCase[1]->trigramMisses = 2;
    EXPECT_EQ(Decide("TrigrammsCompare", *byCase[0], *byCase[1]), 0);
    Print("xxx");
    CContextVariant &three = Read(words, "cox"), &otherThree = Read(words, "Cox");
    three.trigramMisses = 2;
    three.flags.Set(VariantFlag::TrigramsChecked);
    otherThree.flags.Set(VariantFlag::TrigramsChecked);
    EXPECT_EQ(Decide("TrigrammsCompare", three, otherThree), 0);

    Print("xxxx", PiecesOf("xxxx"), LineType::NoWordSpacing);
    EXPECT_EQ(Decide("ListingLetterDigitCompare", Read(words, "lab1"), Read(words, "1abl")), 2);
}

// In a program a name ends in its digits: the last six places that differ between a letter and a digit count for
// the reading with the digit, and every earlier such place against it.
TEST_F(ComparatorRulesTest, ListingNamesHaveTheirDigitsAtTheEnd) {
    const struct {
        std::string_view a, b;
        int score;
    } cases[] = {
        {"ab12", "abl2", -1},          // half digits is still a name
        {"a112", "al12", 0},           // more than half is not
        {"1234abcd", "abcd1234", -3},  // positions 7 to 2 run, 1 stops it, 0 counts against
        {"ab1.", "abl.", 1},           // the signs at the end are passed over
    };
    for (const auto& [a, b, score] : cases) {
        Print(std::string(a.size(), 'x'), PiecesOf(std::string(a.size(), 'x')), LineType::NoWordSpacing);
        EXPECT_EQ(Decide("ListingLetterDigitCompare", Read(words, a), Read(words, b)), score) << a << ' ' << b;
    }
    Print("xxxx");
    EXPECT_EQ(Decide("ListingLetterDigitCompare", Read(words, "lab1"), Read(words, "1abl")), 0);

    // A body without letters has no share of digits to judge by.
    Print("xx", PiecesOf("xx"), LineType::NoWordSpacing);
    CContextVariant &empty = Read(words, "ab"), &other = Read(words, "a1");
    empty.bodyEnd = empty.bodyStart;
    EXPECT_EQ(RaisedError([&] { Decide("ListingLetterDigitCompare", empty, other); }), "ERR_DIVIDE_ZERO");
}

TEST_F(ComparatorRulesTest, ACutThroughInkSpeaksForTheWholeLetter) {
    Print("rn", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}});
    const CContextVariant &one = Read(words, "m", {{0, 2}}), &two = Read(words, "rn", {{0, 1}, {1, 2}});
    EXPECT_EQ(CompareSplit("RnmCompare", one, two), -5);
    PieceOf(two[0]).flags.Set({LetterPieceFlag::InkCutRight, LetterPieceFlag::SpansGap});
    PieceOf(two[1]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(CompareSplit("RnmCompare", one, two), 5);
    EXPECT_EQ(CompareStretches("NotSpelledCutCompare", one, two), 3);
    // The cut after a stretch's last piece is its own too: the "r" alone still ends in a needless cut.
    const CLeftContext none;
    EXPECT_EQ(FindRule(&CDiffComparatorRuleMap::stretches, "NotSpelledCutCompare")(Bound(), {one, none, 0, 0},
                                                                                   {two, none, 0, 0}),
              3);
    // A piece without an image of its own is no needless cut.
    PieceOf(two[1]).flags.Set(LetterPieceFlag::NoImage);
    EXPECT_EQ(CompareStretches("NotSpelledCutCompare", one, two), 0);
    PieceOf(two[1]).flags.Set(LetterPieceFlag::NoImage, false);
    EXPECT_EQ(CompareStretches("StructLinearDivisionCompare", one, two), 0);

    // A stretch that ends in a piece of several letters is cut on that piece's far side.
    Print("rn", {{0, 1, {{"l.l"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}});
    const CContextVariant &m = Read(words, "m", {{0, 2}}), &sticks = Read(words, "l·ln", {{0, 1}, {1, 2}});
    ASSERT_EQ(sticks.LetterCount(), 4);
    PieceOf(sticks[0]).flags.Set({LetterPieceFlag::InkCutRight, LetterPieceFlag::SpansGap});
    PieceOf(sticks[3]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(FindRule(&CDiffComparatorRuleMap::stretches, "NotSpelledCutCompare")(Bound(), {m, none, 0, 0},
                                                                                   {sticks, none, 0, 0}),
              3);

    // Of the dotted sticks only the hooked one counts against an "h"; a plain "i" is neither it nor a tall stem.
    Print("li", {{0, 1, {{"l"}}}, {1, 2, {{"i"}}}, {0, 2, {{"h"}}}});
    EXPECT_EQ(CompareStretches("HliCompare", Read(words, "li", {{0, 1}, {1, 2}}), Read(words, "h", {{0, 2}})), 0);
    Print("li", {{0, 1, {{"l"}}}, {1, 2, {{"i,"}}}, {0, 2, {{"h"}}}});
    const CContextVariant &h = Read(words, "h", {{0, 2}}), &li = Read(words, "lį", {{0, 1}, {1, 2}});
    EXPECT_EQ(CompareStretches("HliCompare", li, h), 6);
    EXPECT_EQ(CompareStretches("CutCompare", h, li), 0);
    PieceOf(li[0]).rightCut = CutLocation::Middle;
    PieceOf(li[1]).leftCut = CutLocation::Top;
    EXPECT_EQ(CompareStretches("CutCompare", h, li), 15);
    // A boundary counts only between two pieces that have an image.
    PieceOf(li[1]).flags.Set(LetterPieceFlag::NoImage);
    EXPECT_EQ(CompareStretches("CutCompare", h, li), 0);
    PieceOf(li[1]).flags.Set(LetterPieceFlag::NoImage, false);
    PieceOf(h[0]).flags.Set(LetterPieceFlag::MergeRejected);
    EXPECT_EQ(CompareStretches("CutCompare", h, li), 0);
}

TEST_F(ComparatorRulesTest, AGapBetweenPiecesSpeaksAgainstTheLigatureButTheLettersOfOnePieceDoNot) {
    Print("ffi", {{0, 2, {{"ff"}}}, {2, 3, {{"i"}}}, {0, 3, {{"ffi"}}}});
    const CContextVariant &whole = Read(words, "ffi", {{0, 3}}), &parts = Read(words, "ffi", {{0, 2}, {2, 3}});
    ASSERT_LT(parts[1].piece->rect.right, parts[2].piece->rect.left);
    EXPECT_EQ(CompareStretches("LigatureWithGapCompare", whole, parts), -5);
    EXPECT_EQ(CompareStretches("LigatureWithGapCompare", parts, whole), 5);
    PieceOf(whole[0]).flags.Set(LetterPieceFlag::SpansSeveralGaps);
    EXPECT_EQ(CompareStretches("LigatureWithGapCompare", whole, parts), -10);
    PieceOf(parts[2]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(CompareStretches("LigatureWithGapCompare", whole, parts), 0);
}

// The stem of a he with a stub of its roof is a fair zayin, and the rest a fair tav.
TEST_F(ComparatorRulesTest, InkAndWhiteTellAWholeHebrewOrArmenianLetterFromItsPieces) {
    Print("rn", {{0, 1, {{"zayin"}}}, {1, 2, {{"tav"}}}, {0, 2, {{"he"}}}});
    CTestLanguageItem hebrew{"Hebrew"_language};
    CWordModel hebrewWords{analizer, hebrew, nullptr};
    const CContextVariant &one = Read(hebrewWords, "ה", {{0, 2}}, 1),
                          &two = Read(hebrewWords, "זת", {{0, 1}, {1, 2}}, 1);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", one, two), 0);
    PieceOf(two[0]).flags.Set(LetterPieceFlag::InkCutRight);
    PieceOf(two[1]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", one, two), 5);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", two, one), -5);
    // Two letters that the structural checks found in the whole piece keep their chance.
    PieceOf(one[0]).flags.Set(LetterPieceFlag::MergeRejected);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", one, two), 0);
    PieceOf(one[0]).flags.Set(LetterPieceFlag::MergeRejected, false);

    // A het cut twice through its roof is a zayin, a yod and a vav; cut once through white, it may be two letters.
    Print("rni", {{0, 1, {{"zayin"}}}, {1, 2, {{"yod"}}}, {2, 3, {{"vav"}}}, {0, 3, {{"het"}}}});
    const CContextVariant &het = Read(hebrewWords, "ח", {{0, 3}}, 1),
                          &three = Read(hebrewWords, "זיו", {{0, 1}, {1, 2}, {2, 3}}, 1);
    PieceOf(three[0]).flags.Set(LetterPieceFlag::InkCutRight);
    PieceOf(three[1]).flags.Set({LetterPieceFlag::InkCutLeft, LetterPieceFlag::InkCutRight});
    PieceOf(three[2]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", het, three), 5);
    PieceOf(three[1]).flags.Set(LetterPieceFlag::InkCutRight, false);
    PieceOf(three[2]).flags.Set(LetterPieceFlag::InkCutLeft, false);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", het, three), 0);

    // A bet and a yod with white between them are no mem; a he prints its leg apart too, but under its roof.
    Print("rn", {{0, 1, {{"bet"}}}, {1, 2, {{"yod"}}}, {0, 2, {{"mem"}}}});
    const CContextVariant &mem = Read(hebrewWords, "מ", {{0, 2}}, 1),
                          &betYod = Read(hebrewWords, "בי", {{0, 1}, {1, 2}}, 1);
    ASSERT_LT(betYod[0].piece->rect.right + 1, betYod[1].piece->rect.left);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", mem, betYod), 0);
    PieceOf(mem[0]).flags.Set(LetterPieceFlag::SpansGap);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", mem, betYod), -5);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", betYod, mem), 5);
    // A crack of one column is a hairline broken; pieces that overlap are one letter's too.
    for (const int white : {1, -2}) {
        PieceOf(betYod[1]).rect.left = PieceOf(betYod[0]).rect.right + white;
        EXPECT_EQ(CompareStretches("CutScriptLetterCompare", mem, betYod), 0) << white;
    }

    // The rule reads no shapes, only the cut and the script of the word.
    Print("rn", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}});
    CTestLanguageItem armenian{"Armenian"_language};
    CWordModel armenianWords{analizer, armenian, nullptr};
    const CContextVariant &whole = Read(armenianWords, "փ", {{0, 2}}),
                          &cut = Read(armenianWords, "ւի", {{0, 1}, {1, 2}});
    PieceOf(cut[0]).flags.Set(LetterPieceFlag::InkCutRight);
    PieceOf(cut[1]).flags.Set(LetterPieceFlag::InkCutLeft);
    EXPECT_EQ(CompareStretches("CutScriptLetterCompare", whole, cut), 5);
    // Latin and Cyrillic letters have rules of their own, and words without a language have no script.
    EXPECT_EQ(
        CompareStretches("CutScriptLetterCompare", Read(words, "m", {{0, 2}}), Read(words, "rn", {{0, 1}, {1, 2}})), 0);
    EXPECT_EQ(
        CompareStretches("CutScriptLetterCompare", Read(numbers, "8", {{0, 2}}), Read(numbers, "13", {{0, 1}, {1, 2}})),
        0);
}

TEST_F(ComparatorRulesTest, PassingOverAnApprovedReadingHasItsPrice) {
    const struct {
        std::string approved, chosen;
        int price;
    } cases[] = {{"a", "e", -50}, {"a", "s", -3}, {"e", "c", -30}, {"c", "e", 0}, {"5", "s", -5}, {"D", "O", -30}};
    for (const auto& [approved, chosen, price] : cases) {
        Print("a", {{0, 1, {{approved, 50}, {chosen, 40}}}});
        const CContextVariant& variant = Read(words, chosen, {{0, 1, 1}});
        EXPECT_EQ(Bonus("StructApprovedSubstitutionBonus", variant), 0);
        variant[0].arc->result[0].flags.Set(RVF_Structural);
        variant[0].arc->result[0].structDecision = StructDecision::Approved;
        EXPECT_EQ(Bonus("StructApprovedSubstitutionBonus", variant), price) << approved << chosen;
    }

    // The piece's own marks tell when a listed price holds, and while the user is teaching a stick stands for any
    // other.
    const struct {
        std::string approved, chosen;
        Cvx::CFlags<PieceFlag> arcFlags;
        FragmentFlags fragment;
        int price;
    } situations[] = {
        {"D", "O", PieceFlag::Added, {}, -5},
        {"D", "O", PieceFlag::MuchInkCropped, {}, -30},
        {"Q", "O", PieceFlag::MuchInkCropped, {}, 0},
        {"Q", "O", PieceFlag::Added, {}, -5},
        {"|", "1", {}, {}, -50},
        {"|", "1", {}, FragmentFlag::Training, 0},
    };
    for (const auto& [approved, chosen, arcFlags, fragment, price] : situations) {
        Print("a", {{0, 1, {{approved, 50}, {chosen, 40}}}}, {}, fragment);
        const CContextVariant& variant = Read(words, chosen, {{0, 1, 1}});
        variant[0].arc->flags |= arcFlags;
        variant[0].arc->result[0].flags.Set(RVF_Structural);
        variant[0].arc->result[0].structDecision = StructDecision::Approved;
        EXPECT_EQ(Bonus("StructApprovedSubstitutionBonus", variant), price) << approved << chosen;
    }

    const auto load = [](std::string_view text) {
        Cvx::SetSetting("Draveth\\Structural", "NoStructSubstitutionPenaltyArcs", text);
        CStructSubstitutions::LoadExemptArcs();
    };
    load("3, 7 - 9");
    for (const std::string_view malformed : {"1, 9-7", "-1", "1;2", "4294967296", "3-", "x"})
        EXPECT_THROW(load(malformed), Cvx::CCheckException) << malformed;
    for (uint32_t serial = 0; serial < 11; serial++)
        EXPECT_EQ(CStructSubstitutions::IsExemptArc(serial), serial == 3 || (serial >= 7 && serial <= 9));
    load(" , ");
    EXPECT_FALSE(CStructSubstitutions::IsExemptArc(3));

    // An exempt piece pays nothing, but its letter must still take one of the piece's readings.
    Print("a", {{0, 1, {{"a", 50}, {"e", 40}}}});
    const CContextVariant& variant = Read(words, "e", {{0, 1, 1}});
    CImageRecognizer& arc = *variant[0].arc;
    arc.result[0].flags.Set(RVF_Structural);
    arc.result[0].structDecision = StructDecision::Approved;
    EXPECT_EQ(CStructSubstitutions::Evaluate(variant, 0, 0), -50);
    load(std::to_string(arc.Serial()));
    EXPECT_EQ(CStructSubstitutions::Evaluate(variant, 0, 0), 0);
    arc.result.KeepFirst(1);
    EXPECT_THROW(CStructSubstitutions::Evaluate(variant, 0, 0), Cvx::CAssertionFailure);
    load("");
}

// A reading that is the approved one with a mark more is not held against the word while the user is teaching; a
// piece clipped at the edge has no such pass.
TEST_F(ComparatorRulesTest, AMarkMoreIsFreeInTrainingAndNotForAClippedPiece) {
    const struct {
        FragmentFlags fragment;
        bool isClipped;
        int price;
    } cases[] = {{{}, false, -3}, {{}, true, -3}, {FragmentFlag::Training, false, 0}};
    for (const auto& [fragment, isClipped, price] : cases) {
        Print("j", {{0, 1, {{"i", 50}, {"j", 40}}}}, {}, fragment);
        const CContextVariant& variant = Read(words, "j", {{0, 1, 1}});
        variant[0].arc->flags.Set(PieceFlag::Clipped, isClipped);
        variant[0].arc->result[0].flags.Set(RVF_Structural);
        variant[0].arc->result[0].structDecision = StructDecision::Approved;
        EXPECT_EQ(Bonus("StructApprovedSubstitutionBonus", variant), price) << isClipped << price;
    }
}

TEST_F(ComparatorRulesTest, AUserPatternTellsTheCaseOfAllButThePlainNarrowShapes) {
    const struct {
        std::string shape, letter;
        int bonus;
    } cases[] = {{"a", "a", 0}, {"a", "A", -3}, {"a:", "Ä", -3}, {"l", "L", 0}, {"I/", "í", 0}, {"I/", "Í", -3}};
    for (const auto& [shape, letter, bonus] : cases) {
        Print("x", {{0, 1, {{shape, 50}}}});
        const CContextVariant& variant = Read(words, letter);
        EXPECT_EQ(Bonus("BadCacheCaseBonus", variant), 0) << shape;
        CRecVariant& reading = variant[0].arc->result[0];
        reading.flags.Set(RVF_Cache);
        reading.letterCase = VariantCase::Small;
        EXPECT_EQ(Bonus("BadCacheCaseBonus", variant), bonus) << shape << ' ' << letter;
    }
}

/// The session of a hand-built word, with user patterns.
struct CWithUserPatterns final : IFragmentServices {
    IFragmentServices& bare = Current();
    IFragmentServices* const previous = SetCurrent(this);
    CCache cache;
    CCache* slantedCache = &cache;

    ~CWithUserPatterns() { SetCurrent(previous); }
    const IAnalyserView& Analyser() override { return bare.Analyser(); }
    const IAnalyserView& ParamsContext() override { return bare.ParamsContext(); }
    CCharPatternSets GetPatternSets(CLineTypeFlags lineType) override { return bare.GetPatternSets(lineType); }
    CCache* GetUserPatternCache(bool italic) override { return italic ? slantedCache : &cache; }
    bool FindDropCapital(const CLine&, CMetricImage&, CRecResult&) override { return false; }
    std::unique_ptr<CRasterImageSplitter> CreateTeachSplitter(const CGraphicBounds&, int, CLineFragment&) override {
        CVX_FAIL();
    }
    bool IsTraining() const override { return false; }
    void TrainFragment(CTrainingResult&, std::span<CImageRecognizer* const>, int, bool) override { CVX_FAIL(); }
};

// The user patterns vouch for a piece read as a shape of both lists, the closed and the round ones, and the lists name
// plain shapes: an accented "A" is in neither, and "chi" is closed but not among those round shapes.
TEST_F(ComparatorRulesTest, UserPatternsVouchForTheRoundClosedShapes) {
    Print("rn", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}});
    const CContextVariant &whole = Read(words, "m", {{0, 2}}), &split = Read(words, "rn", {{0, 1}, {1, 2}});
    EXPECT_EQ(CompareStretches("CacheCompare", whole, split), 0);
    CWithUserPatterns session;
    for (const CContextLetter& letter : split.Letters())
        session.cache.AddPattern(letter.arc->Piece(), {.grapheme = letter.grapheme}, nullptr, SampleKind::Strong,
                                 CRecVariant::NoPercentage);
    PieceOf(whole[0]).flags.Set(LetterPieceFlag::Confident);
    for (const auto& [shape, support] : {std::pair{"A", 10}, {"A/", 0}, {"chi", 0}, {"O", 0}, {"N", 0}}) {
        PieceOf(whole[0]).secondGrapheme = GraphemeByName(shape);
        EXPECT_EQ(CompareStretches("CacheCompare", whole, split), support) << shape;
        EXPECT_EQ(CompareStretches("CacheCompare", split, whole), -support) << shape;
    }
}

// On a slanted line only the slanted patterns count, though the word's first fragment was cut from an upright line.
TEST_F(ComparatorRulesTest, UserPatternsAreThoseOfTheWordsSlant) {
    for (const bool italic : {false, true}) {
        Print("rn", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}}, italic ? LineType::Italic : CLineTypeFlags{});
        const CContextVariant &whole = Read(words, "m", {{0, 2}}), &split = Read(words, "rn", {{0, 1}, {1, 2}});
        CWithUserPatterns session;
        CCache slanted;
        session.slantedCache = &slanted;
        PieceOf(whole[0]).flags.Set(LetterPieceFlag::Confident);
        PieceOf(whole[0]).secondGrapheme = "A"_grapheme;
        CCache& patterns = italic ? slanted : session.cache;
        CCache& others = italic ? session.cache : slanted;
        for (const CContextLetter& letter : split.Letters())
            others.AddPattern(letter.arc->Piece(), {.grapheme = letter.grapheme}, nullptr, SampleKind::Strong,
                              CRecVariant::NoPercentage);
        EXPECT_EQ(CompareStretches("CacheCompare", whole, split), 0) << italic;
        for (const CContextLetter& letter : split.Letters())
            patterns.AddPattern(letter.arc->Piece(), {.grapheme = letter.grapheme}, nullptr, SampleKind::Strong,
                                CRecVariant::NoPercentage);
        EXPECT_EQ(CompareStretches("CacheCompare", whole, split), 10) << italic;
    }
}

TEST_F(ComparatorRulesTest, CutsAndMergesAreLookedUpByClass) {
    using enum CutLocation;
    EXPECT_EQ(CCutHeuristics::ScoreCutPair("l"_grapheme, Middle, "e"_grapheme, Middle), 5);
    EXPECT_EQ(CCutHeuristics::ScoreCutPair("c"_grapheme, Top, ")"_grapheme, TopAndBottom), 25);
    EXPECT_EQ(CCutHeuristics::ScoreCutPair("i/"_grapheme, Top, "n"_grapheme, Top), 15);
    // Every accented form of the stick "I" counts as "i", those with a mark below or joined to it too.
    for (const Grapheme form : {"I,"_grapheme, "'I"_grapheme, "I/"_grapheme})
        EXPECT_EQ(CCutHeuristics::ScoreCutPair(form, FullHeight, "x"_grapheme, Middle), 15) << form;
    EXPECT_EQ(CCutHeuristics::ScoreCutPair("."_grapheme, Clean, "e"_grapheme, Clean), 0);
}

// The pairs whose own rows speak for their cut also meet the rows for any shape beside a stick, so none scores below
// 0, and the whole word's cut bonus, which must never be a gain, needs no bound.
TEST_F(ComparatorRulesTest, NoPairOfTheCutTableSpeaksForItsCutOnTheWhole) {
    using enum CutLocation;
    const struct {
        const char* left;
        CutLocation leftCut;
        const char* right;
        CutLocation rightCut;
        int score;
    } pairs[] = {{"r", Top, "|", Middle, 0},
                 {"г", Top, "|", Middle, 0},
                 {"|", TopAndBottom, "|", TopAndBottom, 20},
                 {"|", Middle, "e", Middle, 5},
                 {"i", Middle, "e", Middle, 5}};
    for (const auto& pair : pairs)
        EXPECT_EQ(CCutHeuristics::ScoreCutPair(GraphemeByName(pair.left), pair.leftCut, GraphemeByName(pair.right),
                                               pair.rightCut),
                  pair.score)
            << pair.left << pair.right;

    Print("rl", {{0, 1, {{"r"}}}, {1, 2, {{"l"}}}});
    CContextVariant& variant = Read(words, "rl");
    PieceOf(variant[0]).rightCut = Top;
    PieceOf(variant[1]).leftCut = Middle;
    EXPECT_EQ(FindRule(&CDiffComparatorRuleMap::secondBonuses, "IntegralCutBonus")(variant), 0);
}

CDivisionSide Side(std::string_view left, std::string_view right = {}, std::array<int, 4> numbers = {}) {
    return {{GraphemeByName(left), right.empty() ? Grapheme{0} : GraphemeByName(right), 0}, numbers};
}

/// The two keys of the row that the two readings make, whole letter's key first, and whether they matched swapped.
std::optional<std::pair<CMergeKeys, bool>> FindKeys(const CDivisionSide& first, const CDivisionSide& second) {
    bool swapped = false;
    const CMergeRow* row = CStructLinearDivisionExpert::FindRow(first, second, swapped);
    if (!row)
        return std::nullopt;
    // The key of the single letter belongs to the side with one grapheme.
    const bool isWholeFirst = row->first.graphemes[1] == 0;
    const Grapheme whole = isWholeFirst ? row->firstKey : row->secondKey,
                   pair = isWholeFirst ? row->secondKey : row->firstKey;
    return std::pair{CMergeKeys{whole, pair}, swapped};
}

TEST(StructLinearDivisionExpert, TheMergesAreStoredLowerKeyFirst) {
    const auto rows = CStructLinearDivisionExpert::Rows();
    ASSERT_EQ(rows.size(), 45U);
    for (const CMergeRow& row : rows) {
        EXPECT_LT(row.firstKey, row.secondKey);
        // The pair side has its two graphemes and wildcards for the cut between them.
        const CDivisionSide& pair = row.first.graphemes[1] != 0 ? row.first : row.second;
        EXPECT_EQ(pair.numbers, (std::array{8, 8, 0, 0})) << GraphemeName(row.firstKey);
    }
}

TEST(StructLinearDivisionExpert, TheReadingsMatchAMergeEitherWayRound) {
    const CMergeKeys rn{"merge_m"_grapheme, "merge_r_n"_grapheme}, nStick{"merge_m"_grapheme, "merge_n_|"_grapheme},
        ll{"merge_u"_grapheme, "merge_l_l"_grapheme};
    const CDivisionSide m = Side("m");
    const struct {
        CDivisionSide pair, whole;
        std::optional<CMergeKeys> keys;
    } cases[] = {
        {Side("r", "n", {1, 0, 0, 0}), m, rn},
        {Side("n", "l"), m, nStick},
        {Side("n", "I", {2, 2, 0, 0}), m, nStick},
        {Side("l", "l"), Side("U"), ll},
        {Side("l", "l"), Side("u1"), ll},
        // Only the numbers of the one cut are wildcards, but a wildcard on the reading's side matches too.
        {Side("r", "n", {0, 0, 1, 0}), m, std::nullopt},
        {Side("r", "n"), Side("m", {}, {8, 0, 0, 0}), rn},
        {Side("r", "n"), Side("m", {}, {1, 0, 0, 0}), std::nullopt},
        {Side("n", "r"), m, std::nullopt},
        {Side("I", "n"), m, std::nullopt},
    };
    for (const auto& [pair, whole, keys] : cases) {
        const auto forward = FindKeys(pair, whole), backward = FindKeys(whole, pair);
        ASSERT_EQ(forward.has_value(), keys.has_value())
            << GraphemeName(pair.graphemes[0]) << GraphemeName(pair.graphemes[1]);
        ASSERT_EQ(backward.has_value(), keys.has_value());
        if (!keys)
            continue;
        EXPECT_EQ(forward->first, *keys) << GraphemeName(pair.graphemes[0]) << GraphemeName(pair.graphemes[1]);
        EXPECT_EQ(backward->first, *keys);
        // Either the pair's key or the letter's is the lower; the row's sides follow it.
        EXPECT_NE(forward->second, backward->second);
        EXPECT_EQ(forward->second, keys->pair > keys->whole);
    }
}

TEST(StructLinearDivisionExpert, TheSticksStandForOneAnotherOnlyWhenAllowed) {
    EXPECT_FALSE(FindKeys(Side("I", "n"), Side("m")));
    Cvx::SetSetting("Draveth\\Structural", "UseEquivalentSticks", "1");
    EXPECT_EQ(FindKeys(Side("I", "n"), Side("m"))->first, (CMergeKeys{"merge_m"_grapheme, "merge_l_n"_grapheme}));
    EXPECT_EQ(FindKeys(Side("m"), Side("|", "n"))->first, (CMergeKeys{"merge_m"_grapheme, "merge_l_n"_grapheme}));
    // What matches as printed is taken before any class.
    EXPECT_EQ(FindKeys(Side("n", "l"), Side("m"))->first, (CMergeKeys{"merge_m"_grapheme, "merge_n_|"_grapheme}));
    EXPECT_FALSE(FindKeys(Side("I", "r"), Side("m")));
    Cvx::ResetSettings();
}

TEST_F(ComparatorRulesTest, TheExpertWalksEachReadingAndJudgesOneImageOfTheStretch) {
    Print("rnx", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {0, 2, {{"m"}}}, {2, 3, {{"x"}}}});
    const CContextVariant &m = Read(words, "mx", {{0, 2}, {2, 3}}), &rn = Read(words, "rnx", {{0, 1}, {1, 2}, {2, 3}});
    const auto cutKind = [](const CContextLetter& letter, bool after) {
        return static_cast<int>((after ? letter.arc->To() : letter.arc->From()).GetCutKind());
    };
    const CDivisionSide pair = CStructLinearDivisionExpert::SideOf(rn, 0, 1);
    EXPECT_EQ(pair.graphemes, (std::array{"r"_grapheme, "n"_grapheme, Grapheme{0}}));
    EXPECT_EQ(pair.numbers, (std::array{cutKind(rn[0], true), cutKind(rn[1], false), 0, 0}));
    const CDivisionSide three = CStructLinearDivisionExpert::SideOf(rn, 0, 2);
    EXPECT_EQ(three.graphemes, (std::array{"r"_grapheme, "n"_grapheme, "x"_grapheme}));
    EXPECT_EQ(CStructLinearDivisionExpert::SideOf(m, 0, 0).graphemes,
              (std::array{"m"_grapheme, Grapheme{0}, Grapheme{0}}));

    // The single letter's piece is the image, whichever reading holds it.
    CStructLinearDivisionExpert expert;
    expert.Init(m, 0, 0, rn, 0, 1);
    EXPECT_EQ(expert.StretchImage().rect, m[0].arc->Rect());
    expert.Init(rn, 0, 1, m, 0, 0);
    EXPECT_EQ(expert.StretchImage().rect, m[0].arc->Rect());
    // Without patterns there is no opinion; a reading of too many letters gets none either.
    EXPECT_EQ(expert.Evaluate(), CStructLinearDivisionExpert::NoOpinion);
    EXPECT_TRUE(expert.IsSwapped() == ("merge_r_n"_grapheme > "merge_m"_grapheme));
    expert.Init(rn, 0, 2, m, 0, 1);
    EXPECT_EQ(expert.Evaluate(), CStructLinearDivisionExpert::NoOpinion);
    EXPECT_EQ(CompareStretches("StructLinearDivisionCompare", m, rn), 0);
}

TEST_F(ComparatorRulesTest, EachHalfOfASplitLetterIsJudgedByTheCutBeforeIt) {
    Print("rni", {{0, 1, {{"r"}}}, {1, 2, {{"n"}}}, {2, 3, {{"i"}}}});
    const CContextVariant& variant = Read(words, "rni");
    const auto step = [&](int i) { return CPathStep{variant[i].arc, variant[i].grapheme, 0}; };
    const CPathStep r = step(0), n = step(1), i = step(2);
    const struct {
        bool beforeR, betweenRN, afterN;
        bool left, right, leftAlone, rightAlone;
    } cases[] = {
        // The cut that parts the pair judges only the right half; the left one is judged by the cut before it.
        {false, true, false, false, true, false, true},
        {true, false, false, true, false, true, false},
        {true, true, true, true, true, true, true},
        {false, false, true, false, false, false, false},
    };
    for (const auto& [beforeR, betweenRN, afterN, left, right, leftAlone, rightAlone] : cases) {
        word->SetThroughInk(0, beforeR);
        word->SetThroughInk(1, betweenRN);
        word->SetThroughInk(2, afterN);
        EXPECT_EQ(CEquivalentSticks::Check(r, nullptr, &n), left) << beforeR << betweenRN << afterN;
        EXPECT_EQ(CEquivalentSticks::Check(n, &r, nullptr), right) << beforeR << betweenRN << afterN;
        EXPECT_EQ(CEquivalentSticks::Check2(r), leftAlone) << beforeR << betweenRN << afterN;
        EXPECT_EQ(CEquivalentSticks::Check2(n), rightAlone) << beforeR << betweenRN << afterN;
    }
    // Neighbours the wrong way round make no pair; "r" + "i" does, but is not among the most deceptive pairs.
    word->SetThroughInk(0, true);
    EXPECT_FALSE(CEquivalentSticks::Check(n, nullptr, &r));
    EXPECT_FALSE(CEquivalentSticks::Check(r, &n, nullptr));
    EXPECT_TRUE(CEquivalentSticks::Check(r, nullptr, &i));
    EXPECT_FALSE(CEquivalentSticks::Check2(i));
    EXPECT_FALSE(CEquivalentSticks::Contains(r));
    EXPECT_TRUE(CEquivalentSticks::Contains(CPathStep{r.arc, "m"_grapheme, 0}));
}

TEST_F(ComparatorRulesTest, OnlyTheClosedShapesOfTheListExcuseACutBeforeThem) {
    // The list names plain shapes: an accented form of one of them is not excused.
    for (const auto& [right, needless] : {std::pair{"n", 3}, {"e", 0}, {"e/", 3}}) {
        Print("rn", {{0, 1, {{"r"}}}, {1, 2, {{right}}}, {0, 2, {{"m"}}}});
        const CContextVariant &one = Read(words, "m", {{0, 2}}), &two = Read(words, "rn", {{0, 1}, {1, 2}});
        PieceOf(two[0]).flags.Set({LetterPieceFlag::InkCutRight, LetterPieceFlag::SpansGap});
        PieceOf(two[1]).flags.Set(LetterPieceFlag::InkCutLeft);
        EXPECT_EQ(CompareStretches("NotSpelledCutCompare", one, two), needless) << right;
    }
}

TEST_F(ComparatorRulesTest, ATwoStemLetterIsTallAgainstTheMainHeightEvenWhenTheHeightIsUnsure) {
    Print("1l", {{0, 1, {{"1"}}}, {1, 2, {{"l"}}}, {0, 2, {{"||"}}}});
    const CContextVariant &one = Read(words, "n", {{0, 2}}), &two = Read(words, "1l", {{0, 1}, {1, 2}});
    PieceOf(one[0]).height = 20;
    // On a line of unknown height its estimate of 30 stands in: a letter 20 high is not tall there, and one of 31 is.
    Word().height = 0;
    Word().mainHeight = 30;
    EXPECT_EQ(CompareSplit("TwoStem1Compare", one, two), 0);
    // A known height is the main height too.
    for (const auto& [height, score] : {std::pair{19, -4}, {20, 0}}) {
        Word().height = Word().mainHeight = height;
        EXPECT_EQ(CompareSplit("TwoStem1Compare", one, two), score) << height;
    }
    Word().height = 0;
    Word().mainHeight = 30;
    PieceOf(one[0]).height = 31;
    EXPECT_EQ(CompareSplit("TwoStem1Compare", one, two), -4);
    PieceOf(two[0]).flags.Set(LetterPieceFlag::OneConfirmed);
    EXPECT_EQ(CompareSplit("TwoStem1Compare", one, two), -12);
}

TEST_F(ComparatorRulesTest, TheMeanLengthOfTwoWordsRoundsHalfUp) {
    Print("abcd");
    CContextVariant &vouched = Read(words, "abcd"), &plain = Read(words, "abcd");
    vouched.shortestPiece = 3;
    plain.shortestPiece = 4;
    vouched.lengthAllowance = 100;
    ASSERT_NE(words.Allowance(4, 100) - words.Allowance(4, 0), words.Allowance(3, 100) - words.Allowance(3, 0));
    EXPECT_EQ(Compare("SpellingCompare", vouched, plain), words.Allowance(4, 100) - words.Allowance(4, 0));
}

TEST_F(ComparatorRulesTest, ASlashIsMeasuredByExactFractionsOfItsSize) {
    // The gap between the two marks must reach a quarter of the slash's width and their drop a third of its height,
    // both exactly, and each at least 3: a slash 14 wide and 10 high takes a gap and a drop of 4, one 12 wide and 9
    // high a gap and a drop of 3, and one 8 wide and 6 high still 3 each.
    Print("l.", {{0, 1, {{"l"}}}, {1, 2, {{"."}}}, {0, 2, {{"/"}}}});
    const CContextVariant &slash = Read(unmodelled, "/", {{0, 2}}), &marks = Read(unmodelled, "l.", {{0, 1}, {1, 2}});
    // The lower mark ends at column 5 and starts at row 6: the upper mark's left edge gives the gap, its bottom the
    // drop.
    PieceOf(marks[0]).rect = {0, 6, 5, 10};
    const struct {
        Cvx::CShortRect slash, upper;
        int score;
    } cases[] = {
        {{0, 0, 14, 10}, {9, 0, 14, 2}, -5},  {{0, 0, 14, 10}, {8, 0, 14, 3}, 0}, {{0, 0, 14, 10}, {8, 0, 14, 2}, 0},
        {{0, 0, 14, 10}, {9, 0, 14, 3}, 0},   {{0, 0, 12, 9}, {8, 0, 12, 3}, -5}, {{0, 0, 12, 9}, {8, 0, 12, 4}, 0},
        {{0, 0, 8, 6}, {8, 0, 12, 3}, -5},    {{0, 0, 8, 6}, {7, 0, 12, 3}, 0},   {{0, 0, 8, 6}, {8, 0, 12, 4}, 0},
        {{0, 0, 18, 13}, {10, 0, 18, 1}, -5}, {{0, 0, 18, 13}, {9, 0, 18, 1}, 0}, {{0, 0, 18, 13}, {10, 0, 18, 2}, 0},
    };
    for (const auto& [size, upper, score] : cases) {
        PieceOf(slash[0]).rect = size;
        PieceOf(marks[1]).rect = upper;
        EXPECT_EQ(CompareStretches("SlashWithGapCompare", slash, marks), score)
            << size.right << 'x' << size.bottom << ' ' << upper.left << ' ' << upper.bottom;
    }
}

TEST_F(ComparatorRulesTest, AWordIsSureWhenItIsConfirmedAndLongEnough) {
    Print("word");
    CContextVariant& variant = Read(words, "word");
    Word().variants.Take(variant);
    EXPECT_EQ(Word().GetReliabilityClass(), 0);
    variant.flags.Set(VariantFlag::TrigramsChecked);
    EXPECT_EQ(Word().GetReliabilityClass(), 1);
    variant.flags.Set(VariantFlag::Confirmed);
    EXPECT_EQ(Word().GetReliabilityClass(), 2);
    variant.unknownCount = 1;
    EXPECT_EQ(Word().GetReliabilityClass(), 1);
}

// Of a short word, raised letters make it less sure: a reading that has the lowering mark too is no raised letter.
TEST_F(ComparatorRulesTest, OnlyALetterRaisedAloneMakesAShortWordLessSure) {
    for (const auto& [bothMarks, expected] : {std::pair{false, 1}, std::pair{true, 2}}) {
        Print("ab", {{0, 1, {{"a"}}}, {1, 2, {{"b", 55, ScriptPosition::Superscript, bothMarks}}}});
        CContextVariant& variant = Read(words, "ab");
        variant.flags.Set({VariantFlag::Confirmed, VariantFlag::FirstChoice});
        Word().variants.Take(variant);
        EXPECT_EQ(Word().CountPlusMarkedLetters(), bothMarks ? 0 : 1) << bothMarks;
        EXPECT_EQ(Word().GetReliabilityClass(), expected) << bothMarks;
    }
    // Half the letters is compared exactly: one raised letter of three stays below it, two of three and two of four
    // reach it.
    for (const auto& [count, raised, expected] :
         {std::tuple{3, 0, 2}, std::tuple{3, 1, 2}, std::tuple{3, 2, 1}, std::tuple{4, 1, 2}, std::tuple{4, 2, 1}}) {
        const auto reading = [&](const std::string& shape, int i) {
            return CHandPiece{
                i, i + 1, {{shape, 55, i < raised ? ScriptPosition::Superscript : ScriptPosition::Normal}}};
        };
        const std::string_view text = std::string_view("abcd").substr(0, count);
        std::vector<CHandPiece> pieces;
        for (int i = 0; i < count; i++)
            pieces.push_back(reading(std::string(text.substr(i, 1)), i));
        Print(text, pieces);
        CContextVariant& variant = Read(words, text);
        variant.flags.Set({VariantFlag::Confirmed, VariantFlag::FirstChoice});
        Word().variants.Take(variant);
        EXPECT_EQ(Word().GetReliabilityClass(), expected) << raised << " of " << count;
    }
}

// A sure word offers its pieces to the user patterns, all but the line's drop capital, which is already learnt. A
// piece that the user has taught is offered too: it is the hook that refuses it.
TEST_F(ComparatorRulesTest, ASureWordOffersItsPiecesButTheDropCapitalToTheUserPatterns) {
    enum class First { Plain, DropCapital, Taught };
    for (const First first : {First::Plain, First::DropCapital, First::Taught}) {
        Print("Word");
        CContextVariant& variant = Read(words, "Word");
        variant.flags.Set({VariantFlag::Confirmed, VariantFlag::FirstChoice});
        Word().variants.Take(variant);
        if (first == First::DropCapital)
            variant[0].arc->flags.Set(PieceFlag::DropCapital);
        if (first == First::Taught)
            variant[0].arc->MarkLearnt();
        Word().MarkLetters();
        std::vector<Grapheme> expected{"o"_grapheme, "r"_grapheme, "d"_grapheme};
        if (first != First::DropCapital)
            expected.insert(expected.begin(), "W"_grapheme);
        EXPECT_EQ(word->Taught(), expected) << static_cast<int>(first);
    }
}

// Two sticks in one piece and an unknown shape teach nothing; a long dash teaches the hyphen.
TEST_F(ComparatorRulesTest, OnlyShapesThatAreOneLetterAreOfferedToTheUserPatterns) {
    Print("ab-c", {{0, 1, {{"rn"}}}, {1, 2, {{"l.l"}}}, {2, 3, {{"--"}}}, {3, 4, {{"UNKNOWN"}}}});
    CContextVariant& variant = Read(words, "rnl·l-");
    ASSERT_EQ(Describe(variant), "|rnl·l-\xEF\xBF\xBD|");
    variant.flags.Set({VariantFlag::Confirmed, VariantFlag::FirstChoice});
    Word().variants.Take(variant);
    Word().MarkLetters();
    EXPECT_EQ(word->Taught(), std::vector{GraphemeHyphen});
}

// The user patterns learn a piece with the index marks that its reading has, both of them when it has both.
TEST_F(ComparatorRulesTest, TheUserPatternsLearnAPieceWithTheMarksOfItsReading) {
    Print("abc", {{0, 1, {{"a"}}},
                  {1, 2, {{"b", 55, ScriptPosition::Subscript}}},
                  {2, 3, {{"c", 55, ScriptPosition::Superscript, true}}}});
    CContextVariant& variant = Read(words, "abc");
    variant.flags.Set({VariantFlag::Confirmed, VariantFlag::FirstChoice});
    Word().variants.Take(variant);
    Word().MarkLetters();
    const auto both = static_cast<PositionMark>(RVF_Subscript | RVF_Superscript);
    EXPECT_EQ(word->TaughtMarks(), (std::vector{PositionMark::None, PositionMark::Subscript, both}));
}

// A thin raised index against a raised mark is rather the mark; a reading with both marks is a fault of the engine.
TEST_F(ComparatorRulesTest, AThinIndexLosesToTheMarkAtItsHeight) {
    for (const bool bothMarks : {false, true}) {
        Print("au", {{0, 1, {{"a"}}}, {1, 2, {{"u", 55, ScriptPosition::Superscript, bothMarks}, {"'"}}}});
        CContextVariant &index = Read(words, "au"), &mark = Read(words, "a'", {{0, 1}, {1, 2, 1}});
        if (bothMarks)
            EXPECT_THROW(Compare("PunctIndexCompare", index, mark), Cvx::CAssertionFailure);
        else
            EXPECT_EQ(Compare("PunctIndexCompare", index, mark), -5);
    }
}

// A reading in small capitals wins where the line itself is marked for them, whatever the latest word was read as.
TEST_F(ComparatorRulesTest, SmallCapitalsFollowTheLineNotTheLatestWord) {
    for (const bool isMarkedLine : {false, true}) {
        Print("ab", PiecesOf("ab"), {}, {}, isMarkedLine ? CLineFlags{LineFlag::MayBeOcrA} : CLineFlags{});
        CContextVariant &small = Read(words, "ab"), &plain = Read(words, "ab");
        small.flags.Set(VariantFlag::SmallCapitals);
        const_cast<CRecognitionState&>(Word().LiveState()).flags.Set(StateFlag::SmallCapitals, !isMarkedLine);
        EXPECT_EQ(Compare("SmallCapsCompare", small, plain), isMarkedLine ? 1 : -1) << isMarkedLine;
        EXPECT_EQ(Compare("SmallCapsCompare", plain, small), isMarkedLine ? -1 : 1) << isMarkedLine;
    }
}

// A foreign word keeps an accent that its piece shows; only the first letter of each step is compared, so the second
// letter of a ligature, which the two languages' words may read apart, does not stop the comparison.
TEST_F(ComparatorRulesTest, AForeignWordKeepsTheAccentThatItsPieceShows) {
    Print("éfi", {{0, 1, {{"é"}}}, {1, 3, {{"fi"}}}});
    CTestLanguageItem french{"French"_language}, spanish{"Spanish"_language};
    CWordModel frenchWords{analizer, french, nullptr}, spanishWords{analizer, spanish, nullptr};
    CContextVariant &accented = Read(frenchWords, "éfi"), &bare = Read(spanishWords, "efi"),
                    &otherLigature = Read(spanishWords, "efl");
    for (CContextVariant* variant : {&accented, &bare, &otherLigature})
        variant->flags.Set(VariantFlag::FirstChoice);
    EXPECT_EQ(Compare("ForeignDiacriticsCompare", accented, bare), 6);
    EXPECT_EQ(Compare("ForeignDiacriticsCompare", bare, accented), -6);
    EXPECT_EQ(Compare("ForeignDiacriticsCompare", accented, otherLigature), 6);
    // A difference that is no accent, at the start of a step, gives no answer.
    CContextVariant& otherStart = Read(spanishWords, "afi");
    otherStart.flags.Set(VariantFlag::FirstChoice);
    EXPECT_EQ(Compare("ForeignDiacriticsCompare", accented, otherStart), 0);
}

// A stick read for a one is measured against the ones of the line, which knows none here, not against the last one
// that the words before it confirmed.
TEST_F(ComparatorRulesTest, AThinOneIsMeasuredByTheLineNotByTheLatestOne) {
    Print("l", {{0, 1, {{"l"}}}});
    CContextVariant& one = Read(unmodelled, "1");
    const_cast<CRecognitionState&>(Word().LiveState()).shapes.oneProportion = Cvx::rational(10);
    EXPECT_EQ(Word().Fragment().Line().ReferenceOneProportion().Numerator(), 0);
    EXPECT_EQ(Bonus("HelveticOneBonus", one), 0);
}

// On a line whose underline was erased, a stick read for another stick lost nothing to count; "|1" is no such stick.
TEST_F(ComparatorRulesTest, AnOverruledReliablePieceCountsUnlessTheErasedUnderlineExplainsIt) {
    for (const auto& [second, expected] : {std::pair{"I", 0}, std::pair{"|1", -3}, std::pair{"ar_l", -3}}) {
        Print("l", {{0, 1, {{"l"}, {second}}}}, LineType::Underlined);
        CContextVariant &other = Read(words, "l", {{0, 1, 1}}), &first = Read(words, "l");
        PieceOf(first[0]).flags.Set(LetterPieceFlag::Reliable);
        EXPECT_EQ(Compare("WeightsCompare", other, first), expected) << second;
    }
}

// Old-style figures cost nothing where words of nearly this size have shown them: nearly is within 3/4 to 4/3.
TEST_F(ComparatorRulesTest, OldStyleFiguresAreExpectedAtTheSizeWhereTheyWereSeen) {
    Print("12");
    CContextVariant& figures = Read(numbers, "12");
    figures.flags.Set({VariantFlag::DigitAlternative, VariantFlag::FirstChoice});
    State().language = "EnglishUnitedStates"_language;
    Word().height = 12;
    for (const auto& [size, bonus] : {std::pair{9, -5}, {10, 0}, {15, 0}, {16, -5}}) {
        State().referenceSize = {.height = size, .markedWords = 1};
        EXPECT_EQ(Bonus("EnglishNumbersBonus", figures), bonus) << size;
    }
    Word().height = 10;
    State().referenceSize = {.height = 13, .markedWords = 1};
    EXPECT_EQ(Bonus("EnglishNumbersBonus", figures), 0);
}

// Raised alone, raised with the lowering mark too, and raised alone again are three changes of mark.
TEST_F(ComparatorRulesTest, EachChangeOfIndexMarkInAnUnmodelledWordCosts) {
    using enum ScriptPosition;
    Print("abcd", {{0, 1, {{"a"}}},
                   {1, 2, {{"b", 55, Superscript}}},
                   {2, 3, {{"c", 55, Superscript, true}}},
                   {3, 4, {{"d", 55, Superscript}}}});
    EXPECT_EQ(Bonus("UnmodelSuperscriptBonus", Read(unmodelled, "abcd")), -15);
}

// In a ruled block, a number beats an abbreviation of mostly digits by four for each of its letters.
TEST_F(ComparatorRulesTest, ANumberBeatsAnAbbreviationByItsLetters) {
    CAbbreviationsModel abbreviations(analizer, language->Item());
    Print("12AB", PiecesOf("12AB"), LineType::BlockKind3);
    CContextVariant &number = Read(numbers, "12AB"), &abbreviation = Read(abbreviations, "12AB");
    EXPECT_EQ(Compare("AbbreviationCompare", number, abbreviation), 0);
    // A letter left without candidates is one more digit, and no letter.
    abbreviation.KeepLettersIf(3, [](Letter) { return false; });
    EXPECT_EQ(Compare("AbbreviationCompare", number, abbreviation), 4);
    EXPECT_EQ(Compare("AbbreviationCompare", abbreviation, number), -4);
    Print("12AB");
    EXPECT_EQ(Compare("AbbreviationCompare", Read(numbers, "12AB"), Read(abbreviations, "12AB")), 0);
}

}  // namespace
}  // namespace Draveth::Testing
