#include "client/image/ImageFile.h"

#include <gtest/gtest.h>

#include <jbig.h>
#include <leptonica/allheaders.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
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
                                       "P4\n4\n#c\n2\n\x90\x60"s, "P4 #c\n#d\n 4 2\n\x90\x60"s, "P44 2#c\n\x90\x60"s,
                                       "P7\nWIDTH 4\nHEIGHT 2\nDEPTH 1\nMAXVAL 1\nTUPLTYPE BLACKANDWHITE\nENDHDR\n"
                                       "\x00\x01\x01\x00\x01\x00\x00\x01"s}) {
        SCOPED_TRACE(content);
        const CPicture picture = ReadOnly(content);
        ASSERT_FALSE(picture.IsGrey());
        EXPECT_EQ(Rows(picture), bits);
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
        {"P7\nWIDTH 4\nHEIGHT 1\nDEPTH 1\nMAXVAL 15\nENDHDR\n\x00\x05\x0a\x0f"s, {0, 85, 170, 255}},
        {"P7\nWIDTH 4\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n"
         "\x00\x00\x00\x20\x20\x20\x80\x80\x80\xff\xff\xff"s,
         {0, 32, 128, 255}},
        // The size decoded is the one checked: the words on the kind's line are no fields of the header.
        {"P7 WIDTH 30000 HEIGHT 10000 DEPTH 1 MAXVAL 255 TUPLTYPE GRAYSCALE ENDHDR\n"
         "WIDTH 4\nHEIGHT 1\nMAXVAL 255\nDEPTH 1\nENDHDR\n\x00\x80\xfc\xff"s,
         {0, 128, 252, 255}},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.content);
        const CPicture grey = ReadOnly(test.content);
        ASSERT_TRUE(grey.IsGrey());
        ASSERT_EQ(grey.Bounds(), Cvx::CRect(0, 0, 4, 1));
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(grey.GreyAt(x, 0), test.grey[x]) << x;
    }
    for (const std::string& content :
         {"P2 4 1 255\n0 255 256 0\n"s, "P2 4 1 1000\n0 1001 0 0\n"s, "P5 4 1 7\n\x00\x08\x00\x00"s,
          "P5 4 1 300\n\x00\x00\x01\x2d\x00\x00\x00\x00"s, pam + "DEPTH 1\nTUPLTYPE RGB\nENDHDR\n\x00\x00\x00\x00"s,
          "P7\nWIDTH 4\nHEIGHT 1\nDEPTH 1\nENDHDR\n\x00\x00\x00\x00"s, "P5 4294967297 1 255\n\x00\x00\x00\x00"s,
          "P5 4294967300 1 255\n\x00\x00\x00\x00"s,
          // Samples above a largest value that does not fill their bits.
          "P5 2 1 3\n\x00\x07"s, "P5 2 1 15\n\x10\x00"s, "P5 2 1 1\n\x00\x02"s,
          "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 1\nMAXVAL 1\nENDHDR\n\x00\x02"s,
          "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 1\nMAXVAL 3\nENDHDR\n\x04\x00"s,
          "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 1\nMAXVAL 15\nENDHDR\n\x00\x10"s}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(RaisedError([&] { ReadOnly(content); }), "ERR_IMAGE_DAMAGED");
    }
}

// Netpbm lets a file hold images one after another, blanks between them; each is a page, and one that is damaged or
// cut short is named by its number and ends the file, as a TIFF's lost page does.
TEST_F(ImageFileTest, EachImageOfANetpbmFileIsAPage) {
    using namespace std::string_literals;
    const std::string grey = "P5 4 1 255\n\x00\x40\x80\xff"s;
    const std::string pages = grey + "\n\nP1 4 1 1001 P2 4 1 3 0 1 2 3" + "P4 4 1\n\x90" +
                              "P7\nWIDTH 4\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nENDHDR\n\xff\x80\x40\x00"s + "\n";
    struct CCase {
        std::string content;
        /// The widths of the pages read, 0 for a page lost.
        std::vector<int> widths;
        std::string lastError;
    };
    const CCase cases[] = {
        {pages, {4, 4, 4, 4, 4}, ""},
        {grey + "P5 4 1 255\n\x00\x40"s, {4, 0}, "ERR_IMAGE_PAGE_DAMAGED"},
        {grey + "P5 4 1 3\n\x00\x01\x02\x04"s + grey, {4, 0, 4}, "ERR_IMAGE_PAGE_DAMAGED"},
        {grey + "P5 4 1", {4, 0}, "ERR_IMAGE_PAGE_DAMAGED"},
        // What follows the last image and begins none is no page, as a comment or padding that some writers add.
        {grey + "\n# written by a scanner\n"s, {4}, ""},
        {grey + std::string(100, '\0'), {4}, ""},
        {"P2 4 1 3 0 1 2 9 " + grey, {0}, "ERR_IMAGE_DAMAGED"},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.content);
        const std::string path = folder.File("images");
        std::ofstream(path, std::ios::binary) << test.content;
        CImageFile file(path);
        std::vector<int> widths;
        std::string error;
        for (bool isAtEnd = false; !isAtEnd;) {
            error = RaisedError([&] {
                const std::optional<Client::CPageImage> page = file.NextPage();
                isAtEnd = !page;
                if (page)
                    widths.push_back(page->picture.Width());
            });
            if (!error.empty()) {
                widths.push_back(0);
                EXPECT_EQ(file.PagesPassed(), static_cast<int>(widths.size()));
                EXPECT_EQ(error, test.lastError);
            }
        }
        EXPECT_EQ(widths, test.widths);
    }
}

