#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "lists/Hunspell.h"
#include "lists/Scowl.h"
#include "lists/WordCollector.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Draveth::WordLists {
namespace {

using Testing::CTemporaryFolder;

/// The text of the list, and the warnings it gave.
std::pair<std::u16string, std::vector<std::string>> Read(const std::string& bytes) {
    const CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("list.txt"), bytes);
    std::vector<std::string> warnings;
    const Cvx::WarningSink previous = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    const std::u16string text = ReadText(folder.File("list.txt"));
    Cvx::SetWarningSink(previous);
    return {text, warnings};
}

// A UTF-8 list with a damaged line keeps its other words as they are written, and names the line; a list in Latin-1
// reads as before.
TEST(WordLists, ADamagedLineOfAUtf8ListIsLeftOutByName) {
    struct CCase {
        std::string name;
        std::string bytes;
        std::u16string text;
        std::vector<int> namedLines;
    };
    const std::vector<CCase> cases = {
        {"sound UTF-8", "Straße\nüber\n", u"Straße\nüber\n", {}},
        {"one damaged line", "Straße\nüber\nMädchen\nkaputt\xff\n", u"Straße\nüber\nMädchen\n", {4}},
        {"damaged lines without an end", "Straße\n\xC3\nüber\n\xE2\x82", u"Straße\nüber\n", {2, 4}},
        {"Latin-1",
         "Stra\xDF"
         "e\n\xFC"
         "ber\n",
         u"Straße\nüber\n",
         {}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBFStraße\nüber\n", u"Straße\nüber\n", {}},
        {"UTF-16 with its mark, little end first", std::string("\xFF\xFEG\0r\0\xFC\0n\0\n\0", 12), u"Grün\n", {}},
        {"UTF-16 with its mark, big end first", std::string("\xFE\xFF\0G\0r\0\xFC\0n\0\n", 12), u"Grün\n", {}},
        {"UTF-16 without a mark", std::string("G\0r\0\xFC\0n\0\n\0\x14\x04\n\0", 14), u"Grün\nД\n", {}},
        {"Latin-1 with UTF-8 joined to it, fewer lines",
         "Stra\xDF"
         "e\n\xFC"
         "ber\nna\xEF"
         "ve\nMädchen\nÄrger\n",
         u"Straße\nüber\nnaïve\nMädchen\nÄrger\n",
         {}},
        {"Latin-1 with one accidental sequence",
         "\xC3\xA9t\xE9\n\xFC"
         "ber\nna\xEF"
         "ve\n",
         u"Ã©té\nüber\nnaïve\n",
         {}},
    };
    for (const CCase& each : cases) {
        SCOPED_TRACE(each.name);
        const auto [text, warnings] = Read(each.bytes);
        EXPECT_EQ(text, each.text);
        ASSERT_EQ(warnings.size(), each.namedLines.size() + each.name.starts_with("Latin-1 with UTF-8"));
        for (size_t line = 0; line < each.namedLines.size(); line++)
            EXPECT_NE(warnings[line].find("line " + std::to_string(each.namedLines[line]) + ", is not UTF-8"),
                      std::string::npos)
                << warnings[line];
    }
    // Beyond the first few, the damaged lines are counted.
    std::string many = "über\n";
    for (int line = 0; line < 12; line++)
        many += "Stra\xC3\n";
    for (int line = 0; line < 12; line++)
        many += "Straße\n";
    const auto [text, warnings] = Read(many);
    ASSERT_EQ(warnings.size(), 11u);
    EXPECT_NE(warnings.back().find("2 more lines"), std::string::npos) << warnings.back();
    // A list of a mixture says so.
    const auto [mixed, mixture] = Read(
        "Stra\xDF"
        "e\n\xFC"
        "ber\nMädchen\n");
    ASSERT_EQ(mixture.size(), 1u);
    EXPECT_NE(mixture[0].find("1 lines in UTF-8 among 2 in Latin-1"), std::string::npos) << mixture[0];
}

// A list that gives no word, of another alphabet or of a form not read, is named: a dictionary without its words
// would give no sign; so is one that loses most of its entries.
TEST(WordLists, AListThatGivesNoWordIsNamed) {
    const CTemporaryFolder folder;
    std::vector<std::string> warnings;
    const Cvx::WarningSink previous = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    for (const auto& [name, bytes, error] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Cyrillic for German", "Дом\nмир\n", "ERR_WORD_LIST_NO_WORDS"},
             {"empty", "# nothing\n", "ERR_WORD_LIST_NO_WORDS"},
             {"mostly Cyrillic", "Haus\nДом\nмир\n", "ERR_WORD_LIST_MOSTLY_LEFT_OUT"},
             {"half Cyrillic", "Haus\nДом\n", ""},
             {"sound", "Haus\nStraße\n", ""},
         }) {
        SCOPED_TRACE(name);
        warnings.clear();
        Cvx::WriteTextFile(folder.File("list.txt"), bytes);
        CWordCollector words(Tongara::GetLanguageId("German"));
        EXPECT_EQ(Testing::RaisedError([&] { AddWordList(folder.File("list.txt"), words); }), error);
        EXPECT_TRUE(warnings.empty());
    }
    Cvx::SetWarningSink(previous);
}

// So is SCOWL's folder or Hunspell's data that gives no word, which would otherwise make an empty dictionary.
TEST(WordLists, ScowlOrHunspellDataThatGivesNoWordIsNamed) {
    const CTemporaryFolder folder;
    const std::string scowl = folder.File("scowl");
    std::filesystem::create_directory(scowl);
    CWordCollector english(Tongara::GetLanguageId("English"));
    EXPECT_EQ(Testing::RaisedError([&] { AddScowl(scowl, english); }), "ERR_WORD_LIST_NO_WORDS");
    Cvx::WriteTextFile(scowl + "/english-words.10", "Дом\nмир\n");
    EXPECT_EQ(Testing::RaisedError([&] { AddScowl(scowl, english); }), "ERR_WORD_LIST_NO_WORDS");
    Cvx::WriteTextFile(scowl + "/english-words.10", "house\nworld\n");
    EXPECT_EQ(Testing::RaisedError([&] { AddScowl(scowl, english); }), "");

    Cvx::WriteTextFile(folder.File("ru.aff"), "SET UTF-8\nSFX A Y 1\nSFX A 0 а .\n");
    for (const auto& [stems, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "ERR_WORD_LIST_NO_WORDS"}, {"2\nдом/A\nмир\n", "ERR_WORD_LIST_NO_WORDS"}, {"1\nhaus/A\n", ""}}) {
        SCOPED_TRACE(stems);
        Cvx::WriteTextFile(folder.File("ru.dic"), stems);
        CWordCollector german(Tongara::GetLanguageId("German"));
        EXPECT_EQ(Testing::RaisedError([&] { AddHunspellWords(folder.File("ru.dic"), german); }), error);
    }
}

}  // namespace
}  // namespace Draveth::WordLists
