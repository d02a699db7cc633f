/*
 * Checks the values that recognition passes around: how readings are compared, merged and kept in
 * bounded lists, how weights follow from distances, and how pattern selections and ids behave.
 * Most tests build readings with one helper and compare the printed form of a whole list, so
 * order, flags and match details are checked together. The remaining ones cover damaged input,
 * storage that no constructor filled and the choice of font type.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>

#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/patterns/RecVariantList.h"
#include "classify/patterns/WeightTable.h"
#include "platform/corvix/Archive.h"
#include "support/RaisedError.h"

namespace Draveth {
namespace {

constexpr Grapheme A = "a"_grapheme, B = "b"_grapheme;

// All three classifiers get the same match with pattern number 1; the flags decide which of them
// show up in the printed text. A reading without flags prints as its grapheme and weight alone.
CRecVariant Reading(Grapheme grapheme, int16_t weight, RecVariantFlags flags = {}, int16_t distance = 0) {
    const CClassifierMatch match{weight, distance, 1};
    return {
        .flags = flags, .grapheme = grapheme, .weight = weight, .omnifont = match, .raster = match, .contour = match};
}

template <class List>
std::string Text(const List& list) {
    // Every entry is followed by a blank, so the expected strings end in one too.
    std::string text;
    for (const CRecVariant& variant : list)
        text += RecVariantToString(variant) + " ";
    return text;
}

TEST(RecVariant, TiesGoToTheContourBeforeTheRaster) {
    CRecVariant a = Reading(A, 40, {RVF_Raster, RVF_Contour}, 10), b = Reading(B, 40, {RVF_Raster, RVF_Contour}, 20);
    // The weights tie at 40. By contour b is nearer, 5 against 10, and wins although its raster
    // distance of 20 is worse than 10; a positive result places a behind b. Once b loses its
    // contour flag, a comes first.
    b.contour.distance = 5;
    EXPECT_GT(CompareRecVariants(a, b), 0);
    b.flags.Clear(RVF_Contour);
    EXPECT_LT(CompareRecVariants(a, b), 0);
}

TEST(RecVariantList, NormalizeMergesEqualReadingsAndDropsWeakOnes) {
    CRecVariantList list;
    for (const CRecVariant& variant :
         {Reading(A, 9, RVF_Contour, 400), Reading(B, 9), Reading(A, 30, RVF_Subscript), Reading(A, 40, RVF_Raster, 7),
          Reading(A, 40, RVF_Omnifont, 3), Reading("e"_grapheme, 20, RVF_Merge), Reading("e"_grapheme, 18, RVF_Raster)})
        list.push_back(variant);
    // Merging comes before dropping: the contour match of weight 9 survives inside the reading of
    // weight 40, while b, alone at 9, falls below the limit of 10. The subscript reading stays
    // separate from the plain one.
    list.Normalize(10);
    EXPECT_EQ(Text(list), "a/o1,r1,C1(40, o40:3, r40:7, C9:400) a/-(30) e(20, m) ");

    // Unlike Normalize, Insert lets the stronger reading replace the equal one without taking over
    // its matches. At weight 30 b goes behind the entry already there, and b at 29 changes
    // nothing.
    list.Insert(Reading(A, 45));
    list.Insert(Reading(B, 30));
    list.Insert(Reading(B, 29));
    EXPECT_EQ(Text(list), "a(45) a/-(30) b(30) e(20, m) ");
}

TEST(RecVariantList, ResetAndASmallReserveGiveBackTheHeapRoom) {
    CRecVariantList list;
    const auto isInline = [&] {
        // The entries are inline when their address lies inside the list object itself. The
        // addresses are compared as integers because ordering pointers into unrelated objects is
        // not specified.
        const auto entries = reinterpret_cast<uintptr_t>(list.data()), self = reinterpret_cast<uintptr_t>(&list);
        return entries >= self && entries < self + sizeof list;
    };
    const auto fill = [&] {
        for (int i = 0; i < RecVariantListRoom + 8; i++)
            list.Append(A).weight = static_cast<int16_t>(i);
    };
    fill();
    // More entries than the inline room holds keep their place and every one of them.
    list.Reserve(16);
    EXPECT_FALSE(isInline());
    ASSERT_EQ(list.Count(), RecVariantListRoom + 8);
    EXPECT_EQ(list[RecVariantListRoom + 7].weight, RecVariantListRoom + 7);
    list.KeepFirst(3);
    // One entry above the inline room still keeps the heap block, even with three entries left; a
    // reserve of exactly the inline room moves them back.
    list.Reserve(RecVariantListRoom + 1);
    EXPECT_FALSE(isInline());
    list.Reserve(RecVariantListRoom);
    EXPECT_TRUE(isInline());
    EXPECT_EQ(Text(list), "a(0) a(1) a(2) ");

    fill();
    list.Reset();
    EXPECT_TRUE(isInline());
    EXPECT_EQ(list.Count(), 0);
}

TEST(RecResult, KeepsTheBestEightAndInheritsBlocks) {
    CRecResult result;
    int16_t weight = 30;
    for (const Grapheme grapheme : "1 2 3 4 5 6 7 8"_graphemes)
        result.Add(Reading(grapheme, weight++, RVF_Raster));
    // A full result admits a newcomer only if it beats the weakest entry: 30 ties with "1" and is
    // refused, while 31 displaces it and lands behind "2", also at 31.
    result.Add(Reading(A, 30));
    EXPECT_EQ(result.FindGrapheme(A), -1);
    result.Add(Reading(A, 31));
    EXPECT_EQ(result.FindGrapheme(A), 7);
    // The stronger "2" moves to the front and, having no raster match of its own, inherits the old
    // one with its weight of 31.
    result.Add(Reading("2"_grapheme, 50));
    EXPECT_EQ(RecVariantToString(result[0]), "2/r1(50, r31:0)");
    EXPECT_EQ(result.Count(), 8);
}

TEST(WeightTable, InterpolatesTowardsTheLeftPointAndChecksItsShape) {
    const CWeightTable table{{0, 55}, {20, 55}, {75, 50}};
    // The fraction is cut towards the left point: at 74 the change is 54 * -5 / 55, cut to -4,
    // which gives 51. Distances outside the table take the weight of the nearest end.
    for (const auto& [distance, weight] : {std::pair{-1, 55}, {25, 55}, {74, 51}, {75, 50}, {900, 50}})
        EXPECT_EQ(table.WeightOf(distance), weight);
    EXPECT_TRUE(table.IsValid(0, 100));
    EXPECT_FALSE(table.IsValid(100, 0));
    EXPECT_FALSE(CWeightTable({{0, 56}, {10, 50}}).IsValid(0, 100));
    // A file may hold a table that spans the whole range, whose rise times its run needs more than 64 bits.
    const CWeightPoint widest[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    // At 500 the product is (2^32 - 1) * (2^31 + 500), just past the signed 64-bit range; at 0 it
    // would still fit.
    EXPECT_EQ(Approximate(500, widest), 500);
}

TEST(PatternList, IntersectionSelectsWhatBothSelect) {
    std::vector<CPatternList> lists(5);
    lists[0].graphemes = lists[1].graphemes = lists[2].graphemes = {A};
    lists[1].excludedIds = {{A, 1}};
    lists[2].extraIds = {{B, 0}};
    // Selects single variants without the whole grapheme. Intersected with lists[1], which
    // excludes variant 1 of A and lacks B, it leaves variant 2 of A. The fifth list stays empty.
    lists[3].extraIds = {{A, 1}, {A, 2}, {B, 0}};
    for (const CPatternList& first : lists) {
        for (const CPatternList& second : lists) {
            CPatternList both = first;
            both.Intersect(second);
            for (const CPatternId id : {CPatternId{A, 0}, {A, 1}, {A, 2}, {B, 0}})
                EXPECT_EQ(both.Has(id), first.Has(id) && second.Has(id));
            EXPECT_EQ(first.IsEqual(second), &first == &second);
        }
    }
    EXPECT_EQ(lists[1].GetGraphemeState(A), GraphemeSelection::Some);
    // With true, a grapheme counts even if just some of its variants are selected; with false, a
    // partly selected one is left out.
    EXPECT_EQ(lists[2].ToGridSet(true), CGridSet({A, B}));
    EXPECT_TRUE(lists[1].ToGridSet(false).IsEmpty());
}

TEST(PatternList, AnIntersectionWithASetThatNoConstructorFilledIsAnAssertion) {
    // Storage set aside and zero-filled but never built as a grapheme set.
    const CPatternList unfilled(std::bit_cast<CGridSet>(std::array<std::byte, sizeof(CGridSet)>{}));
    CPatternList whole(CGridSet{A});
    EXPECT_FALSE(unfilled.ToGridSet(true).IsValid());
    EXPECT_THROW(whole.Intersect(unfilled), Cvx::CAssertionFailure);
    EXPECT_THROW(CPatternList(unfilled).Intersect(whole), Cvx::CAssertionFailure);
}

TEST(PatternId, AnInvalidIdInAFileIsAFaultOfTheFile) {
    const auto read = [](int16_t grapheme, int16_t variant) {
        Cvx::CArchive out = Cvx::CArchive::ForStoring();
        out.Write<int16_t>(grapheme);
        out.Write<int16_t>(variant);
        return Testing::RaisedError([&] {
            Cvx::CArchive in = Cvx::CArchive::FromBytes(out.Bytes(), "ids");
            CPatternId().Read(in);
        });
    };
    EXPECT_EQ(read(A, 2), "");
    // Grapheme 0 is accepted together with AnyVariant, as the empty id, but not with a definite
    // variant such as 0.
    EXPECT_EQ(read(0, CPatternId::AnyVariant), "");
    EXPECT_EQ(read(A, -2), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    EXPECT_EQ(read(0, 0), "ERR_DV_PATTERNS_FILE_CORRUPTED");
}

TEST(PatternsManager, MapsFontTypesToFiles) {
    const auto mapped = [](std::u16string_view kind, std::u16string fontType) {
        // The mapping rewrites its argument in place, so the by-value copy is read after the call;
        // a false result means there is no file for that type.
        return MapPatternFontType(kind, fontType) ? fontType : u"none";
    };
    EXPECT_EQ(mapped(PatternKinds::Raster, u"Bold"), u"Normal");
    EXPECT_EQ(mapped(PatternKinds::Omnifont, u"Bold"), u"Bold");
    EXPECT_EQ(mapped(PatternKinds::Contour, u"Part"), u"none");
}

}  // namespace
}  // namespace Draveth