/// How a TIFF page of samples of some width is laid out.
struct CTiffLayout {
    int bits = 12;
    int samples = 1;
    bool isPlanar = false;
    bool isTiled = false;
    uint16_t compression = COMPRESSION_NONE;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    /// What the samples past the grey or colour are, where the page says; and the value of each of them.
    std::vector<uint16_t> extraKinds = {};
    uint32_t extraValue = 0;
    uint32_t width = 20, height = 18;
    /// The side of a square tile, or the rows of a strip; a tile is as high as it is wide unless `tileLength` says.
    uint32_t tile = 16, rowsPerStrip = 5, tileLength = 0;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    /// The inks of separated colour.
    uint16_t inkSet = INKSET_CMYK;
    /// The page's one strip as it is stored, written in place of its samples where it is given.
    std::string storedStrip = {};
    /// The file's numbers are written highest byte first; the first page's layout decides for the file.
    bool isBigEndian = false;
    /// How the page says its samples are stored, as they are or as differences from their neighbours.
    uint16_t predictor = PREDICTOR_NONE;
};

/// The value of one sample of a pixel of a page of this layout, at x and y.
using CSampleValues = std::function<uint32_t(const CTiffLayout& layout, uint32_t x, uint32_t y, int sample)>;

/// Whether libtiff neither writes nor reads the differences between neighbouring samples of the layout, which the
/// writer below then stores itself.
bool AreDifferencesOwn(const CTiffLayout& layout) {
    return layout.predictor == PREDICTOR_HORIZONTAL && layout.bits != 8 && layout.bits != 16;
}

/// Names the predictor horizontal in every page of a little-endian TIFF that names none: the pages whose differences
/// libtiff was told were plain samples.
void NameDifferences(const std::string& path) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The predictor's directory entry: its tag, the type of a short, one value, and that value.
    const std::string entry("\x3d\x01\x03\x00\x01\x00\x00\x00\x01\x00", 10);
    for (size_t at = bytes.find(entry); at != std::string::npos; at = bytes.find(entry, at + 1))
        bytes[at + 8] = PREDICTOR_HORIZONTAL;
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Writes a TIFF of a page for each layout, whose samples are packed highest bit first in the layout's width.
void WriteSampleTiff(const std::string& path, const std::vector<CTiffLayout>& pages, const CSampleValues& valueAt) {
    TIFF* const tiff = TIFFOpen(path.c_str(), pages.front().isBigEndian ? "wb" : "wl");
    ASSERT_TRUE(tiff);
    for (const CTiffLayout& layout : pages) {
        ASSERT_FALSE(AreDifferencesOwn(layout) && layout.isBigEndian);
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, layout.width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, layout.height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
        TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, layout.sampleFormat);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
        if (layout.predictor != PREDICTOR_NONE)
            TIFFSetField(tiff, TIFFTAG_PREDICTOR, AreDifferencesOwn(layout) ? PREDICTOR_NONE : layout.predictor);
        if (layout.photometric == PHOTOMETRIC_PALETTE) {
            std::vector<uint16_t> greys(size_t{1} << layout.bits);
            for (size_t i = 0; i < greys.size(); i++)
                greys[i] = static_cast<uint16_t>(i * UINT16_MAX / (greys.size() - 1));
            TIFFSetField(tiff, TIFFTAG_COLORMAP, greys.data(), greys.data(), greys.data());
        }
        if (layout.photometric == PHOTOMETRIC_SEPARATED)
            TIFFSetField(tiff, TIFFTAG_INKSET, layout.inkSet);
        if (layout.compression == COMPRESSION_WEBP)
            TIFFSetField(tiff, TIFFTAG_WEBP_LOSSLESS, 1);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, layout.isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
        if (!layout.extraKinds.empty())
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(layout.extraKinds.size()),
                         layout.extraKinds.data());
        const uint32_t across = layout.isTiled ? layout.tile : layout.width;
        const uint32_t down = !layout.isTiled     ? layout.rowsPerStrip
                              : layout.tileLength ? layout.tileLength
                                                  : layout.tile;
        if (layout.isTiled) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, across);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, down);
        } else {
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, down);
        }
        if (!layout.storedStrip.empty()) {
            ASSERT_GE(TIFFWriteRawStrip(tiff, 0, const_cast<char*>(layout.storedStrip.data()),
                                        static_cast<tmsize_t>(layout.storedStrip.size())),
                      0);
            TIFFWriteDirectory(tiff);
            continue;
        }
        const int together = layout.isPlanar ? 1 : layout.samples;
        const size_t rowBytes = (size_t{across} * together * layout.bits + 7) / 8;
        uint32_t unit = 0;
        for (int plane = 0; plane < (layout.isPlanar ? layout.samples : 1); plane++) {
            for (uint32_t top = 0; top < layout.height; top += down) {
                for (uint32_t left = 0; left < layout.width; left += across) {
                    std::vector<uint8_t> bytes(rowBytes * down);
                    for (uint32_t row = 0; row < down; row++) {
                        for (uint32_t column = 0; column < across * together; column++) {
                            const int sample = plane + static_cast<int>(column % together);
                            const uint32_t x = left + column / together;
                            uint32_t value = valueAt(layout, x, top + row, sample);
                            // Each sample but a row's first is stored as its difference from the same sample of the
                            // pixel before it.
                            if (AreDifferencesOwn(layout) && x > left)
                                value = (value - valueAt(layout, x - 1, top + row, sample)) & ((1U << layout.bits) - 1);
                            // libtiff takes samples of two whole bytes in the order of this machine.
                            if (layout.bits == 16) {
                                const auto sample16 = static_cast<uint16_t>(value);
                                std::memcpy(&bytes[row * rowBytes + size_t{column} * 2], &sample16, 2);
                                continue;
                            }
                            for (int bit = 0; bit < layout.bits && value != 0; bit++) {
                                const size_t at = row * rowBytes * 8 + size_t{column} * layout.bits + bit;
                                if ((value >> (layout.bits - 1 - bit) & 1) != 0)
                                    bytes[at / 8] |= static_cast<uint8_t>(0x80 >> at % 8);
                            }
                        }
                    }
                    const uint32_t rows = layout.isTiled ? down : std::min(down, layout.height - top);
                    const auto size = static_cast<tmsize_t>(rowBytes * rows);
                    ASSERT_GE(layout.isTiled ? TIFFWriteEncodedTile(tiff, unit++, bytes.data(), size)
                                             : TIFFWriteEncodedStrip(tiff, unit++, bytes.data(), size),
                              0);
                }
            }
        }
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    if (std::ranges::any_of(pages, AreDifferencesOwn))
        NameDifferences(path);
}

