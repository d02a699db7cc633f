#pragma once

#include <string>
#include <string_view>

#include "platform/tongara/Language.h"
#include "platform/tongara/Letter.h"

namespace Tongara {

/// Letters that lie elsewhere. A zero-terminated array and a `CLetterString` both convert to it.
using LetterView = std::basic_string_view<Letter>;

/// A string of letters; up to seven need no allocation.
class CLetterString : public std::basic_string<Letter> {
public:
    using basic_string::basic_string;
    CLetterString(basic_string letters) : basic_string(std::move(letters)) {}
    // Unlike the constructor of the base, `append` copes with the null pointer of an empty view.
    CLetterString(LetterView letters) { append(letters); }
    /// From a list of letter names, such as "f f i".
    explicit CLetterString(std::string_view names);
    /// A character without a letter becomes UNKNOWN.
    static CLetterString FromUnicodeText(std::u16string_view text);

    int Length() const { return static_cast<int>(size()); }
    bool Has(Letter letter) const { return find(letter) != npos; }
    /// Code by code, a prefix first: negative, 0 or positive.
    int Compare(LetterView other) const { return compare(other); }

    std::u16string GetUnicodeText() const;
    /// The names of the letters, separated by blanks.
    std::string GetNames() const;

    /// The string, taken as a whole word, in capitals or in small letters.
    CLetterString LinguisticUpperCase(LanguageId language) const;
    CLetterString LinguisticLowerCase(LanguageId language) const;
};

}  // namespace Tongara

namespace Draveth {
using Tongara::CLetterString;
using Tongara::LetterView;
}  // namespace Draveth
