/*
 * Checks the Group 4 coder against libtiff and against damaged input. One test sends images both
 * ways, so that each library decodes what the other has encoded, and compares the results exactly.
 * The other cuts the code short, which must raise an error, or flips single bits, after which the
 * decoder may raise an error or return an image that validates.
 */
#include "image/store/Ccitt4.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <memory>

#include "image/rle/RleBits.h"
#include "platform/corvix/Random.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using CBytes = std::vector<uint8_t>;

/// Passes one strip through a Group 4 file of libtiff, which encodes it if given bits and decodes it if given code.
CBytes ConvertWithLibtiff(const CRLEImage& image, CBytes input, bool encode) {
    const CTemporaryFolder folder;
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(folder.File("a.tif").c_str(), "w"), TIFFClose);
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, image.Width());
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, image.Height());
    // One strip holds the whole image, so strip 0 is all there is to write and read.
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, image.Height());
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    (encode ? TIFFWriteEncodedStrip : TIFFWriteRawStrip)(tiff.get(), 0, input.data(), std::ssize(input));
    // Closing writes the directory, without which the file cannot be opened for reading.
    tiff.reset();

    tiff.reset(TIFFOpen(folder.File("a.tif").c_str(), "r"));
    // Raw size is the length of the stored code, and TIFFStripSize that of the unpacked rows: 77
    // by 60 pixels take 10 bytes a row, 600 in all.
    CBytes output(encode ? TIFFRawStripSize(tiff.get(), 0) : TIFFStripSize(tiff.get()));
    EXPECT_EQ((encode ? TIFFReadRawStrip : TIFFReadEncodedStrip)(tiff.get(), 0, output.data(), std::ssize(output)),
              std::ssize(output));
    return output;
}

TEST(Ccitt4, AgreesWithLibtiffBothWays) {
    Cvx::CRandom random(2);
    std::vector<CRLEImage> images = {
        ImageFromArt({"#"}), ImageFromArt({"#.#.", ".#.#", "####", "...."}),
        // Below a white row, each run is written with its own code words; these rows use them all.
        ImageFromPixels(11000, 340, [](int x, int y) {
            // Row 339 gets (339 - 128) / 2 * 51 = 5355: that many white pixels, then as many black
            // ones up to 10710, within the width of 11000.
            const int length = y < 128 ? y / 2 + 1 : (y - 128) / 2 * 51;
            return y % 2 == 1 && x >= length && x < 2 * length;
        })};
    for (const double density : {0.05, 0.5, 0.95})
        images.push_back(ImageFromPixels(77, 60, [&](int, int) { return random.Chance(density); }));

    for (const CRLEImage& image : images) {
        CBytes bits(BitRowStride(image.Width(), 1) * image.Height());
        RleRowsToBytes(image.Rows(), bits.data(), image.Width(), BitPolarity::BlackIsOne, 1, image.Height());
        EXPECT_TRUE(ConvertWithLibtiff(image, EncodeCcitt4(image), false) == bits);
        EXPECT_TRUE(DecodeCcitt4(ConvertWithLibtiff(image, bits, true), image.Width(), image.Height()).IsEqual(image));
    }
}

TEST(Ccitt4, DamagedCodeGivesAnErrorOrASoundImage) {
    Cvx::CRandom random(4);
    const CBytes code = EncodeCcitt4(ImageFromPixels(30, 10, [&](int, int) { return random.Chance(0.3); }));
    // Each prefix lacks at least the last three bytes, and the first one is empty.
    for (size_t size = 0; size + 2 < code.size(); ++size)
        EXPECT_EQ(RaisedError([&] { DecodeCcitt4(std::span(code).first(size), 30, 10); }),
                  "ERR_DV_IMP_DECOMPRESSION_ERROR");
    for (size_t bit = 0; bit < 8 * code.size(); ++bit) {
        CBytes damaged = code;
        // Bit 13, for example, is in byte 1 under the mask 1 << 5.
        damaged[bit / 8] ^= 1 << bit % 8;
        RaisedError([&] { EXPECT_TRUE(DecodeCcitt4(damaged, 30, 10).Validate()); });
    }
}

}  // namespace
}  // namespace Draveth::Testing