/// Writes a TIFF of a page for each layout, whose grey or colour samples of column x are `values[x % 4]`, and the
/// others the layout's `extraValue`.
void WriteSampleTiff(const std::string& path, const std::vector<CTiffLayout>& pages,
                     const std::array<uint32_t, 4>& values) {
    WriteSampleTiff(path, pages, [&](const CTiffLayout& layout, uint32_t x, uint32_t, int sample) {
        const int colours = layout.photometric == PHOTOMETRIC_RGB         ? 3
                            : layout.photometric == PHOTOMETRIC_SEPARATED ? 4
                                                                          : 1;
        return sample < colours ? values[x % 4] : layout.extraValue;
    });
}

void WriteSampleTiff(const std::string& path, const CTiffLayout& layout, const std::array<uint32_t, 4>& values) {
    WriteSampleTiff(path, std::vector{layout}, values);
}

/// How a page of samples is written, and the grey of its columns, x % 4, as it is read; 0 and 255 are black and
/// white where the page is read as bilevel.
struct CSampleCase {
    CTiffLayout layout;
    std::array<uint32_t, 4> values;
    std::array<int, 4> grey;
};

void ExpectGreyOfSamples(const std::string& path, const CSampleCase& test) {
    const CTiffLayout& layout = test.layout;
    SCOPED_TRACE(testing::Message() << layout.bits << " bits, " << layout.samples << " samples, planar "
                                    << layout.isPlanar << ", tiled " << layout.isTiled << ", compression "
                                    << layout.compression << ", photometric " << layout.photometric << ", "
                                    << layout.extraKinds.size() << " kinds of extra samples at " << layout.extraValue);
    WriteSampleTiff(path, layout, test.values);
    CImageFile file(path);
    const std::optional<Client::CPageImage> page = file.NextPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(file.NextPage());
    ASSERT_EQ(page->picture.Bounds(), Cvx::CRect(0, 0, 20, 18));
    const CPicture& picture = page->picture;
    for (const int y : {0, 17}) {
        for (int x = 0; x < 20; x++) {
            if (picture.IsGrey())
                EXPECT_EQ(picture.GreyAt(x, y), test.grey[x % 4]) << x << ", " << y;
            else
                EXPECT_EQ(picture.IsBlackAt(x, y), test.grey[x % 4] == 0) << x << ", " << y;
        }
    }
}

// Samples of any width up to 16 bits are scaled to eight by their own largest value, in strips or tiles, together or
// in planes, plain or LZW; white is the largest value, or none where the page says that nought is white.
TEST_F(ImageFileTest, ReadsTiffSamplesOfEveryWidth) {
    const std::array<uint32_t, 4> twelve = {0, 2048, 4094, 4095};
    std::vector<CSampleCase> cases = {
        {{.bits = 12}, twelve, {0, 128, 255, 255}},
        {{.bits = 12, .isTiled = true}, twelve, {0, 128, 255, 255}},
        {{.bits = 12, .compression = COMPRESSION_LZW}, twelve, {0, 128, 255, 255}},
        {{.bits = 12, .isTiled = true, .compression = COMPRESSION_LZW}, twelve, {0, 128, 255, 255}},
        {{.bits = 12, .photometric = PHOTOMETRIC_MINISWHITE}, twelve, {255, 127, 0, 0}},
        {{.bits = 10, .samples = 3, .photometric = PHOTOMETRIC_RGB}, {0, 511, 1000, 1023}, {0, 127, 249, 255}},
        {{.bits = 10, .samples = 3, .isPlanar = true, .photometric = PHOTOMETRIC_RGB},
         {0, 511, 1000, 1023},
         {0, 127, 249, 255}},
        {{.bits = 10,
          .samples = 3,
          .isPlanar = true,
          .isTiled = true,
          .compression = COMPRESSION_LZW,
          .photometric = PHOTOMETRIC_RGB},
         {0, 511, 1000, 1023},
         {0, 127, 249, 255}},
        // Grey of the widths that the libraries take, where nought is white.
        {{.bits = 2, .photometric = PHOTOMETRIC_MINISWHITE}, {0, 1, 2, 3}, {255, 170, 85, 0}},
        {{.bits = 4, .photometric = PHOTOMETRIC_MINISWHITE}, {0, 5, 10, 15}, {255, 170, 85, 0}},
        {{.bits = 16, .photometric = PHOTOMETRIC_MINISWHITE}, {0, 32768, 65534, 65535}, {255, 127, 0, 0}},
        {{.bits = 16, .isTiled = true, .photometric = PHOTOMETRIC_MINISWHITE, .isBigEndian = true},
         {0, 32768, 65534, 65535},
         {255, 127, 0, 0}},
        // Colour of under eight bits, which neither library reads.
        {{.bits = 1, .samples = 3, .photometric = PHOTOMETRIC_RGB}, {0, 1, 1, 0}, {0, 255, 255, 0}},
        {{.bits = 2, .samples = 3, .isTiled = true, .photometric = PHOTOMETRIC_RGB}, {0, 1, 2, 3}, {0, 85, 170, 255}},
        {{.bits = 4, .samples = 3, .isPlanar = true, .photometric = PHOTOMETRIC_RGB},
         {0, 5, 10, 15},
         {0, 85, 170, 255}},
        // Codecs that Leptonica cannot use, whose strips go to libtiff's reader.
        {{.bits = 8, .samples = 3, .compression = COMPRESSION_WEBP, .photometric = PHOTOMETRIC_RGB},
         {0, 128, 254, 255},
         {0, 128, 254, 255}},
        {{.bits = 1, .compression = COMPRESSION_JBIG, .photometric = PHOTOMETRIC_MINISWHITE, .rowsPerStrip = 18},
         {1, 0, 0, 1},
         {0, 255, 255, 0}},
    };
    for (const int bits : {3, 5, 6, 7, 9, 11, 13, 14, 15}) {
        const uint32_t largest = (1U << bits) - 1;
        cases.push_back({{.bits = bits},
                         {0, largest / 2 + 1, largest - 1, largest},
                         {0, static_cast<int>(((largest / 2 + 1) * 255 + largest / 2) / largest),
                          static_cast<int>(((largest - 1) * 255 + largest / 2) / largest), 255}});
    }
    for (const CSampleCase& test : cases)
        ExpectGreyOfSamples(folder.File("samples.tif"), test);
}

