#pragma once

#include <span>
#include <vector>

#include "fragment/accents/PartRecognition.h"
#include "shape/MetricImage.h"

namespace Draveth {

/// Some rows of a piece that may be a character of their own.
struct CAccentPiece {
    CMetricImage image;
    CRecResult result{};
    /// The best reading by the user patterns.
    CRecVariant best{};
    /// Probably more than one character.
    bool mergeRejected = false;
};

/// Recognises one piece, then looks for marks above and below its body and puts accented readings together from the
/// two. It serves one call of `TryCutPairs`, and all that it is given must outlive it.
class CAccentsRecognizer {
public:
    /// `result` and `best`, the best reading by the user patterns, are updated.
    CAccentsRecognizer(const CPartRecognition& settings, const CRLEImage& comparisonImage, const CMetricImage& image,
                       CRecResult& result, CRecVariant& best);

    /// The height of the line's image.
    int lineBottom;
    /// Rows of the piece at which a mark above may end, or one below begin.
    Cvx::CFastArray<int, 8> topHints;
    Cvx::CFastArray<int, 8> bottomHints;

    /// Without `runFirstPhase`, the result already holds what the fast classifiers found. True when the piece is
    /// probably more than one character.
    bool TryCutPairs(bool runFirstPhase);

    /// The parts worth trying in place of the whole.
    std::span<CAccentPiece> Alternatives() { return alternatives; }
    bool IsCommaConfirmed() const { return commaConfirmed; }
    bool IsOneConfirmed() const { return oneConfirmed; }

private:
    const CPartRecognition& settings;
    const CRLEImage& comparisonImage;
    const CMetricImage& image;
    CRecResult& result;
    CRecVariant& best;
    std::vector<CAccentPiece> alternatives;
    bool commaConfirmed = false;
    bool oneConfirmed = false;
};

}  // namespace Draveth
