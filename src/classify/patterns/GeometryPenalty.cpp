/*
 * Scores how badly the height and position of a piece suit a grapheme. Sizes in rows become
 * percentages of the reference height in CVerticalMeasures, and OmnifontGeometryPenalty compares
 * each with its range in a CGraphemeGeometry and sums the squared excesses. The ranges come from
 * an archive or, for shifted readings, from the two fixed sets in ShiftedGeometry.
 */
#include "classify/patterns/GeometryPenalty.h"

#include <algorithm>

#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Archive.h"

namespace Draveth {

int CMeasureRange::Excess(int value) const {
    constexpr int64_t Limit = 10000;  // Far beyond what reaches any distance cap.
    // Widened to 64 bits because the difference of two ints may not fit an int. An open end, NoMin
    // or NoMax, never yields an excess, since no int lies beyond it.
    const int64_t excess = value < min ? int64_t{min} - value : value > max ? int64_t{value} - max : 0;
    return static_cast<int>(std::min(excess, Limit));
}

void CMeasureRange::Read(Cvx::CArchive& archive) {
    min = archive.Read<int32_t>();
    max = archive.Read<int32_t>();
}

void CMeasureRange::Write(Cvx::CArchive& archive) const {
    archive.Write<int32_t>(min);
    archive.Write<int32_t>(max);
}

CVerticalMeasures::CVerticalMeasures(int rows, int baseLine, int referenceHeight)
    : height(PercentOf(rows, referenceHeight)),
      middle(PercentOf((2 * baseLine - rows) / 2, referenceHeight)),
      top(PercentOf(baseLine, referenceHeight)),
      depth(PercentOf(rows - baseLine, referenceHeight)) {}

void CGraphemeGeometry::Read(Cvx::CArchive& archive) {
    // The order is the file layout and has to match Write: four ranges, each as min and then max.
    for (CMeasureRange* range : {&height, &middle, &top, &depth})
        range->Read(archive);
}

void CGraphemeGeometry::Write(Cvx::CArchive& archive) const {
    for (const CMeasureRange* range : {&height, &middle, &top, &depth})
        range->Write(archive);
}

const CGraphemeGeometry& ShiftedGeometry(const CRecVariant& variant) {
    constexpr int32_t NoMin = CMeasureRange::NoMin, NoMax = CMeasureRange::NoMax;
    static constexpr CGraphemeGeometry Raised{{33, 100}, {75, NoMax}, {100, NoMax}, {NoMin, -50}};
    static constexpr CGraphemeGeometry Lowered{{33, 100}, {-33, 33}, {NoMin, 50}, {20, NoMax}};
    // The superscript flag alone decides below, so every other shifted variant counts as lowered.
    CVX_ASSERT(variant.IsShifted());
    return variant.Has(RVF_Superscript) ? Raised : Lowered;
}

int OmnifontGeometryPenalty(const CVerticalMeasures& measures, const CGraphemeGeometry& geometry, Grapheme grapheme) {
    // An excess of 10 costs 3 * 100 / 50 = 6, while one of 4 or less rounds down to nothing. At
    // the limit of 10000 the product is 300 million, which still fits an int.
    const auto cost = [](CMeasureRange range, int value) { return 3 * range.Excess(value) * range.Excess(value) / 50; };
    // Marks differ from each other mostly by where they stand.
    const int positionFactor = AccentMarkGraphemes.Has(grapheme) ? 7 : 1;
    return cost(geometry.height, measures.height) +
           positionFactor * (cost(geometry.middle, measures.middle) + cost(geometry.top, measures.top) +
                             cost(geometry.depth, measures.depth));
}

}  // namespace Draveth