// libtiff undoes the differences between neighbouring samples only where they are of whole bytes, and refuses the
// others as damage; they are undone as the page is read, along each row of a strip or tile, for each sample of a pixel
// or plane. A bilevel page stays bilevel, as it is without them.
TEST_F(ImageFileTest, UndoesDifferencesBetweenNeighbouringSamplesOfEveryWidth) {
    const std::array<uint32_t, 4> twelve = {4095, 0, 2048, 4094};
    const CSampleCase cases[] = {
        {{.bits = 1, .compression = COMPRESSION_LZW, .predictor = PREDICTOR_HORIZONTAL},
         {1, 0, 0, 1},
         {255, 0, 0, 255}},
        {{.bits = 2, .compression = COMPRESSION_LZW, .predictor = PREDICTOR_HORIZONTAL},
         {3, 0, 1, 2},
         {255, 0, 85, 170}},
        {{.bits = 4, .isTiled = true, .compression = COMPRESSION_ADOBE_DEFLATE, .predictor = PREDICTOR_HORIZONTAL},
         {15, 0, 5, 10},
         {255, 0, 85, 170}},
        {{.bits = 4,
          .compression = COMPRESSION_LZW,
          .photometric = PHOTOMETRIC_MINISWHITE,
          .predictor = PREDICTOR_HORIZONTAL},
         {15, 0, 5, 10},
         {0, 255, 170, 85}},
        {{.bits = 12, .compression = COMPRESSION_LZW, .predictor = PREDICTOR_HORIZONTAL}, twelve, {255, 0, 128, 255}},
        {{.bits = 2,
          .samples = 3,
          .compression = COMPRESSION_LZW,
          .photometric = PHOTOMETRIC_RGB,
          .predictor = PREDICTOR_HORIZONTAL},
         {3, 0, 1, 2},
         {255, 0, 85, 170}},
        {{.bits = 4,
          .samples = 3,
          .isPlanar = true,
          .compression = COMPRESSION_ADOBE_DEFLATE,
          .photometric = PHOTOMETRIC_RGB,
          .predictor = PREDICTOR_HORIZONTAL},
         {15, 0, 5, 10},
         {255, 0, 85, 170}},
        // Those of whole bytes are left to libtiff.
        {{.bits = 16,
          .compression = COMPRESSION_LZW,
          .photometric = PHOTOMETRIC_MINISWHITE,
          .predictor = PREDICTOR_HORIZONTAL},
         {0, 32768, 65534, 65535},
         {255, 127, 0, 0}},
    };
    const std::string path = folder.File("differences.tif");
    for (const CSampleCase& test : cases) {
        ExpectGreyOfSamples(path, test);
        EXPECT_EQ(CImageFile(path).NextPage()->picture.IsGrey(), test.layout.bits != 1 || test.layout.samples != 1);
    }
}

