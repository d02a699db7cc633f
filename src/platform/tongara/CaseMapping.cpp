#include "platform/tongara/CaseMapping.h"

namespace Tongara {

namespace {

bool HasDotlessI(LanguageId language) {
    return GetLanguageProperties(language).Has(LanguageProperty::DotlessI);
}

bool IsCaseFormOf(Letter form, Letter letter, LanguageId language, WordPosition position) {
    return form == LinguisticLowerCase(letter, language, position) ||
           form == LinguisticUpperCase(letter, language, position);
}

}  // namespace

Letter LinguisticLowerCase(Letter letter, LanguageId language, WordPosition position) {
    if (letter == "I"_letter && HasDotlessI(language))
        return "i."_letter;
    if (letter == "Sigma"_letter && position == WordEdge::Last)
        return "sigma1"_letter;
    return LinguisticLetterCase(letter) == LetterCase::Capital ? OtherCaseLetter(letter) : letter;
}

Letter LinguisticUpperCase(Letter letter, LanguageId language, WordPosition) {
    if (letter == "i"_letter && HasDotlessI(language))
        return "I."_letter;
    return LinguisticLetterCase(letter) == LetterCase::Small ? OtherCaseLetter(letter) : letter;
}

Letter LinguisticTitleCase(Letter letter, LanguageId language, WordPosition position) {
    return LinguisticUpperCase(letter, language, position);
}

bool LinguisticCaseDifferenceOnly(Letter first, Letter second, LanguageId language, WordPosition position) {
    return IsCaseFormOf(first, second, language, position) || IsCaseFormOf(second, first, language, position);
}

CLetterString ConvertLetter(int, Letter letter, LanguageId, WordPosition) {
    return {letter};
}

}  // namespace Tongara
