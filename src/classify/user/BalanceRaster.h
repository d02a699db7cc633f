#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/raster/GreyBitmap.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// A grey image of a raster: each cell the number of samples black in it, from 0 to the sample count. The counts are
/// 32 bits wide, as many as a stored raster may hold, so that a mirror or a conversion changes none of them.
class CBlackCounts {
public:
    CBlackCounts(int width, int height, int maxValue);

    int Width() const { return width; }
    int Height() const { return height; }
    int MaxValue() const { return maxValue; }
    std::span<const int32_t> Cells() const { return cells; }
    const int32_t* Row(int y) const { return cells.data() + Index(0, y); }
    int32_t* MutableRow(int y) { return cells.data() + Index(0, y); }
    int At(int x, int y) const { return cells[Index(x, y)]; }

    /// The same picture with another value for full ink; cells are rounded up, as in a grey bitmap.
    [[nodiscard]] CBlackCounts Rescale(int newMaxValue) const;
    /// Growing repeats cells; shrinking takes their mean, rounded up, as in a grey bitmap.
    [[nodiscard]] CBlackCounts Resize(int newWidth, int newHeight) const;
    [[nodiscard]] CBlackCounts Mirror() const;
    /// The same cells in a grey bitmap, whose cells count to at most 32767.
    CGreyBitmap ToGreyBitmap() const;

private:
    int width;
    int height;
    int maxValue;
    std::vector<int32_t> cells;

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width) + x; }
};

/// Black-and-white samples added up. Entry x of a row is the number of black cells less the number of white ones
/// among the row's first x cells, over all samples, so two entries tell how well a whole run agrees with them.
class CBalanceRaster {
public:
    /// Samples are only added while the steps between entries total less than this, which keeps entries in 16 bits.
    static constexpr int StepTotalLimit = 32767;
    /// So many entries may be read beyond the end of the last row. They are zero and belong to no row.
    static constexpr int ReadPadding = 8;

    CBalanceRaster() = default;
    /// No samples yet.
    CBalanceRaster(int width, int height);
    /// From `height` rows of `width` + 1 entries, without the padding.
    CBalanceRaster(int width, int height, int sampleCount, std::vector<int16_t> entries);
    /// Each cell of the counts is the number of samples that are black there; too many are thinned out in proportion,
    /// and further while a row's entries would leave 16 bits. Empty when the proportion leaves no sample, for more
    /// cells than the limit, or when a row is too wide for even one.
    static std::optional<CBalanceRaster> FromGreyImage(const CBlackCounts& grey);
    /// The same samples mirrored left to right, counted out of fewer samples where need be. Empty when a row is too
    /// wide for its mirror to be held even at one sample; a raster made here never is, only one read from a file.
    std::optional<CBalanceRaster> TryMirrored() const;
    /// The same, for a raster whose mirror can be held.
    CBalanceRaster Mirrored() const;

    int Width() const { return width; }
    int Height() const { return height; }
    int Stride() const { return width + 1; }
    int SampleCount() const { return sampleCount; }
    std::span<const int16_t> Entries() const {
        return std::span(entries).first(static_cast<size_t>(Stride() * height));
    }
    const int16_t* Row(int y) const { return entries.data() + y * Stride(); }

    /// Adds a sample with its top left corner at a cell. False when it sticks out or the raster is saturated.
    bool Add(const CRLEImage& sample, Cvx::CPoint corner);

    /// From 0 for an image that agrees with every sample to 2000 for its negative. `runSum` is the entry at the end
    /// less the entry at the start, summed over the image's runs.
    int Distance(int64_t runSum) const {
        return static_cast<int>((Unit - normFactor * (endBalance + 2 * runSum)) >> UnitShift);
    }

    /// Whether every run sum lies within 16 bits. It does unless the raster was stored with heavier cells than samples
    /// can give.
    bool HasShortSums() const { return stepTotal <= INT16_MAX; }
    /// Whether the entries can be the sum of that many samples.
    bool HasPossibleSteps() const;
    /// Each cell the number of samples black in it.
    CBlackCounts ToGreyImage() const;

private:
    static constexpr int UnitShift = 20;
    static constexpr int64_t Unit = 1000 << UnitShift;

    /// The rows, then the padding.
    std::vector<int16_t> entries = std::vector<int16_t>(ReadPadding);
    int width = 0;
    int height = 0;
    int64_t normFactor = 0;
    /// The white cells less the black ones.
    int64_t endBalance = 0;
    /// The sum of the steps' magnitudes: the best agreement that any image can reach.
    int64_t stepTotal = 0;
    int sampleCount = 0;

    /// From counts whose rows fit the entries.
    explicit CBalanceRaster(const CBlackCounts& grey);

    int16_t* MutableRow(int y) { return entries.data() + y * Stride(); }
    void ComputeTotals();
};

}  // namespace Draveth