// Of the samples past a pixel's grey or colour, only one that the page marks as opacity is taken as such, and the page
// is shown over white as a viewer shows it; a pad, which the page says nothing of, is left out.
TEST_F(ImageFileTest, ShowsTiffOpacityOverWhiteAndLeavesOtherSamplesOut) {
    const std::array<uint32_t, 4> values = {0, 128, 254, 255};
    const std::array<int, 4> opaque = {0, 128, 254, 255};
    const CSampleCase cases[] = {
        // A pad of nought after the colour or grey, in each layout, said to be nothing or not described at all.
        {{.bits = 8, .samples = 4, .photometric = PHOTOMETRIC_RGB, .extraKinds = {EXTRASAMPLE_UNSPECIFIED}},
         values,
         opaque},
        {{.bits = 8, .samples = 4, .photometric = PHOTOMETRIC_RGB}, values, opaque},
        {{.bits = 8, .samples = 4, .isTiled = true, .photometric = PHOTOMETRIC_RGB, .extraKinds = {0}}, values, opaque},
        {{.bits = 8, .samples = 4, .isPlanar = true, .photometric = PHOTOMETRIC_RGB, .extraKinds = {0}},
         values,
         opaque},
        {{.bits = 8, .samples = 2, .extraKinds = {EXTRASAMPLE_UNSPECIFIED}}, values, opaque},
        {{.bits = 12, .samples = 2}, {0, 2048, 4094, 4095}, {0, 128, 255, 255}},
        // Opacity, and a pad after it.
        {{.bits = 8,
          .samples = 5,
          .photometric = PHOTOMETRIC_RGB,
          .extraKinds = {EXTRASAMPLE_UNASSALPHA, EXTRASAMPLE_UNSPECIFIED},
          .extraValue = 255},
         values,
         opaque},
        {{.bits = 8,
          .samples = 5,
          .isTiled = true,
          .photometric = PHOTOMETRIC_RGB,
          .extraKinds = {EXTRASAMPLE_UNSPECIFIED, EXTRASAMPLE_ASSOCALPHA},
          .extraValue = 0},
         values,
         {255, 255, 255, 255}},
        // A page wholly clear, or half: it is shown over white, whether its colours are multiplied by their opacity
        // or not.
        {{.bits = 8,
          .samples = 4,
          .isTiled = true,
          .photometric = PHOTOMETRIC_RGB,
          .extraKinds = {EXTRASAMPLE_UNASSALPHA}},
         values,
         {255, 255, 255, 255}},
        {{.bits = 8,
          .samples = 4,
          .photometric = PHOTOMETRIC_RGB,
          .extraKinds = {EXTRASAMPLE_UNASSALPHA},
          .extraValue = 128},
         values,
         {127, 191, 254, 255}},
        {{.bits = 8,
          .samples = 4,
          .isPlanar = true,
          .photometric = PHOTOMETRIC_RGB,
          .extraKinds = {EXTRASAMPLE_ASSOCALPHA},
          .extraValue = 128},
         {0, 64, 128, 255},
         {127, 191, 255, 255}},
        {{.bits = 16,
          .samples = 2,
          .photometric = PHOTOMETRIC_MINISWHITE,
          .extraKinds = {EXTRASAMPLE_UNASSALPHA},
          .extraValue = 32896},
         {65535, 32767, 257, 0},
         {127, 191, 254, 255}},
    };
    for (const CSampleCase& test : cases)
        ExpectGreyOfSamples(folder.File("samples.tif"), test);
}

/// The one page of a TIFF of this layout and these samples, or an empty picture where it could not be read.
CPicture ReadSampleTiff(const std::string& path, const CTiffLayout& layout, const CSampleValues& valueAt) {
    WriteSampleTiff(path, {layout}, valueAt);
    try {
        CImageFile file(path);
        const std::optional<Client::CPageImage> page = file.NextPage();
        return page ? page->picture : CPicture();
    } catch (const Cvx::CException& exception) {
        ADD_FAILURE() << exception.what();
        return {};
    }
}

