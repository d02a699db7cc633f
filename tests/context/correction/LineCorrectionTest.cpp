#include <gtest/gtest.h>

#include "context/compare/DiffComparator.h"
#include "context/compare/RecordSelection.h"
#include "context/correction/CaseAdjuster.h"
#include "context/correction/CaseVariants.h"
#include "context/correction/DollarAmounts.h"
#include "context/correction/LineAgreementTree.h"
#include "context/correction/LineWordsCorrector.h"
#include "context/correction/PunctClasses.h"
#include "context/correction/SecondComparator.h"
#include "context/correction/ZeroOrLetterO.h"
#include "context/correction/spaces/QuotationMarks.h"
#include "context/correction/spaces/SpacesPostCorrector.h"
#include "context/models/Model.h"
#include "context/models/UnmodelWord.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/WordInterval.h"
#include "platform/corvix/Text.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

using CCases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class LineCorrectionTest : public ::testing::Test {
protected:
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};

    LineCorrectionTest() { analizer.CreateProcessors(); }

    static void Agree(CHandBuiltWord& line) {
        line.Recognize();
        CWordGraph* const graph = &line.Word().WordGraph();
        const CLeftContext context{.height = line.Word().height, .flags = LeftContextFlag::IsSet};
        CLineAgreementTree(context).Build({&graph, 1});
    }
    static std::string Correct(const CHandBuiltWord& line) {
        CMonospaceCell cell;
        CLineWordsCorrector(line.Words()).Correct(cell);
        std::u16string text;
        for (const CContextFragment* word : line.Words()) {
            EXPECT_EQ(word->variants.Count(), 1);
            EXPECT_FALSE(word->Best().HasSeveralCandidates());
            const std::u16string letters = word->Best().Text();
            for (int i = 0; i < std::ssize(letters); i++)
                (text += word->Best()[i].flags.Has(ContextLetterFlag::SpaceBefore) ? u" " : u"") += letters[i];
            text += word == line.Words().back() || word->TestGlueFlags() ? u"" : u" ";
        }
        return Cvx::ToUtf8(text);
    }
    /// Every word of the word model passes for one of the dictionary.
    void CheckLines(CCases cases, Cvx::CFlags<VariantFlag> wordFlags = {}) {
        for (const auto& [printed, expected] : cases) {
            CHandBuiltWord line(analizer, printed);
            Agree(line);
            for (CContextFragment* word : line.Words())
                if (word->Best().model->IsOfModelClass(ModelClass::Word))
                    word->Best().flags |= wordFlags;
            EXPECT_EQ(Correct(line), expected);
        }
    }
    /// Corrects a line after changing what one of its words reads.
    template <class Edit>
    std::string CorrectEdited(std::string_view printed, int word, Edit edit) {
        CHandBuiltWord line(analizer, printed);
        Agree(line);
        edit(line.Words()[word]->Best());
        return Correct(line);
    }

    /// Runs one step on all that the shapes of each text may stand for, and checks the list that it leaves.
    template <class Step>
    void CheckStep(CCases cases, Step step) {
        CUnmodelWord model(analizer, language->Item());
        const CGridMap map(PrimaryGridMaps(0), language->Letters(LetterSetKind::All), false);
        for (const auto& [printed, expected] : cases) {
            const CHandBuiltWord word(analizer, printed);
            CVariantList list;
            list.AddLast(new CContextVariant(word.FirstChoicePath(), map));
            list.First()->model = &model;
            step(*list.First(), list);
            std::string readings;
            for (const CContextVariant& variant : list)
                readings += (readings.empty() ? "" : " ") + Describe(variant);
            std::erase(readings, '|');
            EXPECT_EQ(readings, expected);
        }
    }
};

TEST_F(LineCorrectionTest, CaseVariantsAreAddedOnlyWhereTheyNarrowSomething) {
    CheckStep({{"bad", "bad"},
               {"cw", "{Cc}{Ww} cw CW Cw"},
               {"ca-ce", "{Cc}a-{Cc}e ca-ce Ca-Ce Ca-ce"},
               {"ca-cR", "{Cc}a-{Cc}R Ca-CR"}},
              [](const CContextVariant& variant, CVariantList& list) { AddCaseVariants(variant, list); });
}

