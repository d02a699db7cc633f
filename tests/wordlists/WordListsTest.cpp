#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "lists/Hunspell.h"
#include "lists/Scowl.h"
#include "lists/WordCollector.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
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

/// The text in UTF-16 without a byte-order mark.
std::string Utf16(std::u16string_view text, bool isBigEnd) {
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes.append(isBigEnd ? std::string{high, low} : std::string{low, high});
    }
    return bytes;
}

// Lists joined by cat keep the word after each one's byte-order mark, in UTF-8 and in UTF-16.
TEST(WordLists, AByteOrderMarkWhereListsWereJoinedIsNoLetter) {
    const std::string utf8 = "\xEF\xBB\xBFhaus\nmaus\n";
    EXPECT_EQ(Read(utf8 + utf8).first, u"haus\nmaus\nhaus\nmaus\n");
    for (const bool isBigEnd : {false, true}) {
        const std::string utf16 = Utf16(u"\uFEFFhaus\r\nmaus\r\n", isBigEnd);
        EXPECT_EQ(Read(utf16 + utf16).first, u"haus\r\nmaus\r\nhaus\r\nmaus\r\n") << isBigEnd;
    }
    // Within a line it stays, and keeps its word out as a letter that no alphabet has.
    EXPECT_EQ(Read("haus\xEF\xBB\xBF\n").first, u"haus\uFEFF\n");
}

// UTF-16 without a mark reads in either order whatever the script: letters whose high byte is not 0 (Cyrillic,
// Greek, Armenian, Hebrew), letters whose low byte is 0, and a single word without a line end.
TEST(WordLists, Utf16WithoutAMarkReadsInEveryScript) {
    for (const std::u16string_view text :
         {std::u16string_view(u"Дом\nмир\nзолото\n"), std::u16string_view(u"λόγος\nθάλασσα\n"),
          std::u16string_view(u"բարեւ\nաշխարհ\n"), std::u16string_view(u"שלום\nעולם\n"),
          std::u16string_view(u"Ābols\nĀ\nĀĀ\n"), std::u16string_view(u"Дом"), std::u16string_view(u"x"),
          std::u16string_view(u"Grün Straße\tüber\n")}) {
        for (const bool isBigEnd : {false, true}) {
            SCOPED_TRACE(Cvx::ToUtf8(text) + (isBigEnd ? " big end first" : " little end first"));
            const auto [read, warnings] = Read(Utf16(text, isBigEnd));
            EXPECT_EQ(read, text);
            EXPECT_TRUE(warnings.empty());
        }
    }
}

// A list that is no sound UTF-16 is named for its encoding, not for its letters.
TEST(WordLists, AListThatIsNoSoundUtf16IsNamedForItsEncoding) {
    const CTemporaryFolder folder;
    for (const auto& [name, bytes, error] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"unmarked, a byte added", Utf16(u"Дом\nмир\n", false) + "\n", "ERR_WORD_LIST_UTF16_ODD_LENGTH"},
             {"unmarked, cut", Utf16(u"Haus\nMaus\n", true).substr(1), "ERR_WORD_LIST_UTF16_ODD_LENGTH"},
             {"marked, cut", "\xFF\xFE" + Utf16(u"Haus\n", false).substr(1), "ERR_WORD_LIST_UTF16_ODD_LENGTH"},
             {"marked, a surrogate alone", "\xFF\xFE" + Utf16(u"Haus\n\xD800\n", false), "ERR_WORD_LIST_BAD_UTF16"},
             {"marked, a list of the other order joined",
              "\xFF\xFE" + Utf16(u"Haus\n", false) + "\xFE\xFF" + Utf16(u"Maus\n", true), "ERR_WORD_LIST_BAD_UTF16"},
             {"UTF-8 with a zero byte", std::string("Haus\nStraße\nMause\n\0", 20), "ERR_WORD_LIST_NOT_UTF16"},
             {"zeros only", std::string(8, '\0'), "ERR_WORD_LIST_NOT_UTF16"},
             {"UTF-8 with a zero byte, odd", std::string("Haus\nStraße\nMaus\n\0", 19), "ERR_WORD_LIST_NOT_UTF16"},
         }) {
        SCOPED_TRACE(name);
        Cvx::WriteTextFile(folder.File("list.txt"), bytes);
        EXPECT_EQ(Testing::RaisedError([&] { ReadText(folder.File("list.txt")); }), error);
    }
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

// A source without end, as a device or a pipe may be, is refused once it has given more than any list holds, and a
// larger file by its size before it is read: each by its name, as a list, as Hunspell's data and as one of SCOWL's
// files, where reading on would take all the memory there is.
TEST(WordLists, ASourceWithoutEndOrBeyondTheBoundIsRefusedByName) {
    const CTemporaryFolder folder;
    std::filesystem::create_directory(folder.File("scowl"));
    std::filesystem::create_symlink("/dev/zero", folder.File("scowl/english-words.10"));
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.dic"));
    Cvx::WriteTextFile(folder.File("zero.aff"), "SET UTF-8\n");
    Cvx::WriteTextFile(folder.File("large.txt"), "house\n");
    std::filesystem::resize_file(folder.File("large.txt"), MostSourceBytes + 1);
    CWordCollector english(Tongara::GetLanguageId("English"));
    for (const auto& [named, add] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"/dev/zero", [&] { AddWordList("/dev/zero", english); }},
             {folder.File("large.txt"), [&] { AddWordList(folder.File("large.txt"), english); }},
             {folder.File("zero.dic"), [&] { AddHunspellWords(folder.File("zero.dic"), english); }},
             {folder.File("scowl/english-words.10"), [&] { AddScowl(folder.File("scowl"), english); }},
         }) {
        SCOPED_TRACE(named);
        try {
            add();
            ADD_FAILURE() << "read";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_EQ(error.Id(), "ERR_WORD_LIST_TOO_LARGE");
            EXPECT_NE(std::string(error.what()).find("\"" + named + "\" is too large"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace Draveth::WordLists