/// Checks that a grey picture is of the same size as another, and that none of its pixels differ.
void ExpectSameGrey(const CPicture& picture, const CPicture& truth) {
    EXPECT_EQ(picture.Bounds(), truth.Bounds());
    EXPECT_TRUE(picture.IsGrey());
    if (picture.Bounds() != truth.Bounds() || !picture.IsGrey())
        return;
    int different = 0;
    for (int y = 0; y < truth.Height(); y++) {
        for (int x = 0; x < truth.Width(); x++)
            different += picture.GreyAt(x, y) != truth.GreyAt(x, y) ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
}

// Tiles that run on past the page's right and lower edges, wider than the page or as high, read as the same page in
// strips does, in grey of every width that the libraries take and in colour.
TEST_F(ImageFileTest, ReadsTilesThatRunPastThePageAsItsStrips) {
    const std::string path = folder.File("tiles.tif");
    // Every grey of eight bits, across and down, scaled to the layout's width.
    const auto greyAt = [](uint32_t x, uint32_t y) { return (x * 7 + y * 13) % 256; };
    const CSampleValues samples = [&](const CTiffLayout& layout, uint32_t x, uint32_t y, int) {
        const uint32_t largest = (1U << layout.bits) - 1;
        return greyAt(x, y) * largest / 255;
    };
    struct CForm {
        int bits;
        int samples;
        uint16_t photometric;
    };
    for (const CForm form : {CForm{16, 1, PHOTOMETRIC_MINISBLACK}, CForm{16, 1, PHOTOMETRIC_MINISWHITE},
                             CForm{8, 1, PHOTOMETRIC_MINISBLACK}, CForm{4, 1, PHOTOMETRIC_MINISBLACK},
                             CForm{16, 3, PHOTOMETRIC_RGB}, CForm{8, 3, PHOTOMETRIC_RGB}}) {
        SCOPED_TRACE(testing::Message() << form.bits << " bits, " << form.samples << " samples, photometric "
                                        << form.photometric);
        const CTiffLayout strips = {.bits = form.bits,
                                    .samples = form.samples,
                                    .photometric = form.photometric,
                                    .width = 1000,
                                    .height = 40,
                                    .rowsPerStrip = 8};
        const CPicture truth = ReadSampleTiff(path, strips, samples);
        ASSERT_TRUE(truth.IsGrey());
        ASSERT_EQ(truth.Bounds(), Cvx::CRect(0, 0, 1000, 40));
        if (form.bits == 16 && form.photometric == PHOTOMETRIC_MINISBLACK) {
            EXPECT_EQ(truth.GreyAt(999, 39), greyAt(999, 39));
        }
        for (const auto& [across, down] :
             {std::pair{512U, 512U}, std::pair{2048U, 16U}, std::pair{4000U, 16U}, std::pair{16U, 16U}}) {
            SCOPED_TRACE(testing::Message() << "tiles of " << across << " by " << down);
            CTiffLayout tiles = strips;
            tiles.isTiled = true;
            tiles.tile = across;
            tiles.tileLength = down;
            ExpectSameGrey(ReadSampleTiff(path, tiles, samples), truth);
        }
    }
}

// CMYK of any width, with opacity or a pad past its inks, in strips, tiles or planes, reads as the same inks in eight
// bits do; inks other than these four are named as not supported.
TEST_F(ImageFileTest, ReadsCmykOfEveryFormAsItsEightBits) {
    const std::string path = folder.File("cmyk.tif");
    // Inks that differ from each other and vary across and down, in steps that four bits hold.
    const auto inkAt = [](uint32_t x, uint32_t y, int ink) { return (x * (ink + 1) + y * 3 + ink * 5) % 16; };
    const CSampleValues samples = [&](const CTiffLayout& layout, uint32_t x, uint32_t y, int sample) {
        const uint32_t largest = (1U << layout.bits) - 1;
        return sample < 4 ? inkAt(x, y, sample) * largest / 15 : layout.extraValue;
    };
    const CTiffLayout eight = {.bits = 8, .samples = 4, .photometric = PHOTOMETRIC_SEPARATED};
    const CPicture truth = ReadSampleTiff(path, eight, samples);
    ASSERT_TRUE(truth.IsGrey());
    ASSERT_EQ(truth.Bounds(), Cvx::CRect(0, 0, 20, 18));
    // The inks make greys of many kinds, dark and light.
    std::set<int> greys;
    for (int x = 0; x < 20; x++)
        greys.insert(truth.GreyAt(x, 3));
    EXPECT_GT(greys.size(), 10U);
    const auto with = [&](auto change) {
        CTiffLayout layout = eight;
        change(layout);
        return layout;
    };
    const CTiffLayout forms[] = {
        with([](CTiffLayout& form) { form.bits = 4; }),
        with([](CTiffLayout& form) { form.bits = 4, form.isPlanar = true; }),
        with([](CTiffLayout& form) { form.bits = 16; }),
        with([](CTiffLayout& form) { form.bits = 16, form.isTiled = true, form.isBigEndian = true; }),
        with([](CTiffLayout& form) { form.bits = 16, form.isPlanar = true, form.compression = COMPRESSION_LZW; }),
        with([](CTiffLayout& form) { form.isPlanar = true; }),
        with([](CTiffLayout& form) { form.isTiled = true; }),
        with([](CTiffLayout& form) {
            form.samples = 5, form.extraKinds = {EXTRASAMPLE_UNASSALPHA}, form.extraValue = 255;
        }),
        with([](CTiffLayout& form) {
            form.samples = 5, form.isPlanar = true, form.extraKinds = {EXTRASAMPLE_ASSOCALPHA}, form.extraValue = 255;
        }),
        with([](CTiffLayout& form) { form.bits = 16, form.samples = 5, form.extraValue = 1234; }),
    };
    for (const CTiffLayout& form : forms) {
        SCOPED_TRACE(testing::Message() << form.bits << " bits, " << form.samples << " samples, planar "
                                        << form.isPlanar << ", tiled " << form.isTiled);
        ExpectSameGrey(ReadSampleTiff(path, form, samples), truth);
    }
    // A clear page is white.
    const CPicture clear = ReadSampleTiff(
        path, with([](CTiffLayout& form) { form.samples = 5, form.extraKinds = {EXTRASAMPLE_UNASSALPHA}; }), samples);
    ASSERT_EQ(clear.Bounds(), truth.Bounds());
    for (int y = 0; y < 18; y++) {
        for (int x = 0; x < 20; x++)
            EXPECT_EQ(clear.GreyAt(x, y), 255) << x << ", " << y;
    }
    for (const CTiffLayout& form : {with([](CTiffLayout& form) { form.inkSet = INKSET_MULTIINK; }),
                                    with([](CTiffLayout& form) { form.samples = 3; })}) {
        WriteSampleTiff(path, form, {0, 0, 0, 0});
        CImageFile file(path);
        EXPECT_EQ(RaisedError([&] { file.NextPage(); }), "ERR_IMAGE_TIFF_UNSUPPORTED") << form.samples;
    }
}

// A JBIG strip begins with a header that gives the size of its image, for which the codec makes room before it reads a
// code, and ends the program where it cannot. A header that gives an image the strip cannot hold is damage, named with
// its page, and the pages after it are read; one that leaves its rows to its codes is read as they give them.
TEST_F(ImageFileTest, AJbigHeaderThatGivesAnotherSizeThanItsStripIsDamage) {
    const std::string path = folder.File("jbig.tif");
    const CTiffLayout jbig = {
        .bits = 1, .compression = COMPRESSION_JBIG, .photometric = PHOTOMETRIC_MINISWHITE, .rowsPerStrip = 18};
    const std::array<uint32_t, 4> values = {1, 0, 0, 1};
    WriteSampleTiff(path, jbig, values);
    std::string strip;
    {
        TIFF* const tiff = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(tiff);
        strip.resize(TIFFGetStrileByteCount(tiff, 0));
        ASSERT_EQ(TIFFReadRawStrip(tiff, 0, strip.data(), static_cast<tmsize_t>(strip.size())),
                  static_cast<tmsize_t>(strip.size()));
        TIFFClose(tiff);
    }
    // libtiff stores the strip's bits lowest first, where the page says highest; the header's fields are turned here.
    const auto turned = [](std::string bytes) {
        TIFFReverseBits(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<tmsize_t>(bytes.size()));
        return bytes;
    };
    const auto number = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string plain = turned(strip);
    ASSERT_EQ(plain.substr(0, 12), std::string("\0\0\1\0", 4) + number(20) + number(18));
    // The strip with its header's planes, width and rows, and its options' flags set; and the rows given after the
    // codes.
    const auto withHeader = [&](uint8_t planes, uint32_t width, uint32_t rows, uint8_t options = 0,
                                const std::string& after = "") {
        std::string bytes = plain;
        bytes[2] = static_cast<char>(planes);
        bytes.replace(4, 8, number(width) + number(rows));
        bytes[19] = static_cast<char>(bytes[19] | options);
        return turned(bytes + after);
    };
    const std::string rowsGivenLater = std::string("\xff\x05", 2) + number(18);
    const std::pair<std::string, std::string> cases[] = {
        // The header of a file of 174 bytes, which asked for 128 planes of 64767 by 4.29 billion pixels.
        {withHeader(128, 64767, 0xfffffff0U), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(1, 64767, 18), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(1, 20, 0xfffffff0U), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(2, 20, 18), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(1, 20, 19), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(1, 20, 0xffffffffU, JBG_VLENGTH), "ERR_IMAGE_PAGE_DAMAGED"},
        {withHeader(1, 20, 0xffffffffU, JBG_VLENGTH, rowsGivenLater), ""},
        {strip, ""},
    };
    for (const auto& [stored, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored.substr(0, 20)));
        CTiffLayout page = jbig;
        page.storedStrip = stored;
        WriteSampleTiff(path, std::vector{CTiffLayout{.bits = 8}, page, CTiffLayout{.bits = 8}}, values);
        CImageFile file(path);
        std::vector<std::string> errors;
        std::vector<int> widths;
        for (bool isAtEnd = false; !isAtEnd;) {
            errors.push_back(RaisedError([&] {
                const std::optional<Client::CPageImage> read = file.NextPage();
                isAtEnd = !read;
                if (read && !read->picture.IsGrey()) {
                    EXPECT_EQ(Rows(read->picture), std::vector<std::string>(18, "X..XX..XX..XX..XX..X"));
                }
            }));
        }
        EXPECT_EQ(errors, (std::vector<std::string>{"", error, "", ""}));
    }
}

