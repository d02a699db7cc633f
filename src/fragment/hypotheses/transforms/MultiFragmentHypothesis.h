#pragma once

#include "fragment/hypotheses/ComplexHypothesis.h"

namespace Draveth {

/// Divides the fragment where another reading found spaces, so that each word gets a search of its own.
class CMultiFragmentHypothesis final : public CComplexHypothesis {
public:
    /// `reading` is a normal or an italic one.
    CMultiFragmentHypothesis(const CRecognitionState& state, CParts parts, const CFragmentHypothesis& reading,
                             CRecognitionFlags flags);

private:
    struct CWordCut {
        int lineNumber;
        /// With the line's origin added.
        int x;
    };

    Cvx::CFastArray<CWordCut, 10> wordCuts;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
    void CollectWordCuts(const CNormalHypothesis& reading);
    void AddWordCut(const CImageSplitter& cut, int pieceHeight, Cvx::rational slant);
};

}  // namespace Draveth
