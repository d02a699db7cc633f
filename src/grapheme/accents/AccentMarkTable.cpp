/*
 * Tells which accent kinds a free-standing mark can stand for, and which mark shows a given kind,
 * from one constant array. The array is sorted while compiling; the lookup by grapheme depends on
 * that order, the lookup by kind does not. What the lookups hand out points into the array, so it
 * stays valid for the whole run.
 */
#include "grapheme/accents/AccentMarkTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Draveth {

namespace {

constexpr auto Marks = [] {
    using enum AccentKind;
    using enum AccentPosition;
    auto marks = std::to_array<CAccentMark>({
        {"/_up"_grapheme, Acute, Above},
        {"`_up"_grapheme, Grave, Above},
        {"^_up"_grapheme, Circumflex, Above},
        {"~_up"_grapheme, Tilde, Above},
        {"-_up"_grapheme, Macron, Above},
        {"(_up"_grapheme, Breve, Above},
        {"._up"_grapheme, Dot, Above},
        {":_up"_grapheme, Diaeresis, Above},
        {"o_up"_grapheme, Ring, Above},
        {"\"_up"_grapheme, DoubleAcute, Above},
        {"v_up"_grapheme, Caron, Above},
        {"'_up"_grapheme, CommaAbove, Above},
        {"!_up"_grapheme, Tonos, Above},
        {"/:_up"_grapheme, DiaeresisTonos, Above},
        {"o/_up"_grapheme, RingAcute, Above},
        {"g_e_up"_grapheme, SmallE, Above},
        {",_dn"_grapheme, CommaBelow, Below},
        {",_dn"_grapheme, Cedilla, {Below, Attached}},
        {",_dn1"_grapheme, Ogonek, {Below, Attached}},
        {",_dn"_grapheme, Tail, {Below, Attached}},
    });
    // Brings the rows of one grapheme together, as the binary searches in `FindByGrapheme` need:
    // ",_dn" becomes one run of three, for comma below, cedilla and tail.
    std::ranges::sort(marks, {}, [](const CAccentMark& mark) { return std::pair(mark.grapheme, mark.kind); });
    return marks;
}();

}  // namespace

std::span<const CAccentMark> CAccentMarkTable::Rows() {
    return Marks;
}

std::span<const CAccentMark> CAccentMarkTable::FindByGrapheme(Grapheme mark) {
    const std::span<const CAccentMark> rows(std::ranges::lower_bound(Marks, mark, {}, &CAccentMark::grapheme),
                                            std::ranges::upper_bound(Marks, mark, {}, &CAccentMark::grapheme));
    CVX_ASSERT(!rows.empty());
    return rows;
}

const CAccentMark& CAccentMarkTable::FindByKind(AccentKind kind) {
    // The rows are not ordered by kind, hence a linear scan; `None` and `Joined` have no row.
    const auto mark = std::ranges::find(Marks, kind, &CAccentMark::kind);
    CVX_ASSERT(mark != Marks.end());
    return *mark;
}

}  // namespace Draveth
