#pragma once

#include <algorithm>
#include <cstdint>

#include "shape/MetricImage.h"

namespace Draveth {

/// The size and base line of a character's image, which are compared before its ink is.
struct CSampleSize {
    /// Larger images are shrunk to this, each dimension by itself, before they meet a user pattern.
    static constexpr int MaxWidth = 80;
    static constexpr int MaxHeight = 40;

    int width = 0;
    int height = 0;
    int base = 0;  ///< counted from the first row

    static CSampleSize Of(const CMetricImage& image) { return {image.Width(), image.Rows(), image.baseLine}; }

    /// The size after shrinking. The base is scaled in 64 bits: a stored one of 53687092 times 40 would overflow an
    /// int.
    CSampleSize Scaled() const {
        return {std::min(width, MaxWidth), std::min(height, MaxHeight),
                height > MaxHeight ? static_cast<int>(int64_t{base} * MaxHeight / height) : base};
    }
    /// So small that one pixel out of place spoils a comparison.
    bool IsSmall() const { return width < SmallSide || height < SmallSide; }

    /// What one pixel is worth in twentieths of the size, times 65536.
    int WidthFactor() const { return (20 << 16) / std::max({width, height / 3, SmallSide}); }
    int HeightFactor() const { return (20 << 16) / std::max(height, SmallSide); }

    bool operator==(const CSampleSize&) const = default;

private:
    static constexpr int SmallSide = 7;
};

/// The image at the size at which it is compared and stored.
inline CRLEImage ScaleSample(CRLEImage image) {
    if (image.Height() > CSampleSize::MaxHeight)
        image.ResampleHeight(CSampleSize::MaxHeight);
    if (image.Width() > CSampleSize::MaxWidth)
        image.ResampleWidth(CSampleSize::MaxWidth);
    return image;
}

}  // namespace Draveth