TEST_F(LineCorrectionTest, TheKindOfLetterThatReachesFurthestWins) {
    CheckStep({{"coca", "coca"}, {"ROC", "ROC"}, {"4O5", "405"}, {"Rose", "Rose"}, {"RAO5", "RA05"}, {"RACa", "RACa"}},
              [](CContextVariant& variant, CVariantList&) { CCaseAdjuster(variant, false).Adjust(); });
}

// A round letter raised alone and a "c" raised with both marks are two runs, so the first is read as a digit.
TEST_F(LineCorrectionTest, ARunEndsWhereTheIndexMarksChange) {
    CUnmodelWord model(analizer, language->Item());
    const CGridMap map(PrimaryGridMaps(0), language->Letters(LetterSetKind::All), false);
    for (const auto& [bothMarks, expected] : {std::pair{false, "|oc|"}, std::pair{true, "|0c|"}}) {
        const std::vector<CHandPiece> pieces{{0, 1, {{"O", 55, ScriptPosition::Superscript}}},
                                             {1, 2, {{"C", 55, ScriptPosition::Superscript, bothMarks}}}};
        const CHandBuiltWord word(analizer, "Oc", pieces);
        CContextVariant variant(word.FirstChoicePath(), map);
        variant.model = &model;
        CCaseAdjuster(variant, false).Adjust();
        EXPECT_EQ(Describe(variant), expected);
    }
}

TEST_F(LineCorrectionTest, NarrowRoundsAreZeros) {
    const auto split = [](CContextVariant& variant, CVariantList&) { SplitZeroAndO(variant); };
    CheckStep({{"RA", "RA"}, {"OO", "{Oo}{Oo} 00"}, {"O0", "{0Oo}{0Oo} {Oo}0"}}, split);
}

// Two readings of a word part only where the first may also be a zero. Once the shapes have settled that round as a
// letter O, the first still bears the mark of its measuring, so agreement keeps both under one reading of the
// neighbour rather than dropping the second as a repeat of the first.
TEST_F(LineCorrectionTest, ARoundMeasuredAsALetterStaysApartFromOneThatWasNeverAZero) {
    CHandBuiltWord line(analizer, "BOX");
    line.Recognize();
    CContextFragment& word = line.Word();
    auto* const mayBeZero = new CContextVariant(word.Best());
    const Letter zeroOrO[] = {LetterDigitZero, "O"_letter};
    mayBeZero->SetLetterChar(0, "B"_letter);
    mayBeZero->SetLetterText(1, {zeroOrO, 2});
    mayBeZero->SetLetterChar(2, "X"_letter);
    auto* const letterO = new CContextVariant(*mayBeZero);
    letterO->SetLetterChar(1, "O"_letter);
    word.variants.DeleteAll();
    word.variants.AddLast(mayBeZero);
    word.variants.AddLast(letterO);

    const CLeftContext context{.height = word.height, .flags = LeftContextFlag::IsSet};
    CVariantList refined;
    CSecondComparator(word, context).Refine(refined);
    const CComparedVariant neighbour{};
    CComparedVariantArray records;
    for (CContextVariant& variant : refined)
        records.push_back({.predecessor = &neighbour, .variant = &variant, .context = context});
    ReduceLineVariants(records);
    std::vector<std::string> kept;
    for (const CComparedVariant& record : records)
        kept.push_back(Describe(*record.variant));
    EXPECT_EQ(kept, (std::vector<std::string>{"|BOX|", "|B0X|", "|BOX|"}));
}

TEST_F(LineCorrectionTest, ARuleIsMadeOfOneSign) {
    CheckStep({{"....,.....", ".........."}, {"...,..,...", "...,..,..."}, {"....a.....", "....a....."}},
              [](CContextVariant& variant, CVariantList&) { CheckPunctString(variant, 0, variant.LetterCount()); });
}

TEST_F(LineCorrectionTest, AgreementDecidesEveryLetter) {
    CheckLines({{"Six cows saw SOME zoos", "Six cows saw SOME zoos"},
                {"Illinois sold l00 of 204", "Illinois sold 100 of 204"},
                {"the 21st, XIV www.example.com", "the 21st, XIV www.example.com"}});
}

