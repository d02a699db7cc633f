#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "platform/corvix/Rect.h"

struct Pix;

namespace Draveth::Client {

/// A Leptonica image: bilevel with 1 for black, or grey with 0 for black. Copies share their pixels.
class CPicture {
public:
    CPicture() = default;
    /// Takes over the reference. Leptonica answers null when memory runs out, which raises the error here.
    explicit CPicture(Pix* owned);
    CPicture(int width, int height, int depth);

    explicit operator bool() const { return pix != nullptr; }
    Pix* Get() const { return pix.get(); }
    int Width() const { return width; }
    int Height() const { return height; }
    Cvx::CRect Bounds() const { return {0, 0, width, height}; }
    bool IsGrey() const { return depth == 8; }

    /// The rectangle must lie inside the picture.
    CPicture Cropped(const Cvx::CRect& rect) const;

    // Pixels are packed into words from the high end.
    uint8_t GreyAt(int x, int y) const { return static_cast<uint8_t>(Row(y)[x / 4] >> (24 - x % 4 * 8)); }
    bool IsBlackAt(int x, int y) const { return (Row(y)[x / 32] >> (31 - x % 32) & 1) != 0; }

    /// Calls `visit(start, end)` for each black run of a row of a bilevel picture.
    template <class Visitor>
    void ForEachRun(int y, Visitor visit) const {
        for (int start = NextPixel(y, 0, true); start < width;) {
            const int end = NextPixel(y, start, false);
            visit(start, end);
            start = NextPixel(y, end, true);
        }
    }

private:
    std::shared_ptr<Pix> pix;
    const uint32_t* words = nullptr;
    int wordsPerRow = 0;
    int width = 0;
    int height = 0;
    int depth = 0;

    const uint32_t* Row(int y) const { return words + static_cast<size_t>(y) * wordsPerRow; }

    /// The first column from `x` on that has the colour, or the width.
    int NextPixel(int y, int x, bool black) const {
        for (; x < width; x = (x | 31) + 1) {
            if (const uint32_t rest = (black ? Row(y)[x / 32] : ~Row(y)[x / 32]) << x % 32)
                return std::min(x + std::countl_zero(rest), width);
        }
        return width;
    }
};

}  // namespace Draveth::Client
