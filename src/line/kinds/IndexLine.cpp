#include "line/kinds/IndexLine.h"

namespace Draveth {

CIndexLine::CIndexLine(CLineSource source)
    : CRasterLine(std::move(source)), minPitch(10 * Height() / 22), maxPitch(Cvx::CeilDiv(10 * Height(), 12)) {
    CVX_ASSERT(type.Has(LineType::Index));
}

bool CIndexLine::FindSpaces() {
    measuredPitch = MeasurePitch();
    ClassifyGaps(gaps, 3 * Pitch() / 4, Pitch() / 6);
    ComputeAverageSpace();
    for (int i = 1; i < GapCount() - 1; ++i) {
        if (gaps[i].kind == GapKind::WordSpace && gaps[i].width < 5 * Pitch() / 4 && AdjoinsSmallCharacter(i))
            SetGapKind(gaps[i], GapKind::InsideWord);
    }
    return true;
}

int CIndexLine::MeasurePitch() const {
    const int lastGap = GapCount() - 1;
    int sum = 0;
    int count = 0;
    for (int before = 0, after = 1; after <= lastGap; ++after) {
        if (after < lastGap && gaps[after].width <= Height() / 15)
            continue;
        if (const int width = gaps[after].start - gaps[before].end; width >= minPitch && width <= maxPitch) {
            sum += width;
            ++count;
        }
        before = after;
    }
    return count > 0 ? Cvx::RoundDiv(sum, count) : -1;
}

/// Narrow ink beside the gap is a character of its own unless it is a splinter of the ink beyond it.
bool CIndexLine::AdjoinsSmallCharacter(int gapIndex) const {
    const auto isSmall = [&](int gapBefore) { return InkAfterGap(gaps, gapBefore) <= Pitch() / 3; };
    const auto isSplinter = [&](int crack, int gapBeforeRest) {
        return gaps[crack].kind == GapKind::NarrowInsideWord && InkAfterGap(gaps, gapBeforeRest) < 4 * Pitch() / 5;
    };
    return (isSmall(gapIndex - 1) && !isSplinter(gapIndex - 1, gapIndex - 2)) ||
           (isSmall(gapIndex) && !isSplinter(gapIndex + 1, gapIndex + 1));
}

}  // namespace Draveth
