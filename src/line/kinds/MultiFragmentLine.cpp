/*
 * Builds a line from an interval of another line and carries over the parent's records, base rows
 * and space bounds, so that nothing is measured afresh that the parent has settled. A redrawn
 * image shifts these values by the change in stroke width. Finding spaces then leaves the bounds
 * alone and only sorts the gaps, with a limit that makes no interior gap a word space.
 */
#include "line/kinds/MultiFragmentLine.h"

#include "line/gaps/WordSpacing.h"

#include <algorithm>

namespace Draveth {
namespace {

CLineSource RedrawnSource(const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset, int strokeChange,
                          Cvx::CPtr<CImageWithThresholds> binarizations) {
    CLineSource source = place.DeriveSource(std::move(image), offset);
    CVX_ASSERT(!source.type.Has(LineType::Italic));
    // The typeset constructor asserts that this type is not set.
    source.type.Clear(LineType::Monospace);
    source.description.baseLine -= strokeChange;
    source.description.strokeMark += strokeChange;
    source.binarizations = std::move(binarizations);
    return source;
}

}  // namespace

CMultiFragmentLine::CMultiFragmentLine(const CQueuedInterval& place, std::span<const int> breaks,
                                       Cvx::CPtr<CImageWithThresholds> binarizations)
    : CTypesetLine(RedrawnSource(place, place.image, place.offset, 0, std::move(binarizations))), place(place) {
    // Only the member loses its line; the parameter of the same name hides it and still leads to
    // the parent below.
    this->place.line = nullptr;
    InheritFrom(*place.line, place.BaseRow(), place.offset.y);
    SetSpaceBounds(place.line->WideSpace(), place.line->NarrowSpace(), place.line->AverageSpace());
    breakPositions.assign(breaks.begin(), breaks.end());
}

CMultiFragmentLine::CMultiFragmentLine(const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset,
                                       int strokeChange, Cvx::CPtr<CImageWithThresholds> binarizations)
    : CTypesetLine(RedrawnSource(place, std::move(image), offset, strokeChange, std::move(binarizations))),
      place(place) {
    const CLine& parent = *place.line;
    InheritFrom(parent, place.BaseRow(), offset.y + strokeChange);
    const int narrow = std::max(0, parent.NarrowSpace() + strokeChange);
    // The wide bound never falls below the narrow one: bounds of 4 and 2 with a change of -5 both
    // end at 0. An average of -1 is passed on unshifted.
    SetSpaceBounds(std::max(parent.WideSpace() + strokeChange, narrow), narrow,
                   parent.AverageSpace() == -1 ? -1 : parent.AverageSpace() + strokeChange);
}

void CMultiFragmentLine::InheritFrom(const CLine& parent, int baseRow, int rise) {
    TakeOverFragmentRecords(parent);
    DiscountStrokes();
    baseRows = {baseRow - rise, parent.StrictBase() - rise};
}

bool CMultiFragmentLine::FindSpaces() {
    ClassifyGaps(gaps, AnyGapWidth, MinWordGapWidth(gaps, Height(), AnyGapWidth));
    EstimateSpacing(*this, gaps, false);
    return true;
}

}  // namespace Draveth