/// A TIFF of one grey page whose one strip is a whole JPEG stream, as old-style JPEG in TIFF stores it.
std::string OldStyleJpegTiff(const std::string& jpeg, uint16_t width, uint16_t height) {
    const auto number = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; i++)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
        return bytes;
    };
    constexpr uint32_t Start = 8;
    const auto size = static_cast<uint32_t>(jpeg.size());
    std::string file = "II*" + number(0, 1) + number(Start + size + size % 2, 4) + jpeg + std::string(size % 2, '\0');
    const std::vector<std::array<uint32_t, 3>> tags = {
        {TIFFTAG_IMAGEWIDTH, TIFF_SHORT, width},
        {TIFFTAG_IMAGELENGTH, TIFF_SHORT, height},
        {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 8},
        {TIFFTAG_COMPRESSION, TIFF_SHORT, COMPRESSION_OJPEG},
        {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, PHOTOMETRIC_MINISBLACK},
        {TIFFTAG_STRIPOFFSETS, TIFF_LONG, Start},
        {TIFFTAG_SAMPLESPERPIXEL, TIFF_SHORT, 1},
        {TIFFTAG_ROWSPERSTRIP, TIFF_SHORT, height},
        {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, size},
        {TIFFTAG_JPEGIFOFFSET, TIFF_LONG, Start},
        {TIFFTAG_JPEGIFBYTECOUNT, TIFF_LONG, size},
    };
    file += number(static_cast<uint32_t>(tags.size()), 2);
    for (const auto& [tag, type, value] : tags)
        file += number(tag, 2) + number(type, 2) + number(1, 4) + number(value, 4);
    return file + number(0, 4);
}

// Old-style JPEG, which Leptonica refuses, reads as its JPEG stream on its own does, although libtiff warns of the
// codec whenever it is used; a stream of another size than its page is damage.
TEST_F(ImageFileTest, ReadsOldStyleJpegAsItsStreamAlone) {
    Pix* pix = pixCreate(40, 24, 8);
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 40; x++)
            pixSetPixel(pix, x, y, static_cast<l_uint32>((x / 8 + y / 6) % 2 * 200 + 30));
    }
    l_uint8* data = nullptr;
    size_t size = 0;
    ASSERT_EQ(pixWriteMemJpeg(&data, &size, pix, 90, 0), 0);
    pixDestroy(&pix);
    const std::string jpeg(reinterpret_cast<const char*>(data), size);
    lept_free(data);
    const CPicture truth = ReadOnly(jpeg);
    ASSERT_TRUE(truth.IsGrey());
    const CPicture picture = ReadOnly(OldStyleJpegTiff(jpeg, 40, 24));
    ASSERT_EQ(picture.Bounds(), truth.Bounds());
    ASSERT_TRUE(picture.IsGrey());
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 40; x++)
            EXPECT_NEAR(picture.GreyAt(x, y), truth.GreyAt(x, y), 1) << x << ", " << y;
    }
    // The stream's frame says that it is 65000 pixels wide and high.
    std::string large = jpeg;
    const size_t frame = large.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    large.replace(frame + 5, 4, "\xfd\xe8\xfd\xe8");
    const std::string path = folder.File("large.tif");
    std::ofstream(path, std::ios::binary) << OldStyleJpegTiff(large, 40, 24);
    CImageFile file(path);
    EXPECT_EQ(RaisedError([&] { file.NextPage(); }), "ERR_IMAGE_DAMAGED");
}

