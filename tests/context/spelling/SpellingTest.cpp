#include <gtest/gtest.h>

#include <algorithm>

#include "context/compare/BoundWord.h"
#include "context/compare/rules/RuleTables.h"
#include "context/models/Model.h"
#include "context/models/ModelTest.h"
#include "context/models/UnmodelWord.h"
#include "context/models/WordModel.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/spelling/OneLetterWordDictionary.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/DictionaryBuilder.h"
#include "support/ExpressionClasses.h"
#include "support/HandBuiltWord.h"
#include "support/TemporaryFolder.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

/// The path of a dictionary of the words, made in the folder.
std::u16string MakeDictionary(const CTemporaryFolder& folder, std::initializer_list<std::u16string_view> words) {
    Morphology::CDictionaryBuilder builder("English"_language);
    for (const std::u16string_view word : words)
        builder.Add(CLetterString::FromUnicodeText(word));
    builder.Write(folder.File("own.words"));
    return Cvx::ToUtf16(folder.File("own.words"));
}

/// Reads whole words with the installed English dictionary.
class SpellingTest : public ::testing::Test {
protected:
    const CExpressionClasses expressionClasses;
    const CParlexMorphologyHolder morphology;
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CTemporaryFolder folder;

    SpellingTest() { language->Item().kind = LanguageItemKind::BuiltInDictionary; }

    /// The best reading in small letters, with a "!" when it is confirmed. The character at `index` may be given other
    /// readings than its own.
    std::string Read(std::string_view printed, int index = 0, std::vector<CHandReading> readings = {}) {
        CContextAnalizer analizer(language);
        analizer.CreateProcessors();
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        if (!readings.empty())
            pieces[index].readings = std::move(readings);
        CHandBuiltWord word(analizer, printed, pieces);
        const CContextVariant& best = word.Recognize();
        return Cvx::ToLowerAscii(Cvx::ToUtf8(best.Text())) + (best.IsConfirmed() ? "!" : "");
    }

    /// As `Read`, with a "~" for a look-alike, where the two characters under `whole` read as `halves` and `whole`
    /// reads them as one. The whole piece may be marked as made for the look-up.
    std::string ReadWithWholePiece(std::string_view printed, const std::pair<CHandReading, CHandReading>& halves,
                                   const CHandPiece& whole, bool isForLookUp) {
        CContextAnalizer analizer(language);
        analizer.CreateProcessors();
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        pieces[whole.from].readings = {halves.first};
        pieces[whole.from + 1].readings = {halves.second};
        pieces.push_back(whole);
        CHandBuiltWord word(analizer, printed, pieces);
        const auto& cuts = word.Word().WordGraph().cuts;
        const int start = word.Word().startPosition;
        CImageRecognizer* spanning = cuts[start + whole.from]->Pieces().Find(
            [&](const CImageRecognizer& piece) { return &piece.To() == cuts[start + whole.to]; });
        EXPECT_NE(spanning, nullptr);
        if (isForLookUp && spanning != nullptr)
            spanning->flags.Set(PieceFlag::ForLookUp);
        const CContextVariant& best = word.Recognize();
        return Cvx::ToLowerAscii(Cvx::ToUtf8(best.Text())) + (best.flags.Has(VariantFlag::LookAlike) ? "~" : "") +
               (best.IsConfirmed() ? "!" : "");
    }
};

/// The copies that the speller makes for a word model.
class LookAlikeCopyTest : public ModelTest {
protected:
    const CParlexMorphologyHolder morphology;
    CTemporaryFolder folder;

    LookAlikeCopyTest() { language->Item().kind = LanguageItemKind::BuiltInDictionary; }

    /// The variants of the word's first-choice path, the piece at `index` read as `readings`. The words before it may
    /// have settled on a language of the line.
    void Spell(std::string_view printed, int index, std::vector<CHandReading> readings, LanguageId lineLanguage = 0) {
        CWordModel model(analizer, language->Item(), nullptr);
        EXPECT_TRUE(model.VerifyAndPrepare());
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        pieces[index].readings = std::move(readings);
        finished.DeleteAll();
        word = std::make_unique<CHandBuiltWord>(analizer, printed, pieces);
        // The words before it are not built here; the test stands in for what they left in the line's state.
        auto& state = const_cast<CRecognitionState&>(word->Word().InitialState());
        state.language = lineLanguage;
        state.languageStability = lineLanguage != 0 ? 3 : 0;
        Finish(model, *word, finished);
    }

    /// The confirmed copy of the best path that spells the word.
    CContextVariant* CopyOf(std::string_view spelling) {
        for (CContextVariant& variant : finished)
            if (variant.IsConfirmed() && variant.errorCount == 0 && Cvx::ToUtf8(variant.Text()) == spelling)
                return &variant;
        return nullptr;
    }

