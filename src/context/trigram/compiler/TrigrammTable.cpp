/*
 * Builds and queries a set of allowed triples, stored as one bit set of third members for each
 * pair of first two. Exact triples and whole families go in first. Spellings and substitutions
 * then widen the table from what it already holds, so a triple added after them gets no derived
 * forms. SameBehaviour compares finished tables.
 */
#include "context/trigram/compiler/TrigrammTable.h"

#include <algorithm>

#include "context/trigram/LetterForms.h"

namespace Draveth {

void CTrigrammTable::Set(Repr a, Repr b, Repr c) {
    CVX_ASSERT(std::min({a, b, c}) > 0 && std::max({a, b, c}) < MaxReprCount);
    Row(a, b).set(c);
}

void CTrigrammTable::AddTrigrams(std::span<const CTrigramm> trigrams, const CLetterToReprTable& letterReprs) {
    for (const auto& [a, b, c] : trigrams)
        Set(letterReprs.Get(a), letterReprs.Get(b), letterReprs.Get(c));
}

void CTrigrammTable::Union(const CTrigrammTable& other) {
    for (size_t i = 0; i < rows.size(); i++)
        rows[i] |= other.rows[i];
}

void CTrigrammTable::AddFamily(const ReprSet& first, const ReprSet& second, const ReprSet& third) {
    // Index 0 is refused here because the loops start at 1 and the third set is merged whole,
    // bypassing the check in Set.
    CVX_ASSERT(!first[0] && !second[0] && !third[0]);
    for (Repr a = 1; a < MaxReprCount; a++)
        for (Repr b = 1; b < MaxReprCount; b++)
            if (first[a] && second[b])
                Row(a, b) |= third;
}

void CTrigrammTable::AddConversionForms(const CLetterToReprTable& letterReprs, LanguageId language) {
    for (const auto& assigned : letterReprs.Assigned()) {
        CVX_ASSERT(assigned.second != 0 && assigned.second < MaxReprCount);
        const Letter letter = Tongara::GetLetterFromUnicode(assigned.first);
        for (Tongara::WordPosition position : Tongara::AllWordPositions) {
            ForEachConversion(letter, language, position, [&](LetterView converted) {
                // One-letter conversions add nothing here; the return ends only this callback, and
                // the next conversion still comes.
                if (converted.size() < 2)
                    return;
                std::vector<Repr> spelling;
                for (Letter part : converted) {
                    spelling.push_back(letterReprs.OfLetter(part));
                    CVX_ASSERT(spelling.back() != 0);
                }
                AddSpelling(assigned.second, spelling);
            });
        }
    }
}

void CTrigrammTable::AddSpelling(Repr repr, std::span<const Repr> spelling) {
    // Puts the spelling at `place` between the two neighbours and allows each window of three: x,
    // y with p, q at place 1 gives x p q y, hence xpq and pqy.
    const auto addRun = [&](std::vector<Repr> run, int place) {
        run.insert(run.begin() + place, spelling.begin(), spelling.end());
        for (size_t i = 2; i < run.size(); i++)
            Set(run[i - 2], run[i - 1], run[i]);
    };
    // The table grows during this scan, so triples added ahead of the current pair are expanded
    // too.
    for (Repr x = 1; x < MaxReprCount; x++) {
        for (Repr y = 1; y < MaxReprCount; y++) {
            if (Has(repr, x, y))
                addRun({x, y}, 0);
            if (Has(x, repr, y))
                addRun({x, y}, 1);
            if (Has(x, y, repr))
                addRun({x, y}, 2);
        }
    }
}

void CTrigrammTable::ApplyReprSubstitutions(const CReprSubstitutions& substitutions) {
    for (Repr a = 1; a < MaxReprCount; a++)
        for (Repr b = 1; b < MaxReprCount; b++)
            if (a != b && substitutions.Row(a)[b])
                Inherit(a, b);
}

bool CTrigrammTable::SameBehaviour(Repr a, Repr b) const {
    for (Repr x = 0; x < MaxReprCount; x++)
        if (Row(a, x) != Row(b, x) || Row(x, a) != Row(x, b))
            return false;
    return std::ranges::all_of(rows, [=](const ReprSet& row) { return row[a] == row[b]; });
}

void CTrigrammTable::Inherit(Repr heir, Repr source) {
    // One pass for each position, each building on the last: from (s, s, s) the heir h also gains
    // mixed triples such as (h, s, h).
    for (Repr y = 0; y < MaxReprCount; y++)
        Row(heir, y) |= Row(source, y);
    for (Repr x = 0; x < MaxReprCount; x++)
        Row(x, heir) |= Row(x, source);
    for (ReprSet& row : rows)
        if (row[source])
            row.set(heir);
}

}  // namespace Draveth
