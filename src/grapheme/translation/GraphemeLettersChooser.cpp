/*
 * Chooses one letter string for a grapheme out of those that the primary map lists for it. The
 * constructor settles the mode and the map and sets the allowed letters; Choose then filters the
 * strings by mode and allowed letters and ranks the rest by wanted case, fit to the measured
 * context, script and small case, in that order.
 */
#include "grapheme/translation/GraphemeLettersChooser.h"

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>

#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

namespace {

/// The highest run of 128 characters that a letter lies in; the lower, the commoner the script.
int HighestUnicodeBlock(LetterView letters) {
    // Dividing by 128 gives 0 for Latin "c" (U+0063) and 8 for Cyrillic "с" (U+0441), so Latin
    // wins when case and fit are equal.
    int block = 0;
    for (Letter letter : letters)
        block = std::max(block, Tongara::GetUnicodeFromLetter(letter) >> 7);
    return block;
}

}  // namespace

// One class must cover the whole string; a mix of small and capital letters gives None.
LetterCase CaseClassOf(LetterView letters) {
    if (Tongara::LinguisticSmallLetters.HasAll(letters))
        return LetterCase::Small;
    if (Tongara::LinguisticCapitalLetters.HasAll(letters))
        return LetterCase::Capital;
    return Tongara::LinguisticTitleLetters.HasAll(letters) ? LetterCase::Title : LetterCase::None;
}

namespace {

const CGridMap& ChosenMap(int mode, int tableIndex) {
    // The mode comes from a parameter set, which is outside input; the table index is the engine's own.
    Cvx::CheckOrThrow(mode == 0, ERR_LETTERS_CHOOSER_MODE, std::to_string(mode));
    return PrimaryGridMaps(tableIndex);
}

}  // namespace

CGraphemeLettersChooser::CGraphemeLettersChooser(int mode, int tableIndex)
    : tableIndex(tableIndex), mode(mode), map(ChosenMap(mode, tableIndex)) {
    SetAllowedLetters(Tongara::ValidLetters);
}

void CGraphemeLettersChooser::SetAllowedLetters(const CLetterSet& letters) {
    // Service letters are taken out whatever the caller allows, so Choose cannot return a string
    // that contains one.
    allowedLetters = letters - ServiceLetters;
}

// The parameter named context is a script position, and here it hides the member of that name,
// which WorstMismatch reads.
CLetterString CGraphemeLettersChooser::Choose(Grapheme grapheme, int context, bool oldStyleFigures) const {
    // The lower the better.
    const auto rankOf = [&](LetterView letters) {
        const LetterCase letterCase = CaseClassOf(letters);
        return std::tuple(wantedCase != LetterCase::None && letterCase != wantedCase,
                          contextCount >= 1 ? WorstMismatch(grapheme, letters, context, oldStyleFigures) : 0,
                          HighestUnicodeBlock(letters), letterCase != LetterCase::Small);
    };
    LetterView best;
    // The comparison is strict, so of equally ranked strings the first in the map stays. If none
    // passes the filter, the result is empty.
    for (const auto [letters, flags] : map.Strings(grapheme))
        if (HoldsInMode(flags, false) && allowedLetters.HasAll(letters) &&
            (best.empty() || rankOf(letters) < rankOf(best)))
            best = letters;
    return best;
}

int CGraphemeLettersChooser::WorstMismatch(Grapheme grapheme, LetterView letters, int scriptPosition,
                                           bool oldStyleFigures) const {
    const IndexMark mark = scriptPosition == 1   ? IndexMark::Lower
                           : scriptPosition == 2 ? IndexMark::Upper
                                                 : IndexMark::None;
    const CTranslationTable& table = TranslationTables(tableIndex);
    // The highest cost counts, so one ill-fitting letter marks down the whole string: costs of 3
    // and 8 give 8.
    int worst = INT_MIN;
    for (const Letter letter : letters) {
        const TranslationGeometry& geometry = GetTranslationGeometry(table, grapheme, letter, oldStyleFigures, false);
        worst =
            std::max(worst, CGeometryDescription::LetterCost(geometry, mark, context.measured, context.letterHeight));
    }
    return worst;
}

}  // namespace Draveth
