#pragma once

#include <array>

#include "context/analysis/WordPart.h"
#include "context/search/PathStep.h"
#include "grapheme/GridSet.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

class CContextFragment;

/// The heaviest path through a word.
struct CPrediction {
    /// `UndefinedWeight`, with no steps, when there is no path.
    int weight = UndefinedWeight;
    Cvx::CFastArray<CPathStep, 40> steps;
};

/// Finds the heaviest path through a word whose graphemes make a leading part, a body and a trailing part. The nine
/// sets come from the caller: the processor group run gives the current analyser's, a language processor its own.
class CQualityPredictor {
public:
    CQualityPredictor(const CContextFragment& word, const CWordSets<CGridSet>& graphemeSets)
        : word(word), graphemeSets(graphemeSets) {}

    CPrediction Predict();

private:
    static constexpr int NoPosition = -1;

    /// The best way on from a cut that was reached in a given part of the word.
    struct CCell {
        int weight = UndefinedWeight;
        int nextPosition = NoPosition;
        CPathStep step;
        WordPart nextPart = WordPart::Leading;
    };
    struct CCells : std::array<CCell, 3> {
        CCell& operator()(WordPart part) { return (*this)[static_cast<size_t>(part)]; }
    };

    const CContextFragment& word;
    const CWordSets<CGridSet>& graphemeSets;
    Cvx::CFastArray<CCells, 60> cells;

    void FillPosition(int position);
    void OfferArc(CImageRecognizer& arc, int position, int target, WordPart part);
};

}  // namespace Draveth
