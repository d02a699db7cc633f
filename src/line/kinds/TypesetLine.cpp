#include "line/kinds/TypesetLine.h"

#include "line/gaps/GapHistogram.h"
#include "line/gaps/WordSpacing.h"

#include <algorithm>

namespace Draveth {

CTypesetLine::CTypesetLine(CLineSource source) : CRasterLine(std::move(source)) {
    CVX_ASSERT(!type.Has(LineType::Monospace));
}

bool CTypesetLine::FindSpaces() {
    CGapHistogram histogram(*this);
    const bool found = histogram.FindSpaceGap();
    CVX_ASSERT(found);
    int wide = histogram.WideThreshold();
    // In a single word of matrix print, the gaps between the letters would pass for spaces beside those between the
    // dots.
    if (type.Has(LineType::DraftPrinter) && !description.flags.Has(LineFlag::WholeLine) && Options().isMatrixTextType)
        wide = std::max(wide, Height() / 2);
    SetSpaceBounds(wide, histogram.NarrowThreshold(), -1);

    ClassifyGaps(gaps, wide, MinWordGapWidth(gaps, Height(), wide));
    DemoteSpacesAmongWideGaps();
    EstimateSpacing(*this, gaps, true);
    ComputeAverageSpace();
    return true;
}

/// A slight space hardly wider than the letter gap beside it is left for the recognised letters to decide.
void CTypesetLine::DemoteSpacesAmongWideGaps() {
    const int widestDoubtful = 3 * Height() / 5;
    const int lastGap = GapCount() - 1;
    const auto letterGapWidth = [&](int index) {
        return index > 0 && index < lastGap && gaps[index].width <= WideSpace() ? gaps[index].width : 0;
    };
    for (int i = 1; i < lastGap; ++i) {
        CGap& gap = gaps[i];
        if (gap.kind == GapKind::WordSpace && gap.width <= widestDoubtful &&
            3 * std::max(letterGapWidth(i - 1), letterGapWidth(i + 1)) >= 2 * gap.width)
            SetGapKind(gap, GapKind::InsideWord);
    }
}

}  // namespace Draveth
