#pragma once

// The hypotheses that redraw the image of each part, or read it as another kind of print.

#include "fragment/hypotheses/ComplexHypothesis.h"

namespace Draveth {

enum class MatrixDots { AsPrinted, Joined };

/// Reads the fragment as the work of a draft printer.
class CMatrixHypothesis final : public CComplexHypothesis {
public:
    CMatrixHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags, MatrixDots dots)
        : CComplexHypothesis(HypothesisKind::Matrix, state, parts, flags), dots(dots) {}

private:
    const MatrixDots dots;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

/// Reads the first part against the direction of its line.
class CMirrorImageHypothesis final : public CComplexHypothesis {
public:
    CMirrorImageHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::Mirror, state, parts.first(1), flags) {
        pass = 1 - pass;
    }

private:
    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

class COcrAHypothesis final : public CComplexHypothesis {
public:
    COcrAHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::OcrA, state, parts, flags) {}

private:
    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

/// Brings a condensed or an expanded font to the usual width.
class CStretchHypothesis final : public CComplexHypothesis {
public:
    /// `ratio` is the width of the letters relative to the usual one.
    CStretchHypothesis(Cvx::rational ratio, const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(ratio < 1 ? HypothesisKind::Condensed : HypothesisKind::Expanded, state, parts, flags),
          ratio(ratio) {
        CVX_ASSERT(ratio > 0);
    }

private:
    const Cvx::rational ratio;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

/// Thins the strokes, to part letters that have run together.
class CSuperBoldHypothesis final : public CComplexHypothesis {
public:
    CSuperBoldHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::SuperBold, state, parts, flags | RecognitionFlag::NoStrokeChange) {}

private:
    /// The parts looked at so far. Only the first is refused for letters too low to thin.
    int partsTried = 0;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

/// Thickens the strokes, to join letters that have fallen apart.
class CSuperThinHypothesis final : public CComplexHypothesis {
public:
    CSuperThinHypothesis(const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
        : CComplexHypothesis(HypothesisKind::SuperThin, state, parts, flags | RecognitionFlag::NoStrokeChange) {}

private:
    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override;
};

/// The part's line with its image narrowed by `ratio` (widened when it is below 1); null when no run image can be as
/// wide. Its columns map back to the page by the same ratio.
Cvx::CPtr<CLine> StretchPart(const CQueuedInterval& part, Cvx::rational ratio);

}  // namespace Draveth
