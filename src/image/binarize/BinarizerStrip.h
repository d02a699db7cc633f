#pragma once

#include "image/binarize/ColumnAnalysis.h"
#include "image/binarize/ThresholdMaps.h"

namespace Draveth {

/// The thresholds of one range of columns, and how far they can be trusted.
struct CBinarizerStrip {
    CThresholdMaps maps;
    /// Columns whose threshold makes most of the cell ink, or lies in noise that reaches from paper to ink.
    int badColumns = 0;
    /// Other columns whose threshold lies in the darkest noise of the cell.
    int weakColumns = 0;

    CBinarizerStrip(const CGrayImage& band, CColumnRange range);

private:
    void CountDoubtfulColumns(const CStripDesc& cell, std::span<const uint8_t> thresholds);
};

}  // namespace Draveth
