#pragma once

#include "image/texture/TextureCell.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Draveth {

/// Joins `regions` with each other and with those `candidates` that border them, where the union is still about a
/// rectangle. The result is sorted by top and then by left.
std::vector<CTextureCell> MergeTextureRegions(std::vector<CTextureCell> regions, std::vector<CTextureCell> candidates);

/// Grows regions from the cells that surely hold texture; fine texture gets regions of its own.
std::vector<CTextureCell> GroupCells(const std::vector<CTextureCell>& cells);

/// The order of anything with a `rect`: by top, and then by left.
inline constexpr auto TopAndLeft = [](const auto& item) { return std::pair(item.rect.top, item.rect.left); };

/// Removes every item for which `covers(an earlier item that stays, item)` holds.
template <class Item, class Covers>
void RemoveCovered(std::vector<Item>& items, Covers covers) {
    for (auto outer = items.begin(); outer != items.end(); ++outer)
        items.erase(std::remove_if(outer + 1, items.end(), [&](const Item& inner) { return covers(*outer, inner); }),
                    items.end());
}

}  // namespace Draveth
