#pragma once

#include <span>
#include <vector>

#include "context/trigram/compiler/Representations.h"

namespace Draveth {

using CTrigramm = std::array<char16_t, 3>;

/// The allowed triples of representations for one place in a word. None of them holds a 0.
class CTrigrammTable {
public:
    void Set(Repr a, Repr b, Repr c);
    bool Has(Repr a, Repr b, Repr c) const { return Row(a, b)[c]; }

    void AddTrigrams(std::span<const CTrigramm> trigrams, const CLetterToReprTable& letterReprs);
    void Union(const CTrigrammTable& other);
    /// Allows every triple of a member of each set.
    void AddFamily(const ReprSet& first, const ReprSet& second, const ReprSet& third);
    /// Wherever a letter is allowed, allows the several letters that it may be spelt with.
    void AddConversionForms(const CLetterToReprTable& letterReprs, LanguageId language);
    /// The same for one representation and one spelling of it.
    void AddSpelling(Repr repr, std::span<const Repr> spelling);
    /// Allows each representation wherever one that it stands for is allowed.
    void ApplyReprSubstitutions(const CReprSubstitutions& substitutions);

    /// Whether the two can take each other's place in every trigram.
    bool SameBehaviour(Repr a, Repr b) const;

private:
    /// For each pair, what may follow it.
    std::vector<ReprSet> rows = std::vector<ReprSet>(MaxReprCount * MaxReprCount);

    ReprSet& Row(Repr a, Repr b) { return rows[a * MaxReprCount + b]; }
    const ReprSet& Row(Repr a, Repr b) const { return rows[a * MaxReprCount + b]; }
    void Inherit(Repr heir, Repr source);
};

}  // namespace Draveth
