/*
 * Turns flat rows of accented form, base and kind into rings that can be walked from a base to its
 * forms, and finds a form by walking them. The grapheme lookup can also swap a bare look-alike
 * shape for its base before or after the search, while the letter lookup goes straight to the
 * ring. The tables are built on first call and shared from then on.
 */
#include "grapheme/accents/AccentTables.h"

#include "grapheme/GridSet.h"
#include "grapheme/substitution/SubstitutionTable.h"

namespace Draveth {

namespace {

constexpr CAccentRow GraphemeAccentRows[] = {
#include "grapheme/tables/GraphemeAccents.inc"
};

constexpr CAccentRow LetterAccentRows[] = {
#include "grapheme/tables/LetterAccents.inc"
};

/// What a bare shape is taken for when an accent is looked for on it.
constexpr CSubstitution AccentResolutionRows[] = {
    {"i"_grapheme, "I"_grapheme},  {"l"_grapheme, "I"_grapheme}, {"l1"_grapheme, "I"_grapheme},
    {"]"_grapheme, "I"_grapheme},  {"["_grapheme, "I"_grapheme}, {"1"_grapheme, "I"_grapheme},
    {"!1"_grapheme, "I"_grapheme}, {"|"_grapheme, "I"_grapheme}, {"u1"_grapheme, "u"_grapheme},
    {"r"_grapheme, "г"_grapheme},
};

/// Shapes whose own accented forms are tried first: their substitutes serve only when they have none of the kind.
constexpr CGridSet AccentSubstituteFirstGraphemes = "u1 r"_graphemes;

}  // namespace

const CSubstitutionTable& AccentResolutionSubstitutions() {
    static const CSubstitutionTable table(AccentResolutionRows);
    return table;
}

Grapheme LookAlikeBase(Grapheme grapheme) {
    const std::span<const CSubstitution> rows = AccentResolutionSubstitutions().Rows(grapheme);
    CVX_ASSERT(rows.size() <= 1);
    return rows.empty() ? Grapheme{0} : rows.front().to;
}

CAccentRings::CAccentRings(int codeCount, std::span<const CAccentRow> rows) : entries(codeCount) {
    // Each code starts as a ring of one, and `next` pointing to itself marks it as not yet linked.
    for (int16_t code = 0; code < codeCount; code++)
        entries[code] = {code, code};
    std::vector<int16_t> formCounts(codeCount, 0);
    for (const CAccentRow& row : rows) {
        CEntry& accented = entries.at(row.accented);
        CEntry& base = entries.at(row.base);
        CVX_ASSERT(row.accented != row.base && row.kind != AccentKind::None);
        // The accented code must be in no ring yet and the base must not be an accented form
        // itself, so rings never merge or nest.
        CVX_ASSERT(accented.next == row.accented && base.kind == AccentKind::None);
        // The form goes in right after the base, taking over the old `base.next` before that is
        // overwritten. Rows A then B for base X give X, B, A, X, with member counts 1 for A and 2
        // for B.
        accented = {row.base, base.next, row.kind, row.touchesBody, ++formCounts.at(row.base)};
        base.next = row.accented;
    }
}

int16_t CAccentRings::FindInRing(int16_t base, AccentKind kind, AccentKind otherKind) const {
    CVX_ASSERT(kind != AccentKind::Joined && !HasAccent(base));
    // The walk starts at the base, so kind `None` returns the base itself. If forms of both kinds
    // exist, the one from the later row is met first.
    int16_t form = base;
    do {
        if (GetKind(form) == kind || GetKind(form) == otherKind)
            return form;
        form = Next(form);
    } while (form != base);
    return 0;
}

Grapheme CGridAccentTable::FindAccented(Grapheme base, AccentKind kind, bool exact) const {
    const AccentKind otherKind = kind == AccentKind::CommaBelow ? AccentKind::Cedilla
                                 : kind == AccentKind::Cedilla  ? AccentKind::CommaBelow
                                                                : kind;
    Grapheme fallback = 0;
    if (!exact) {
        const Grapheme substitute = LookAlikeBase(base);
        // "u1" keeps its own ring first and falls back to that of "u"; "l" is replaced by "I" at
        // once, so its own ring is not searched.
        if (AccentSubstituteFirstGraphemes.Has(base))
            fallback = substitute;
        else if (substitute != 0)
            base = substitute;
    }
    const Grapheme form = FindInRing(base, kind, otherKind);
    return form != 0 || fallback == 0 ? form : FindInRing(fallback, kind, otherKind);
}

const CGridAccentTable& GetGridAccentTable() {
    // Codes from `FirstUserGrapheme` up lie beyond the table and so count as bases without forms.
    static const CGridAccentTable table(FirstUserGrapheme, GraphemeAccentRows);
    return table;
}

const CLetterAccentTable& GetLetterAccentTable() {
    static const CLetterAccentTable table(Tongara::lettersCount, LetterAccentRows);
    return table;
}

}  // namespace Draveth
