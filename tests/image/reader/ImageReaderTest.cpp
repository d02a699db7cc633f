/*
 * Checks that an image reader cuts the same bands of rows from a block however the incoming bytes
 * are split. The strip source pushes its bytes to the reader's callback, the reader assembles rows
 * and hands over a band, and the collector stores it and asks for the next range. All of this
 * happens inside the collector's constructor, so its bands are complete once it exists. Bad runs,
 * widths and row ranges must raise errors.
 */
#include "image/reader/ImageReader.h"

#include <gtest/gtest.h>

#include "platform/corvix/Random.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

/// Delivers ready-made bytes in strips of one size.
class CStripSource final : public IRecognizerBlockImage {
public:
    // Only a view of the items is kept, so the vector must outlive the source. A strip must hold
    // at least one item, or the delivery loop would not advance.
    template <class T>
    CStripSource(const std::vector<T>& items, size_t itemsPerStrip)
        : bytes(std::as_bytes(std::span(items))), stripSize(itemsPerStrip * sizeof(T)) {}

    Cvx::CFlags<BlockImageFlag> GetFlags() const override { return BlockImageFlag::GrayAvailable; }
    int GetWidth() const override { return MaxBlockImageSize; }
    int GetHeight() const override { return MaxBlockImageSize; }
    int GetResolution() const override { return 300; }
    CImageSkew GetSkew() const override { return {}; }
    int GetResolutionX() const override { return 300; }
    int GetResolutionY() const override { return 300; }
    // The region is ignored and everything is delivered. The last strip may be shorter: 390 bytes
    // in strips of 40 end with one of 30.
    void ReadRegion(const IRegion&, IRecognizerImageCallback& callback, bool, int, uint32_t) const override {
        for (size_t i = 0; i < bytes.size(); i += stripSize)
            callback.OnStrip(&bytes[i], std::min(stripSize, bytes.size() - i));
    }

private:
    std::span<const std::byte> bytes;
    size_t stripSize;
};

class CBandCollector final : public CImageReader {
public:
    std::vector<CTextArt> bands;

    CBandCollector(const CStripSource& source, int width, bool gray, std::vector<std::pair<int, int>> rowRanges)
        : ranges(std::move(rowRanges)) {
        // The first range must be set before reading starts. Read is called in the constructor's
        // body, when the members exist and the overrides below already take effect.
        RequestNext();
        Read(source, *CreateRegion({7, 9, 7 + width, 99}), 0, gray);
    }

private:
    std::vector<std::pair<int, int>> ranges;

    void RequestNext() {
        if (bands.size() < ranges.size())
            SetRowRange(ranges[bands.size()].first, ranges[bands.size()].second);
    }
    // Bytes equal to '#' become ink, so grey input yields the same art as runs do.
    void OnGrayImage(const CGrayImage& band) override {
        OnBinaryImage(
            ImageFromPixels(band.Width(), band.Height(), [&](int x, int y) { return band.Row(y)[x] == '#'; }));
    }
    void OnBinaryImage(const CRLEImage& band) override {
        // The band is stored first because the number of bands is the index of the next range.
        bands.push_back(ArtFromImage(band));
        RequestNext();
    }
};

TEST(ImageReader, GivesTheSameBandsForAnySplitIntoStrips) {
    constexpr int Width = 13;
    Cvx::CRandom random(1);
    const CRLEImage block = ImageFromPixels(Width, 30, [&](int, int y) { return y % 5 != 0 && random.Chance(0.5); });
    // Row(30) is the end of the last row, so the row ends are copied along with the runs.
    const std::vector<CRun> runs(block.Rows(), block.Row(30));
    std::vector<char> pixels;
    for (const std::string& row : ArtFromImage(block))
        pixels.insert(pixels.end(), row.begin(), row.end());

    // Ranges may overlap, repeat a top row or skip rows, but their tops do not go back.
    const std::vector<std::pair<int, int>> ranges = {{2, 10}, {4, 8}, {4, 12}, {11, 13}, {22, 27}};
    std::vector<CTextArt> expected;
    for (const auto& [top, bottom] : ranges)
        expected.push_back(ArtFromImage(block.CutRect({0, top, Width, bottom})));

    for (const size_t stripSize : {1, 2, 7, 13, 40, 1000}) {
        EXPECT_EQ(CBandCollector({runs, stripSize}, Width, false, ranges).bands, expected);
        EXPECT_EQ(CBandCollector({pixels, stripSize}, Width, true, ranges).bands, expected);
    }
}

TEST(ImageReader, RefusesWhatAClientMustNotDeliver) {
    const auto errorOf = [](const std::vector<CRun>& runs, int width, bool gray = false) {
        return RaisedError([&] { CBandCollector({runs, 1}, width, gray, {{0, 1}}); });
    };
    // In turn: a run past the width, runs out of order, a row without its end, and widths too
    // large and zero.
    EXPECT_EQ(errorOf({{0, 9}, RowEnd}, 8), "ERR_DV_IMAGE_BAD_RUNS");
    EXPECT_EQ(errorOf({{4, 6}, {0, 2}, RowEnd}, 8), "ERR_DV_IMAGE_BAD_RUNS");
    EXPECT_EQ(errorOf({{0, 2}}, 8), "ERR_DV_IMAGE_TOO_FEW_ROWS");
    EXPECT_EQ(errorOf({RowEnd}, MaxRleSize + 1), "ERR_DV_IMAGE_BAD_WIDTH");
    EXPECT_EQ(errorOf({RowEnd}, 0, true), "ERR_DV_IMAGE_BAD_WIDTH");

    const std::vector<char> pixels(40);
    // The third range returns to row 1 after one that began at row 5, which the reader refuses.
    EXPECT_THROW(CBandCollector({pixels, 4}, 4, true, {{0, 2}, {5, 6}, {1, 7}}), Cvx::CAssertionFailure);
}

}  // namespace
}  // namespace Draveth::Testing
