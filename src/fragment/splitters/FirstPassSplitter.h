#pragma once

#include "fragment/splitters/ItalicSplitter.h"

namespace Draveth {

class CGridMap;

/// The splitter of the fast first reading. It takes only easy cuts, keeps them a minimum width apart and trusts
/// good pieces early.
class CFirstPassSplitter : public CItalicSplitter {
public:
    CFirstPassSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;

protected:
    void PrepareCut() override;
    bool IsUnwantedPiece(const CImageRecognizer& piece) const override;
    void OnConfidentPiece(const CImageRecognizer& piece) override;
    void OnUsablePiece(const CImageRecognizer& piece) override;
    void OnAcceptedPair(const CImageRecognizer& piece, const CImageRecognizer& next) override;
};

/// Whether a piece read as `grapheme` may stand for more than one thing: the grapheme has several strings in the
/// letter map, whatever their lengths, or it is a ligature. A usable piece of such a reading tells nothing of where
/// the next character starts.
bool HasSeveralReadings(const CGridMap& letterMap, Grapheme grapheme);

}  // namespace Draveth
