#pragma once

#include "platform/tongara/CaseMapping.h"

namespace Draveth {

/// Calls `visit(letters)` for each way in which formatting may spell the letter at this place in a word.
template <class Visitor>
void ForEachConversion(Letter letter, LanguageId language, Tongara::WordPosition position, Visitor visit) {
    constexpr int FlagCombinations = 16;
    constexpr int ExclusiveFlags = 0x3;
    for (int flags = 0; flags < FlagCombinations; flags++)
        if ((flags & ExclusiveFlags) != ExclusiveFlags)
            visit(Tongara::ConvertLetter(flags, letter, language, position));
}

/// Calls `visit(letter)` for the small, capital and title forms, and the letters of the conversions, at each place.
template <class Visitor>
void ForEachLetterForm(Letter letter, LanguageId language, Visitor visit) {
    for (Tongara::WordPosition position : Tongara::AllWordPositions) {
        visit(Tongara::LinguisticLowerCase(letter, language, position));
        visit(Tongara::LinguisticUpperCase(letter, language, position));
        visit(Tongara::LinguisticTitleCase(letter, language, position));
        ForEachConversion(letter, language, position, [&](LetterView converted) {
            for (Letter form : converted)
                visit(form);
        });
    }
}

}  // namespace Draveth
