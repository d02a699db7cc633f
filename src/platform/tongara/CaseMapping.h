#pragma once

#include "platform/corvix/Flags.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/LetterString.h"

namespace Tongara {

enum class WordEdge : uint8_t { First = 0x1, Last = 0x2 };

/// Where a letter stands in its word; no flag means inside it.
using WordPosition = Cvx::CFlags<WordEdge>;

inline constexpr WordPosition AllWordPositions[] = {
    {}, WordEdge::First, WordEdge::Last, {WordEdge::First, WordEdge::Last}};

/// The position of letter `index` in the word that runs from `start` up to `end`, exclusive.
constexpr WordPosition PositionInWord(int index, int start, int end) {
    WordPosition position;
    position.Set(WordEdge::First, index == start);
    position.Set(WordEdge::Last, index == end - 1);
    return position;
}

// A letter that lacks the form comes back as it is.
Letter LinguisticLowerCase(Letter letter, LanguageId language, WordPosition position = {});
Letter LinguisticUpperCase(Letter letter, LanguageId language, WordPosition position = {});
Letter LinguisticTitleCase(Letter letter, LanguageId language, WordPosition position = {});

/// Whether one letter is a case form of the other, or the same letter.
bool LinguisticCaseDifferenceOnly(Letter first, Letter second, LanguageId language, WordPosition position = {});

/// How the letter is spelt under the formatting flags (0..15); never empty. No language of this library respells a
/// letter, so it is the letter itself.
CLetterString ConvertLetter(int flags, Letter letter, LanguageId language, WordPosition position);

}  // namespace Tongara
