#pragma once

#include "platform/corvix/Object.h"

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

/// A small picture of ink amounts, from 0 for none to MaxValue() for full ink. Copies share their cells until one is
/// written to. Nothing shows one on screen, so it is never made into a bitmap of a windowing system.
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

private:
    Cvx::CPtr<CGreyBitmapBody> body;

    CGreyBitmapBody& MakeUnique();
    CGreyBitmap ResizeWidth(int newWidth) const;
    CGreyBitmap ResizeHeight(int newHeight) const;
};

}  // namespace Draveth
