/*
 * Compares a band with its column thresholds and gathers the ink as runs, row by row from the top.
 * A plain threshold tests whole rows; the bounded variants walk the run lists of one or two
 * earlier images in step with the band and test only the pixels that those leave open. All share
 * one helper, which must get the runs of a row from left to right and then the end of that row.
 */
#include "image/binarize/Thresholding.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>
#include <cstring>

namespace Draveth {

namespace {

/// Tests the pixels of a band against the thresholds of their columns and collects the ink as runs.
class CThresholder {
public:
    CThresholder(const CGrayImage& band, std::span<const uint8_t> map, int offset)
        : pixels(band.Row(0)),
          width(band.Width()),
          limits(static_cast<size_t>(width)),
          isInk(limits.size()),
          builder(width) {
        CVX_ASSERT(map.size() >= limits.size());
        // A limit can be 256, which no pixel reaches, and that does not fit a byte: 250 with an
        // offset of 10 gives 256, and the column stays white even at grey 255. A limit of 0 makes
        // the whole column ink.
        for (size_t x = 0; x < limits.size(); ++x)
            limits[x] = static_cast<int16_t>(std::clamp(map[x] + offset, 0, UINT8_MAX + 1));
    }

    /// Quick over long stretches of one colour: both the comparison and the searches use vector instructions.
    void TestRow() {
        std::transform(pixels, pixels + width, limits.begin(), isInk.begin(),
                       [](int16_t pixel, int16_t limit) { return static_cast<uint8_t>(pixel >= limit); });
        for (int start = Find(0, true); start < width;) {
            const int end = Find(start, false);
            builder.AddRun(start, end);
            start = Find(end, true);
        }
    }

    // The pixel that stops the inner loop is known to be paper, so the outer loop steps over it. A
    // paper pixel at the start of a search yields an empty run, which the builder has to put up
    // with.
    void TestColumns(int from, int to) {
        const int16_t* const limit = limits.data();
        for (int x = from; x < to; ++x) {
            const int start = x;
            while (x < to && pixels[x] >= limit[x])
                ++x;
            builder.AddRun(start, x);
        }
    }

    void TakeAsInk(int from, int to) { builder.AddRun(from, to); }

    void EndRow() {
        builder.EndRow();
        // Relies on the rows lying one after another without padding.
        pixels += width;
    }

    CRLEImage Build() const { return builder.Build(); }

private:
    const uint8_t* pixels;
    int width;
    std::vector<int16_t> limits;
    std::vector<uint8_t> isInk;
    CRLEBuilder builder;

    int Find(int from, bool ink) const {
        const void* const found = std::memchr(isInk.data() + from, ink, static_cast<size_t>(width - from));
        return found == nullptr ? width : static_cast<int>(static_cast<const uint8_t*>(found) - isInk.data());
    }
};

bool HasSizeOf(const CRLEImage& image, const CGrayImage& band) {
    return !image.IsNull() && image.Width() == band.Width() && image.Height() == band.Height();
}

}  // namespace

CRLEImage BuildByThreshold(const CGrayImage& band, std::span<const uint8_t> map, int offset) {
    CThresholder thresholder(band, map, offset);
    for (int y = 0; y < band.Height(); ++y) {
        thresholder.TestRow();
        thresholder.EndRow();
    }
    return thresholder.Build();
}

CRLEImage BuildInside(const CGrayImage& band, const CRLEImage& outer, std::span<const uint8_t> map, int offset) {
    return BuildBetween(band, CRLEImage(band.Width(), band.Height()), outer, map, offset);
}

CRLEImage BuildBetween(const CGrayImage& band, const CRLEImage& inner, const CRLEImage& outer,
                       std::span<const uint8_t> map, int offset) {
    // The run lists have no row index, so a different height or width would put them out of step
    // with the pixels.
    CVX_ASSERT(HasSizeOf(inner, band) && HasSizeOf(outer, band));
    CThresholder thresholder(band, map, offset);
    const int width = band.Width();
    const CRun* certain = inner.Rows();
    const CRun* possible = outer.Rows();
    for (int y = 0; y < band.Height(); ++y, ++possible, ++certain) {
        for (; possible->start < width; ++possible) {
            // With a possible run 10 to 50 and a certain run 20 to 30, columns 10 to 19 are
            // tested, 20 to 29 taken as ink and 30 to 49 tested. Certain ink outside the possible
            // run is ignored.
            for (int x = possible->start; x < possible->end;) {
                // The mark at the end of a row must report a scan end beyond every column, or this
                // search would run on into the next row.
                while (certain->ScanEnd() <= x)
                    ++certain;
                const int inkStart = std::clamp<int>(certain->start, x, possible->end);
                thresholder.TestColumns(x, inkStart);
                x = std::min<int>(certain->ScanEnd(), possible->end);
                thresholder.TakeAsInk(inkStart, x);
            }
        }
        // Certain runs may remain to the right of the last possible one. Both pointers have to
        // stand on their end marks here, because the loop header then moves each to its next row.
        while (certain->start < width)
            ++certain;
        CVX_ASSERT(*possible == RowEnd && *certain == RowEnd);
        thresholder.EndRow();
    }
    return thresholder.Build();
}

}  // namespace Draveth
