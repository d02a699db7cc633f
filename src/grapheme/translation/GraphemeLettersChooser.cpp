#include "grapheme/translation/GraphemeLettersChooser.h"

#include <algorithm>
#include <tuple>

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

namespace {

/// The highest run of 128 characters that a letter lies in; the lower, the commoner the script.
int HighestUnicodeBlock(LetterView letters) {
    int block = 0;
    for (Letter letter : letters)
        block = std::max(block, Tongara::GetUnicodeFromLetter(letter) >> 7);
    return block;
}

}  // namespace

LetterCase CaseClassOf(LetterView letters) {
    if (Tongara::LinguisticSmallLetters.HasAll(letters))
        return LetterCase::Small;
    if (Tongara::LinguisticCapitalLetters.HasAll(letters))
        return LetterCase::Capital;
    return Tongara::LinguisticTitleLetters.HasAll(letters) ? LetterCase::Title : LetterCase::None;
}

CGraphemeLettersChooser::CGraphemeLettersChooser(int mode, int tableIndex) : map(PrimaryGridMaps(tableIndex)) {
    CVX_ASSERT(mode == 0);
    SetAllowedLetters(Tongara::ValidLetters);
}

void CGraphemeLettersChooser::SetAllowedLetters(const CLetterSet& letters) {
    allowedLetters = letters - ServiceLetters;
}

CLetterString CGraphemeLettersChooser::Choose(Grapheme grapheme, int scriptPosition) const {
    // The lower the better.
    const auto rankOf = [&](LetterView letters) {
        const LetterCase letterCase = CaseClassOf(letters);
        return std::tuple(wantedCase != LetterCase::None && letterCase != wantedCase,
                          WorstMismatch(grapheme, letters, scriptPosition), HighestUnicodeBlock(letters),
                          letterCase != LetterCase::Small);
    };
    LetterView best;
    for (const auto [letters, flags] : map.Strings(grapheme))
        if (HoldsInMode(flags, false) && allowedLetters.HasAll(letters) &&
            (best.empty() || rankOf(letters) < rankOf(best)))
            best = letters;
    return best;
}

int CGraphemeLettersChooser::WorstMismatch(Grapheme grapheme, LetterView letters, int scriptPosition) const {
    int worst = 0;
    if (mismatch)
        for (Letter letter : letters)
            worst = std::max(worst, mismatch(grapheme, letter, scriptPosition));
    return worst;
}

}  // namespace Draveth
