/*
 * Feeds small hand-built words to the word, number, punctuation, parenthesis, unmodelled-word and
 * expression models and compares the readings with an expected string. In that string the bars
 * enclose what the model takes as its own part, braces hold letters left undecided in one place, a
 * space parts two readings, and an empty string means that nothing was read. A test first sets up
 * the language or its item, then builds a model from it, and calls VerifyAndPrepare before it
 * reads. Where the text alone cannot describe the word, pieces name the shapes, and the readings
 * follow those rather than the print.
 */
#include <gmock/gmock.h>

#include "ModelTest.h"
#include "context/models/NumberModel.h"
#include "context/models/ParWordModel.h"
#include "context/models/PunctStringModel.h"
#include "context/models/RegExpModel.h"
#include "context/models/RegExpProcessor.h"
#include "context/models/UnmodelWord.h"
#include "context/spelling/MorphologyHolder.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Text.h"

namespace Draveth::Testing {
namespace {

using BasicModelsTest = ModelTest;

// An apostrophe in front may belong to the word or stand before it, so "'em" gives two readings. A
// hyphen between letters stays inside the bars and a trailing one falls outside. Two hyphens or
// two apostrophes in a row, a digit or a parenthesis between the letters, or no letter at all
// leave no reading.
TEST_F(BasicModelsTest, AWordIsSplitFromItsPunctuation) {
    Check(CWordModel(analizer, language->Item(), nullptr), {
                                                               {"(bad),", "(|bad|),"},
                                                               {"bad-ear", "|bad-ear|"},
                                                               {"bad-", "|bad|-"},
                                                               {"'em", "|'em| '|em|"},
                                                               {"bad--ear", ""},
                                                               {"a''m", ""},
                                                               {"'", ""},
                                                               {"b4d", ""},
                                                               {"b(ad", ""},
                                                           });
}

TEST_F(BasicModelsTest, ForbiddenLettersAreNeverRead) {
    // The assignment replaces the whole forbidden set, and it comes before the model is built.
    // "ear" still reads, so "ear-ear" fails by its hyphen alone, and "bad" fails by its b.
    language->Letters(LetterSetKind::Forbidden) = CLetterSet("- b B");
    Check(CWordModel(analizer, language->Item(), nullptr), {{"ear", "|ear|"}, {"ear-ear", ""}, {"bad", ""}});
}

// A line may break inside a dictionary word behind a hyphen, and leave at least two letters on either line.
TEST_F(BasicModelsTest, ALineBreaksInsideAWordOnlyBehindAHyphen) {
    const CParlexMorphologyHolder morphology;
    // Turns each name in the list into one piece with a single reading, one column wide, so "c o
    // -" gives the pieces 0 to 1, 1 to 2 and 2 to 3. NewLine takes a piece of its own. The print
    // is only a row of x of the same length, so the text that comes out can stem from nothing but
    // the named shapes.
    const auto read = [&](CModel& model, std::string_view shapes) {
        std::vector<CHandPiece> pieces;
        for (std::string_view shape : Cvx::Split(shapes)) {
            const int at = static_cast<int>(pieces.size());
            pieces.push_back({at, at + 1, {{std::string(shape)}}});
        }
        return Read(model, CHandBuiltWord(analizer, std::string(pieces.size(), 'x'), pieces));
    };
    // This model is made and prepared while the item still has its first kind. Both models share
    // the item, so the order of these lines is what makes one of them a dictionary model and the
    // other not.
    CWordModel withoutDictionary(analizer, language->Item(), nullptr);
    ASSERT_TRUE(withoutDictionary.VerifyAndPrepare());
    language->Item().kind = LanguageItemKind::BuiltInDictionary;
    CWordModel model(analizer, language->Item(), nullptr);
    ASSERT_TRUE(model.VerifyAndPrepare());

    EXPECT_NE(read(model, "c o - NewLine p e r a t e"), "");
    EXPECT_EQ(read(withoutDictionary, "c o - NewLine p e r a t e"), "");
    // A break behind the last letter is no break inside the word, so it needs neither a hyphen nor
    // a dictionary.
    EXPECT_NE(read(withoutDictionary, "c o p e r a t e NewLine"), "");
    // Each case breaks one condition: a single letter before the hyphen, no hyphen at all, a
    // single letter on the second line.
    for (const char* shapes : {"c - NewLine p e r a t e", "c o NewLine p e r a t e", "c o - NewLine p"})
        EXPECT_EQ(read(model, shapes), "") << shapes;
}

// The quick test refuses a word only when its walk through the parts stops short of the word's end; an empty word
// has no letter to stop at.
TEST_F(BasicModelsTest, TheQuickTestRefusesOnlyAWalkThatStopsShort) {
    CWordModel model(analizer, language->Item(), nullptr);
    ASSERT_TRUE(model.VerifyAndPrepare());
    const CHandBuiltWord word(analizer, "bad");
    // The CanMatch calls below stand between BeginWord and EndWord. The model stays on "bad"
    // throughout, even when it is asked about the path of another word.
    model.BeginWord(word.Word());
    const CGridMap map(PrimaryGridMaps(0), model.LetterSets().Union(), true);
    EXPECT_TRUE(model.CanMatch(CContextVariant(CPath(), map)));
    EXPECT_TRUE(model.CanMatch(CContextVariant(word.FirstChoicePath(), map)));
    // The walk takes the b and cannot go on past the parenthesis, so it ends before the word does.
    // The full reading of the same text in the first test is empty as well.
    const CHandBuiltWord stopsShort(analizer, "b(ad");
    EXPECT_FALSE(model.CanMatch(CContextVariant(stopsShort.FirstChoicePath(), map)));
    model.EndWord();
}

TEST_F(BasicModelsTest, CatalanHasTheMiddleDotOnlyBetweenLs) {
    const auto catalan = Cvx::MakeObject<CTestLanguage>(std::vector{"Catalan"_language});
    // The extra letter goes into the alphabet before the model is built from the item.
    catalan->Item().Letters(LetterSetKind::Alphabet).Add("blt1"_letter);
    CContextAnalizer catalanAnalizer(catalan);
    CWordModel model(catalanAnalizer, catalan->Item(), nullptr);
    ASSERT_TRUE(model.VerifyAndPrepare());
    for (const CCase& testCase : {CCase{"l l", "|l·l|"}, {"L l", "|L·l|"}, {"a b", "|a·b|?"}, {"l", "|l·|?"}}) {
        // The space in the case text only marks the place of the dot. "a b" gives the pieces a,
        // black_circle and b; "l" has one character, so the dot is its last piece and nothing is
        // cut from behind it.
        std::vector<CHandPiece> pieces{{0, 1, {{std::string(testCase.text.substr(0, 1))}}}, {1, 2, {{"black_circle"}}}};
        if (testCase.text.size() > 1)
            pieces.push_back({2, 3, {{std::string(testCase.text.substr(2))}}});
        // The print shows an l on either side even for "a b", so the different results come from
        // the readings of the pieces and not from the picture.
        const std::string_view printed = pieces.size() == 3 ? "l·l" : "l·";
        EXPECT_EQ(Read(model, CHandBuiltWord(catalanAnalizer, printed, pieces)), testCase.readings) << testCase.text;
    }
}

// The shape of a colon is also the Armenian full stop. After an Armenian word the table of usual punctuation confirms
// the full stop alone, so the text shows it; an English word keeps its colon.
TEST_F(BasicModelsTest, TrailingPunctuationReadsAsTheUsualSequenceThatConfirmsIt) {
    const auto armenian = Cvx::MakeObject<CTestLanguage>(std::vector{"Armenian"_language});
    // The Armenian full stop has to be among the trailing punctuation of the language before the
    // analizer and the model are made from it.
    armenian->Letters(LetterSetKind::TrailingPunctuation).Add("ar_."_letter);
    CContextAnalizer armenianAnalizer(armenian);
    armenianAnalizer.CreateProcessors();
    CWordModel model(armenianAnalizer, armenian->Item(), nullptr);
    ASSERT_TRUE(model.VerifyAndPrepare());
    // The pieces are cut from Latin print, which the test font has, and read as the Armenian shapes.
    const auto read = [&](std::string_view sign) {
        std::vector<CHandPiece> pieces;
        for (const char* shape : {"n", "ar_r", "ar_ts"})
            pieces.push_back({static_cast<int>(pieces.size()), static_cast<int>(pieces.size()) + 1, {{shape}}});
        // The sign follows the three letters, so it always takes the columns 3 to 4.
        pieces.push_back({3, 4, {{std::string(sign)}}});
        return Read(model, CHandBuiltWord(armenianAnalizer, "nnn" + std::string(sign), pieces));
    };
    // The colon comes out as the Armenian full stop, while the comma below keeps its own form. The
    // braces hold the capital and the small form of a letter that the shape does not tell apart.
    EXPECT_EQ(read(":"), "|{Ոո}{Րր}ց|։");
    EXPECT_EQ(read(","), "|{Ոո}{Րր}ց|,");
    // The English half runs on the fixture's own analizer, whose processors this test has not
    // created until now.
    analizer.CreateProcessors();
    Check(CWordModel(analizer, language->Item(), nullptr), {{"bad:", "|bad|:"}, {"bad.", "|bad|."}});
}

TEST_F(BasicModelsTest, AModelWithNothingToMatchIsRefused) {
    language->Item().flags.Set(LanguageItemFlag::DictionaryOnly);
    EXPECT_FALSE(CWordModel(analizer, language->Item(), nullptr).VerifyAndPrepare());
    // With the flags cleared, the second refusal can no longer come from DictionaryOnly; it rests
    // on the forbidden set, which now covers all valid letters and leaves none to match.
    language->Item().flags = {};
    language->Letters(LetterSetKind::Forbidden) = Tongara::ValidLetters;
    EXPECT_FALSE(CWordModel(analizer, language->Item(), nullptr).VerifyAndPrepare());
    language->flags = TextLanguageFlag::NumberModelsOff;
    EXPECT_FALSE(CNumberModel(analizer).VerifyAndPrepare());
}

/// Registers the classes that it is given, in its own constructor.
struct CRegisteringModel : CWordModel {
    // The base registers its class first, and the classes in own follow in their order. A class
    // that is not accepted therefore fails during construction, while an empty list passes here
    // and is caught only by VerifyAndPrepare.
    CRegisteringModel(CContextAnalizer& analizer, const ITextLanguageItem& item, const std::vector<ModelClass>& own)
        : CWordModel(analizer, item, nullptr) {
        for (ModelClass modelClass : own)
            RegisterModelClass(modelClass);
    }
};

/// Names two classes of its own.
struct CTwoClassModel : CModel {
    // Derives straight from CModel, so both classes come from one constructor, with no word model
    // in between.
    explicit CTwoClassModel(CContextAnalizer& analizer) : CModel(analizer, nullptr, 0) {
        RegisterModelClass(ModelClass::Number);
        RegisterModelClass(ModelClass::PhoneNumber);
    }
    int AllowedErrors(int /*length*/) const override { return 0; }
};

// A model holds its base's class and its own, and names its own class last.
TEST_F(BasicModelsTest, AModelRegistersItsClassesOnce) {
    using enum ModelClass;
    CRegisteringModel derived(analizer, language->Item(), {ParWord});
    EXPECT_TRUE(derived.IsOfModelClass(Word) && derived.IsOfModelClass(ParWord) && !derived.IsOfModelClass(URL));
    EXPECT_TRUE(derived.VerifyAndPrepare());
    // The base has already registered Word, so naming it again fails inside the constructor.
    EXPECT_THROW(CRegisteringModel(analizer, language->Item(), {Word}), Cvx::CAssertionFailure);
    // ParWord alone was accepted above, so it is the second class of its own, URL, that fails.
    EXPECT_THROW(CRegisteringModel(analizer, language->Item(), {ParWord, URL}), Cvx::CAssertionFailure);
    // The base's constructor registered a class, and its own registered none.
    EXPECT_THROW(CRegisteringModel(analizer, language->Item(), {}).VerifyAndPrepare(), Cvx::CAssertionFailure);
    EXPECT_THROW(CTwoClassModel(analizer).VerifyAndPrepare(), Cvx::CAssertionFailure);
}

TEST_F(BasicModelsTest, SticksBecomeLOrIByTheirNeighbours) {
    // Both models are built from the same item, so a difference in their readings comes from the
    // model class alone.
    CEnglishWordModel english(analizer, language->Item(), nullptr);
    CRomanicWordModel romanic(analizer, language->Item(), nullptr);
    ASSERT_TRUE(english.VerifyAndPrepare() && romanic.VerifyAndPrepare());
    for (const CCase& testCase : {CCase{"|ad", "|lad|"},
                                  {"|da", "|{Ii}da|"},
                                  {"ba|d", "|ba{il}d|"},
                                  {"B|ad", "|B{il}ad|"},
                                  {"B|D", "|B{Iil}D|"},
                                  {"BA|d", "|BA{Iil}d|"},
                                  {"|'|d", "|I'ld|"}})
        EXPECT_EQ(Read(english, CHandBuiltWord(analizer, testCase.text), true), testCase.readings);
    EXPECT_EQ(Read(romanic, CHandBuiltWord(analizer, "|'|RE"), true), "|l'{Ii}RE|");
}

TEST_F(BasicModelsTest, Numbers) {
    // The currency sign and the parentheses stay outside the bars, but separators between digits
    // stay inside. The order of separators matters: a point and then a minus is read in "4.-5",
    // the reverse in "4-.5" is not. A number needs a digit, and a letter behind it spoils the
    // whole word.
    Check(CNumberModel(analizer), {
                                      {"1,000.50", "|1,000.50|"},
                                      {"($25).", "($|25|)."},
                                      {"4.-5", "|4.-5|"},
                                      {"4-.5", ""},
                                      {"-", ""},
                                      {"4a", ""},
                                  });
}

TEST_F(BasicModelsTest, ARaisedNumberOnlyStartsALine) {
    CNumberModel model(analizer);
    ASSERT_TRUE(model.VerifyAndPrepare());
    const CHandBuiltWord word(analizer, "2", {{0, 1, {{"2", 55, ScriptPosition::Superscript}}}});
    EXPECT_EQ(Read(model, word), "");
    // The same word is read again with nothing but this flag changed, so the flag alone decides
    // whether the raised digit counts as a number.
    word.Word().flags.Set(WordArcFlag::StartsAlone);
    EXPECT_EQ(Read(model, word), "|2|");
}

TEST_F(BasicModelsTest, StringsOfPunctuation) {
    // Letters and digits are refused, with one exception: N followed by dots is read, though N
    // followed by a question mark is not.
    Check(CPunctStringModel(analizer), {
                                           {"(?)", "|(?)|!"},
                                           {"?", "|?|"},
                                           {"-----", "|-----|!"},
                                           {"====", "|====|"},
                                           {"N...", "|N...|!"},
                                           {"N?", ""},
                                           {"ba.", ""},
                                           {"25.", ""},
                                       });
}

// Without a base language the model knows no strings, but a numero sign with dots after it is still read.
TEST_F(BasicModelsTest, ANumeroSignWithDotsIsReadWithoutABaseLanguage) {
    language->Item().flags.Clear(LanguageItemFlag::Active);
    // The fixture's analizer was made before the flag was cleared, so the test builds a new one
    // from the changed language.
    CContextAnalizer inactive{language};
    CPunctStringModel model(inactive);
    ASSERT_TRUE(model.VerifyAndPrepare());
    EXPECT_EQ(Read(model, CHandBuiltWord(inactive, "N...")), "|N...|!");
    // With an active base language the same string carries an exclamation mark behind the bars;
    // here it is read without one, whereas "N..." keeps its mark.
    EXPECT_EQ(Read(model, CHandBuiltWord(inactive, "(?)")), "|(?)|");
}

TEST_F(BasicModelsTest, UnmodelledWordsAreNoPlainWords) {
    Check(CUnmodelWord(analizer, language->Item()), {{"bad", ""}, {"b4d#", "|b4d#|"}});

    CUnmodelWord model(analizer, language->Item());
    ASSERT_TRUE(model.VerifyAndPrepare());
    // Reads an a with a raised letter behind it. The print is "an" both times, so only the index
    // that is handed in can change the result.
    const auto withIndex = [&](const char* index) {
        const std::vector<CHandPiece> pieces{{0, 1, {{"a"}}}, {1, 2, {{index, 55, ScriptPosition::Superscript}}}};
        return Read(model, CHandBuiltWord(analizer, "an", pieces));
    };
    EXPECT_EQ(withIndex("n"), "|an|");
    EXPECT_EQ(withIndex("t"), "|at|?");
}

TEST_F(BasicModelsTest, PartsInParentheses) {
    // The parenthesis at the outer edge stays outside the bars and its partner within the word
    // stays inside. Parentheses that are unclosed, or that enclose the whole word, give no
    // reading.
    Check(CParWordModel(analizer, language->Item()), {
                                                         {"(re)read", "(|re)read|"},
                                                         {"bed(e)", "|bed(e|)"},
                                                         {"bed(e", ""},
                                                         {"(bed)", ""},
                                                     });

    // An opening parenthesis of the line reaches below the base line: a shape that stands on it, read as one, does not
    // open an ending.
    CParWordModel model(analizer, language->Item());
    ASSERT_TRUE(model.VerifyAndPrepare());
    std::vector<CHandPiece> pieces = PiecesOf("bed'e)");
    // Piece 3 is the apostrophe, counted from zero. It keeps its place high in the line and is
    // only named as a parenthesis; the last check reads the same text with a real one and
    // succeeds.
    pieces[3].readings = {{"("}};
    EXPECT_EQ(Read(model, CHandBuiltWord(analizer, "bed'e)", pieces)), "");
    EXPECT_EQ(Read(model, CHandBuiltWord(analizer, "bed(e)", PiecesOf("bed(e)"))), "|bed(e|)");
}

TEST_F(BasicModelsTest, AnExpressionSplitsAVariantByTheStatesItsLettersLeadTo) {
    CTestLanguageItem& item = language->Item();
    item.kind = LanguageItemKind::RegularExpression;
    // The digits join the alphabet before any model is built, since several of the expressions ask
    // for a digit.
    item.Letters(LetterSetKind::Alphabet) |= Tongara::DigitLetters;
    // With "[Il]+" both letters lead to the same state, so they stay together in braces. With
    // "I(I|l)" the second stick leads to a different state for each letter, and the variant splits
    // into two readings. The expression also settles look-alike shapes: "OO" becomes O0 under
    // "[A-Z]\d" and 00 under "\d+".
    for (const auto& [expression, text, readings] : {std::tuple{u"[A-Z]\\d", "OO", "|O0|"},
                                                     {u"[Il]+", "||", "|{Il}{Il}|"},
                                                     {u"I(I|l)", "||", "|Il| |II|"},
                                                     {u"I1|lI", "||", "|lI|"},
                                                     {u"\\d+", "OO", "|00|"},
                                                     {u"[A-Z]", "4", ""}}) {
        // The item is shared by all the cases, so the expression is set first and a new model is
        // built for each one.
        item.expression = expression;
        CRegExpModel model(analizer, item);
        ASSERT_TRUE(model.VerifyAndPrepare());
        EXPECT_EQ(model.AllowedErrors(2), 5);
        EXPECT_EQ(Read(model, CHandBuiltWord(analizer, text)), readings) << text;
    }
}

// The model asks for the compiler by its name; an object of another kind under that name is a broken start-up.
TEST_F(BasicModelsTest, AnExpressionModelFailsOnAnotherObjectUnderTheCompilersName) {
    CTestLanguageItem& item = language->Item();
    item.kind = LanguageItemKind::RegularExpression;
    item.expression = u"\\d+";
    // This object serves only to supply the type for the registration; typeid on a reference to it
    // gives the class of the object itself and not that of the interface.
    const Cvx::CPtr<RegExp::INondeterministicMachineState> state = RegExp::CreateMachineState();
    const Cvx::IObject& stateObject = *state;
    Cvx::RegisterCreateObjectFunction(RegExpCompilerClassName, typeid(stateObject),
                                      []() -> Cvx::CPtr<Cvx::IObject> { return RegExp::CreateMachineState(); });
    CRegExpModel model(analizer, item);
    // The constructor stands outside the check, so it must succeed; the wrong object is noticed
    // only when the model is prepared.
    EXPECT_THROW(model.VerifyAndPrepare(), Cvx::CAssertionFailure);
}

// The processor refuses an item without an expression itself, before it makes a model for it.
TEST_F(BasicModelsTest, AnExpressionProcessorServesOnlyAnExpressionItem) {
    CTestLanguageItem& item = language->Item();
    item.kind = LanguageItemKind::BuiltInDictionary;
    // A plain check for a throw would also pass if the model raised the failure. The catch lets
    // the test look at the file name, which must be that of the processor.
    try {
        CRegExpProcessor processor(analizer, item);
        FAIL() << "an item of another kind was taken";
    } catch (const Cvx::CAssertionFailure& failure) {
        EXPECT_THAT(failure.File(), testing::HasSubstr("RegExpProcessor"));
    }
}

TEST_F(BasicModelsTest, OcrAHasSeparateShapesForZeroAndO) {
    CNumberModel model(analizer);
    ASSERT_TRUE(model.VerifyAndPrepare());
    EXPECT_EQ(Read(model, CHandBuiltWord(analizer, "4O")), "|40|");
    // The text is the same and only the line type differs. An ordinary line lets the O pass for a
    // zero, but in an OcrA line it remains a letter, and a letter behind a digit leaves no number.
    EXPECT_EQ(Read(model, CHandBuiltWord(analizer, "4O", PiecesOf("4O"), LineType::OcrA)), "");
}

}  // namespace
}  // namespace Draveth::Testing
