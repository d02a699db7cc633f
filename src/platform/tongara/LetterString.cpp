/*
 * Converts letter strings to and from name lists and UTF-16 text, one letter at a time, and maps
 * their case through MapWord.
 */
#include "platform/tongara/LetterString.h"

#include "platform/tongara/CaseMapping.h"

namespace Tongara {

namespace {

CLetterString MapWord(CLetterString word, LanguageId language, Letter (*map)(Letter, LanguageId, WordPosition)) {
    // Maps in place, one letter to one letter, so the length and the positions worked out from it
    // stay valid throughout.
    for (int i = 0; i < word.Length(); i++)
        word[i] = map(word[i], language, PositionInWord(i, 0, word.Length()));
    return word;
}

}  // namespace

CLetterString::CLetterString(std::string_view names) {
    ForEachName(names, [this](std::string_view name) { push_back(GetLetter(name)); });
}

CLetterString CLetterString::FromUnicodeText(std::u16string_view text) {
    CLetterString letters;
    for (char16_t character : text) {
        const Letter letter = GetLetterFromUnicode(character);
        // Keeps one letter per UTF-16 unit, so indexes into the text and the result agree.
        letters += letter != 0 ? letter : "UNKNOWN"_letter;
    }
    return letters;
}

std::u16string CLetterString::GetUnicodeText() const {
    std::u16string text;
    // A code that is no letter adds a zero character instead of being skipped.
    for (Letter letter : *this)
        text += GetUnicodeFromLetter(letter);
    return text;
}

std::string CLetterString::GetNames() const {
    std::string names;
    for (Letter letter : *this)
        names += (names.empty() ? "" : " ") + GetLetterName(letter);
    return names;
}

CLetterString CLetterString::LinguisticUpperCase(LanguageId language) const {
    // The qualifier is needed: inside the class the member of the same name hides the namespace's
    // function.
    return MapWord(*this, language, Tongara::LinguisticUpperCase);
}

CLetterString CLetterString::LinguisticLowerCase(LanguageId language) const {
    return MapWord(*this, language, Tongara::LinguisticLowerCase);
}

}  // namespace Tongara
