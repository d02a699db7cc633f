#pragma once

#include "image/rle/RleImage.h"
#include "platform/corvix/Rational.h"

#include <span>

namespace Draveth {

/// Finds long thin horizontal strokes in a line image and erases them, sparing the letters that cross them.
class CUnderlineFinder {
public:
    CUnderlineFinder(const CRLEImage& image, int height, int baseRow, Cvx::rational window)
        : image(image), height(height), baseRow(baseRow), window(window) {}

    /// Erases the strokes within the rectangles. True when anything was erased.
    bool EraseInRects(std::span<const Cvx::CRect> rects);
    /// The image as cleaned so far.
    const CRLEImage& Image() const { return image; }

private:
    CRLEImage image;
    int height;
    int baseRow;
    Cvx::rational window;
};

}  // namespace Draveth
