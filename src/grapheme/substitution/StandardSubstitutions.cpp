/*
 * Builds the substitution tables that the recognition code shares, each once, on the first call
 * that asks for it. Rows gather in a plain vector from constant groups, constant rows, lines of
 * embedded text and the accent tables, and the table constructor then sorts them and drops the
 * weaker repeats. Only the left-to-right and similar-shape tables gain rows from the accent
 * tables; the Hebrew one takes its listed rows as they are.
 */
#include "grapheme/substitution/StandardSubstitutions.h"

#include <algorithm>

#include "grapheme/GridArray.h"
#include "grapheme/TableText.h"
#include "grapheme/accents/AccentTables.h"

namespace Draveth {

namespace {

using enum SubstitutionFlag;
using SubstitutionRows = std::vector<CSubstitution>;

constexpr CSubstitutionGroup StandardGroups[] = {
#include "grapheme/tables/SubstitutionGroups.inc"
};

constexpr CSubstitution StandardRows[] = {
#include "grapheme/tables/Substitutions.inc"
};

constexpr CSubstitution SimilarShapeRows[] = {
#include "grapheme/tables/SimilarShapes.inc"
};

// Names are parted by spaces, so "l1" is one member. The group of five sticks expands to 5 * 4 =
// 20 rows, all with weight 0 and no flags.
constexpr CSubstitutionGroup LookAlikeGroups[] = {{"6 б"},        {"r Г"},  {"n П"}, {"b Ь"},
                                                  {"| I l 1 l1"}, {"i !1"}, {"0 dg"}};

constexpr std::string_view LookAlikesText =
#include "embedded/look-alikes.txt.inc"
    ;

constexpr std::string_view HebrewLookAlikesText =
#include "embedded/look-alikes-hebrew.txt.inc"
    ;

constexpr CGridSet SubstitutionSticks = "| I 1 l"_graphemes;

constexpr int16_t OtherAccentWeight = -9;
constexpr int16_t LostTouchingAccentWeight = -9;
// Below the weight for a touching accent, so gaining or losing a free one costs 5 more.
constexpr int16_t LostFreeAccentWeight = -14;
constexpr int16_t AccentUnderUnderlineWeight = -2;

SubstitutionRows StandardRowsWith(std::string_view lookAlikes) {
    SubstitutionRows rows = ExpandGroups(StandardGroups);
    rows.insert(rows.end(), std::begin(StandardRows), std::end(StandardRows));
    // A line is one-way: its first grapheme is the source and each later one a target, so "a b c"
    // gives a to b and a to c but not b to a. A line needs at least one grapheme, and the first
    // must not recur, since the table asserts that source and target differ.
    for (std::string_view line : TableLines(lookAlikes)) {
        const CGridArray graphemes(line);
        for (Grapheme to : std::span(graphemes).subspan(1))
            rows.push_back({graphemes.front(), to});
    }
    return rows;
}

// A kind that is neither above nor below matches nothing, not even itself.
bool AreOnSameSide(AccentKind first, AccentKind second) {
    return (IsAccentAbove(first) && IsAccentAbove(second)) || (IsAccentBelow(first) && IsAccentBelow(second));
}

/// Adds the row; a stick in it stands for all sticks.
void AddForAllSticks(SubstitutionRows& rows, CSubstitution row) {
    // Refers into the local copy of the row, so assigning to it below changes the row that is
    // pushed next. If the source is a stick, only the source is varied.
    Grapheme& end = SubstitutionSticks.Has(row.from) ? row.from : row.to;
    if (!SubstitutionSticks.Has(end)) {
        rows.push_back(row);
        return;
    }
    for (Grapheme stick : SubstitutionSticks) {
        end = stick;
        rows.push_back(row);
    }
}

/// Visits each ordered pair of different graphemes with the same base.
template <class Visitor>
void ForEachPairOfForms(const CGridAccentTable& accents, Visitor visit) {
    // Next walks a ring that leads back to its start. A grapheme without other forms is its own
    // successor and yields no pair, while a ring of three yields six, each pair in both orders.
    for (Grapheme first = 1; first < FirstUserGrapheme; first++)
        for (Grapheme second = accents.Next(first); second != first; second = accents.Next(second))
            visit(first, second);
}

/// Where two bases are confused, so are their accented forms.
void AddAccentedRows(SubstitutionRows& rows, const CGridAccentTable& accents) {
    // Walks a copy, because push_back may move the vector's storage and the added rows must not be
    // expanded in turn.
    for (const CSubstitution& row : SubstitutionRows(rows)) {
        if (accents.HasAccent(row.from) || accents.HasAccent(row.to))
            continue;
        for (Grapheme from = accents.Next(row.from); from != row.from; from = accents.Next(from))
            for (Grapheme to = accents.Next(row.to); to != row.to; to = accents.Next(to))
                if (AreOnSameSide(accents.GetKind(from), accents.GetKind(to)))
                    rows.push_back({from, to, std::min(row.weight, OtherAccentWeight)});
    }
}

/// Whether a free accent of this kind is slight enough to vanish, or to be mimicked by dirt.
bool IsEasilyLost(AccentKind kind) {
    using enum AccentKind;
    return kind == Circumflex || kind == Macron || kind == Dot || kind == Diaeresis;
}

/// One accent is taken for another, lost or imagined.
void AddRowsWithinRings(SubstitutionRows& rows, const CGridAccentTable& accents) {
    ForEachPairOfForms(accents, [&](Grapheme from, Grapheme to) {
        if (accents.HasAccent(from) && accents.HasAccent(to)) {
            // Accents on opposite sides of the body get no row at all.
            if (AreOnSameSide(accents.GetKind(from), accents.GetKind(to)))
                AddForAllSticks(rows, {from, to, OtherAccentWeight});
            return;
        }
        // The accented one of the pair, whichever way the row runs, so losing an accent and
        // imagining it weigh the same.
        const Grapheme form = accents.HasAccent(from) ? from : to;
        if (accents.TouchesBody(form))
            AddForAllSticks(rows, {from, to, LostTouchingAccentWeight});
        else if (IsEasilyLost(accents.GetKind(form)))
            AddForAllSticks(rows, {from, to, LostFreeAccentWeight});
    });
}

CSubstitutionTable BuildLeftToRightTable() {
    SubstitutionRows rows = StandardRowsWith(LookAlikesText);
    AddAccentedRows(rows, GetGridAccentTable());
    AddRowsWithinRings(rows, GetGridAccentTable());
    // Rows may repeat here, as when a listed pair is also derived; the table keeps the highest
    // weight among those with equal flags.
    return CSubstitutionTable(rows);
}

CSubstitutionTable BuildSimilarShapeTable() {
    SubstitutionRows rows(std::begin(SimilarShapeRows), std::end(SimilarShapeRows));
    const CGridAccentTable& accents = GetGridAccentTable();
    // Erasing an underline takes the accents below the letters with it.
    ForEachPairOfForms(accents, [&](Grapheme from, Grapheme to) {
        // One direction only: the bare shape may have had an accent, but an accented shape is not
        // read as bare. The flag limits these rows to underlined lines.
        if (!accents.HasAccent(from) && IsAccentBelow(accents.GetKind(to)))
            AddForAllSticks(rows, {from, to, AccentUnderUnderlineWeight, InUnderlinedLine});
    });
    return CSubstitutionTable(rows);
}

}  // namespace

const CSubstitutionTable& StandardSubstitutionTables(int tableIndex) {
    if (tableIndex == 0) {
        static const CSubstitutionTable leftToRight = BuildLeftToRightTable();
        return leftToRight;
    }
    CVX_ASSERT(tableIndex == 1);
    static const CSubstitutionTable hebrew(StandardRowsWith(HebrewLookAlikesText));
    return hebrew;
}

const CSubstitutionTable& SimilarShapeSubstitutions() {
    static const CSubstitutionTable table = BuildSimilarShapeTable();
    return table;
}

const CSubstitutionTable& LookAlikeSubstitutions() {
    static const CSubstitutionTable table(LookAlikeGroups);
    return table;
}

}  // namespace Draveth