    std::unique_ptr<CHandBuiltWord> word;
    CVariantList finished;
};

TEST_F(LookAlikeCopyTest, AWordMendedByALookAlikeIsConfirmedButNoLongerAFirstChoice) {
    Spell("they", 3, {{"v", 40}, {"y", 38}});
    CContextVariant* copy = CopyOf("they");
    ASSERT_NE(copy, nullptr);
    // Its look-alike is no doubt that keeps it from ending the search, but it no longer reads every piece by its best
    // reading.
    EXPECT_TRUE(copy->flags.Has(VariantFlag::LookAlike));
    EXPECT_TRUE(word->Word().IsConfidentVariant(*copy));
    EXPECT_FALSE(copy->flags.Has(VariantFlag::FirstChoice));
    EXPECT_EQ(copy->shortestPiece, 1);
    // It pays for the letter that it changes: it weighs less than the reading that it mends.
    const auto source =
        std::ranges::find_if(finished, [](const CContextVariant& variant) { return !variant.IsConfirmed(); });
    ASSERT_NE(source, finished.end());
    EXPECT_LT(copy->recognitionWeight, source->recognitionWeight);
}

TEST_F(LookAlikeCopyTest, OnlyAWornLetterOfAPlainWordIsMended) {
    const struct {
        const char* printed;
        int index;
        std::vector<CHandReading> readings;
        bool isMended;
    } cases[] = {
        {"they", 3, {{"v", 40}, {"y", 38}}, true},
        // A name a look-alike away from the reading is another name.
        {"London", 5, {{"i", 40}, {"n", 38}}, false},
        // A letter that reads clean as what it was read stays, however much the word would gain.
        {"family", 5, {{"v", 50}, {"y", 44}}, false},
        {"incomprehensibly", 15, {{"v", 49}, {"y", 44}}, true},
        // The classifiers' doubt must cost less than half of what the dictionary adds.
        {"they", 3, {{"v", 45}, {"y", 30}}, false},
        {"family", 5, {{"v", 49}, {"y", 20}}, false},
        // Of two words a look-alike away, "fire" and "fine", one is taken only where the classifiers clearly prefer it.
        {"fire", 2, {{"i", 45}, {"r", 44}, {"n", 40}}, true},
        {"fire", 2, {{"i", 45}, {"n", 44}, {"r", 43}}, false},
    };
    for (const auto& [printed, index, readings, isMended] : cases) {
        Spell(printed, index, readings);
        const CContextVariant* copy = CopyOf(printed);
        EXPECT_EQ(copy != nullptr, isMended) << printed << ' ' << readings[0].weight;
        EXPECT_TRUE(copy == nullptr || copy->flags.Has(VariantFlag::LookAlike)) << printed;
    }
    // A capital after a small letter marks a code or a name, which no word replaces, even one listed with its capital.
    language->Item().kind = LanguageItemKind::NamedDictionary;
    language->Item().dictionaryName = MakeDictionary(folder, {u"eBay", u"they"});
    for (const std::string_view printed : {"eBay", "they"}) {
        Spell(printed, 3, {{"v", 40}, {"y", 38}});
        EXPECT_EQ(CopyOf(printed) != nullptr, printed == "they") << printed;
    }
}

// In a line whose words have kept to another language, a word of this one a look-alike away needs a letter in doubt:
// a rival reading of a letter that reads excellently as itself is not enough.
TEST_F(LookAlikeCopyTest, AWordForeignToItsLineIsMendedOnlyWhereTheLetterIsInDoubt) {
    const struct {
        std::vector<CHandReading> readings;
        LanguageId lineLanguage;
        bool isMended;
    } cases[] = {
        {{{"v", 55}, {"y", 53}}, 0, true},
        {{{"v", 55}, {"y", 53}}, "English"_language, true},
        {{{"v", 55}, {"y", 53}}, "French"_language, false},
        {{{"v", 40}, {"y", 38}}, "French"_language, true},
        // Where the classifiers cannot tell the two letters apart, the letter is in doubt.
        {{{"v", 55}, {"y", 55}}, "French"_language, true},
    };
    for (const auto& [readings, lineLanguage, isMended] : cases) {
        Spell("they", 3, readings, lineLanguage);
        EXPECT_EQ(CopyOf("they") != nullptr, isMended) << lineLanguage << ' ' << readings[0].weight;
    }
}

