#pragma once

#include "image/binarize/fit/StripDesc.h"

#include <vector>

namespace Draveth {

/// For every column, the grey from which on a pixel is ink in each of the three binarisations.
struct CThresholdMaps {
    std::vector<uint8_t> light;
    std::vector<uint8_t> normal;
    std::vector<uint8_t> dark;

    /// Thresholds that hardly any pixel reaches.
    explicit CThresholdMaps(int width = 0) : light(width, UINT8_MAX), normal(light), dark(light) {}
};

/// Spreads the levels of a strip's cells over its columns: flat across the middle third of each cell and sloping in
/// between. The settings may prescribe fixed thresholds instead.
CThresholdMaps FillStripMaps(std::span<const CStripDesc> cells, int width);
/// Writes a strip's maps into those of the band from column `start` on, so that light >= normal >= dark.
/// The second pass takes everything one step lighter.
void MergeStripMaps(CThresholdMaps& band, const CThresholdMaps& strip, int start, bool secondPass);

}  // namespace Draveth
