#include "client/image/ImageFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

using Client::CImageFile;
using Client::CPicture;

class ImageFileTest : public testing::Test {
protected:
    CTemporaryFolder folder;

    /// The one page of a file with these bytes.
    CPicture ReadOnly(std::string_view content) const {
        const std::string path = folder.File("image");
        std::ofstream(path, std::ios::binary) << content;
        CImageFile file(path);
        std::optional<Client::CPageImage> page = file.NextPage();
        EXPECT_FALSE(file.NextPage());
        return page ? page->picture : CPicture();
    }

    /// The rows of a bilevel picture, with 'X' for black.
    static std::vector<std::string> Rows(const CPicture& picture) {
        std::vector<std::string> rows(picture.Height(), std::string(picture.Width(), '.'));
        for (int y = 0; y < picture.Height(); y++) {
            for (int x = 0; x < picture.Width(); x++)
                rows[y][x] = picture.IsBlackAt(x, y) ? 'X' : '.';
        }
        return rows;
    }
};

// Netpbm lets a comment stand wherever blanks part the header's fields, and a plain PBM's digits need no blanks
// between them.
TEST_F(ImageFileTest, ReadsEveryNetpbmHeaderAndPlainRaster) {
    using namespace std::string_literals;
    const std::vector<std::string> bits = {"X..X", ".XX."};
    for (const std::string& content : {"P1\n4 2\n1001\n0110\n"s, "P1 4 2 1 0 0 1 0 1 1 0"s, "P1\n4#c\n2\n10010110"s,
                                       "P4\n4\n#c\n2\n\x90\x60"s, "P4 #c\n#d\n 4 2\n\x90\x60"s, "P44 2#c\n\x90\x60"s}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(Rows(ReadOnly(content)), bits);
    }
    // The first pixels may be bytes that look like blanks or a comment's start.
    for (const std::string& content :
         {"P5\n4 2\n#c\n255\n\x0a\x20#\x30\x40\x50\x60\x70"s, "P5 4#c\n2 255 \x0a\x20#\x30\x40\x50\x60\x70"s,
          "P5\n4 2\n255#c\n\x0a\x20#\x30\x40\x50\x60\x70"s, "P54 2 255\n\x0a\x20#\x30\x40\x50\x60\x70"s,
          "P2\n4 2\n#c\n255\n10 32 35 48\n64 80 96 112\n"s}) {
        SCOPED_TRACE(content);
        const CPicture grey = ReadOnly(content);
        ASSERT_TRUE(grey.IsGrey());
        ASSERT_EQ(grey.Bounds(), Cvx::CRect(0, 0, 4, 2));
        EXPECT_EQ(grey.GreyAt(0, 0), 10);
        EXPECT_EQ(grey.GreyAt(1, 0), 32);
        EXPECT_EQ(grey.GreyAt(2, 0), 35);
        EXPECT_EQ(grey.GreyAt(3, 1), 112);
    }
    for (const std::string& content : {"P1\n4 2\n1001\n011"s, "P1\n4 2\n1001\n0112\n"s, "P5\n4 2\n#c\n255\n\x01"s,
                                       "P5\n4 2 #c 255\n\x01\x02\x03\x04\x05\x06\x07"s, "P2\n4 #c"s}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(RaisedError([&] { ReadOnly(content); }), "ERR_IMAGE_DAMAGED");
    }
}

