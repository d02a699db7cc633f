#pragma once

#include <span>

#include "platform/corvix/Rational.h"

namespace Draveth {

class CContextFragment;

/// Mends what can only be judged with the whole line in view: leaders, spaces, punctuation and words made of sticks.
class CLineWordsCorrector {
public:
    /// The words of a line from left to right, as `CLineAgreementTree` leaves them.
    explicit CLineWordsCorrector(std::span<CContextFragment* const> words) : words(words) {}

    /// `monospacePitch` holds the previous line's pitch, or -1, and may receive this line's.
    void Correct(Cvx::rational& monospacePitch);

private:
    const std::span<CContextFragment* const> words;

    void MarkDashWords();
    void CheckPunctuationStrings();
    void CorrectPunctuation();
    void CorrectStrokeWords();
    void SpreadDashMarks();
};

}  // namespace Draveth
