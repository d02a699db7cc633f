#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/WordCollector.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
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
        ASSERT_EQ(warnings.size(), each.namedLines.size());
        for (size_t line = 0; line < warnings.size(); line++)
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
}

}  // namespace
}  // namespace Draveth::WordLists