// Any largest value from 1 to 65535 scales the samples so that it stands for white; a sample above it, a PAM whose
// depth is not that of its tuple type, and a size beyond what our header reader takes, are damage.
TEST_F(ImageFileTest, ScalesEveryLargestValueAndRefusesWhatContradictsTheHeader) {
    using namespace std::string_literals;
    struct CCase {
        std::string content;
        std::array<int, 4> grey;
    };
    const std::string pam = "P7\nWIDTH 4\nHEIGHT 1\nMAXVAL 100\n";
    const CCase cases[] = {
        {"P5 4 1 1\n\x00\x01\x01\x00"s, {0, 255, 255, 0}},
        {"P5 4 1 7\n\x00\x03\x04\x07"s, {0, 109, 146, 255}},
        {"P5 4 1 254\n\x00\x7f\xfd\xfe"s, {0, 128, 254, 255}},
        {"P5 4 1 300\n\x00\x00\x00\x96\x01\x2b\x01\x2c"s, {0, 128, 254, 255}},
        {"P5 4 1 4095\n\x00\x00\x08\x00\x0f\xfe\x0f\xff"s, {0, 128, 255, 255}},
        {"P2 4 1 1000\n0 500 999 1000\n"s, {0, 128, 255, 255}},
        {"P6 4 1 127\n\x00\x00\x00\x40\x40\x40\x7e\x7e\x7e\x7f\x7f\x7f"s, {0, 129, 253, 255}},
        {pam + "DEPTH 1\nTUPLTYPE GRAYSCALE\nENDHDR\n\x00\x32\x63\x64"s, {0, 128, 252, 255}},
        {pam + "DEPTH 2\nTUPLTYPE GRAYSCALE_ALPHA\nENDHDR\n\x00\x00\x00\x64\x32\x64\x00\x32"s, {255, 0, 128, 128}},
        // Leptonica takes these two for white pages.
        {"P7\nWIDTH 4\nHEIGHT 1\nDEPTH 1\nMAXVAL 65535\nENDHDR\n\x00\x00\x80\x00\xff\xfe\xff\xff"s, {0, 128, 255, 255}},
        {"P7\nWIDTH 4\nHEIGHT 1\nDEPTH 2\nMAXVAL 3\nTUPLTYPE GRAYSCALE_ALPHA\nENDHDR\n\x00\x03\x03\x03\x00\x00\x01\x03"s,
         {0, 255, 255, 85}},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.content);
        const CPicture grey = ReadOnly(test.content);
        ASSERT_TRUE(grey.IsGrey());
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(grey.GreyAt(x, 0), test.grey[x]) << x;
    }
    for (const std::string& content :
         {"P2 4 1 255\n0 255 256 0\n"s, "P2 4 1 1000\n0 1001 0 0\n"s, "P5 4 1 7\n\x00\x08\x00\x00"s,
          "P5 4 1 300\n\x00\x00\x01\x2d\x00\x00\x00\x00"s, pam + "DEPTH 1\nTUPLTYPE RGB\nENDHDR\n\x00\x00\x00\x00"s,
          "P7\nWIDTH 4\nHEIGHT 1\nDEPTH 1\nENDHDR\n\x00\x00\x00\x00"s, "P5 4294967297 1 255\n\x00\x00\x00\x00"s,
          "P5 4294967300 1 255\n\x00\x00\x00\x00"s}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(RaisedError([&] { ReadOnly(content); }), "ERR_IMAGE_DAMAGED");
    }
}

// A pipe is read in blocks of its own, which must come together whole and in order.
TEST_F(ImageFileTest, APageThroughAPipeIsTheSameAsFromTheFile) {
    constexpr int Width = 5000, Height = 4000;
    const std::string header = "P5\n" + std::to_string(Width) + " " + std::to_string(Height) + "\n255\n";
    std::string content = header;
    for (int64_t pixel = 0; pixel < int64_t{Width} * Height; pixel++)
        content.push_back(static_cast<char>(pixel * 7 % 251));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const int input = dup(STDIN_FILENO);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    std::jthread writer([&] {
        for (std::string_view rest = content; !rest.empty();)
            rest.remove_prefix(
                std::max<ssize_t>(write(ends[1], rest.data(), std::min<size_t>(rest.size(), 1 << 20)), 0));
        close(ends[1]);
    });
    CImageFile file("-");
    dup2(input, STDIN_FILENO);
    close(input);
    const std::optional<Client::CPageImage> page = file.NextPage();
    ASSERT_TRUE(page && page->picture.IsGrey());
    ASSERT_EQ(page->picture.Bounds(), Cvx::CRect(0, 0, Width, Height));
    const int64_t blockEdge = (int64_t{1} << 24) - static_cast<int64_t>(header.size());
    for (const int64_t pixel : {int64_t{0}, blockEdge - 1, blockEdge, blockEdge + 1, int64_t{Width} * Height - 1}) {
        const int x = static_cast<int>(pixel % Width), y = static_cast<int>(pixel / Width);
        EXPECT_EQ(page->picture.GreyAt(x, y), pixel * 7 % 251) << pixel;
    }
}

}  // namespace
}  // namespace Draveth::Testing
