/*
 * Groups characters into numbered classes and records which classes each one can stand for. The
 * letter table must be built first, since it draws the numbers that the substitution rows are then
 * indexed by.
 */
#include "context/trigram/compiler/Representations.h"

#include <algorithm>

namespace Draveth {

Repr CReprSubstitutions::AddRepr(const ReprSet& standsFor) {
    CVX_ASSERT(!standsFor[0]);
    // The count starts at 1 to keep 0 for "none", so 79 numbers can be handed out, 1 to 79.
    Cvx::CheckOrThrow(count < MaxReprCount, ERR_DV_TRIGRAMM_TOO_MANY_REPRS, std::to_string(MaxReprCount));
    rows[count] = standsFor;
    return static_cast<Repr>(count++);
}

void CReprSubstitutions::Build(const CLetterSubstitutions& substitutions, const CLetterToReprTable& letterReprs) {
    for (const auto& [character, repr] : letterReprs.Assigned()) {
        for (char16_t substitute : substitutions.GetRow(character)) {
            CVX_ASSERT(letterReprs.Get(substitute) != 0);
            // The direction turns round here: if a character of class 4 may be replaced by one of
            // class 2, row 2 gets bit 4.
            rows[letterReprs.Get(substitute)].set(repr);
        }
    }
}

std::optional<Repr> CReprSubstitutions::FindRow(const ReprSet& standsFor) const {
    // An empty set finds row 0, which AddRepr never fills, so the result is 0 and not an empty
    // optional.
    const auto row = std::ranges::find(rows, standsFor);
    return row == rows.end() ? std::nullopt : std::optional(static_cast<Repr>(row - rows.begin()));
}

void CLetterToReprTable::Build(CReprSubstitutions& reprs, const CLetterSubstitutions& substitutions,
                               const Cvx::CUnicodeSet& characters) {
    for (char16_t character : characters) {
        if (assigned.contains(character))
            continue;
        const Repr repr = assigned[character] = reprs.AddRepr();
        // 0 is the index of a character that has none.
        CVX_ASSERT(repr != 0);
        for (char16_t substitute : substitutions.GetRow(character)) {
            // A one-way substitute keeps a class of its own. Mutual ones form closed groups
            // because the relation is transitive, so none of them can have a number yet.
            if (substitutions.IsSubstitute(substitute, character)) {
                const bool isNew = assigned.emplace(substitute, repr).second;
                CVX_ASSERT(isNew);
            }
        }
    }
}

Repr CLetterToReprTable::Get(char16_t character) const {
    const auto found = assigned.find(character);
    return found == assigned.end() ? 0 : found->second;
}

ReprSet CLetterToReprTable::CollectReprs(const Cvx::CUnicodeSet& characters) const {
    ReprSet reprs;
    for (char16_t character : characters)
        reprs.set(Get(character));
    return reprs;
}

}  // namespace Draveth
