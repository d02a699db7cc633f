#include <gtest/gtest.h>

#include <algorithm>

#include "context/compare/BoundWord.h"
#include "context/compare/rules/RuleTables.h"
#include "context/models/Model.h"
#include "context/models/ModelTest.h"
#include "context/models/UnmodelWord.h"
#include "context/models/WordModel.h"
#include "context/spelling/ContextLanguages.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/spelling/OneLetterWordDictionary.h"
#include "context/spelling/Speller.h"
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
};

/// The copies that the speller makes for a word model.
class SpellerCopyTest : public ModelTest {
protected:
    const CParlexMorphologyHolder morphology;
    CTemporaryFolder folder;

    SpellerCopyTest() { language->Item().kind = LanguageItemKind::BuiltInDictionary; }

    /// The variants of the word's first-choice path, the piece at `index` read as `readings`.
    void Spell(std::string_view printed, int index, std::vector<CHandReading> readings) {
        finished.DeleteAll();
        // The variants keep their model, so it lives as long as they do.
        model = std::make_unique<CWordModel>(analizer, language->Item(), nullptr);
        EXPECT_TRUE(model->VerifyAndPrepare());
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        pieces[index].readings = std::move(readings);
        word = std::make_unique<CHandBuiltWord>(analizer, printed, pieces);
        Finish(*model, *word, finished);
    }

    /// The confirmed copy of the best path that spells the word.
    CContextVariant* CopyOf(std::string_view spelling) {
        for (CContextVariant& variant : finished)
            if (variant.IsConfirmed() && variant.errorCount == 0 && Cvx::ToUtf8(variant.Text()) == spelling)
                return &variant;
        return nullptr;
    }

    std::unique_ptr<CWordModel> model;
    std::unique_ptr<CHandBuiltWord> word;
    CVariantList finished;
};

// A match marks the variant that it was made from, and its copy pays nothing for the letters it settles.
TEST_F(SpellerCopyTest, EveryMatchMarksItsSource) {
    Spell("they", 3, {{"y", 40}, {"v", 38}});
    const CContextVariant* copy = CopyOf("they");
    ASSERT_NE(copy, nullptr);
    const auto source = std::ranges::find_if(finished, [](const CContextVariant& variant) {
        return !variant.IsConfirmed() && Cvx::ToUtf8(variant.Text()) == "they";
    });
    ASSERT_NE(source, finished.end());
    EXPECT_TRUE(source->flags.Has(VariantFlag::HasDictionaryMatch));
    EXPECT_EQ(copy->recognitionWeight, source->recognitionWeight);
}

// Without a model a match takes the variant out only when every letter is settled; a letter left with nothing, even
// outside the body, leaves it where it is, marked.
TEST_F(SpellerCopyTest, AForbiddenWordIsTakenOutOnlyWhenEveryLetterIsSettled) {
    language->prohibitingDictionary = MakeDictionary(folder, {u"rather"});
    Spell("rather.", 0, {{"r", 60}});
    const auto source = std::ranges::find_if(
        finished, [](const CContextVariant& variant) { return Cvx::ToUtf8(variant.Text()) == "rather."; });
    ASSERT_NE(source, finished.end());
    CContextVariant& variant = *source;
    ASSERT_EQ(variant.bodyEnd, variant.LetterCount() - 1);
    CContextLanguageOverDictionary dictionary(language->prohibitingDictionary, CLetterSet());
    for (const bool isEmptied : {false, true}) {
        CVariantList list;
        CVariantList forbidden;
        list.Take(variant);
        if (isEmptied)
            list.First()->KeepLettersIf(variant.LetterCount() - 1, [](Letter) { return false; });
        CSpeller(nullptr, word->Word(), list).SuggestWithLanguage(forbidden, dictionary);
        CVariantList& holder = isEmptied ? list : forbidden;
        ASSERT_EQ(holder.First(), &variant) << isEmptied;
        EXPECT_EQ(variant.flags.Has(VariantFlag::MayBeProhibited), isEmptied);
        finished.Take(variant);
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
    // Only the candidates are spelled: a letter read as "v" alone is not taken for the "y" of a word.
    EXPECT_EQ(Read("they", 3, {{"v", 40}}), "thev");
    language->Item().kind = LanguageItemKind::NoDictionary;
    EXPECT_EQ(Read("rather", 3, bOrH), "ratber");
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
