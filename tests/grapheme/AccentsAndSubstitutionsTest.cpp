/*
 * Checks accent lookups, the tables of graphemes that may be taken for one another, and the table
 * of graphemes made of two others. WeightOf reads one pair out of a substitution table, so that
 * tests can ask for a weight or for its absence. Tables built from a few local rows show how rows
 * are merged and how a set is widened, while the standard tables are probed for single rows that
 * follow from accents or similar shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "grapheme/accents/AccentKindSubstitutions.h"
#include "grapheme/accents/AccentMarkTable.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/substitution/CompoundGraphemeTable.h"
#include "grapheme/substitution/StandardSubstitutions.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

using enum AccentKind;

TEST(AccentTables, FindAccented) {
    // The exact flag decides some lookups: "|" with Diaeresis gives "I:" only when exact is false.
    const struct {
        const char* base;
        AccentKind kind;
        bool exact;
        const char* form;
    } cases[] = {
        {"a", Diaeresis, true, "a:"}, {"a", None, true, "a"},     {"C", CommaBelow, true, "C,"},
        {"T", Cedilla, true, "T,"},   {"|", Diaeresis, true, ""}, {"|", Diaeresis, false, "I:"},
        {"i", Acute, false, "I/"},    {"r", Caron, false, "rv"},  {"r", Acute, false, "Г/"},
        {"u1", Breve, false, "й1"},   {"u1", Ring, false, "Uo"},  {"r", Breve, false, ""},
    };
    for (const auto& [base, kind, exact, form] : cases)
        EXPECT_EQ(GetGridAccentTable().FindAccented(GraphemeByNameA(base), kind, exact), FindGrapheme(form)) << base;
    // A user's grapheme has no bare form to fall back on, so it is its own base.
    EXPECT_EQ(GetGridAccentTable().GetBase(FirstUserGrapheme), FirstUserGrapheme);
    EXPECT_EQ(GetLetterAccentTable().FindAccented("i."_letter, Dot), "i"_letter);
    // The letter table has no "T" with Cedilla and answers 0, although the grapheme table above
    // finds "T,".
    EXPECT_EQ(GetLetterAccentTable().FindAccented("T"_letter, Cedilla), 0);
    EXPECT_EQ(CAccentMarkTable::FindByGrapheme(",_dn"_grapheme).front().kind, CommaBelow);
}

// Returns nullopt when no row leads from one grapheme to the other, which keeps a missing row
// apart from a row of weight 0, such as "het" to "he".
std::optional<int> WeightOf(const CSubstitutionTable& table, const char* from, const char* to) {
    for (const CSubstitution& row : table.Rows(GraphemeByNameA(from)))
        if (row.to == GraphemeByNameA(to))
            return row.weight;
    return std::nullopt;
}

TEST(AccentKindSubstitutions, RowsOfOnePairOfKindsMayDifferInTheirFlag) {
    const CAccentKindSubstitutions::CRow rows[] = {{Grave, Acute, false}, {Acute, Grave, true}, {Acute, Grave, false}};
    const CAccentKindSubstitutions substitutions(rows);
    EXPECT_TRUE(std::ranges::equal(substitutions.Rows(Acute), std::span(rows).subspan(1)));
    // With the flag left out, both rows agree in every field, and the constructor refuses such a
    // repeat.
    const CAccentKindSubstitutions::CRow twice[] = {{Acute, Grave}, {Acute, Grave}};
    EXPECT_THROW(CAccentKindSubstitutions{twice}, Cvx::CAssertionFailure);
}

TEST(SubstitutionTable, KeepsTheBestOfRowsWithEqualFlags) {
    const CSubstitutionGroup groups[] = {{"a b d", -9}, {"a b", -7, SubstitutionFlag::InBoldLine}, {"a b", -5}};
    const CSubstitutionTable table(groups);
    // The group "a b d" gives 6 ordered pairs and the flagged "a b" 2 more. The last group adds
    // none: its -5 takes the place of -9 for the pairs of a and b without a flag.
    EXPECT_EQ(table.Rows().size(), 8u);
    EXPECT_EQ(WeightOf(table, "b", "a"), -5);
    EXPECT_TRUE(table.Rows(FirstUserGrapheme).empty());
}

TEST(SubstitutionTable, AccentRowsAreDerived) {
    const CSubstitutionTable& table = StandardSubstitutionTables(0);
    EXPECT_EQ(WeightOf(table, "g_a:", "g_a:e"), -9);
    EXPECT_EQ(WeightOf(table, "g_a:", "g_a"), -14);
    // A derived row runs one way: "g_a:" may lose its accent at -14, but the bare "g_a" does not
    // gain one.
    EXPECT_EQ(WeightOf(table, "g_a", "g_a:e"), std::nullopt);
    EXPECT_EQ(WeightOf(table, "E,", "S,"), -9) << "as E is taken for S";
    EXPECT_EQ(WeightOf(table, "E,", "Sv"), std::nullopt);
    EXPECT_EQ(WeightOf(SimilarShapeSubstitutions(), "1", "I,"), -2) << "any stick stands for I";
    EXPECT_EQ(WeightOf(StandardSubstitutionTables(1), "W^", "W:"), std::nullopt);
    EXPECT_EQ(WeightOf(StandardSubstitutionTables(1), "het", "he"), 0);
    EXPECT_EQ(WeightOf(LookAlikeSubstitutions(), "dg", "O"), 0);
}

TEST(SubstitutionTable, AddSubstitutesAsksForAllFlags) {
    CGridSet graphemes("rn y");
    SimilarShapeSubstitutions().AddSubstitutes(graphemes, SubstitutionFlag::InUnderlinedLine);
    EXPECT_EQ(graphemes, "rn y v"_graphemes);
    // The set is widened in place, so this call starts from "rn y v". Asking for no flag brings in
    // "m", which the call for underlined lines left out.
    SimilarShapeSubstitutions().AddSubstitutes(graphemes, {});
    EXPECT_TRUE(graphemes.Has("m"_grapheme));

    // C may be taken for B and B for A, but C is no substitute of A, whichever row comes first.
    for (const auto& [from, to] : {std::pair{"C", "B"}, std::pair{"A", "B"}}) {
        // B joins because its target D is in the set from the start. The other row leads to B,
        // which has only just been added, so its source stays out.
        const CSubstitution rows[] = {{GraphemeByNameA(from), GraphemeByNameA(to)}, {"B"_grapheme, "D"_grapheme}};
        CGridSet chained("D");
        CSubstitutionTable(rows).AddSubstitutes(chained, {});
        EXPECT_EQ(chained, "B D"_graphemes) << from << ": " << chained.ToString();
    }
}

TEST(CompoundGraphemeTable, FindsEveryWayToMakeAGrapheme) {
    EXPECT_EQ(CCompoundGraphemeTable::Find("ы"_grapheme).size(), 3u);
    EXPECT_TRUE(CCompoundGraphemeTable::IsMadeOf("ы"_grapheme, "ь"_grapheme, "l1"_grapheme));
    EXPECT_TRUE(CCompoundGraphemeTable::Find("l"_grapheme).empty());
}

}  // namespace
}  // namespace Draveth
