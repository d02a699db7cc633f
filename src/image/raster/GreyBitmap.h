#pragma once

#include "platform/corvix/Object.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Draveth {

struct CGreyBitmapBody : Cvx::IObject {
    int width = 0;
    int height = 0;
    int maxValue = -1;
    std::vector<int16_t> cells;
};

/// An eight-bit picture in the form of a device-independent bitmap: its information header's sizes (one plane of eight
/// bits a pixel, the header's other fields 0), a palette of 256 greys, and the rows from the bottom up, each padded to
/// a whole number of 32-bit words.
struct CGreyDib {
    static constexpr int Alignment = 4;
    static constexpr int Planes = 1;
    static constexpr int BitsPerPixel = 8;

    struct CColour {
        uint8_t blue = 0;
        uint8_t green = 0;
        uint8_t red = 0;
        uint8_t reserved = 0;
    };

    int width = 0;
    int height = 0;
    /// Bytes of one row.
    int stride = 0;
    std::array<CColour, 256> palette{};
    /// The bottom row first.
    std::vector<uint8_t> bits;

    const uint8_t* Row(int bottomUpIndex) const { return bits.data() + static_cast<size_t>(bottomUpIndex) * stride; }
};

/// A small picture of ink amounts, from 0 for none to MaxValue() for full ink. Copies share their cells until one is
/// written to.
class CGreyBitmap {
public:
    CGreyBitmap() = default;
    /// A bitmap without ink. A `maxValue` of -1 means that it is not set yet.
    CGreyBitmap(int width, int height, int maxValue = -1);

    bool IsNull() const { return body == nullptr; }
    int Width() const { return body->width; }
    int Height() const { return body->height; }
    int MaxValue() const { return body->maxValue; }
    void SetMaxValue(int maxValue) { MakeUnique().maxValue = maxValue; }

    /// Row by row from the top.
    std::span<const int16_t> Cells() const { return body->cells; }
    std::span<int16_t> MutableCells() { return MakeUnique().cells; }
    const int16_t* Row(int y) const { return body->cells.data() + y * Width(); }
    int16_t* MutableRow(int y) { return MakeUnique().cells.data() + y * Width(); }
    int At(int x, int y) const { return Row(y)[x]; }

    /// The same picture with another value for full ink; cells are rounded up.
    [[nodiscard]] CGreyBitmap Rescale(int newMaxValue) const;
    /// Growing repeats cells; shrinking takes their mean, rounded up.
    [[nodiscard]] CGreyBitmap Resize(int newWidth, int newHeight) const;
    [[nodiscard]] CGreyBitmap Mirror() const;
    /// Shows full ink black and none white; the maximum must be set.
    CGreyDib ToDIB() const;

private:
    Cvx::CPtr<CGreyBitmapBody> body;

    CGreyBitmapBody& MakeUnique();
    CGreyBitmap ResizeWidth(int newWidth) const;
    CGreyBitmap ResizeHeight(int newHeight) const;
};

}  // namespace Draveth
