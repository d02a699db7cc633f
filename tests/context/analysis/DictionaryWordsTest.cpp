#include <gtest/gtest.h>

#include "context/models/Model.h"
#include "context/spelling/MorphologyHolder.h"
#include "support/ExpressionClasses.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

constexpr std::string_view SampledWords[] = {"gathered", "kingdom",   "brother",  "weather", "amendment",
                                             "thunder",  "breakfast", "daughter", "pattern", "afternoon"};

/// English with its dictionary and its trigrams, and English without them.
class DictionaryWordsTest : public ::testing::Test {
protected:
    const CExpressionClasses expressionClasses;
    CParlexMorphologyHolder morphology;
    const std::unique_ptr<CContextAnalizer> withDictionary = MakeEnglish(LanguageItemKind::BuiltInDictionary);
    const std::unique_ptr<CContextAnalizer> withoutDictionary = MakeEnglish(LanguageItemKind::NoDictionary);

    static std::unique_ptr<CContextAnalizer> MakeEnglish(LanguageItemKind kind,
                                                         Cvx::CFlags<LanguageItemFlag> flags = {}) {
        const auto language = Cvx::MakeObject<CTestLanguage>();
        language->Item().kind = kind;
        language->Item().flags.Set(flags);
        auto analizer = std::make_unique<CContextAnalizer>(language);
        analizer->CreateProcessors();
        return analizer;
    }

    /// Whether the best variant spells the printed word when one of its pieces has the given readings.
    static bool IsReadAsPrinted(CContextAnalizer& analizer, std::string_view printed, int index,
                                std::vector<CHandReading> readings) {
        std::vector<CHandPiece> pieces = PiecesOf(printed);
        pieces[index].readings = std::move(readings);
        CHandBuiltWord word(analizer, printed, pieces);
        const CContextVariant& best = word.Recognize();
        const Letter letter = Tongara::GetLetter(printed.substr(index, 1));
        return best.LetterCount() == std::ssize(printed) && best.HasCandidate(index, letter);
    }
};

TEST_F(DictionaryWordsTest, EachKindOfWordGoesToItsModel) {
    using enum ModelClass;
    // The mixed model checks its words against the languages of its pass, the word model against its item's; here
    // these are one language, so the language tie-break does not prefer the word model, and the mixed one wins.
    const std::pair<const char*, ModelClass> cases[] = {
        {"(reader),", Word},
        {"don't", Word},
        {"well-known", MixedUnmodelWord},
        {"1,000.50", Number},
        {"21st", NumberPlusSuffix},
        {"XIV", RomeNumbers},
        {"(495)123-4567", Number},  // A clean number ends the search before the mixed models are asked.
        {"fax:123-4567", PhoneNumber},
        {"www.example.com", URL},
        {"C:\\dos\\a.txt", FilePath},
        {"U.S.A.", Abbreviations},
        {"-----", PunctString},
        {"(re)read", ParWord},
        {"ab#4~d", UnmodelWord},
    };
    for (const auto& [text, modelClass] : cases) {
        CHandBuiltWord word(*withDictionary, text);
        const CContextVariant& best = word.Recognize();
        EXPECT_TRUE(best.model->IsOfModelClass(modelClass)) << text << " read as " << Describe(best);
    }
    EXPECT_FALSE(CHandBuiltWord(*withDictionary, "2st").Recognize().model->IsOfModelClass(NumberPlusSuffix));
}

TEST_F(DictionaryWordsTest, AWordBeatsASlightlyBetterMisreading) {
    for (std::string_view printed : SampledWords) {
        for (int index = 0; index < std::ssize(printed); index++) {
            const std::string own(1, printed[index]);
            // A shape of the same height, so that nothing but the dictionary can tell.
            const std::string wrong = own == "g" || own == "p"            ? "q"
                                      : own.find_first_of("bdfhkti") == 0 ? (own == "k" ? "h" : "k")
                                                                          : "z";
            const std::vector<CHandReading> readings{{wrong, 52}, {own, 47}};
            EXPECT_TRUE(IsReadAsPrinted(*withDictionary, printed, index, readings)) << printed << " " << index;
            EXPECT_FALSE(IsReadAsPrinted(*withoutDictionary, printed, index, readings)) << printed << " " << index;
        }
    }
}

TEST_F(DictionaryWordsTest, AnUnreadPieceIsFilledIn) {
    const std::vector<CHandReading> unread{{"UNKNOWN", 10}};
    for (std::string_view printed : SampledWords) {
        EXPECT_TRUE(IsReadAsPrinted(*withDictionary, printed, 4, unread)) << printed;
        EXPECT_FALSE(IsReadAsPrinted(*withoutDictionary, printed, 4, unread)) << printed;
    }
    EXPECT_FALSE(IsReadAsPrinted(*withDictionary, "there", 1, unread)) << "too short to be sure of";
}

// A wide gap after a leading bracket asks the splitter for the word that ends after the first piece past the gap.
TEST_F(DictionaryWordsTest, ASpaceAfterLeadingPunctuationAsksForASplit) {
    CHandBuiltWord word(*withDictionary, "(`weather");
    word.SetStrongSpace(1);
    EXPECT_EQ(word.Recognize().Text(), u"(weather");
    ASSERT_TRUE(word.Word().Best().IsConfirmed());
    EXPECT_FALSE(word.Word().flags.Has(WordArcFlag::Reliable));
    const auto& asked = word.Word().Start().extraPositions;
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.end()), std::vector<int>{2});
}

TEST_F(DictionaryWordsTest, ACleanNameSurvivesUnlessOnlyDictionaryWordsAreWanted) {
    std::vector<CHandPiece> pieces = PiecesOf("Brather");
    pieces[2].readings = {{"a"}, {"o", 12}};
    {
        CHandBuiltWord word(*withDictionary, "Brather", pieces);
        EXPECT_EQ(word.Recognize().Text(), u"Brather");
        EXPECT_FALSE(word.Word().Best().IsConfirmed());
    }
    const auto strict = MakeEnglish(LanguageItemKind::BuiltInDictionary, LanguageItemFlag::DictionaryOnly);
    CHandBuiltWord word(*strict, "Brather", pieces);
    EXPECT_EQ(word.Recognize().Text(), u"Brother");
    EXPECT_TRUE(word.Word().Best().IsConfirmed());
}

}  // namespace
}  // namespace Draveth::Testing
