#pragma once

#include "fragment/hypotheses/ComplexHypothesis.h"

namespace Draveth {

/// Reads what remains of the fragment when its underline, or a stroke through it, is erased.
class CUnderlineHypothesis final : public CComplexHypothesis {
public:
    CUnderlineHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::Underline, state, parts, flags | RecognitionFlag::AlternativesAllowed) {}

    bool IsUnderlineFound() const { return underlineFound; }
    /// Whether the stroke is so long, or the reading so good, that no other reading is needed.
    bool IsConfirmed() const;
    /// The part's line with the part's strokes erased, carrying the spans erased from it and no others. Null when the
    /// part has no strokes, or when a training reading would be asked about a guess that is not confirmed.
    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;

private:
    bool underlineFound = false;
    /// Every part so far has had a long stroke.
    bool underlineConfirmed = true;
    /// The last part's strokes run neither along the base line nor through the letters.
    bool noPositionFlags = false;
};

}  // namespace Draveth
