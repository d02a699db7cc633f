#pragma once

#include "fragment/splitters/ProportionalSplitter.h"

namespace Draveth {

/// The splitter of the careful reading of blackletter. Its letters are built of the same few strokes, so no reading
/// narrows the window, and those that are easily made of parts of their neighbours are vetoed.
class CGothicImageSplitter : public CProportionalSplitter {
public:
    CGothicImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;

protected:
    void PrepareCut() override;
    void GenerateMoreCuts1() override { ProposeGaps(FindGapAfter(0)); }
    bool IsUnwantedPiece(const CImageRecognizer& piece) const override;
};

}  // namespace Draveth
