#pragma once

#include <span>

#include "line/monospace/MonospaceCell.h"

namespace Draveth {

class CContextFragment;

/// Mends what can only be judged with the whole line in view: leaders, spaces, punctuation and words made of sticks.
class CLineWordsCorrector {
public:
    /// The words of a line from left to right, as `CLineAgreementTree` leaves them, and the word that the line before
    /// divided at its end and that ends in this line, if any: a closing mark at this line's start belongs to it (see
    /// `CHeuristicSpaceCorrector::DecideCarriedGap`).
    explicit CLineWordsCorrector(std::span<CContextFragment* const> words, CContextFragment* carriedIn = nullptr)
        : words(words), carriedIn(carriedIn) {}

    /// `cell` is the text recogniser's grid of the line before, which the space correction may rewrite.
    void Correct(CMonospaceCell& cell);

private:
    const std::span<CContextFragment* const> words;
    CContextFragment* const carriedIn;

    void MarkDashWords();
    void CheckPunctuationStrings();
    void CorrectPunctuation();
    void CorrectStrokeWords();
    void SpreadDashMarks();
};

}  // namespace Draveth
