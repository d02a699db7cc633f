#pragma once

#include <string>
#include <string_view>

#include "platform/corvix/BitSet.h"
#include "platform/tongara/Letter.h"

namespace Tongara {

/// A set of letters: a bitmap of 1 KB, with the operations of `Cvx::CBitSet`.
class CLetterSet : public Cvx::CBitSet<CLetterSet, Letter, 8192> {
public:
    constexpr CLetterSet() = default;
    constexpr CLetterSet(std::initializer_list<Letter> letters) : CBitSet(letters) {}
    /// From a list of letter names.
    constexpr explicit CLetterSet(std::string_view names) {
        ForEachName(names, [this](std::string_view name) { Add(GetLetter(name)); });
    }

    /// Whether at least one of the letters is a member.
    constexpr bool HasOne(std::basic_string_view<Letter> letters) const {
        for (Letter letter : letters)
            if (Has(letter))
                return true;
        return false;
    }
    constexpr bool HasAll(std::basic_string_view<Letter> letters) const {
        for (Letter letter : letters)
            if (!Has(letter))
                return false;
        return true;
    }

    /// The names of the members, separated by blanks.
    std::string ToString() const;
};

extern const CLetterSet ValidLetters;
extern const CLetterSet DigitLetters;
/// The letters that words are made of, with or without case: no digits, punctuation or symbols.
extern const CLetterSet LinguisticLetters;
extern const CLetterSet LinguisticSmallLetters;
extern const CLetterSet LinguisticCapitalLetters;
/// Digraphs of a capital and a small letter. None of the present letters is one.
extern const CLetterSet LinguisticTitleLetters;

inline namespace Literals {

/// `constexpr CLetterSet Stops = ". , :"_letters;` costs nothing at run time. Within a function, make it `static`.
consteval CLetterSet operator""_letters(const char* names, size_t length) {
    return CLetterSet(std::string_view(names, length));
}

}  // namespace Literals

}  // namespace Tongara

namespace Draveth {
using Tongara::CLetterSet;
}
