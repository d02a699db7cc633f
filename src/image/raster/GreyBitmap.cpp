/*
 * Stores small ink pictures in shared, counted bodies and derives rescaled, resized, mirrored and
 * device-independent copies from them. The transformations read the source and fill a new bitmap,
 * so the source is left as it was. Resizing runs one resampler over all rows and then over all
 * columns, while direct writes separate a shared body first through MakeUnique.
 */
#include "image/raster/GreyBitmap.h"

#include "image/rle/RatioTable.h"
#include "platform/corvix/Rounding.h"

#include <algorithm>

namespace Draveth {

namespace {

/// Resamples one row or column, whose cells lie `step` apart in both bitmaps.
class CCellResampler {
public:
    CCellResampler(int oldLength, int newLength)
        : shrinks(newLength < oldLength),
          shorter(std::min(oldLength, newLength)),
          table(std::max(oldLength, newLength), shorter) {}

    void Run(const int16_t* source, int16_t* target, int step) const {
        for (int i = 0; i < shorter; ++i) {
            if (shrinks) {
                int sum = 0;
                for (int j = table[i]; j < table[i + 1]; ++j)
                    sum += source[j * step];
                // The mean is rounded up so that faint ink survives: cells 0, 0, 1 give (1 + 3 -
                // 1) / 3 = 1.
                target[i * step] = static_cast<int16_t>(sum > 0 ? (sum + table.Span(i) - 1) / table.Span(i) : 0);
            } else {
                for (int j = table[i]; j < table[i + 1]; ++j)
                    target[j * step] = source[i * step];
            }
        }
    }

private:
    bool shrinks;
    int shorter;
    CRatioTable table;
};

}  // namespace

CGreyBitmap::CGreyBitmap(int width, int height, int maxValue) : body(Cvx::MakeObject<CGreyBitmapBody>()) {
    CVX_ASSERT(width >= 1 && height >= 1);
    body->width = width;
    body->height = height;
    body->maxValue = maxValue;
    body->cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

CGreyBitmapBody& CGreyBitmap::MakeUnique() {
    if (body->RefCount() != 1) {
        // The constructor makes a separate body, and the cells are then copied into it. Row
        // pointers taken earlier still lead to the old body, so fetch them again after a write.
        const CGreyBitmap copy(Width(), Height(), MaxValue());
        copy.body->cells = body->cells;
        *this = copy;
    }
    return *body;
}

CGreyBitmap CGreyBitmap::Rescale(int newMaxValue) const {
    const int oldMaxValue = MaxValue();
    // A maximum that is not set yet is -1 and fails here.
    CVX_ASSERT(oldMaxValue >= 1 && newMaxValue >= 1);
    CGreyBitmap result(Width(), Height(), newMaxValue);
    std::ranges::transform(Cells(), result.MutableCells().begin(), [&](int64_t cell) {
        // Rounding up keeps any ink visible while full ink stays exact: from maximum 100 to 10,
        // cell 1 gives (10 + 99) / 100 = 1 and cell 100 gives 1099 / 100 = 10. The result is
        // stored in 16 bits, so the new maximum must fit them.
        return static_cast<int16_t>((cell * newMaxValue + (cell > 0 ? oldMaxValue - 1 : 0)) / oldMaxValue);
    });
    return result;
}

CGreyBitmap CGreyBitmap::Resize(int newWidth, int newHeight) const {
    // Each pass rounds up by itself, so shrinking both ways can exceed the plain mean: rows 3, 0
    // and 1, 0 become 2 and 1, then 2, although the mean of the four is 1.
    return ResizeWidth(newWidth).ResizeHeight(newHeight);
}

CGreyBitmap CGreyBitmap::ResizeWidth(int newWidth) const {
    if (newWidth == Width())
        return *this;
    CGreyBitmap result(newWidth, Height(), MaxValue());
    const CCellResampler resampler(Width(), newWidth);
    for (int y = 0; y < Height(); ++y)
        resampler.Run(Row(y), result.MutableRow(y), 1);
    return result;
}

CGreyBitmap CGreyBitmap::ResizeHeight(int newHeight) const {
    if (newHeight == Height())
        return *this;
    CGreyBitmap result(Width(), newHeight, MaxValue());
    const CCellResampler resampler(Height(), newHeight);
    // Cells of a column lie Width() apart in both bitmaps, because only the height differs.
    for (int x = 0; x < Width(); ++x)
        resampler.Run(Row(0) + x, result.MutableRow(0) + x, Width());
    return result;
}

CGreyBitmap CGreyBitmap::Mirror() const {
    CGreyBitmap result(Width(), Height(), MaxValue());
    for (int y = 0; y < Height(); ++y)
        std::reverse_copy(Row(y), Row(y) + Width(), result.MutableRow(y));
    return result;
}

CGreyDib CGreyBitmap::ToDIB() const {
    CVX_ASSERT(!IsNull() && MaxValue() >= 1);
    constexpr int Levels = 256;
    constexpr int Black = Levels - 1;
    CGreyDib dib{.width = Width(),
                 .height = Height(),
                 .stride = (Width() + CGreyDib::Alignment - 1) / CGreyDib::Alignment * CGreyDib::Alignment};
    // A byte counts ink, so its palette entry is the grey that much ink shows.
    for (int value = 0; value < Levels; ++value) {
        const auto grey = static_cast<uint8_t>(Black - value);
        dib.palette[value] = {.blue = grey, .green = grey, .red = grey};
    }
    // A width of 5 gives a stride of 8; the three padding bytes of each row stay 0.
    dib.bits.resize(static_cast<size_t>(dib.stride) * static_cast<size_t>(dib.height));
    for (int y = 0; y < Height(); ++y) {
        uint8_t* const target = dib.bits.data() + static_cast<size_t>(Height() - 1 - y) * dib.stride;
        std::transform(Row(y), Row(y) + Width(), target, [&](int64_t cell) {
            // Cells must lie between 0 and the maximum to fit a byte. Cell 2 of maximum 5 becomes
            // 102, which the palette shows as grey 153.
            return static_cast<uint8_t>(Cvx::RoundDiv(cell * Black, int64_t{MaxValue()}));
        });
    }
    return dib;
}

}  // namespace Draveth
