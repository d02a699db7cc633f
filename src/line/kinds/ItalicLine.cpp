#include "line/kinds/ItalicLine.h"

#include "line/gaps/GapHistogram.h"
#include "line/gaps/WordSpacing.h"

#include <algorithm>

namespace Draveth {
namespace {

CLineSource ItalicSource(const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset) {
    CLineSource source = place.DeriveSource(std::move(image), offset);
    CVX_ASSERT(!source.type.Has(LineType::Italic));
    source.type.Set(LineType::Italic);
    return source;
}

}  // namespace

CItalicLine::CItalicLine(Cvx::rational slant, const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset)
    : CTypesetLine(ItalicSource(place, std::move(image), offset)), place(place), slant(slant) {
    baseRows = {place.BaseRow() - offset.y, place.line->StrictBase() - offset.y};
    TakeOverFragmentRecords(*place.line);
}

bool CItalicLine::Prepare() {
    const bool isPrepared = CTypesetLine::Prepare();
    CVX_ASSERT(IntervalCount() <= 1);
    return isPrepared;
}

bool CItalicLine::FindSpaces() {
    const CLine& parent = *place.line;
    int wide = std::max(3 * Height() / 5, parent.WideSpace());
    int narrow = parent.NarrowSpace();
    // Only a long stretch has gaps enough to overrule the parent line.
    if (image.Width() >= 10 * Height()) {
        CGapHistogram histogram(*this);
        if (histogram.FindSpaceGap()) {
            if (histogram.WideThreshold() > std::max(wide / 2, Height() / 4) || histogram.WideThreshold() >= wide)
                wide = histogram.WideThreshold();
            narrow = std::min(wide, std::max(narrow, histogram.NarrowThreshold()));
        } else if (histogram.HasNarrowThreshold()) {
            // Not held to the wide bound: the search over all of a line's gaps always settles, so no failed one
            // reaches here to cross the bounds.
            narrow = std::max(narrow, histogram.NarrowThreshold());
        }
    }
    SetSpaceBounds(wide, narrow, parent.AverageSpace());
    ClassifyGaps(gaps, AnyGapWidth, (Height() + 2) / 5);
    EstimateSpacing(*this, gaps, false);
    return true;
}

}  // namespace Draveth
