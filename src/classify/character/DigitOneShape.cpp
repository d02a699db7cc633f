#include "classify/character/DigitOneShape.h"

#include <algorithm>

#include "image/rle/RleImage.h"

namespace Draveth {

namespace {

struct CExtent {
    int left;
    int right;
};

/// The columns that the ink of rows [top, bottom) spans; from the width to 0 when there is none.
CExtent InkHorizontalExtent(const CRLEImage& image, int top, int bottom) {
    const CInkBounds bounds = RleRowsInkBounds(image.Row(top), bottom - top);
    return {std::min(bounds.left, image.Width()), bounds.right};
}

}  // namespace

bool LooksLikeDigitOne(const CRLEImage& image) {
    const int width = image.Width();
    const int height = image.Height();
    if (width <= 5 || 5 * width < height)
        return false;

    // A middle row or column belongs to neither half.
    const int leftEnd = width / 2;
    const int rightStart = (width + 1) / 2;
    const int upperEnd = height / 2;
    const int lowerStart = (height + 1) / 2;

    const int stemDominance = width >= height ? 2 : 3 * width <= height ? 4 : 3;
    if (stemDominance * image.CountInkInRect({0, 0, leftEnd, height}) >
        image.CountInkInRect({rightStart, 0, width, height}))
        return false;
    if (2 * image.CountInkInRect({0, lowerStart, leftEnd, height}) > image.CountInkInRect({0, 0, leftEnd, upperEnd}))
        return false;

    const CExtent flag = InkHorizontalExtent(image, 0, upperEnd);
    const CExtent stem = InkHorizontalExtent(image, lowerStart, height);
    return stem.left - flag.left >= stem.right - stem.left;
}

}  // namespace Draveth
