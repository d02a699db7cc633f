#pragma once

#include "fragment/hypotheses/ComplexHypothesis.h"

namespace Draveth {

/// Reads the fragment from a lighter or a darker binarisation of the grey page.
class CBinarHypothesis final : public CComplexHypothesis {
public:
    /// The grey levels between two binarisations.
    static constexpr int StepSize = 10;

    /// A positive step is towards the lighter image, a negative one towards the darker.
    CBinarHypothesis(int step, const CRecognitionState& state, CParts parts, CRecognitionFlags flags);

    /// Whether the line has such an image, and the part looks as if it needed it.
    static bool IsWorthTrying(const CQueuedInterval& part, int step);
    /// The part as the binarisation one step away shows it, cleaned, scaled and flooded as the line's own image
    /// was; the part's own image when the line has no other binarisations, they do not reach over the part, or the
    /// step erased nearly all ink.
    static CRLEImage MakeImage(const CQueuedInterval& part, int step);

private:
    const int step;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

}  // namespace Draveth
