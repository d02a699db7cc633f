#pragma once

#include <cstdint>

#include "grapheme/geometry/GeometryDescription.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

/// A parameter set asks for a way of choosing letters that does not exist.
inline constexpr Cvx::CError ERR_LETTERS_CHOOSER_MODE{"ERR_LETTERS_CHOOSER_MODE"};

/// The case that all the letters have, or None.
LetterCase CaseClassOf(LetterView letters);

/// Where a piece stands on its line: its four edges against the base line, and the line's letter height.
struct CChooserContext {
    CMeasuredGeometry measured;
    int16_t letterHeight = 0;
};

/// Picks one letter string for a grapheme that has no word around it, as in training.
class CGraphemeLettersChooser {
public:
    /// Mode 0 chooses among all but the service letters, from the primary map of the table; no other mode exists.
    CGraphemeLettersChooser(int mode, int tableIndex);

    int Mode() const { return mode; }
    int TableIndex() const { return tableIndex; }

    void SetAllowedLetters(const CLetterSet& letters);
    void SetWantedCase(LetterCase letterCase) { wantedCase = letterCase; }
    /// With a count of 0 the place is not known, and the letters' fit to it weighs nothing.
    void SetContext(int count, const CChooserContext& place) {
        contextCount = count;
        context = place;
    }

    /// Empty when the grapheme has no allowed string. `context` is the script position that the piece was read in
    /// (1 lowered, 2 raised, else on the line); with `oldStyleFigures`, digits are weighed as such figures.
    CLetterString Choose(Grapheme grapheme, int context = 0, bool oldStyleFigures = false) const;

private:
    int tableIndex;
    int mode;
    const CGridMap& map;
    CLetterSet allowedLetters;
    LetterCase wantedCase = LetterCase::None;
    int contextCount = 0;
    CChooserContext context;

    /// The mismatch of the string's letter that fits the place worst.
    int WorstMismatch(Grapheme grapheme, LetterView letters, int scriptPosition, bool oldStyleFigures) const;
};

}  // namespace Draveth