// The model of all the languages confirms a word of one of them as a word of that language: leaving the language of the
// line costs it what it costs the word of that language's own model.
TEST(SetWideModelTest, AWordOfOneDictionaryKeepsItsLanguage) {
    const CParlexMorphologyHolder morphology;
    const auto languages = Cvx::MakeObject<CTestLanguage>(std::vector{"English"_language, "French"_language});
    languages->Item(0).kind = languages->Item(1).kind = LanguageItemKind::BuiltInDictionary;
    CContextAnalizer analizer(languages);
    CMixedUnmodelWord model(analizer, 0);
    ASSERT_TRUE(model.VerifyAndPrepare());
    const struct {
        std::string_view printed;
        bool isFrench;
        int bonusInFrench;
    } cases[] = {{"they", false, -5}, {"table", true, 0}};
    for (const auto& [printed, isFrench, bonusInFrench] : cases) {
        const CHandBuiltWord word(analizer, printed, PiecesOf(printed));
        model.BeginWord(word.Word());
        const CGridMap map(PrimaryGridMaps(0), model.LetterSets().Union(), true);
        ASSERT_GT(model.GenerateVariants(std::make_unique<CContextVariant>(word.FirstChoicePath(), map)), 0);
        CVariantList finished;
        model.FinishVariants(finished);
        model.EndWord();
        const CContextVariant* copy = finished.First();
        ASSERT_NE(copy, nullptr) << printed;
        ASSERT_TRUE(copy->IsConfirmed()) << printed;
        EXPECT_TRUE(model.HasDictionaryOf(copy->wordDictionaries, "English"_language)) << printed;
        EXPECT_EQ(model.HasDictionaryOf(copy->wordDictionaries, "French"_language), isFrench) << printed;

        const CBoundWord bound(analizer, word.Word());
        auto& state = const_cast<CRecognitionState&>(word.Word().InitialState());
        state.languageStability = 3;
        state.language = "EnglishUnitedStates"_language;
        EXPECT_EQ(ComparatorRules::LanguageBonus(bound, *copy, {}), 0) << printed;
        state.language = "French"_language;
        EXPECT_EQ(ComparatorRules::LanguageBonus(bound, *copy, {}), bonusInFrench) << printed;
    }
}

TEST(OneLetterWordsTest, EachLanguageHasItsOwnOneLetterWords) {
    const struct {
        LanguageId language;
        Letter letter;
        bool isWord;
    } cases[] = {
        {"English"_language, "I"_letter, true},
        {"English"_language, "i"_letter, false},
        {"English"_language, "j"_letter, true},
        {"Estonian"_language, "j"_letter, true},
        {"EnglishUnitedStates"_language, "a"_letter, true},
        {"EnglishUnitedStates"_language, "x"_letter, false},
        {"German"_language, "a"_letter, false},
        {"Greek"_language, "x"_letter, true},
        {"Italian"_language, "e`"_letter, true},
        {"Russian"_language, "_я"_letter, true},
        {"Russian"_language, "_ы"_letter, false},
    };
    for (const auto& [language, letter, isWord] : cases)
        EXPECT_EQ(COneLetterWordDictionary::IsWord(language, letter), isWord) << language << ' ' << letter;
}

TEST_F(SpellingTest, TheDictionaryRescuesAWordFromASlightlyBetterMisreading) {
    const std::vector<CHandReading> bOrH{{"b", 52}, {"h", 48}};
    EXPECT_EQ(Read("rather", 3, bOrH), "rather!");
    EXPECT_EQ(Read("hundred", 3, {{"UNKNOWN", 20}}), "hundred!");
    EXPECT_EQ(Read("Bradfar"), "bradfar");
    language->Item().kind = LanguageItemKind::NoDictionary;
    EXPECT_EQ(Read("rather", 3, bOrH), "ratber");
}

TEST_F(SpellingTest, AWornLetterBecomesALookAlikeOnlyWhereTheClassifiersLeaveRoom) {
    const struct {
        const char* printed;
        int index;
        std::vector<CHandReading> readings;
        const char* read;
    } cases[] = {
        {"they", 3, {{"v", 40}, {"y", 38}}, "they!"},
        {"family", 4, {{"i", 45}, {"l", 44}}, "family!"},
        // A y that reads as nothing but a clean v stays a v.
        {"they", 3, {{"v", 55}}, "thev"},
        // Where the classifiers never read the letter that the dictionary has, a weak letter lets in any word.
        {"family", 5, {{"v", 20}}, "family!"},
        // A clean unknown word, a word of another language, a name, a word with a capital inside and a number stay as
        // they are.
        {"anteries", 1, {{"n", 55}}, "anteries"},
        {"cou", 2, {{"u", 55}}, "cou"},
        {"Bradfar", 0, {}, "bradfar"},
        {"tHev", 3, {{"v", 40}, {"y", 38}}, "thev"},
        {"1850", 0, {}, "1850"},
    };
    for (const auto& [printed, index, readings, read] : cases)
        EXPECT_EQ(Read(printed, index, readings), read) << printed;
    // A weak last letter lets in more than one word of the dictionary, and one of them is read.
    for (const std::string_view printed : {"remarkably", "incomprehensibly"}) {
        const std::string read = Read(printed, static_cast<int>(printed.size()) - 1, {{"v", 20}});
        const std::string stem(printed.substr(0, printed.size() - 1));
        EXPECT_TRUE(read == stem + "y!" || read == stem + "e!") << read;
    }
}

