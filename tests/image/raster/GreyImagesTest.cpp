/*
 * Checks grey images on their way to black and white: resizing and exporting a bitmap of ink
 * levels, filling columns of an image laid over foreign pixels, and thresholding a band column by
 * column. The expected values are either small enough to work out by hand or built by a plain test
 * of each pixel. Malformed run data and a bitmap that cannot be exported must end in an assertion
 * failure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "image/binarize/Thresholding.h"
#include "image/raster/GreyBitmap.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

std::vector<int> Cells(const CGreyBitmap& bitmap) {
    return {bitmap.Cells().begin(), bitmap.Cells().end()};
}

TEST(GreyBitmap, ResizesAndRescalesRoundingUp) {
    CGreyBitmap bitmap(4, 2, 10);
    std::ranges::copy(std::vector<int16_t>{0, 10, 10, 0, 1, 0, 0, 0}, bitmap.MutableCells().begin());
    // Halving the width averages pairs, and doubling the height repeats rows: 0 and 10 give 5,
    // while 1 and 0 give 0.5, rounded up to 1.
    EXPECT_EQ(Cells(bitmap.Resize(2, 4)), (std::vector{5, 5, 5, 5, 1, 0, 1, 0}));
    EXPECT_EQ(Cells(bitmap.Resize(8, 1)), (std::vector{1, 1, 5, 5, 5, 5, 0, 0}));
    // Rescaling from 10 levels to 3 turns 1 into 0.3, which rounds up to 1, so faint ink is not
    // lost. Mirroring then moves it to the end of its row.
    EXPECT_EQ(Cells(bitmap.Rescale(3).Mirror()), (std::vector{0, 3, 3, 0, 0, 0, 0, 1}));
}

// Full ink is byte 255 and shows black; a half rounds away from zero; the top row comes last, padded to four bytes.
TEST(GreyBitmap, MakesABottomUpBitmapOfInk) {
    CGreyBitmap bitmap(3, 2, 2);
    std::ranges::copy(std::vector<int16_t>{2, 1, 0, 0, 0, 1}, bitmap.MutableCells().begin());
    const CGreyDib dib = bitmap.ToDIB();
    EXPECT_EQ(dib.stride, 4);
    EXPECT_EQ(dib.bits, (std::vector<uint8_t>{0, 0, 128, 0, 255, 128, 0, 0}));
    const auto grey = [&](int value) {
        const CGreyDib::CColour colour = dib.palette.at(value);
        return std::array{colour.red, colour.green, colour.blue};
    };
    EXPECT_EQ(grey(0), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(grey(128), (std::array<uint8_t, 3>{127, 127, 127}));
    EXPECT_EQ(grey(255), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_THROW((void)CGreyBitmap(1, 1).ToDIB(), Cvx::CAssertionFailure);
}

TEST(GrayImage, NeverWritesThroughAView) {
    const std::vector<uint8_t> pixels(8, 200);
    CGrayImage band(Cvx::MakeObject<CGrayImageBody>(4, 2, 300, pixels.data()));
    // The range is clipped to columns 0 to 2. The fill must land in a copy, as the pixels beneath
    // are const and are compared afterwards.
    band.FillColumns(-5, 3);
    EXPECT_EQ(std::vector(band.Row(0), band.Row(2)), (std::vector<uint8_t>{1, 1, 1, 200, 1, 1, 1, 200}));
    EXPECT_EQ(pixels, std::vector<uint8_t>(8, 200));
}

TEST(Thresholding, AgreesWithATestOfEveryPixel) {
    constexpr int Width = 97, Height = 40;
    Cvx::CRandom random(5);
    CGrayImage band(Width, Height, 300);
    // Fills all rows through the pointer to the first, which relies on the rows lying one after
    // another without padding.
    std::generate_n(band.MutableRow(0), Width * Height, [&] { return random.Between(0, 255); });
    std::vector<uint8_t> map(Width);
    std::ranges::generate(map, [&] { return random.Between(0, 255); });
    const CRLEImage inner = ImageFromPixels(Width, Height, [](int x, int y) { return (x + y) % 7 < 2; });
    const CRLEImage outer = ImageFromPixels(Width, Height, [](int x, int) { return x % 11 < 8; });

    for (const int offset : {-10, 0, 10}) {
        // Higher values are darker here. The sum is an int and may leave the byte range: 250 + 10
        // is reached by no pixel, 5 - 10 by all.
        const auto isDark = [&](int x, int y) { return band.Row(y)[x] >= map[x] + offset; };
        EXPECT_TRUE(BuildByThreshold(band, map, offset).IsEqual(ImageFromPixels(Width, Height, isDark)));
        EXPECT_TRUE(BuildInside(band, outer, map, offset).IsEqual(ImageFromPixels(Width, Height, [&](int x, int y) {
            return x % 11 < 8 && isDark(x, y);
        })));
        EXPECT_TRUE(
            BuildBetween(band, inner, outer, map, offset).IsEqual(ImageFromPixels(Width, Height, [&](int x, int y) {
                // Ink of the inner image stays whatever its grey, but only within the outer one:
                // at column 8 of row 0 the inner image has ink and the outer none, so the result
                // is white.
                return x % 11 < 8 && ((x + y) % 7 < 2 || isDark(x, y));
            })));
    }
}

TEST(Thresholding, StopsOnARowThatRunsPastItsEnd) {
    CGrayImage band(4, 2, 300);
    std::fill_n(band.MutableRow(0), 8, 200);
    const std::vector<uint8_t> map(4, 100);
    const CRLEImage whole = ImageFromPixels(4, 2, [](int, int) { return true; });
    // The first row holds a run beyond the width where its end should stand.
    const CRLEImage broken(4, 2, std::vector{CRun(0, 2), CRun(5, 6), RowEnd, CRun(1, 3), RowEnd});
    EXPECT_THROW((void)BuildInside(band, broken, map, 0), Cvx::CAssertionFailure);
    EXPECT_THROW((void)BuildBetween(band, broken, whole, map, 0), Cvx::CAssertionFailure);
    // With sound runs the same call succeeds, so the failure above comes from the broken image.
    EXPECT_TRUE(BuildBetween(band, whole, whole, map, 0).IsEqual(whole));
}

}  // namespace
}  // namespace Draveth::Testing
