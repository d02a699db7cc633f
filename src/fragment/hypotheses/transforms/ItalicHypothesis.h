#pragma once

#include "fragment/hypotheses/ComplexHypothesis.h"

namespace Draveth {

/// Reads the fragment sheared upright. A slant is the shift per row, positive when the text leans to the right.
class CItalicHypothesis final : public CComplexHypothesis {
public:
    CItalicHypothesis(Cvx::rational slant, const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::Italic, state, parts, flags), slant(slant) {}

    Cvx::rational GetPenalty() const override { return slant; }

private:
    const Cvx::rational slant;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

}  // namespace Draveth
