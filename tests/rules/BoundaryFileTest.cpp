/*
 * Tests the reader of boundary row files, which are text with one header line and 13 fields to a
 * row, separated by tabs. Written puts a text into a temporary folder, and Complaint opens such a
 * file and returns the message of the error it must cause. One test reads good rows and compares
 * their fields, and the other feeds in files with a single fault and checks where the message
 * points and what it says.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BoundaryGlyphs.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

// The reader compares the first line with its column names, so a change to the columns has to be
// made here too.
const std::string Header = "# text\tface\tsize\tblur\tcut\tnoise\tseed\tacross\talong\tlean\tturn\tfont type\twhy\n";

std::string Written(const CTemporaryFolder& folder, const std::string& text) {
    const std::string path = folder.File("rows.txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anyone reads the file. Binary mode keeps line feeds as they are on every platform, which the
    // carriage return case depends on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

/// What reading the file throws, or nothing when it reads.
std::string Complaint(const std::string& path) {
    try {
        const CBoundaryFile file(path);
        // A file that reads without error fails the test here, and the empty string returned
        // afterwards lets the caller finish its checks. Exceptions of other types are not caught.
        ADD_FAILURE() << "read " << file.Rows().size() << " rows of " << path;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(BoundaryFile, ReadsEveryFieldOfEachRowInItsOrder) {
    const CTemporaryFolder folder;
    // The text of the first row is a lone quotation mark, which must be taken as it is and not as
    // the start of a quoted field.
    const CBoundaryFile file(
        Written(folder, Header + "\"\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t40\t4010842\t39\t50\t-10\t-28\t"
                                 "Bold\tA0013 and A0017\n"
                                 "#\tdejavu/DejaVuSans.ttf\t9.0\t0.0\t128\t0\t0\t40\t40\t0\t0\tOCR_B\tA0119\n"));
    ASSERT_EQ(file.Rows().size(), 2u);
    const CBoundaryRow& row = file.Rows()[0];
    EXPECT_STREQ(row.text, "\"");
    EXPECT_STREQ(row.font, "lato/Lato-Black.ttf");
    EXPECT_EQ(row.size, 43.5);
    // Compared exactly, so the reader must turn 0.3 into the same number as the compiler does.
    EXPECT_EQ(row.degradation.blur, 0.3);
    EXPECT_EQ(row.degradation.threshold, 160);
    EXPECT_EQ(row.degradation.noise, 40);
    EXPECT_EQ(row.degradation.seed, 4010842u);
    EXPECT_EQ(row.reshaping.across, 39);
    EXPECT_EQ(row.reshaping.along, 50);
    EXPECT_EQ(row.reshaping.lean, -10);
    EXPECT_EQ(row.reshaping.turn, -28);
    EXPECT_EQ(row.fontType, u"Bold");
    EXPECT_STREQ(row.why, "A0013 and A0017");
    // A text that starts as the header does is a row like any other.
    EXPECT_STREQ(file.Rows()[1].text, "#");
    EXPECT_EQ(file.Rows()[1].fontType, u"OCR_B");
}

TEST(BoundaryFile, NamesTheFileAndLineOfARowItCannotRead) {
    // A row that reads well. The cases below put it before or after the fault, or spoil one field
    // of a copy.
    const std::string good = "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t0\tBold\tA0013\n";
    // An empty line means that the message names the file but no line is checked. Otherwise lines
    // count from 1 with the header included, so a fault after the header and one good row is at
    // :3:. An empty line counts as one empty field, hence 1 of 13. In 16O the last character is
    // the letter O, so a number must use up its whole field.
    const struct {
        std::string text;
        std::string line;
        std::string says;
    } cases[] = {
        {"", "", "end in a line feed"},
        {Header + good.substr(0, good.size() - 1), "", "end in a line feed"},
        {"text\tface\n" + good, ":1:", "name the columns"},
        {Header + good + "\n", ":3:", "has 1 of the 13 fields"},
        {Header + good + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t0\tBold\n",
         ":3:", "has 12 of the 13 fields"},
        {Header + "a\tlato/Lato-Black.ttf\t43,5\t0.3\t160\t0\t0\t40\t40\t0\t0\tBold\tA0013\n", ":2:", "field 3"},
        {Header + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t16O\t0\t0\t40\t40\t0\t0\tBold\tA0013\n", ":2:", "field 5"},
        {Header + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t-1\t40\t40\t0\t0\tBold\tA0013\n", ":2:", "field 7"},
        {Header + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t\tBold\tA0013\n", ":2:", "field 11"},
        {Header + "\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t0\tBold\tA0013\n",
         ":2:", "field 1 is empty"},
        {Header + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t0\tbold\tA0013\n",
         ":2:", "not a font type"},
        {Header + "a\tlato/Lato-Black.ttf\t43.5\t0.3\t160\t0\t0\t40\t40\t0\t0\tBold\tA0013\r\n", ":2:", "carriage"},
    };
    for (const auto& [text, line, says] : cases) {
        const CTemporaryFolder folder;
        const std::string path = Written(folder, text);
        const std::string message = Complaint(path);
        // Position 0 means that the message begins with the path and line, not just that it holds
        // them somewhere.
        EXPECT_EQ(message.find(path + line), 0u) << message << "\nof:\n" << text;
        EXPECT_NE(message.find(says), std::string::npos) << message;
    }
    // With no file there is no line to name, but the message must still hold the path.
    const CTemporaryFolder empty;
    const std::string missing = empty.File("missing.txt");
    EXPECT_NE(Complaint(missing).find(missing), std::string::npos);
}

}  // namespace
}  // namespace Draveth::Testing
