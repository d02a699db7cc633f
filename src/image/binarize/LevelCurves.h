#pragma once

#include "image/raster/GrayImage.h"

#include <array>
#include <span>

// The binariser sees grey in 64 levels. Threshold level t parts the levels below t, the paper side, from the others.

namespace Draveth {

inline constexpr int GreysPerLevel = 4;
inline constexpr int LevelCount = 64;
inline constexpr int DarkestLevel = LevelCount - 1;

using CLevelCurve = std::array<int, LevelCount>;
using CThresholdCurve = std::array<int, LevelCount + 1>;

/// The width of the cells that get a threshold each: a quarter of an inch, rounded up to a multiple of 8.
int GetCellWidth(int resolution);

/// The histograms of one cell, all that the fit knows of its pixels; a strip holds those of its cells side by side.
/// Each pixel outside the cell's first row and column is counted, and is
/// paired with its left and its upper neighbour.
struct CHistoRow {
    CLevelCurve levelHist{};
    /// Both pixels of the pairs of nearly equal levels: paper and the cores of strokes, but not their edges.
    CLevelCurve flatHist{};
    /// The pairs that a threshold parts.
    CThresholdCurve edgeCount{};
    /// The sum of their differences in level.
    CThresholdCurve edgeContrast{};
    /// Four times the pieces of the paper side less its holes: far from 0 where a threshold cuts through noise.
    CThresholdCurve eulerCurve{};

    CHistoRow() = default;
    /// Measures columns [left, right) of the band.
    CHistoRow(const CGrayImage& band, int left, int right);

    void Smooth(int cellWidth, int bandHeight);

    /// The pixels of the levels below `level`.
    int PixelsBelow(int level) const;
    int PixelsFrom(int level) const { return PixelsBelow(LevelCount) - PixelsBelow(level); }
};

/// A [1, 2, 1] filter and then the mean over five entries; both ends become 0.
void SmoothCurve(std::span<int> curve);
/// The first of the greatest entries from `first` to `last`.
int FindPeak(std::span<const int> curve, int first, int last);

}  // namespace Draveth
