#pragma once

#include "image/texture/TextureCell.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Draveth {

using CTextureRegions = std::vector<CTextureCell>;

/// How much of its side a region must share with its neighbours to be joined with them, and how far they may reach
/// beyond it: among the regions themselves, and with the cells that may join them.
struct CRegionMergeParams {
    int withinNumerator;
    int withinDenominator;
    int acrossNumerator;
    int acrossDenominator;
};

/// Joins `regions` with each other and with those `candidates` that border them, where the union is still about a
/// rectangle. Both end sorted by top and then by left; the candidates keep those that were not taken.
void MergeTextureRegions(const CRegionMergeParams& params, CTextureRegions& regions, CTextureRegions& candidates);

/// Grows regions from the cells that surely hold texture; fine texture gets regions of its own.
CTextureRegions GroupCells(const CTextureRegions& cells);

/// The order of anything with a `rect`: by top, and then by left.
inline constexpr auto TopAndLeft = [](const auto& item) { return std::pair(item.rect.top, item.rect.left); };

}  // namespace Draveth
