#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>

#include "context/trigram/TrigramFile.h"
#include "context/trigram/compiler/LetterSubstitutions.h"
#include "platform/tongara/Letter.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_TRIGRAMM_TOO_MANY_REPRS{"ERR_DV_TRIGRAMM_TOO_MANY_REPRS"};

using ReprSet = std::bitset<MaxReprCount>;

class CLetterToReprTable;

/// Hands out representations, and knows for each which others it also stands for.
class CReprSubstitutions {
public:
    /// A new one, from 1 on.
    Repr AddRepr(const ReprSet& standsFor = {});
    /// Those handed out, and 0.
    int Count() const { return count; }
    /// Lets the representation of each substitute stand for that of its original.
    void Build(const CLetterSubstitutions& substitutions, const CLetterToReprTable& letterReprs);

    const ReprSet& Row(Repr repr) const { return rows[repr]; }
    /// The first one that stands for exactly these.
    std::optional<Repr> FindRow(const ReprSet& standsFor) const;

private:
    int count = 1;
    std::array<ReprSet, MaxReprCount> rows;
};

/// The representation of each character of a language.
class CLetterToReprTable {
public:
    /// Characters that may stand for each other get the same one.
    void Build(CReprSubstitutions& reprs, const CLetterSubstitutions& substitutions,
               const Cvx::CUnicodeSet& characters);

    /// 0 for a character that has none.
    Repr Get(char16_t character) const;
    Repr OfLetter(Letter letter) const { return Get(Tongara::GetUnicodeFromLetter(letter)); }
    ReprSet CollectReprs(const Cvx::CUnicodeSet& characters) const;
    const std::map<char16_t, Repr>& Assigned() const { return assigned; }

private:
    std::map<char16_t, Repr> assigned;
};

}  // namespace Draveth
