/*
 * Turns the levels of a strip's cells into one grey threshold per column and joins the strips into
 * the maps of the band. The filled maps are still raw: the clearances and the order of the three
 * thresholds come only with the merge.
 */
#include "image/binarize/ThresholdMaps.h"

#include "platform/corvix/Settings.h"

#include <algorithm>

namespace Draveth {

namespace {

constinit Cvx::CSetup<bool> UsePredefinedThreshold{"Draveth\\Binarizer", "UsePredefinedThreshold", false};
constinit Cvx::CSetup<int> PredefinedThreshold{"Draveth\\Binarizer", "PredefinedThreshold", 128};
constinit Cvx::CSetup<int> PredefinedThresholdLight{"Draveth\\Binarizer", "PredefinedThresholdLight", 64};
constinit Cvx::CSetup<int> PredefinedThresholdDark{"Draveth\\Binarizer", "PredefinedThresholdDark", 192};

// A light or dark level lies at the very edge of a cluster; its threshold keeps clear of that.
constexpr int LightClearance = 8;
constexpr int DarkClearance = 10;

void FillMap(std::span<uint8_t> map, std::span<const CStripDesc> cells, int CStripDesc::*level,
             const Cvx::CSetup<int>& predefined) {
    if (UsePredefinedThreshold.Get()) {
        std::ranges::fill(map, std::clamp(predefined.Get(), 0, UINT8_MAX));
        return;
    }
    // There must be at least one cell, and a cell between two others needs room for two of these
    // thirds, since a slope cuts into it from either side.
    const int third = GetCellWidth(cells.front().resolution) / 3;
    auto column = map.begin();
    int border = 0;
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const int from = GreysPerLevel * cells[i].*level;
        const int to = GreysPerLevel * cells[i + 1].*level;
        border += cells[i].width;
        // With levels 20 and 30 and a third of 26, the map stays at 80 until 26 columns before the
        // border, climbs to 119 over the next 52 and goes on at 120.
        column = std::fill_n(column, map.begin() + border - third - column, from);
        for (int step = 1; step <= 2 * third; ++step)
            *column++ = static_cast<uint8_t>(from + step * (to - from) / (2 * third + 1));
    }
    std::fill(column, map.end(), GreysPerLevel * cells.back().*level);
}

}  // namespace

CThresholdMaps FillStripMaps(std::span<const CStripDesc> cells, int width) {
    CThresholdMaps maps(width);
    FillMap(maps.light, cells, &CStripDesc::lightLevel, PredefinedThresholdLight);
    FillMap(maps.normal, cells, &CStripDesc::normalLevel, PredefinedThreshold);
    FillMap(maps.dark, cells, &CStripDesc::darkLevel, PredefinedThresholdDark);
    return maps;
}

void MergeStripMaps(CThresholdMaps& band, const CThresholdMaps& strip, int start, bool secondPass) {
    for (size_t i = 0; i < strip.normal.size(); ++i) {
        const int normal = strip.normal[i];
        // Strip values of 140, 120 and 90 give 132, 120 and 100 in the first pass, and 132, 132
        // and 120 in the second. Bounding by the normal threshold keeps the order and also keeps
        // the results within a byte.
        const int light = std::max(strip.light[i] - LightClearance, normal);
        const int dark = std::min(strip.dark[i] + DarkClearance, normal);
        band.light[start + i] = static_cast<uint8_t>(light);
        band.normal[start + i] = static_cast<uint8_t>(secondPass ? light : normal);
        band.dark[start + i] = static_cast<uint8_t>(secondPass ? normal : dark);
    }
}

}  // namespace Draveth