TEST_F(SpellingTest, TwoLettersRunTogetherAreSplitOnlyWhereTheClassifiersSeeTheFirstOfThem) {
    // "likely" with its "li" one piece, which no cut of the line parts.
    const auto read = [&](std::vector<CHandReading> readings) {
        std::vector<CHandPiece> pieces = PiecesOf("likely");
        pieces.erase(pieces.begin());
        pieces.front() = {0, 2, std::move(readings)};
        CContextAnalizer analizer(language);
        analizer.CreateProcessors();
        CHandBuiltWord word(analizer, "likely", pieces);
        const CContextVariant& best = word.Recognize();
        return Cvx::ToLowerAscii(Cvx::ToUtf8(best.Text())) + (best.IsConfirmed() ? "!" : "");
    };
    EXPECT_EQ(read({{"h", 46}, {"l", 46}}), "likely!");
    // A weak "l", or a clean "h", leaves the unknown word as it was read.
    for (const std::vector<CHandReading>& readings : {std::vector<CHandReading>{{"h", 46}, {"l", 30}}, {{"h", 55}}}) {
        const std::string word = read(readings);
        EXPECT_TRUE(word.starts_with("hk") && !word.ends_with("!")) << word;
    }
}

TEST_F(SpellingTest, APieceCutForALookUpIsAPieceOfEveryLaterWalk) {
    // "where" with its "w" read in two halves, and a piece over both that reads it whole.
    const CHandPiece whole{0, 2, {{"w", 55}}};
    EXPECT_EQ(ReadWithWholePiece("xvhere", {{"x", 45}, {"v", 45}}, whole, false), "where!");
    EXPECT_EQ(ReadWithWholePiece("xvhere", {{"x", 45}, {"v", 45}}, whole, true), "where!");
}

TEST_F(SpellingTest, KnowsTheWordsOfOldBooks) {
    for (const std::string word : {"hath", "heareth", "fear'd", "Hannah", "earth-bred", "ne'er", "Jan."})
        EXPECT_EQ(Read(word), Cvx::ToLowerAscii(word) + "!");
}

TEST_F(SpellingTest, ANamedDictionaryAllowsAndAProhibitingOneForbids) {
    const std::vector<CHandReading> bOrH{{"b", 52}, {"h", 48}};
    language->prohibitingDictionary = MakeDictionary(folder, {u"rather"});
    EXPECT_EQ(Read("rather", 3, bOrH), "ratber");

    language->Item().kind = LanguageItemKind::NamedDictionary;
    language->Item().dictionaryName = std::exchange(language->prohibitingDictionary, {});
    EXPECT_EQ(Read("rather", 3, bOrH), "rather!");
    EXPECT_EQ(Read("father"), "father");
}

TEST_F(SpellingTest, AProhibitingExpressionForbids) {
    language->prohibitingExpression = u"ra.h.*";
    EXPECT_EQ(Read("rather", 3, {{"h", 52}, {"b", 48}}), "ratber");
}

TEST_F(SpellingTest, AnExpressionSettlesLettersAndDigitsByTheirPlace) {
    CTestLanguageItem& item = language->Item();
    item.flags = {};
    item.kind = LanguageItemKind::RegularExpression;
    item.Letters(LetterSetKind::Alphabet) |= Tongara::DigitLetters;
    item.expression = u"[A-Z]{2}\\d+[A-Z]";
    EXPECT_EQ(Read("(O||O4O)"), "(oi104o)");
}

// No session holds the engine here: the call counts a user of its own, and ends the engine with it.
TEST(MorphologyHolderTest, TheDictionaryLanguagesAreCountedWithAUserOfTheirOwn) {
    const CLanguageIdSet& withOne = CParlexMorphologyHolder::GetDictionaryLanguages(false);
    EXPECT_TRUE(withOne.Has("English"_language));
    EXPECT_FALSE(withOne.Has(0));
    EXPECT_TRUE(CParlexMorphologyHolder::GetDictionaryLanguages(true).IsEmpty());  // One installed file each.
    EXPECT_EQ(&CParlexMorphologyHolder::GetDictionaryLanguages(false), &withOne);
    const CParlexMorphologyHolder user;  // Fails if an engine was left without users.
    EXPECT_NO_THROW(CParlexMorphologyHolder::GetEngine());
}

}  // namespace
}  // namespace Draveth::Testing
