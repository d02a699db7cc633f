#pragma once

#include <map>

#include "platform/corvix/UnicodeSet.h"
#include "platform/tongara/Language.h"

namespace Draveth {

/// Which characters may stand for which in a word. The relation is kept transitive.
class CLetterSubstitutions {
public:
    /// Adds the other code points, cases and conversions of the characters.
    void Build(const Cvx::CUnicodeSet& characters, LanguageId language);
    void Add(char16_t original, char16_t substitute);
    /// Makes each of the characters a substitute of all the others.
    void AddClass(const Cvx::CUnicodeSet& characters);

    bool IsSubstitute(char16_t original, char16_t substitute) const;
    /// The substitutes of a character, without itself.
    const Cvx::CUnicodeSet& GetRow(char16_t original) const;
    /// Adds the substitutes of the set's members to it.
    void Collect(Cvx::CUnicodeSet& characters) const;

private:
    std::map<char16_t, Cvx::CUnicodeSet> rows;

    void AddCasePairs(char16_t character, const Cvx::CUnicodeSet& characters, LanguageId language);
    void AddConversions(char16_t character, const Cvx::CUnicodeSet& characters, LanguageId language);
};

}  // namespace Draveth