TEST_F(LineCorrectionTest, AStickTakenForAOneAmongSmallLettersIsAnL) {
    CHandBuiltWord line(analizer, "dealer", PiecesOf("dea1er"));
    Agree(line);
    EXPECT_EQ(Correct(line), "dealer");
}

TEST_F(LineCorrectionTest, DollarAmountsGetTheirCommas) {
    CheckLines({{"$1.234.567", "$1,234,567"},
                {"$1.234.56", "$1,234.56"},
                {"$1.234.56.", "$1,234.56."},
                {"$12.34", "$12.34"},
                {"$1.2345.678", "$1.2345.678"},
                {"1.234.567", "1.234.567"}});
    // It tells whether it made a comma, which it does not where the commas stand already.
    const std::pair<std::string_view, bool> answers[] = {
        {"$1.234.567", true}, {"$1,234.56", false}, {"$1,234,567", false}, {"$12.34", false}, {"1.234.567", false}};
    for (const auto& [printed, isChanged] : answers) {
        CHandBuiltWord line(analizer, printed);
        Agree(line);
        EXPECT_EQ(CorrectDollarAmount(line.Word()), isChanged) << printed;
    }
}

TEST_F(LineCorrectionTest, TheNextWordTellsAFullStopFromACommaUnlessItIsAName) {
    CheckLines({{"they gathered. and read", "they gathered, and read"},
                {"they gathered, Then read", "they gathered. Then read"},
                {"the fig. and", "the fig. and"},
                {"gathered... and", "gathered... and"}},
               VariantFlag::Confirmed);
    // An accented I or i may be either case, so it tells nothing of the word's; the plain ones do.
    const auto startingWith = [&](std::string_view printed, Letter first) {
        CHandBuiltWord line(analizer, printed);
        Agree(line);
        for (CContextFragment* word : line.Words())
            word->Best().flags.Set(VariantFlag::Confirmed);
        line.Words()[2]->Best().SetLetterChar(0, first);
        return Correct(line);
    };
    EXPECT_EQ(startingWith("they gathered, Iris", "I"_letter), "they gathered. Iris");
    EXPECT_EQ(startingWith("they gathered, Iris", "I/"_letter), "they gathered, \u00cdris");
    EXPECT_EQ(startingWith("they gathered. into", "i"_letter), "they gathered, into");
    EXPECT_EQ(startingWith("they gathered. into", "i/"_letter), "they gathered. \u00ednto");
    CheckLines({{"they left, London", "they left, London"}}, {VariantFlag::Confirmed, VariantFlag::ProperName});
    CheckLines({{"gathered. and", "gathered. and"}});
    // On an underlined line only a word of two letters passes for an abbreviation, whatever follows it.
    for (const auto& [printed, expected] :
         CCases{{"the fig. and", "the fig, and"}, {"the fig. ab.", "the fig, ab."}, {"the cf. and", "the cf. and"}}) {
        CHandBuiltWord underlined(analizer, printed, PiecesOf(printed), LineType::Underlined);
        Agree(underlined);
        for (CContextFragment* word : underlined.Words())
            word->Best().flags.Set(VariantFlag::Confirmed);
        EXPECT_EQ(Correct(underlined), expected);
    }

    CHandBuiltWord line(analizer, "they gathered,");
    Agree(line);
    Correct(line);
    EXPECT_TRUE(line.Words().back()->Best().flags.Has(VariantFlag::LineEndComma));
}

TEST_F(LineCorrectionTest, SpacesFollowTheGapsAndWhatTheWordsSay) {
    CheckLines({{"and 3^.14 there", "and 3.14 there"},
                {"and the^) there", "and the) there"},
                {"bad-^ear and", "bad-ear and"},
                {"and 3 + 4 there", "and 3 + 4 there"},
                {"and 3^+^4 there", "and 3+4 there"},
                {"and 25`48 there", "and 25 48 there"},
                {"and 25^l there", "and 251 there"}});
}

/// A bullet stands above the base line, by half the height of the small letters or more.
TEST_F(LineCorrectionTest, ABulletIsSplitOffTheWordItIsReadWithAcrossAWhite) {
    for (const auto& [printed, expected] :
         CCases{{"\u2022`item and there", "\u2022 item and there"}, {"\u2022item and there", "\u2022item and there"}}) {
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        pieces.front().readings = {{"black_circle"}};
        CHandBuiltWord line(analizer, printed, pieces);
        Agree(line);
        EXPECT_EQ(Correct(line), expected);
    }
}

