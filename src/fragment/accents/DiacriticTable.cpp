/*
 * Builds one sorted list of pairs in which the first grapheme is the second plus some extra part,
 * and answers lookups in it. The constructor joins the fixed rows with pairs derived from the grid
 * accent table, sorts them and notes which graphemes have rows. `FindPair` depends on that order
 * for its binary search, and nothing changes the list once it is built. Callers share a single
 * constant table through `GetDiacriticTable`.
 */
#include "fragment/accents/DiacriticTable.h"

#include <algorithm>

#include "grapheme/accents/AccentTables.h"

namespace Draveth {
namespace {

using enum DiacriticFlag;

// Membership here has three effects: an accented form of such a base may stick out on both sides,
// `FindPair` takes the members for one another, and `IsStick` accepts them. A grapheme added to
// the set changes all three.
constexpr CGridSet Sticks = "| I l 1 l1"_graphemes;

// The larger grapheme comes first and the one it contains second; swapped, they would state the
// opposite relation. Names are resolved while compiling, so no name is looked up when the table is
// built.
consteval CDiacriticTable::CEntry Row(std::string_view grapheme, std::string_view other, DiacriticFlags flags) {
    return {GraphemeByNameA(grapheme), GraphemeByNameA(other), flags};
}

/// The pairs that the accent table does not give.
constexpr CDiacriticTable::CEntry FixedRows[] = {
    Row("g1", "q", {}),
    Row("j", "i", Above),
    Row("б", "0", Above),
    Row("б1", "0", Above),
    Row("6", "0", Above),
    Row("д2", "0", Above),
    Row("г'", "г", Above),
    Row("d", "a1", Above),
    Row("d", "0", Above),
    Row("b", "0", Above),
    Row("b", "D", Above),
    Row("h", "n", Above),
    Row("f", "T", Above),
    Row("f", "r", Above),
    Row("f", "Г", Above),
    Row("t", "T", Above),
    Row("k", "K", Above),
    Row("fo", "to", Above),
    Row("fe", "to", Above),
    Row("fa1", "ta1", Above),
    Row("fy", "ty", Above),
    Row("й1", "U", Above),
    Row("ff", "П", Above),
    Row("io", "p", Above),
    Row("Io", "P", Above),
    Row("delta", "o", Above),
    Row("u:", "u1", Above),
    Row("u1:", "u", Above),
    Row("u1|", "u", Above),
    Row("u~", "u1", Above),
    Row("u^", "u1", Above),
    Row("u/", "u1", Above),
    Row("Uo", "u1", Above),
    Row("u(", "u1", Above),
    Row("u|", "u1", Above),
    Row("Г/", "r", Above),
    Row("'n", "n", Above),
    Row("'n", "п", Above),
    Row("O1/", "O1", Above),
    Row("k2", "K", Above),
    Row("k-2", "K", Above),
    Row("г1|", "|", Above),
    Row("u`", "u1", Above),
    Row("u\"", "u1", Above),
    Row("o_", "0", Below),
    Row("y", "u", Below),
    Row("g1", "a1", Below),
    Row("g1", "0", Below),
    Row("q", "a1", Below),
    Row("p", "0", Below),
    Row("o_", "dg", Below),
    Row("U,", "U", Below),
    Row("u,", "U", Below),
    Row("U,", "u1", Below),
    Row("u,", "u1", Below),
    Row("i,", "i", Below),
    Row("eta", "n", Below),
    Row("rho", "o", Below),
    Row("rho1", "o", Below),
    Row("kaff", "dalet", Below),
    Row("kaff", "resh", Below),
    Row("?", "9", Below),
    Row("K,2", "K", Below),
    Row("Ч,1", "Ч", Below),
    Row("H,2", "H", Below),
    Row("K1", "K", Left),
    Row("D2", "D", Left),
    Row("Ча", "e", Left),
    Row("B2", "B", Left),
    Row("T", "Г", {Above, Left}),
    Row("7", "/", {Above, Left}),
    Row("L.", "L", Right),
    Row("l.", "l", Right),
    Row("НГ", "H", Right),
    Row("d2", "d", Right),
    Row("ri", "n", {Above, Right}),
    Row("ri", "п", {Above, Right}),
    Row("ri/", "n", {Above, Right}),
    Row("ri/", "п", {Above, Right}),
    Row("ri^", "n", {Above, Right}),
    Row("ri^", "п", {Above, Right}),
    Row("ti", "h", {Above, Right}),
    Row("ti/", "h", {Above, Right}),
    Row("ri:", "n", {Above, Right}),
    Row("ri:", "п", {Above, Right}),
    Row("T", "T-", {Above, Right}),
    Row("Г", "|", {Above, Right}),
    Row("d'", "d", {Above, Right}),
    Row("L'", "L", {Above, Right}),
    Row("l'", "l", {Above, Right}),
    Row("t'", "t", {Above, Right}),
    Row("ri`", "n", {Above, Right}),
    Row("ri`", "п", {Above, Right}),
    Row("ti`", "h", {Above, Right}),
    Row("I:", "i", {Above, Left, Right}),
    Row("!1", "|", {Above, Left, Right}),
    Row("j", "|", {Above, Left, Right}),
    Row("j", ")", {Above, Left, Right}),
    Row("?1", "J", {Above, Left, Right}),
    Row("i:i:", "||", {Above, Left, Right}),
    Row("i:i:", "U", {Above, Left, Right}),
    Row("i:i:", "u1", {Above, Left, Right}),
    Row("i:i:", "ii:", {Above, Left, Right}),
    Row("ii:", "||", {Above, Left, Right}),
    Row("ii:", "U", {Above, Left, Right}),
    Row("ii:", "u1", {Above, Left, Right}),
    Row("T", "|", {Above, Left, Right}),
    Row("i,", "I,", {Above, Left, Right}),
    Row("'A", "A", {Above, Left, Right}),
    Row("'E", "E", {Above, Left, Right}),
    Row("'Y", "Y", {Above, Left, Right}),
    Row("'O", "O", {Above, Left, Right}),
    Row("'I", "I", {Above, Left, Right}),
    Row("'H", "H", {Above, Left, Right}),
    Row("'Omega", "Omega", {Above, Left, Right}),
    Row("O'", "O", {Above, Left, Right}),
    Row("G'1", "G", {Above, Left, Right}),
    Row("g'1", "g", {Above, Left, Right}),
    Row("g1'1", "g1", {Above, Left, Right}),
    Row("!", "|", {Below, Left, Right}),
    Row(",", ".", {Below, Left, Right}),
    Row(",rev", ".", {Below, Left, Right}),
    Row("i,", "I", {Above, Below, Left, Right}),
    Row("i", "t", {Above, ItalicOnly}),
    Row(":", ".", {Above, Left, Right, ItalicOnly}),
    Row(":", ",", {Above, Left, Right, ItalicOnly}),
    Row(";", ".", {Above, Left, Right, ItalicOnly}),
    Row(";", ",", {Above, Left, Right, ItalicOnly}),
    Row("y", "v", {Below, AnyDistance}),
    Row("q", "0", {Below, AnyDistance}),
    Row("p", "D", {Below, AnyDistance}),
    Row("h", "п", {Above, Attached}),
    Row("ц", "U", {Below, Attached}),
    Row("ц", "u1", {Below, Attached}),
    Row("Q", "0", {Below, Attached}),
    Row("Q", "a1", {Below, Attached}),
    Row("Y", "v", {Below, Attached}),
    Row("д", "л", {Below, Attached}),
    Row("io", "b", {Below, Attached}),
    Row("Д", "Delta", {Below, Attached}),
    Row("Д", "Л1", {Below, Attached}),
    Row("eta", "п", {Below, Attached}),
    Row("f", "t", {Above, Right, OnlyIfWellRead}),
};

// The grapheme leads the key, so all its rows lie together after sorting and can be found by
// grapheme alone. The flags stay out, so two rows for one pair with different flags still count as
// duplicates.
std::pair<Grapheme, Grapheme> KeyOf(const CDiacriticTable::CEntry& entry) {
    return {entry.grapheme, entry.other};
}

}  // namespace

CDiacriticTable::CDiacriticTable() : entries(std::begin(FixedRows), std::end(FixedRows)) {
    AddAccentedGraphemes();
    std::ranges::sort(entries, {}, KeyOf);
    // Equal keys are neighbours only after the sort. A second row for a pair would be useless,
    // since `FindPair` returns the flags of the first match.
    CVX_ASSERT(std::ranges::adjacent_find(entries, {}, KeyOf) == entries.end());
    for (const CEntry& entry : entries) {
        CVX_ASSERT(!IsUserGrapheme(entry.grapheme));
        // Only the larger grapheme of a pair is noted, so `HasEntries` is false for one that
        // occurs merely as `other`.
        containing.Add(entry.grapheme);
    }
}

void CDiacriticTable::AddAccentedGraphemes() {
    const CGridAccentTable& accents = GetGridAccentTable();
    // The range ends before the user graphemes, which the constructor does not allow as the larger
    // grapheme of a pair.
    for (Grapheme grapheme = 1; grapheme < FirstUserGrapheme; ++grapheme) {
        const AccentKind kind = accents.GetKind(grapheme);
        if (!IsAccentAbove(kind) && !IsAccentBelow(kind))
            continue;
        const Grapheme base = accents.GetBase(grapheme);
        DiacriticFlags flags = IsAccentAbove(kind) ? Above : Below;
        // Any accent is wider than a stick, and a double one may be wider than its letter.
        if (Sticks.Has(base) || base == "J"_grapheme || kind == AccentKind::Diaeresis ||
            kind == AccentKind::DoubleAcute)
            flags.Set({Left, Right});
        // An acute rises to the right, so its tip may pass that edge of the letter. Over an
        // ordinary base it adds `Right` alone; over a stick both sides are already set and this
        // changes nothing.
        if (kind == AccentKind::Acute)
            flags.Set(Right);
        // A fixed row that repeats a pair stored here would trip the duplicate check in the
        // constructor.
        entries.push_back({grapheme, Sticks.Has(base) ? GraphemeStick : base, flags});
    }
}

// The relation has a direction: "j" over "i" gives `Above`, while asking for "i" over "j" does not
// find that row. Test the optional itself, not its flags: "g1" over "q" is a pair with no flags
// set, which differs from `nullopt`.
std::optional<DiacriticFlags> CDiacriticTable::FindPair(Grapheme grapheme, Grapheme other) const {
    // The search gives an empty range for a grapheme without rows. Within the range a stick
    // matches any stick, so the row of "!" over "|" also answers for "l". If a grapheme had
    // several stick rows, the first in key order would answer for every stick.
    for (const CEntry& entry : std::ranges::equal_range(entries, grapheme, {}, &CEntry::grapheme))
        if (entry.other == other || (Sticks.Has(other) && Sticks.Has(entry.other)))
            return entry.flags;
    return std::nullopt;
}

// Two different sticks need no row of their own, so `IsPairAllowed` asks this separately after
// trying `FindPair` both ways.
bool CDiacriticTable::IsStick(Grapheme grapheme) {
    return Sticks.Has(grapheme);
}

const CDiacriticTable& GetDiacriticTable() {
    // The local static is initialised once, even when several threads make the first call
    // together. At namespace scope, the constructor's use of the accent table would run during
    // static initialisation, whose order across source files is not fixed.
    static const CDiacriticTable table;
    return table;
}

}  // namespace Draveth
