#include "client/image/ImageFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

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