/// "~" stands for the thin white that old print sets inside quotation marks, which the line took for a space.
std::string WithThinSpaces(std::string_view text) {
    std::string printed;
    for (char character : text)
        printed += character == '~' ? std::string("\u200a") : std::string(1, character);
    return printed;
}

TEST_F(LineCorrectionTest, AQuotationMarkJoinsTheWordItQuotesAcrossAThinSpace) {
    const CCases cases = {
        // Opening and closing in the line, at its start and at its end.
        {"the much-discussed \"~Corset question.~\" As most of", "the much-discussed \"Corset question.\" As most of"},
        {"\"~Women of quality inclosed their hair", "\"Women of quality inclosed their hair"},
        {"with a band of gold from which it hung.~\"", "with a band of gold from which it hung.\""},
        {"and then he said, \"~I would go there", "and then he said, \"I would go there"},
        // After a comma and before a small letter, a mark closes unless it clings to the word after it.
        {"was a great improvement,~\" says Kathleen", "was a great improvement,\" says Kathleen"},
        {"and then he said, \"~it would go there", "and then he said, \"it would go there"},
        {"so it was called '~the woman's world.~' They", "so it was called 'the woman's world.' They"},
        // Two marks in a row, in one word or apart.
        {"\"'~Tis so high she builds her head", "\"'Tis so high she builds her head"},
        {"\"~'~Tis so high she builds her head", "\"'Tis so high she builds her head"},
        {"she said '~Tis so", "she said 'Tis so"},
        // After a dash the mark opens, unless a full space follows it.
        {"he thus writes:—\"~He seeth hir shape", "he thus writes:—\"He seeth hir shape"},
        {"I was going—\" he said to them", "I was going—\" he said to them"},
        // Apostrophes, feet and inches, and dittos keep their places.
        {"we don't know the Jones' house", "we don't know the Jones' house"},
        {"a man 5' 6\" tall and wide", "a man 5' 6\" tall and wide"},
        {"Benjamin, \" \" \" born there", "Benjamin, \" \" \" born there"},
        {"and the figures \" 1617 \" in gold", "and the figures \" 1617 \" in gold"},
    };
    for (const auto& [printed, expected] : cases) {
        SCOPED_TRACE(printed);
        CheckLines({{WithThinSpaces(printed), expected}});
    }
}

// A low single mark is shaped like a comma, and opens wherever it is used; but one that clings to the word before it
// may well be a comma, and is not moved to the word after.
TEST_F(LineCorrectionTest, AMarkReadByItsFormStaysWithTheWordItClingsTo) {
    const auto lowMark = [](int index) {
        return [index](CContextVariant& word) { word.SetLetterChar(index, "'3"_letter); };
    };
    EXPECT_EQ(CorrectEdited(WithThinSpaces("he wrote ,~so it was"), 2, lowMark(0)), "he wrote \u201aso it was");
    EXPECT_EQ(CorrectEdited(WithThinSpaces("so he said,~the other"), 2, lowMark(4)), "so he said\u201a the other");
}

// A drop capital stands apart from its line whatever the white beside it, while capitals of any size may be quoted.
TEST_F(LineCorrectionTest, AQuotationMarkIsNotBoundToADropCapital) {
    const auto correctWith = [&](std::string_view printed, int word, auto mark) {
        return CorrectEdited(WithThinSpaces(printed), word, mark);
    };
    EXPECT_EQ(correctWith("A~\" said he", 0,
                          [](CContextVariant& initial) {
                              // The reader marks the piece itself; here the test stands in for it.
                              const_cast<CLetterPiece*>(initial[0].piece)->flags.Set(LetterPieceFlag::DropCapital);
                          }),
              "A \" said he");
    EXPECT_EQ(correctWith("he said \"~QUOD VULT~\" and so", 3,
                          [](CContextVariant& capitals) { capitals.flags.Set(VariantFlag::SmallCapitals); }),
              "he said \"QUOD VULT\" and so");
}

