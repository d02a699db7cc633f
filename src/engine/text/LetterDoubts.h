#pragma once

#include "context/analysis/ContextFragment.h"

namespace Draveth {

class CModel;

inline bool IsLetterOrDigit(Letter letter) {
    return Tongara::LinguisticLetters.Has(letter) || Tongara::DigitLetters.Has(letter);
}

/// How sure the letters of a word are, on the scale of the client's hilite level: from 0 up to 4 for a certain one.
class CLetterDoubts {
public:
    explicit CLetterDoubts(const CContextFragment& word);

    int Level(int index) const;

private:
    const CContextFragment& word;
    const CContextVariant& best;
    const CModel& model;

    int ModelLevel(int index) const;
    int TranslationLevel(int index) const;
    int SecondChoiceLevel(int index) const;
    bool IsCloseSecondChoice(int index) const;
    /// What the letter maps of the language say of the letter as a reading of its shape.
    enum class TranslationFit {
        Settled,  ///< the shape stands for the letter, or the maps say nothing against it: no further rule applies
        Odd,      ///< the letter is an unusual reading of the shape
        Open,     ///< an unusual reading that the word makes up for; the look-alike rules still judge it
    };

    TranslationFit FitOfTranslation(int index) const;
    bool IsLookAlikeInDoubt(int index) const;
    int VariantLevel(int index) const;
    bool IsWeightInflated(int index) const;
    bool IsLoneLetterInDoubt(int index) const;
    bool IsContradictedByUserPatterns(int index) const;
};

}  // namespace Draveth
