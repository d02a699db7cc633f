#pragma once

#include <cstdint>
#include <limits>

#include "classify/patterns/RecVariant.h"
#include "platform/corvix/Assert.h"

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// The values that a measure may take without a penalty. By default, all.
struct CMeasureRange {
    static constexpr int32_t NoMin = std::numeric_limits<int32_t>::min();
    static constexpr int32_t NoMax = std::numeric_limits<int32_t>::max();

    int32_t min = NoMin;
    int32_t max = NoMax;

    /// How far the value lies outside the range, cut to what can be squared and summed safely.
    int Excess(int value) const;

    void Read(Cvx::CArchive& archive);
    void Write(Cvx::CArchive& archive) const;

    bool operator==(const CMeasureRange&) const = default;
};

/// Size and position of a piece on its line, in percent of the reference height.
struct CVerticalMeasures {
    int height;
    int middle;  ///< of the ink, above the base line
    int top;     ///< above the base line
    int depth;   ///< below the base line

    /// `baseLine` is counted from the first of the ink's rows.
    CVerticalMeasures(int rows, int baseLine, int referenceHeight);
};

/// The vertical measures that suit a grapheme.
struct CGraphemeGeometry {
    CMeasureRange height;
    CMeasureRange middle;
    CMeasureRange top;
    CMeasureRange depth;

    void Read(Cvx::CArchive& archive);
    void Write(Cvx::CArchive& archive) const;

    bool operator==(const CGraphemeGeometry&) const = default;
};

/// What a piece of these measures adds to its omnifont or contour distance from the grapheme.
int OmnifontGeometryPenalty(const CVerticalMeasures& measures, const CGraphemeGeometry& geometry, Grapheme grapheme);

/// What suits a raised or lowered reading, whatever its grapheme.
const CGraphemeGeometry& ShiftedGeometry(const CRecVariant& variant);

/// The percentage that a size makes of a whole, which is never zero: a piece's reference height comes from its line,
/// which has at least one row, or from the rows of its own ink, or from a caller's letter height refused below one.
inline int PercentOf(int size, int whole) {
    CVX_ASSERT(whole != 0);
    return 100 * size / whole;
}

}  // namespace Draveth
