#include "ModelTest.h"
#include "context/models/mixed/AbbreviationsModel.h"
#include "context/models/mixed/DualLangWordModel.h"
#include "context/models/mixed/FilePathModel.h"
#include "context/models/mixed/MixedWithDigitsModel.h"
#include "context/models/mixed/NumberPlusSuffixModel.h"
#include "context/models/mixed/PhoneNumberModel.h"
#include "context/models/mixed/PrefixPlusNumberModel.h"
#include "context/models/mixed/RomeNumbersModel.h"
#include "context/models/mixed/URLModel.h"

namespace Draveth::Testing {
namespace {

class MixedModelsTest : public ModelTest {
protected:
    /// The text with its last letters raised.
    std::string ReadRaised(CModel& model, std::string_view text, int raised) {
        std::vector<CHandPiece> pieces = PiecesOf(text);
        for (CHandPiece& piece : std::span(pieces).last(raised))
            piece.readings[0].position = ScriptPosition::Superscript;
        return Read(model, CHandBuiltWord(analizer, text, pieces));
    }
};

TEST_F(MixedModelsTest, NumbersWithSuffixes) {
    Check(CNumberPlusSuffixModel(analizer, language->Item()), {{"21st", "|21st|"},
                                                               {"2st", ""},
                                                               {"4O-th", "|40-th|"},
                                                               {"2.5km", "|2.5km|"},
                                                               {"5-km", ""},
                                                               {"9a.m.", "|9a.m|."},
                                                               {"9a.m", ""},
                                                               {"km", ""}});

    const CTestLanguageItem russian("Russian"_language), polish("Polish"_language), turkish("Turkish"_language);
    Check(CNumberPlusSuffixModel(analizer, russian), {{"5-й", "|5-й|"}, {"5й", ""}});
    Check(CNumberPlusSuffixModel(analizer, polish), {{"5-tej", "|5-tej|"}, {"2-tej", ""}});
    Check(CNumberPlusSuffixModel(analizer, turkish), {{"25'de", "|25'de|"}});

    CNumberPlusSuffixModel model(analizer, language->Item());
    ASSERT_TRUE(model.VerifyAndPrepare());
    EXPECT_EQ(ReadRaised(model, "22nd", 2), "|22nd|");
    EXPECT_EQ(ReadRaised(model, "22nd", 1), "");
    EXPECT_EQ(ReadRaised(model, "22nd", 3), "");
}

TEST_F(MixedModelsTest, NumbersWithPrefixes) {
    Check(CPrefixPlusNumberModel(analizer, language->Item()),
          {{"US$2O", "|US$20|"}, {"DM4,5", "|DM4,5|"}, {"DM", ""}, {"MD45", ""}});
}

TEST_F(MixedModelsTest, TheTablesOfEveryLanguageLoad) {
    int withSuffixes = 0, withPrefixes = 0;
    for (LanguageId id = 1; id < Tongara::languagesCount; id++) {
        const CTestLanguageItem item(id);
        withSuffixes += CNumberPlusSuffixModel(analizer, item).VerifyAndPrepare();
        withPrefixes += CPrefixPlusNumberModel(analizer, item).VerifyAndPrepare();
        EXPECT_TRUE(CPhoneNumberModel(analizer, item).VerifyAndPrepare());
    }
    EXPECT_EQ(withSuffixes, 30);
    EXPECT_EQ(withPrefixes, 26);
}

// An area code is read although every variant of the model is marked as not for the dictionary.
TEST_F(MixedModelsTest, PhoneNumbers) {
    Check(CPhoneNumberModel(analizer, language->Item()), {{"(495)123-4567", "|(495)123-4567|"},
                                                          {"+7-495-23", "|+7-495-23|"},
                                                          {"fax:23-45", "|fax:23-45|"},
                                                          {"123-4567", ""},
                                                          {"(49)123-4567", ""},
                                                          {"+2-34", ""}});
}

TEST_F(MixedModelsTest, RomanNumerals) {
    Check(CRomeNumbersModel(analizer), {{"X|V.", "|XIV|."},
                                        {"XXX|X", "|XXXIX|"},
                                        {"V|||", "|VIII|"},
                                        {"XXXX", ""},
                                        {"||||", ""},
                                        {"VX", ""},
                                        {"XL", ""}});
    CRomeNumbersModel model(analizer);
    ASSERT_TRUE(model.VerifyAndPrepare());
    EXPECT_EQ(ReadRaised(model, "X||nd", 2), "|XIInd|");
    EXPECT_EQ(ReadRaised(model, "XVnd", 2), "");
}

TEST_F(MixedModelsTest, LettersJoinedToDigits) {
    Check(CLangDigitWordModel(analizer, language->Item()),
          {{"ab-2O", "|ab-20|"}, {"4-day", "|4-day|"}, {"ab.4", "|ab.4|"}, {"4.ab", ""}, {"ab4", ""}, {"a4-b", ""}});
    Check(CInnerDigitsModel(analizer, language->Item()), {{"ab-4O-de", "|ab-40-de|"},
                                                          {"a-b-4/d-e", "|a-b-4/d-e|"},
                                                          {"a-4-5-b", "|a-4-5-b|"},
                                                          {"ab-de-ab", ""},
                                                          {"4-ab-5", ""},
                                                          {"ab-45", ""}});
}

TEST_F(MixedModelsTest, EachPartOfATwoLanguageWordKeepsItsAlphabet) {
    const CTestLanguageItem russian("Russian"_language);
    Check(CDualLangWordModel(analizer, language->Item(), russian),
          {{"bad-бaб", "|bad-баб|"}, {"бaб-bad", "|баб-bad|"}, {"bad'aя", "|bad'ая|"}, {"bad'б", ""}, {"bб-bб", ""}});
    Check(CMixedWithDigitsModel(analizer, language->Item(), russian), {{"бa-4-ad", "|ба-4-ad|"}, {"бa-4-бa", ""}});
}

TEST_F(MixedModelsTest, Addresses) {
    Check(CURLModel(analizer), {{"a.b@dad.de", "|a.b@dad.de|"},
                                {"http://dad.bad:82/ab/ab.htm", "|http://dad.bad:82/ab/ab.htm|"},
                                {"dad.bad.ab/a%2b", "|dad.bad.ab/a%2b|"},
                                {"dad.bad", ""},
                                {"a.net", ""},
                                {"dad.net/ab%2", ""},
                                {"dad.net:ab", ""},
                                {"dad.org/a/ab", ""},
                                {"dad.net/", ""}});

    // A letter that may be "@" makes the word a mail address or nothing: here the "@" would leave no name before it.
    // No grapheme reads "@" and a letter besides, so the first letter, a stick whose readings its shape does not
    // narrow, is given the two.
    for (const bool mayBeAt : {false, true}) {
        CURLModel model(analizer);
        ASSERT_TRUE(model.VerifyAndPrepare());
        const CHandBuiltWord word(analizer, "lad.net/ab");
        model.BeginWord(word.Word());
        const CGridMap map(PrimaryGridMaps(0), model.LetterSets().Union(), true);
        auto variant = std::make_unique<CContextVariant>(word.FirstChoicePath(), map);
        variant->SetLetterText(0, CLetterString::FromUnicodeText(mayBeAt ? u"l@" : u"l"));
        if (model.CanMatch(*variant))
            model.GenerateVariants(std::move(variant));
        CVariantList finished;
        model.FinishVariants(finished);
        model.EndWord();
        EXPECT_EQ(finished.IsEmpty(), mayBeAt);
    }
}

TEST_F(MixedModelsTest, FilePaths) {
    Check(CFilePathModel(analizer), {{"d:\\ab\\..\\ab", "|d:\\ab\\..\\ab|"},
                                     {"\\\\ab\\ab", "|\\\\ab\\ab|"},
                                     {"ab.dat", "|ab.dat| |ab.dat|"},
                                     {"ab.bad", ""},
                                     {"d:\\ab\\", ""},
                                     {"d:\\a...b", ""},
                                     {"d:\\a..b", ""}});

    // A name that only its extension makes a path keeps its length; the variant without one is held to short pieces.
    CFilePathModel model(analizer);
    ASSERT_TRUE(model.VerifyAndPrepare());
    CVariantList finished;
    Finish(model, CHandBuiltWord(analizer, "ab.dat"), finished);
    std::vector<int> shortestPieces;
    for (const CContextVariant& variant : finished)
        shortestPieces.push_back(variant.shortestPiece);
    EXPECT_EQ(shortestPieces, (std::vector<int>{6, 4}));
}

TEST_F(MixedModelsTest, Abbreviations) {
    Check(CAbbreviationsModel(analizer, language->Item()),
          {{"U.O.A.", "|U.O.A.|"}, {"A.B", "|A.B|"}, {"AT&T", "|AT&T|"}, {"45", ""}, {"Ab", ""}});
}

}  // namespace
}  // namespace Draveth::Testing
