#pragma once

#include "line/QueuedInterval.h"
#include "line/kinds/TypesetLine.h"

namespace Draveth {

/// A word interval of another line, to be read again on the parent's terms. Call Prepare after construction.
class CMultiFragmentLine : public CTypesetLine {
public:
    /// The interval as it is, with words ending at the given ascending columns of its image.
    CMultiFragmentLine(const CQueuedInterval& place, std::span<const int> breaks,
                       Cvx::CPtr<CImageWithThresholds> binarizations);
    /// A redrawn image that lies at `offset` in the parent line, with strokes thinner by `strokeChange` pixels.
    CMultiFragmentLine(const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset, int strokeChange,
                       Cvx::CPtr<CImageWithThresholds> binarizations);

    /// Where a redrawn image came from. Its line is null when the interval was taken as it is, its other fields kept.
    const CQueuedInterval& Place() const { return place; }

protected:
    bool FindSpaces() override;
    std::optional<CBaseRows> AdjustBaseLine() const override { return std::nullopt; }
    bool CanSplitIntoWords() const override { return false; }

private:
    CQueuedInterval place;

    /// The parent's fragment records and base rows, these raised by `rise`; the strokes, redrawn, tell no weight.
    void InheritFrom(const CLine& parent, int baseRow, int rise);
};

}  // namespace Draveth
