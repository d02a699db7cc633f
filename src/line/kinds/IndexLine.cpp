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
    // Four fifths of the pitch is compared as the fraction it is, not cut to whole columns as the limits of the gap
    // classes are: at a pitch of 12, 9 columns fall short of 9.6 and are a splinter.
    const auto isSplinter = [&](int crack, int gapBeforeRest) {
        return gaps[crack].kind == GapKind::NarrowInsideWord && 5 * InkAfterGap(gaps, gapBeforeRest) < 4 * Pitch();
    };
    return (isSmall(gapIndex - 1) && !isSplinter(gapIndex - 1, gapIndex - 2)) ||
           (isSmall(gapIndex) && !isSplinter(gapIndex + 1, gapIndex + 1));
}

}  // namespace Draveth
