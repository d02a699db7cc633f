#pragma once

#include <functional>

#include "grapheme/translation/GridMap.h"

namespace Draveth {

/// The case that all the letters have, or None.
LetterCase CaseClassOf(LetterView letters);

/// Picks one letter string for a grapheme that has no word around it, as in training.
class CGraphemeLettersChooser {
public:
    /// How badly the letter, drawn as the grapheme in a script position, fits the place where it was seen.
    using GeometryMismatch = std::function<int(Grapheme grapheme, Letter letter, int scriptPosition)>;

    /// Chooses among all but the service letters, from the primary map of the table. Only mode 0 exists.
    CGraphemeLettersChooser(int mode, int tableIndex);

    void SetAllowedLetters(const CLetterSet& letters);
    void SetWantedCase(LetterCase letterCase) { wantedCase = letterCase; }
    /// An empty function means that the place is not known.
    void SetContext(GeometryMismatch contextMismatch) { mismatch = std::move(contextMismatch); }

    /// Empty when the grapheme has no allowed string.
    CLetterString Choose(Grapheme grapheme, int scriptPosition = 0) const;

private:
    const CGridMap& map;
    CLetterSet allowedLetters;
    LetterCase wantedCase = LetterCase::None;
    GeometryMismatch mismatch;

    int WorstMismatch(Grapheme grapheme, LetterView letters, int scriptPosition) const;
};

}  // namespace Draveth
