#include "client/image/ImageFile.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace Draveth::Testing
