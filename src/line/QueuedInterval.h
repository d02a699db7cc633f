#pragma once

#include "line/Line.h"

namespace Draveth {

/// One word interval of a line with its image: an entry of a text recogniser's queue, a part of a fragment
/// hypothesis, and the place that a derived line was made from.
struct CQueuedInterval {
    Cvx::CPtr<CLine> line;
    int intervalIndex = 0;
    bool flowEnd = false;  ///< no word can run on from here into the next line
    bool startsLine = false;
    bool endsLine = false;
    bool useStrictBase = false;  ///< read against the line's strict base row, not the loose one
    bool useLineBase = false;    ///< start from the line's own base rows; at first, set for its first interval
    CRLEImage image;
    Cvx::CPoint offset{};  ///< of the image within the line image
    CRLEBound rightCut;

    CQueuedInterval() = default;
    /// Cuts the interval out of the line. The three marks of the text flow are left for the caller.
    CQueuedInterval(Cvx::CPtr<CLine> line, int intervalIndex);

    const CWordInterval& Interval() const { return line->Interval(intervalIndex); }
    /// The line's base row that this entry asks for.
    int BaseRow() const { return useStrictBase ? line->StrictBase() : line->LooseBase(); }

    /// What a new line inherits when its image lies at `imageOffset` in this entry's line: all but the binarisations
    /// and the erased spans, which are the new line's creator's to give.
    CLineSource DeriveSource(CRLEImage newImage, Cvx::CPoint imageOffset) const;
    /// A copy of the line's binarisations for a line that starts where this entry does; null when it has none.
    Cvx::CPtr<CImageWithThresholds> DeriveBinarizations() const;
};

}  // namespace Draveth
