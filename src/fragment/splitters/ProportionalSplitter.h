#pragma once

#include "fragment/splitters/RasterImageSplitter.h"

namespace Draveth {

/// The search for cuts on lines without a fixed pitch: first the next few white gaps, then the cut finder's columns
/// outwards from where the next character is expected to end.
class CProportionalSplitter : public CRasterImageSplitter {
public:
    using CRasterImageSplitter::CRasterImageSplitter;

protected:
    /// The last gap that the splitter looks at.
    int lookAheadGap = NoGap;
    int maxPieceWidth = 0;
    /// Whether columns that cross many strokes may become cuts.
    bool allowUncleanCuts = false;
    /// Whether the walk over the cut finder's records proposes the nearest one on its own before it steps right and
    /// left in turn; otherwise a cursor from the nearest record and one from the record before it step in turn.
    bool nearestRecordAlone = true;

    void GenerateMoreCuts2() override;

    /// The gap after this splitter's, passing over narrow gaps and `skipped` others; or `NoGap`.
    int FindGapAfter(int skipped) const;
    /// Looks at the gaps within `maxPieceWidth`, but at no more than three that are not narrow.
    virtual void ComputeLookAhead();
    /// Proposes the gaps up to `lookAheadGap` that lie in the window, starting with `favourite` if there is one.
    void ProposeGaps(int favourite);

private:
    void ProposeCutFinderColumns();
    void ProposeEndInsideInk();
};

}  // namespace Draveth
