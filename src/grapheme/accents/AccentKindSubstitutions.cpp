#include "grapheme/accents/AccentKindSubstitutions.h"

#include <algorithm>

#include "platform/corvix/Assert.h"

namespace Draveth {

namespace {

std::vector<CAccentKindSubstitutions::CRow> StandardRows() {
    using enum AccentKind;
    // Of the acute's rows only the one to the tonos is primary: the two are one stroke, the others are other marks.
    // The rows between the marks below are secondary too: no mark below is another's twin as the tonos is the acute's.
    std::vector<CAccentKindSubstitutions::CRow> rows = {{Acute, Tonos, false}};
    const auto add = [&](AccentKind from, std::initializer_list<AccentKind> others) {
        for (AccentKind to : others)
            rows.push_back({from, to});
    };
    // Any free accent may get lost, or be a speck.
    for (auto kind = static_cast<int>(Acute); kind <= static_cast<int>(Ogonek); kind++) {
        add(None, {static_cast<AccentKind>(kind)});
        add(static_cast<AccentKind>(kind), {None});
    }
    add(Acute, {Grave, Circumflex, Dot, Ring, CommaAbove});
    add(Grave, {Acute, Circumflex, Dot, Ring, CommaAbove, Tonos});
    add(Circumflex, {Acute, Grave, Tilde, Macron, Diaeresis, Ring, DoubleAcute, CommaAbove, Tonos, DiaeresisTonos});
    add(Tilde, {Circumflex, Macron, Breve, Diaeresis, DoubleAcute, Caron, DiaeresisTonos});
    add(Macron, {Circumflex, Tilde, Breve, Diaeresis, DoubleAcute, Caron, DiaeresisTonos});
    add(Breve, {Tilde, Macron, Diaeresis, DoubleAcute, Caron, DiaeresisTonos});
    add(Dot, {Acute, Grave, CommaAbove, Tonos});
    add(Diaeresis, {Circumflex, Tilde, Macron, Breve, DoubleAcute, Caron, DiaeresisTonos});
    add(Ring, {Acute, Grave, Circumflex, Caron, CommaAbove, Tonos, RingAcute});
    add(DoubleAcute, {Circumflex, Tilde, Macron, Breve, Diaeresis, Caron, DiaeresisTonos});
    add(Caron, {Tilde, Macron, Breve, Diaeresis, Ring, DoubleAcute, DiaeresisTonos});
    add(CommaAbove, {Acute, Grave, Circumflex, Dot, Ring, Tonos});
    add(Tonos, {Acute, Grave, Circumflex, Dot, Ring, CommaAbove});
    add(DiaeresisTonos, {Circumflex, Tilde, Macron, Breve, Diaeresis, DoubleAcute, Caron});
    add(RingAcute, {Ring});
    add(CommaBelow, {Cedilla, Ogonek});
    add(Cedilla, {CommaBelow, Ogonek});
    add(Ogonek, {CommaBelow, Cedilla});
    return rows;
}

}  // namespace

CAccentKindSubstitutions::CAccentKindSubstitutions(std::span<const CRow> rows) {
    for (const CRow& row : rows) {
        CVX_ASSERT(row.from != row.to && row.from != AccentKind::Joined && row.to != AccentKind::Joined);
        std::vector<CRow>& ofKind = rowsByKind[static_cast<int>(row.from)];
        // Two rows may share their kinds when their flags differ; only a row twice over is a fault.
        CVX_ASSERT(std::ranges::find(ofKind, row) == ofKind.end());
        ofKind.insert(std::ranges::upper_bound(ofKind, row.to, {}, &CRow::to), row);
    }
}

const CAccentKindSubstitutions& StandardAccentKindSubstitutions() {
    static const CAccentKindSubstitutions substitutions(StandardRows());
    return substitutions;
}

}  // namespace Draveth
