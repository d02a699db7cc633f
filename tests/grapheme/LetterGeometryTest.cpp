/*
 * Checks how measured boxes are scored against the geometry expected of a letter. GeometryOf
 * fetches the expected geometry and Measured builds a box around a fixed base line; LetterCost and
 * PairCost then turn the two and a letter height into a cost, where 0 is a perfect fit. The last
 * test covers lookups that gather the geometries of several letters or graphemes into one list.
 */
#include <gtest/gtest.h>

#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/geometry/ZoneArithmetic.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

// One name serves for both the grapheme and the letter, so it has to be known to both lookups. The
// last test keeps the address of the result, so the record must outlive the call.
const TranslationGeometry& GeometryOf(std::string_view name, bool digitMode = false) {
    return GetTranslationGeometry(TranslationTables(0), GraphemeByNameA(name), Tongara::GetLetter(name), digitMode,
                                  false);
}

/// On a line whose base line is row 100.
CMeasuredGeometry Measured(int16_t top, int16_t bottom) {
    // Rows grow downwards: Measured(20, 8) spans rows 80 to 108, and a negative bottom such as -15
    // ends above the base line, at row 85.
    return {.top = top, .bottom = bottom, .rect = {0, 100 - top, 10, 100 + bottom}};
}

TEST(LetterGeometry, PenaltyStartsBeyondATolerance) {
    const struct {
        int value, letterHeight, penalty;
    } cases[] = {{22, 20, 0}, {24, 20, 100}, {16, 20, 100}, {11, 9, 50}, {12, 10, 0}, {34, 30, 50}};
    // The tolerance grows with the letter height: being 2 off costs 50 at height 9 but nothing at
    // 10. Falling 4 short of 20 costs the same as exceeding it by 4.
    for (const auto& [value, letterHeight, penalty] : cases)
        EXPECT_EQ(GetGeometryPenalty(Zones::XHeight, value, letterHeight, 50), penalty) << value;
}

TEST(LetterGeometry, CostsTellCaseDescendersAndIndexes) {
    const auto cost = [](std::string_view name, CMeasuredGeometry measured, IndexMark mark = IndexMark::None) {
        return CGeometryDescription::LetterCost(GeometryOf(name), mark, measured, 20);
    };
    EXPECT_EQ(cost("x", Measured(20, 0)), 0);
    EXPECT_EQ(cost("X", Measured(20, 0)), 200);
    EXPECT_EQ(cost("X", Measured(29, 0)), 0);
    EXPECT_EQ(cost("x", Measured(20, 8)), 300);
    // A bottom that is not firm counts half: 150 in place of the 300 above.
    EXPECT_EQ(cost("x", {.top = 20, .bottom = 8, .isBottomFirm = false}), 150);
    // Half a soft bottom is rounded, not cut: a descent of 3 costs 45 at a letter height of 21, and 23 when soft.
    const auto at21 = [](CMeasuredGeometry measured) {
        return CGeometryDescription::LetterCost(GeometryOf("x"), IndexMark::None, measured, 21);
    };
    EXPECT_EQ(at21({.top = 21, .bottom = 3}), 45);
    EXPECT_EQ(at21({.top = 21, .bottom = 3, .isBottomFirm = false}), 23);
    EXPECT_GT(cost("x", Measured(28, -15)), 0);
    // The same box that costs something on the line fits once the letter is read as an upper
    // index.
    EXPECT_EQ(cost("x", Measured(28, -15), IndexMark::Upper), 0);
    EXPECT_EQ(cost("x", Measured(6, 7), IndexMark::Lower), 0);
    // No reading has both marks at once.
    EXPECT_THROW(cost("x", Measured(20, 0), IndexMark::Both), Cvx::CAssertionFailure);

    const auto afterX = [](std::string_view name, CMeasuredGeometry measured, IndexMark mark = IndexMark::None) {
        return CGeometryDescription::PairCost(GeometryOf("x"), IndexMark::None, Measured(20, 0), GeometryOf(name), mark,
                                              measured, 20);
    };
    EXPECT_EQ(afterX("X", Measured(29, 0)), 0);
    // Next to an "x" of height 20, a second "x" of height 29 is out of keeping, while "X" at 29
    // costs nothing.
    EXPECT_EQ(afterX("x", Measured(29, 0)), 350);
    EXPECT_EQ(afterX("q", Measured(20, 8)), 0);
    EXPECT_EQ(afterX("x", Measured(28, -15), IndexMark::Upper), 0);
}

TEST(LetterGeometry, LookUps) {
    EXPECT_EQ(GeometryOf("3", true).bottom, Zones::Descender);
    EXPECT_EQ(GeometryOf("3").bottom, Zones::Base);

    const CTranslationTable& table = TranslationTables(0);
    CGeometryList list;
    GetGeometriesForLetterSet(table, "O"_grapheme, "O 0 o"_letters, false, list);
    // Three letters give two entries, one with its top at the x-height and one without.
    EXPECT_EQ(list.size(), 2);
    EXPECT_TRUE(list.AnyTopZoneIs(Zones::XHeight) && !list.AllTopZonesAre(Zones::XHeight));
    EXPECT_TRUE(list.AllBottomZonesAre(Zones::Base));

    list.clear();
    GetGeometriesForLetter(table, "a a1 b"_graphemes, "a"_letter, false, list);
    // Of the three graphemes only "a" leaves an entry; "a1" and "b" add none.
    EXPECT_EQ(list, CGeometryList({{&GeometryOf("a")}}));
}

}  // namespace
}  // namespace Draveth
