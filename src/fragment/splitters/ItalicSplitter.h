#pragma once

#include "fragment/splitters/SecondPassSplitter.h"

namespace Draveth {

/// The splitter for characters that lean and overlap: a gap counts even when it winds a little, and the splitter
/// looks one gap further whenever what it has found so far is only a sliver.
class CItalicSplitter : public CSecondPassSplitter {
public:
    using CSecondPassSplitter::CSecondPassSplitter;

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;
    void EvaluateArc(CImageRecognizer& piece) override;

protected:
    void PrepareCut() override;
    void ComputeLookAhead() override;
    void JoinVertex(CImageSplitter& target, JoinReason reason) override;
    bool IsUnwantedPiece(const CImageRecognizer& piece) const override;
    void OnConfidentPiece(const CImageRecognizer& piece) override;
    void OnUsablePiece(const CImageRecognizer& piece) override;

    /// The next gap across which the letters overlap by at most a tenth of the line height, or `NoGap`.
    int FindOverlapGapAfter() const;

private:
    void LookBeyond(const CImageSplitter& target);
};

}  // namespace Draveth
