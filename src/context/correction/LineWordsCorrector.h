#pragma once

#include <span>

#include "platform/corvix/Rational.h"

namespace Draveth {

class CContextFragment;

/// Mends what can only be judged with the whole line in view: leaders, spaces, punctuation and words made of sticks.
class CLineWordsCorrector {
public:
    /// The words of a line from left to right, as `CLineAgreementTree` leaves them, and the word that the line before
    /// divided at its end and that ends in this line, if any.
    explicit CLineWordsCorrector(std::span<CContextFragment* const> words, CContextFragment* carriedIn = nullptr)
        : words(words), carriedIn(carriedIn) {}

    /// `monospacePitch` holds the previous line's pitch, or -1, and may receive this line's.
    void Correct(Cvx::rational& monospacePitch);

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