// French print sets a closing guillemet off by a thin space of its own, which the reading keeps; elsewhere guillemets
// quote as other marks do.
TEST_F(LineCorrectionTest, GuillemetsKeepTheirSpacesInFrench) {
    const auto readIn = [](LanguageId language) {
        Cvx::CPtr<CTestLanguage> languages = Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{language});
        const CLetterSet guillemets("<< >>");
        for (LetterSetKind kind :
             {LetterSetKind::All, LetterSetKind::LeadingPunctuation, LetterSetKind::TrailingPunctuation})
            languages->Letters(kind) |= guillemets;
        CContextAnalizer analizer{languages};
        analizer.CreateProcessors();
        CHandBuiltWord line(analizer, WithThinSpaces("il dit «Bonjour~» et part"));
        Agree(line);
        return Correct(line);
    };
    EXPECT_EQ(readIn(LanguageFrench), "il dit «Bonjour » et part");
    EXPECT_EQ(readIn(LanguageEnglishUnitedStates), "il dit «Bonjour» et part");
}

// Print sets an elision solid, whichever word the reading gives the apostrophe to and whether or not the elided word
// is one of single letters; where a full space follows the apostrophe, the space stays.
TEST_F(LineCorrectionTest, AnElisionIsWrittenAsThePrintSetsIt) {
    const auto readIn = [](LanguageId language, std::string_view printed) {
        Cvx::CPtr<CTestLanguage> languages = Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{language});
        CContextAnalizer analizer{languages};
        analizer.CreateProcessors();
        // Set without tracking, so that the white at a thin space is as narrow against the letters as in print.
        const std::string text = WithThinSpaces(printed);
        CHandBuiltWord line(analizer, text, PiecesOf(text), {}, {.tracking = 0});
        Agree(line);
        return Correct(line);
    };
    const struct {
        LanguageId language;
        std::string_view printed;
        std::string_view expected;
    } cases[] = {
        {LanguageFrench, "Moi, j'~ai vu d'~un ministre", "Moi, j'ai vu d'un ministre"},
        {LanguageFrench, "mais on dit qu'~il n'~est pas c'~est tout", "mais on dit qu'il n'est pas c'est tout"},
        {LanguageFrench, "mais on dit qu~'il le sait et on le dit", "mais on dit qu'il le sait et on le dit"},
        {LanguageFrench, "mais on dit qu~'~on le sait et on le dit", "mais on dit qu'on le sait et on le dit"},
        {LanguageFrench, "et il m' a dit de rien et il le sait", "et il m' a dit de rien et il le sait"},
        {LanguageItalian, "e dell'~anno scorso un'~altra volta", "e dell'anno scorso un'altra volta"},
        {"Catalan"_language, "de l'~home i d'~aquell any", "de l'home i d'aquell any"},
        // A quotation in single marks keeps the spaces around it.
        {LanguageFrench, "il dit 'oui' et part de la maison", "il dit 'oui' et part de la maison"},
    };
    for (const auto& [language, printed, expected] : cases) {
        SCOPED_TRACE(printed);
        EXPECT_EQ(readIn(language, printed), expected);
    }
}

// The form of a mark decides only where its place does not say the other way, and not inside a row of dittos.
TEST(QuotationMarkTest, ThePlaceOfAMarkCanOverruleItsForm) {
    using Kind = CMarkNeighbour::Kind;
    constexpr int wordSpace = 20;
    const CMarkNeighbour lineEnd{}, clinging{Kind::SameWord, "d"_letter}, wordApart{Kind::OtherWord, "d"_letter, 20},
        wordNearlyAsFar{Kind::OtherWord, "t"_letter, 19}, wordNear{Kind::OtherWord, "t"_letter, 6},
        dittoApart{Kind::OtherWord, "'3"_letter, 18, true}, markNear{Kind::OtherWord, "'3"_letter, 4, true};
    const struct {
        QuoteRole byShape;
        const CMarkNeighbour &before, &after;
        QuoteRole role;
    } cases[] = {
        {QuoteRole::Opens, lineEnd, wordNear, QuoteRole::Opens},
        {QuoteRole::Opens, wordApart, wordNearlyAsFar, QuoteRole::Opens},
        {QuoteRole::Opens, clinging, wordNear, QuoteRole::Unknown},
        {QuoteRole::Closes, wordApart, wordNear, QuoteRole::Unknown},
        {QuoteRole::Closes, wordNear, wordApart, QuoteRole::Closes},
        {QuoteRole::Unknown, clinging, wordNear, QuoteRole::Closes},
        {QuoteRole::Opens, dittoApart, wordNearlyAsFar, QuoteRole::Unknown},
        {QuoteRole::Opens, markNear, wordNearlyAsFar, QuoteRole::Opens},
    };
    for (const auto& [byShape, before, after, role] : cases)
        EXPECT_EQ(QuoteRoleByShapeAndPlace(byShape, before, after, wordSpace, PunctuationPlace::Unknown), role)
            << static_cast<int>(byShape) << " " << static_cast<int>(before.kind) << " " << static_cast<int>(after.kind);
}