// What no reader takes is named as not supported, never as damage, and with its page where the file has several,
// as damage is; the other pages are read.
TEST_F(ImageFileTest, NamesWhatNoReaderTakesWithItsPage) {
    const std::string path = folder.File("pages.tif");
    const CTiffLayout sound = {.bits = 8};
    struct CCase {
        CTiffLayout layout;
        std::string error;
    };
    const CCase cases[] = {
        {{.bits = 32}, "WIDE_SAMPLES"},
        {{.bits = 32, .sampleFormat = SAMPLEFORMAT_IEEEFP}, "FLOAT_SAMPLES"},
        {{.bits = 8, .sampleFormat = SAMPLEFORMAT_INT}, "SIGNED_SAMPLES"},
        {{.bits = 1, .width = 40000, .height = 1}, "TOO_LARGE"},
        // Tiles of far more pixels than the page cost far more to decode, whichever reader decodes them; those of a
        // size that writers use for every page are read. The bound is on them all: a narrow page down a column of
        // tiles each just under it costs as much as each of them.
        {{.bits = 1, .isTiled = true, .compression = COMPRESSION_ADOBE_DEFLATE, .tile = 4160}, "TIFF_UNSUPPORTED"},
        {{.bits = 1,
          .isTiled = true,
          .compression = COMPRESSION_ADOBE_DEFLATE,
          .width = 16,
          .height = 400,
          .tile = 131072,
          .tileLength = 128},
         "TIFF_UNSUPPORTED"},
        {{.bits = 3, .isTiled = true, .compression = COMPRESSION_ADOBE_DEFLATE, .tile = 4160}, "TIFF_UNSUPPORTED"},
        // A palette of under a byte whose indexes are stored as differences, which no reader here undoes.
        {{.bits = 4,
          .compression = COMPRESSION_LZW,
          .photometric = PHOTOMETRIC_PALETTE,
          .predictor = PREDICTOR_HORIZONTAL},
         "TIFF_UNSUPPORTED"},
        {{.bits = 8, .samples = 3, .isTiled = true, .photometric = PHOTOMETRIC_RGB, .tile = 1024}, ""},
        // Tiles of a writer's usual sizes are read however narrow the page that they cover.
        {{.bits = 1,
          .isTiled = true,
          .compression = COMPRESSION_ADOBE_DEFLATE,
          .width = 16,
          .height = 9000,
          .tile = 4096},
         ""},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.error);
        for (const bool isAlone : {true, false}) {
            WriteSampleTiff(path, isAlone ? std::vector{test.layout} : std::vector{sound, test.layout, sound},
                            {0, 0, 0, 0});
            CImageFile file(path);
            std::vector<std::string> errors;
            for (bool isAtEnd = false; !isAtEnd;)
                errors.push_back(RaisedError([&] { isAtEnd = !file.NextPage(); }));
            const std::string named =
                test.error.empty() ? "" : (isAlone ? "ERR_IMAGE_" : "ERR_IMAGE_PAGE_") + test.error;
            const std::vector<std::string> wanted =
                isAlone ? std::vector<std::string>{named, ""} : std::vector<std::string>{"", named, "", ""};
            EXPECT_EQ(errors, wanted);
        }
    }
    // The message names the page.
    WriteSampleTiff(path, std::vector{sound, CTiffLayout{.bits = 32}}, {0, 0, 0, 0});
    CImageFile file(path);
    file.NextPage();
    try {
        file.NextPage();
        ADD_FAILURE();
    } catch (const Cvx::CException& exception) {
        EXPECT_EQ(
            std::string(exception.what()),
            "Page 2 of \"" + path + "\" has samples of 32 bits, which are not supported: a TIFF may have up to 16.");
    }
}

// A codec that the TIFF library cannot decode is no damage; a number that no codec has is.
TEST_F(ImageFileTest, ACodecThatCannotBeDecodedIsNotSupportedAndANumberOfNoneIsDamage) {
    const std::string path = folder.File("codec.tif");
    // A codec of images that the library has no decoder for, and a number that no codec has, which a damaged tag
    // gives, written in the place of "none".
    for (const auto& [compression, error] :
         {std::pair{34712, "ERR_IMAGE_TIFF_UNSUPPORTED"}, std::pair{4101, "ERR_IMAGE_DAMAGED"}}) {
        WriteSampleTiff(path, CTiffLayout{.bits = 8}, {0, 0, 0, 0});
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string none = std::string("\x03\x01\x03\x00\x01\x00\x00\x00\x01\x00", 10);
        const size_t at = bytes.find(none);
        ASSERT_NE(at, std::string::npos);
        bytes[at + 8] = static_cast<char>(compression & 0xff);
        bytes[at + 9] = static_cast<char>(compression >> 8);
        std::ofstream(path, std::ios::binary) << bytes;
        CImageFile file(path);
        EXPECT_EQ(RaisedError([&] { file.NextPage(); }), error) << compression;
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
