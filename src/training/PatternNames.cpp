/*
 * Checks a typed name letter by letter, then finds the grapheme it stands for: a standard one
 * where the letters settle it, else one made by CreateUserGrapheme. The same letter sets, less the
 * control codes, supply the characters offered to the user for a name.
 */
#include "training/PatternNames.h"

#include "grapheme/Grapheme.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_USER_PATTERNS_LETTER_IS_NOT_ALLOWED{"MSG_DV_USER_PATTERNS_LETTER_IS_NOT_ALLOWED"};

bool IsNameLetter(Letter letter) {
    return letter != 0 && !ServiceLetters.Has(letter);
}

/// The standard grapheme that these letters alone stand for, or 0.
Grapheme OnlyStandardGrapheme(const CLetterString& letters, int table) {
    // Two or more candidates count as none: the letters then do not settle which grapheme is
    // meant, and the caller falls back to a user grapheme.
    const CGridSet candidates = PrimaryGridMaps(table).FindGraphemes(letters, false) - MultiStickGraphemes;
    return candidates.Count() == 1 ? candidates.First() : Grapheme{0};
}

}  // namespace

bool TextToTrainingItem(std::u16string_view text, CTrainingItem& item) {
    CVX_ASSERT(!text.empty());
    for (const char16_t character : text) {
        if (!IsNameLetter(Tongara::GetLetterFromUnicode(character))) {
            Cvx::MessageBox(MSG_DV_USER_PATTERNS_LETTER_IS_NOT_ALLOWED.Text());
            return false;
        }
    }
    const CLetterString letters = CLetterString::FromUnicodeText(text);
    CVX_ASSERT(IsValidGrapheme(item.grapheme));
    // An italic pattern, or one that has its own grapheme already, keeps a grapheme of the user's.
    const bool wantsUserGrapheme = IsUserGrapheme(item.grapheme) || (item.styleFlags & RVS_Italic) != 0;
    // The zero stands for "no standard grapheme" and leads straight into the creation below. The
    // style flags are read here, so the caller must have set italic beforehand.
    Grapheme grapheme = wantsUserGrapheme ? Grapheme{0} : OnlyStandardGrapheme(letters, item.translationTable);
    if (grapheme == 0)
        grapheme = CreateUserGrapheme(letters, item.translationTable);
    if (grapheme == 0)
        return false;
    // Written only once nothing can refuse any more, so grapheme and letters change together or
    // not at all.
    item.grapheme = grapheme;
    item.letters = letters;
    return true;
}

Tongara::CLetterSet PatternNameLetters() {
    return Tongara::ValidLetters - ServiceLetters - ControlCodeLetters;
}

Cvx::CUnicodeSet PatternNameCharacters() {
    return LetterSetToUnicodeSet(PatternNameLetters());
}

}  // namespace Draveth