// Where a closing mark follows the quotation's comma, a mark after a comma and before a small letter opens only where
// it clings to that letter: the reading may see more white before the mark than after it, as in `ment," says`. A
// quotation that opens after a full stop starts with a capital, and is read by its place alone.
TEST(QuotationMarkTest, AMarkAfterACommaClosesUnlessItClingsToTheNextWord) {
    using Kind = CMarkNeighbour::Kind;
    constexpr int wordSpace = 20;
    const CMarkNeighbour commaApart{Kind::OtherWord, ","_letter, 20}, stopNear{Kind::OtherWord, "."_letter, 9},
        letterApart{Kind::OtherWord, "t"_letter, 20}, lineEnd{}, wordAlmostAsFar{Kind::OtherWord, "s"_letter, 17},
        capitalAlmostAsFar{Kind::OtherWord, "S"_letter, 17}, wordClinging{Kind::OtherWord, "a"_letter, 2},
        wordNear{Kind::OtherWord, "a"_letter, 15}, dittoApart{Kind::OtherWord, "\""_letter, 20, true};
    const struct {
        const CMarkNeighbour &before, &after;
        QuoteRole inside, elsewhere;
    } cases[] = {
        {commaApart, wordAlmostAsFar, QuoteRole::Closes, QuoteRole::Opens},
        {commaApart, letterApart, QuoteRole::Closes, QuoteRole::Unknown},
        {stopNear, wordNear, QuoteRole::Closes, QuoteRole::Closes},
        {commaApart, wordClinging, QuoteRole::Opens, QuoteRole::Opens},
        {commaApart, wordNear, QuoteRole::Opens, QuoteRole::Opens},
        // Before a capital, at the line's end, before a row of dittos and after a letter, the comma changes nothing.
        {commaApart, capitalAlmostAsFar, QuoteRole::Opens, QuoteRole::Opens},
        {commaApart, lineEnd, QuoteRole::Closes, QuoteRole::Closes},
        {commaApart, dittoApart, QuoteRole::Unknown, QuoteRole::Unknown},
        {letterApart, wordAlmostAsFar, QuoteRole::Opens, QuoteRole::Opens},
    };
    for (const auto& [before, after, inside, elsewhere] : cases) {
        SCOPED_TRACE(testing::Message() << before.gap << " " << after.gap);
        EXPECT_EQ(QuoteRoleByPlace(before, after, wordSpace, PunctuationPlace::InsideMarks), inside);
        EXPECT_EQ(QuoteRoleByPlace(before, after, wordSpace, PunctuationPlace::Unknown), elsewhere);
    }
}

