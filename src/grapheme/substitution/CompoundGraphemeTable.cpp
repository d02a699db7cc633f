/*
 * Finds which two graphemes a compound is made of by binary search in a constant table built into
 * the program. Both lookups go through the same search.
 */
#include "grapheme/substitution/CompoundGraphemeTable.h"

#include <algorithm>

namespace Draveth {

namespace {

constexpr CCompoundGrapheme Compounds[] = {
#include "grapheme/tables/CompoundGraphemes.inc"
};

// Both bounds in Find rely on this order, so an unsorted row stops the build.
static_assert(std::ranges::is_sorted(Compounds, {}, &CCompoundGrapheme::compound));

}  // namespace

std::span<const CCompoundGrapheme> CCompoundGraphemeTable::Find(Grapheme compound) {
    CVX_ASSERT(IsValidGrapheme(compound));
    return {std::ranges::lower_bound(Compounds, compound, {}, &CCompoundGrapheme::compound),
            std::ranges::upper_bound(Compounds, compound, {}, &CCompoundGrapheme::compound)};
}

// Sides count: a row stored as (left, right) does not match the two swapped.
bool CCompoundGraphemeTable::IsMadeOf(Grapheme compound, Grapheme left, Grapheme right) {
    return std::ranges::any_of(Find(compound),
                               [=](const CCompoundGrapheme& row) { return row.left == left && row.right == right; });
}

}  // namespace Draveth
