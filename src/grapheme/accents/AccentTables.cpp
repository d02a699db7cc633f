#include "grapheme/accents/AccentTables.h"

#include "grapheme/GridSet.h"

namespace Draveth {

namespace {

constexpr CAccentRow GraphemeAccentRows[] = {
#include "grapheme/tables/GraphemeAccents.inc"
};

constexpr CAccentRow LetterAccentRows[] = {
#include "grapheme/tables/LetterAccents.inc"
};

/// What the body of an accented I is recognised as, once the accent is taken off.
constexpr CGridSet BodiesOfI = "i l l1 ] [ 1 !1 |"_graphemes;

/// The base whose forms serve when the grapheme has none of a kind itself, or 0.
Grapheme FallbackBase(Grapheme grapheme) {
    switch (grapheme) {
        case "u1"_grapheme:
            return "u"_grapheme;
        case "r"_grapheme:
            return "г"_grapheme;
        default:
            return 0;
    }
}

}  // namespace

Grapheme LookAlikeBase(Grapheme grapheme) {
    return BodiesOfI.Has(grapheme) ? GraphemeCapitalI : FallbackBase(grapheme);
}

CAccentRings::CAccentRings(int codeCount, std::span<const CAccentRow> rows) : entries(codeCount) {
    for (int16_t code = 0; code < codeCount; code++)
        entries[code] = {code, code};
    for (const CAccentRow& row : rows) {
        CEntry& accented = entries.at(row.accented);
        CEntry& base = entries.at(row.base);
        CVX_ASSERT(row.accented != row.base && row.kind != AccentKind::None);
        CVX_ASSERT(accented.next == row.accented && base.kind == AccentKind::None);
        accented = {row.base, base.next, row.kind, row.touchesBody};
        base.next = row.accented;
    }
}

int16_t CAccentRings::FindInRing(int16_t base, AccentKind kind, AccentKind otherKind) const {
    CVX_ASSERT(kind != AccentKind::Joined && !HasAccent(base));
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
    if (exact)
        return FindInRing(base, kind, otherKind);
    const Grapheme form = FindInRing(BodiesOfI.Has(base) ? GraphemeCapitalI : base, kind, otherKind);
    const Grapheme fallback = FallbackBase(base);
    return form != 0 || fallback == 0 ? form : FindInRing(fallback, kind, otherKind);
}

const CGridAccentTable& GetGridAccentTable() {
    static const CGridAccentTable table(FirstUserGrapheme, GraphemeAccentRows);
    return table;
}

const CLetterAccentTable& GetLetterAccentTable() {
    static const CLetterAccentTable table(Tongara::lettersCount, LetterAccentRows);
    return table;
}

}  // namespace Draveth