TEST(QuotationMarkTest, TheFormTellsOnlyWhereTheLanguagesPairTheMarksAlike) {
    const auto roleIn = [](LanguageId language, Letter mark) {
        const CContextAnalizer analizer(Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{language}));
        return QuoteRoleByShape(analizer, mark);
    };
    const struct {
        LanguageId language;
        Letter mark;
        QuoteRole role;
    } cases[] = {
        {LanguageEnglishUnitedStates, "\"1"_letter, QuoteRole::Opens},
        {LanguageEnglishUnitedStates, "\"2"_letter, QuoteRole::Opens},
        {LanguageEnglishUnitedStates, "'1"_letter, QuoteRole::Opens},
        {LanguageEnglishUnitedStates, "\"3"_letter, QuoteRole::Closes},
        {LanguageEnglishUnitedStates, "'2"_letter, QuoteRole::Unknown},
        {LanguageEnglishUnitedStates, "\""_letter, QuoteRole::Unknown},
        {LanguageEnglishUnitedStates, "<<"_letter, QuoteRole::Unknown},
        {LanguageSpanish, "\"2"_letter, QuoteRole::Opens},
        {LanguageGerman, "\"1"_letter, QuoteRole::Opens},
        {LanguageGerman, "\"2"_letter, QuoteRole::Unknown},
        {LanguageGerman, "\"3"_letter, QuoteRole::Unknown},
        // Old German print and Russian close with the turned mark too.
        {"OldGerman"_language, "\"2"_letter, QuoteRole::Unknown},
        {LanguageRussian, "\"2"_letter, QuoteRole::Unknown},
    };
    for (const auto& [language, mark, role] : cases)
        EXPECT_EQ(roleIn(language, mark), role) << Tongara::GetLetterName(mark);

    const CContextAnalizer englishAndGerman(
        Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{LanguageEnglishUnitedStates, LanguageGerman}));
    EXPECT_EQ(QuoteRoleByShape(englishAndGerman, "\"2"_letter), QuoteRole::Unknown);

    const CContextAnalizer french(Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{LanguageFrench}));
    const CContextAnalizer english(Cvx::MakeObject<CTestLanguage>());
    EXPECT_TRUE(IsSpacedQuotationMark(french, "<<"_letter));
    EXPECT_FALSE(IsSpacedQuotationMark(french, "\""_letter));
    EXPECT_FALSE(IsSpacedQuotationMark(english, ">>"_letter));
    EXPECT_FALSE(IsQuotationMark("'4"_letter));
    EXPECT_FALSE(IsQuotationMark("\"5"_letter));
}

TEST_F(LineCorrectionTest, ALeaderIsGluedToItsNeighbours) {
    CHandBuiltWord line(analizer, "bad . bed");
    Agree(line);
    line.Words()[1]->Best()[0].arc->result[0].flags.Set(RVF_Trivial);
    EXPECT_EQ(Correct(line), "bad.bed");
    EXPECT_TRUE(line.Words()[0]->flags.Has(WordArcFlag::BeforeDashWord));
    EXPECT_TRUE(line.Words()[1]->flags.Has(WordArcFlag::DashWord));
}

// The pitch is kept exact and only four thirds of it are cut down: three dots over 7 columns stand 3.5 apart, which
// lets a gap of 4 join no more than the letter height 4 does, where a pitch rounded to 4 would let it join.
TEST(DashWordTest, ALeaderJoinsGapsBelowFourThirdsOfItsExactPitch) {
    const struct {
        CPieceRun run;
        int letterHeight, limit;
    } cases[] = {{{.start = 0, .end = 7, .pieces = 3}, 4, 4},
                 {{.start = 0, .end = 219, .pieces = 12}, 20, 26},
                 {{.start = 10, .end = 40, .pieces = 4}, 5, 13},
                 {{.start = 0, .end = 30, .pieces = 1}, 20, 20}};
    for (const auto& [run, letterHeight, limit] : cases)
        EXPECT_EQ(DashWordJointLimit(letterHeight, LeaderPitch(run)), limit)
            << run.end - run.start << "/" << run.pieces;
    EXPECT_EQ(LeaderPitch({.start = 0, .end = 7, .pieces = 3}), Cvx::rational(7, 2));
    EXPECT_EQ(LeaderPitch({.start = 0, .end = 30, .pieces = 1}), Cvx::rational(0));
}

TEST_F(LineCorrectionTest, WordsOfSticksAreNumeralsUnlessTheyOpenASentence) {
    const auto correct = [&](std::string_view printed, int index) {
        CHandBuiltWord line(analizer, printed);
        Agree(line);
        line.Words()[index]->Best().SetLettersText(0, CLetterString("I l l"));
        return Correct(line);
    };
    EXPECT_EQ(correct("and IIl", 1), "and III");
    EXPECT_EQ(correct("and Ill", 1), "and 111");
    EXPECT_EQ(correct("Ill and", 0), "Ill and");
}

}  // namespace
}  // namespace Draveth::Testing
