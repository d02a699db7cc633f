/*
 * Converts images between runs and a bordered one-bit raster. FromRLE clears the raster and draws
 * each run a word at a time; ToRLE finds the colour changes in each row and hands the runs between
 * them to a builder. Both rely on the border offset built into WordOf and BitOf.
 */
#include "image/raster/RasterImage.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>
#include <bit>

namespace Draveth {

namespace {

constexpr int WordBits = 32;
constexpr uint32_t AllBits = ~0u;

void DrawRun(uint32_t* row, CRun run) {
    const int first = CRasterImage::WordOf(run.start);
    const int last = CRasterImage::WordOf(run.end);
    const uint32_t fromStart = ~(CRasterImage::BitOf(run.start) - 1);
    const uint32_t beforeEnd = CRasterImage::BitOf(run.end) - 1;
    if (first == last) {
        // Both masks must apply together here, or ink would spill to the ends of the word.
        row[first] |= fromStart & beforeEnd;
        return;
    }
    row[first] |= fromStart;
    std::fill(row + first + 1, row + last, AllBits);
    // The end is exclusive, so an end on a word boundary gives an empty mask. This word still
    // exists, thanks to the extra one in the stride.
    row[last] |= beforeEnd;
}

}  // namespace

CRasterImage::CRasterImage(const CRLEImage& image) {
    if (!image.IsNull())
        FromRLE(image);
}

void CRasterImage::FromRLE(const CRLEImage& image) {
    width = image.Width();
    height = image.Height();
    stride = (width + WordBits - 1) / WordBits + 1;
    pixels.assign(static_cast<size_t>((height + 2) * stride), 0);
    // One word for each row's end, to which the loop adds one for each run.
    runWordCount = height;
    image.ForEachRun([this](int y, CRun run) {
        DrawRun(Row(y), run);
        ++runWordCount;
    });
}

CRLEImage CRasterImage::ToRLE(int capacityHint) const {
    CVX_ASSERT(!IsEmpty());
    const int rowNeed = MaxRowWords(width);
    const int64_t imageNeed = int64_t{height} * rowNeed;
    int64_t capacity = capacityHint > rowNeed ? capacityHint : runWordCount + rowNeed;
    CRLEBuilder builder(width, static_cast<int>(std::min(capacity, imageNeed)));
    for (int y = 0; y < height; ++y) {
        // The room grows by half, and by a row at least, whenever a whole row might not fit.
        if (capacity - builder.WordCount() < rowNeed) {
            CVX_ASSERT(capacity < imageNeed);
            capacity = 3 * capacity / 2 > imageNeed ? imageNeed : std::max(capacity + rowNeed, 3 * capacity / 2);
        }
        bool black = false;
        int start = 0;
        for (int word = 0; word < stride; ++word) {
            const uint32_t bits = Row(y)[word];
            // A set bit marks a pixel that differs from its left neighbour; `black` carries the
            // last pixel over from the previous word. Bits 0110 after white give changes 1010,
            // hence a run from bit 1 up to bit 3.
            for (uint32_t changes = bits ^ (bits << 1 | uint32_t{black}); changes != 0; changes &= changes - 1) {
                const int x = std::clamp(word * WordBits + std::countr_zero(changes) - Border, 0, width);
                if (black)
                    builder.AddRun(start, x);
                start = x;
                black = !black;
            }
        }
        // A run is still open only if the row's very last border bit is black.
        if (black)
            builder.AddRun(start, width);
        builder.EndRow();
    }
    return builder.Build(static_cast<int>(capacity));
}

}  // namespace Draveth
