/*
 * Checks the grapheme tables, the sets and arrays built on them, the table of grapheme strings and
 * the table of weight classes. The first tests pin codes, names and counts to exact numbers, so a
 * changed table row shows up as a failure. The set and array tests use small hand-made lists whose
 * order, overlap or missing construction matters. The weight class tests feed text to the parser
 * and look rows up again, and the last one reads the table from a temporary folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "grapheme/GraphemeClasses.h"
#include "grapheme/GridArray.h"
#include "grapheme/GridToReprTable.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/WeightClassTable.h"
#include "image/store/ImageFormat.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Letter.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth {
namespace {

// The rare rows are compiled in here as an array of their own, so that the alias test can walk
// them beside CommonGraphemeRows.
constexpr CGraphemeRow RareGraphemeRows[] = {
#include "grapheme/tables/RareGraphemes.inc"
};

TEST(Graphemes, EveryGraphemeIsFoundByItsNameAndItsText) {
    // This count is asserted first, since a digest over another number of graphemes would say
    // nothing more.
    ASSERT_EQ(ValidGraphemes().Count(), 7508);
    uint32_t digest = 0;
    for (Grapheme grapheme : ValidGraphemes()) {
        ASSERT_EQ(GraphemeByName(GraphemeName(grapheme)), grapheme);
        ASSERT_EQ(GraphemeByName(GraphemeText(grapheme)), grapheme);
        // Each step multiplies by 31 and adds the byte times the grapheme's code, wrapping at 32
        // bits, so the sum depends on names, codes and their order. Reading bytes as unsigned
        // keeps those above 127 positive whatever the sign of char.
        for (unsigned char byte : GraphemeName(grapheme))
            digest = digest * 31 + byte * grapheme;
    }
    EXPECT_EQ(digest, 265470065u) << "pattern files store grapheme codes";
}

// A name, text or alias lost from the tables would leave stored names that no longer lead to their shapes.
TEST(Graphemes, EveryNameTextAndAliasLeadsToOneGrapheme) {
    std::map<std::string, Grapheme> index;
    // A key that is already there fails the test even when it leads to the same grapheme, so a
    // text equal to its own row's name may not be listed.
    const auto add = [&](const std::string& name, Grapheme grapheme) {
        EXPECT_TRUE(index.emplace(name, grapheme).second) << name;
    };
    for (const auto& rows :
         {std::span<const CGraphemeRow>(CommonGraphemeRows), std::span<const CGraphemeRow>(RareGraphemeRows)})
        for (const CGraphemeRow& row : rows) {
            add(row.name, row.code);
            // A row may have no text, given as null or as an empty string. Adding the empty ones
            // would make them clash with each other under one key.
            if (row.text != nullptr && *row.text != 0)
                add(row.text, row.code);
        }
    // Numbered kanji have no rows in the two arrays, so their names and texts are asked from the
    // lookup functions.
    for (int kanji = FirstNumberedKanjiGrapheme; kanji < FirstNumberedKanjiGrapheme + Tongara::NumberedKanjiCount;
         kanji++) {
        add(GraphemeName(static_cast<Grapheme>(kanji)), static_cast<Grapheme>(kanji));
        add(GraphemeText(static_cast<Grapheme>(kanji)), static_cast<Grapheme>(kanji));
    }
    for (int user = 0; user < GraphemeCount - FirstUserGrapheme; user++)
        add("User" + std::to_string(user), static_cast<Grapheme>(FirstUserGrapheme + user));

    EXPECT_EQ(index.size(), 19966u);
    size_t inCodePage1251 = 0;
    for (const auto& [name, grapheme] : index) {
        // The conversion gives no value for a name that code page 1251 cannot write, so this adds
        // 1 or 0.
        inCodePage1251 += Cvx::ToCodePage1251(Cvx::ToUtf16(name)).has_value();
        // Names of user graphemes count towards the size of the index but are not looked up:
        // FindGrapheme gives 0 for "User0", for example.
        if (!IsUserGrapheme(grapheme)) {
            EXPECT_EQ(FindGrapheme(name), grapheme) << name;
        }
    }
    EXPECT_EQ(inCodePage1251, 12716u);
    // The compiler's lookup takes these rows for 8-bit names, so none may be one that code page 1251 cannot write.
    for (const CGraphemeRow& row : CommonGraphemeRows)
        EXPECT_TRUE(Cvx::ToCodePage1251(Cvx::ToUtf16(row.name))) << row.name;
}

TEST(Graphemes, AliasesAndUnknownNames) {
    // An expected 0 means that the name is unknown. The character U+53E3 is found as itself with
    // code 916, yet "j_U+53E3" is no name for it, while "j_U+5516" does lead to 3000.
    const std::pair<const char*, Grapheme> cases[] = {
        {"UNKNOWN", 1},     {"c", 38}, {"0", 50}, {"Н", 43}, {"ä", 200},      {"口", 916},
        {"j_U+5516", 3000}, {"", 0},   {"aa", 0}, {"ก", 0},  {"j_U+53E3", 0}, {"User0", 0},
    };
    for (const auto& [name, grapheme] : cases)
        EXPECT_EQ(FindGrapheme(name), grapheme) << name;
    // Lying between defined codes is not enough: 2 comes after UNKNOWN at 1 and before "C" at 38,
    // yet is no grapheme.
    for (int code : {-1, 0, 2, 7816, 7936, 8960})
        EXPECT_FALSE(IsValidGrapheme(code)) << code;
    // One unknown name makes the constructor throw, even though "a" before it is known.
    EXPECT_THROW(CGridSet("a no-such-name"), Cvx::CAssertionFailure);
    // A name that code page 1251 cannot write has only the wide lookup: an alias, and a grapheme's text.
    for (const auto& [name, grapheme] : {std::pair{"fà", 288}, std::pair{"ä", 200}}) {
        EXPECT_EQ(GraphemeByName(name), grapheme) << name;
        // The two narrow lookups report the same miss differently: FindGraphemeA gives 0,
        // GraphemeByNameA throws.
        EXPECT_EQ(FindGraphemeA(name), 0) << name;
        EXPECT_THROW(GraphemeByNameA(name), Cvx::CAssertionFailure) << name;
    }
    EXPECT_EQ(GraphemeByNameA("Н"), 43);
    EXPECT_EQ(GraphemeByNameA("NewLine"), 192);
    EXPECT_THROW(GraphemeByName("no-such-name"), Cvx::CAssertionFailure);
}

// The image store can't see the table of graphemes, so whoever opens a base hands in the table's own test.
TEST(Graphemes, StoredImagesOfGraphemesThatAreNotDefinedAreRefused) {
    // The image store has a limit of its own, and this stops the build if it drifts from the size
    // of the table.
    static_assert(GraphemeCodeLimit == GraphemeCount);
    // Registration lasts for this test only. The checks below use EXPECT, which does not leave the
    // function on a failure, so Unregister at the end is still reached.
    CCITT4ImageFormatSupport::Register();
    const CCITT4ImageFormatSupport& format = CCITT4ImageFormatSupport::Instance();
    // Returns the id of the error that Validate raises, or an empty string if it raises none.
    // Encode runs outside RaisedError, so it has to accept undefined codes and leave the refusal
    // to Validate.
    const auto errorOf = [&](int grapheme) {
        const std::vector<uint8_t> record = format.Encode({.grapheme = static_cast<uint16_t>(grapheme), .source = 1},
                                                          Testing::ImageFromArt({"#.", ".#"}), 2, 2);
        return Testing::RaisedError([&] { format.Validate(record, IsValidGrapheme); });
    };
    EXPECT_EQ(errorOf("A"_grapheme), "");
    EXPECT_FALSE(IsValidGrapheme(GraphemeCount - 1));  // A user's grapheme that has not been made.
    for (const int undefined : {0, GraphemeCount - 1, GraphemeCount, 9000})
        EXPECT_EQ(errorOf(undefined), "ERR_DV_IMB_INVALID_IMAGE") << undefined;
    CCITT4ImageFormatSupport::Unregister();
}

TEST(GridSet, ListsOfNames) {
    EXPECT_TRUE(CGridSet(" \t\n").IsEmpty());
    // "c" is an alias of "C", so three names make two members, and they come back in the set's own
    // order, not that of the text.
    EXPECT_EQ(CGridSet("m\tc C\n").ToString(), "C m");
    CGridSet all("@all");
    EXPECT_EQ(all.ToString(), "@ALL");
    // A page holds 256 codes and the second argument is the page to stop before, not a count.
    // Clearing from 1 to 2 takes out 256 to 511, so 512 follows 255.
    all.ClearPages(1, 2);
    EXPECT_EQ(all.Next(254), 255);
    EXPECT_EQ(all.Next(255), 512);
    all.ClearPages(-1, 1);  // A start before the first page clears from the first page on.
    EXPECT_EQ(all.First(), 512);
}

TEST(GridSet, OrdersByTheFirstDifferingByteOfTheBitmap) {
    // Eight codes to a byte, the lowest code in the lowest bit; a set without a code compares as a zero byte there.
    const struct {
        CGridSet first, second;
        // Codes 38 and 39 are bits 6 and 7 of byte 4, so {39} has 0x80 there against 0x40 and
        // ranks higher. Code 46 lies in byte 5 and is not reached.
        int order;
    } cases[] = {
        {{38}, {46}, 1}, {{46}, {38}, -1},     {{39}, {38, 46}, 1}, {{}, {300}, -1},
        {{300}, {}, 1},  {{38, 300}, {38}, 1}, {{38}, {38}, 0},
    };
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(first.Compare(second), order) << first.ToString() << " against " << second.ToString();
    // A set that has lost its last member must equal one that never had any, whatever storage it
    // used in between.
    CGridSet emptied{300};
    emptied.Remove(300);
    EXPECT_EQ(emptied.Compare(CGridSet()), 0);
    EXPECT_EQ(emptied.First(), -1);
}

// std::bit_cast compiles only for trivially copyable types, so CGridSet has to stay one for this
// test.
TEST(GridSet, ASetThatNoConstructorFilledRefusesEveryOperationOnTwoSets) {
    // Storage set aside and zero-filled but never built; a copy takes the flag of its source, invalid or not.
    const auto unfilled = std::bit_cast<CGridSet>(std::array<std::byte, sizeof(CGridSet)>{});
    const CGridSet built{38};
    CGridSet copy = unfilled;
    EXPECT_FALSE(copy.IsValid());
    copy = built;
    EXPECT_TRUE(copy.IsValid());
    using COperation = void (*)(const CGridSet&, const CGridSet&);
    // Each entry that changes a set works on a copy of its left operand, so unfilled and built
    // stay as they are for the next one. Empty takes no second operand and has to stay last,
    // because the final loop leaves out the last entry.
    const COperation operations[] = {
        [](const CGridSet& a, const CGridSet& b) { CGridSet(a) |= b; },
        [](const CGridSet& a, const CGridSet& b) { CGridSet(a) &= b; },
        [](const CGridSet& a, const CGridSet& b) { CGridSet(a) -= b; },
        [](const CGridSet& a, const CGridSet& b) { static_cast<void>(a | b); },
        [](const CGridSet& a, const CGridSet& b) { static_cast<void>(a & b); },
        [](const CGridSet& a, const CGridSet& b) { static_cast<void>(a - b); },
        [](const CGridSet& a, const CGridSet& b) { static_cast<void>(a.Contains(b)); },
        [](const CGridSet& a, const CGridSet&) { CGridSet(a).Empty(); },
    };
    for (size_t i = 0; i < std::size(operations); i++) {
        EXPECT_NO_THROW(operations[i](built, built)) << i;
        EXPECT_THROW(operations[i](unfilled, built), Cvx::CAssertionFailure) << i;
    }
    for (size_t i = 0; i + 1 < std::size(operations); i++)
        EXPECT_THROW(operations[i](built, unfilled), Cvx::CAssertionFailure) << i;
}

TEST(GridSet, StandardSetsTakeAccentedFormsButTheirUnionsDoNot) {
    EXPECT_TRUE(RoundedGraphemes1.Has("A/"_grapheme));
    EXPECT_FALSE(SplitGraphemes1.Has("A/"_grapheme));
    EXPECT_TRUE(NarrowGraphemes.Contains("i I/ I:"_graphemes));
    // Cutting the union back to NarrowGraphemes leaves exactly the bare narrow ones, so no
    // accented narrow form came in with it.
    EXPECT_EQ((NarrowOrMarkGraphemes & NarrowGraphemes).Compare(BareNarrowGraphemes), 0);
    EXPECT_FALSE(RoundedGraphemes1.Has("'A"_grapheme));
    EXPECT_TRUE(DottedStickGraphemes.Contains("i i, I^ I:"_graphemes));
    EXPECT_TRUE(StackedPartGraphemes.Contains("i a: T,"_graphemes));
    // Contains needs every grapheme listed, but Intersects is true for a single one, so this shows
    // that neither is in the set.
    EXPECT_FALSE(StackedPartGraphemes.Intersects("C, fe/"_graphemes));
}

TEST(GraphemeClasses, AGraphemeIsInOneClassAtMost) {
    CGraphemeClasses classes({"| 1 l"});
    // "blt" is given apart from its members and answers for all of them, as "tick" shows. In the
    // list form above, "l" answers with "|", the first name.
    classes.AddClass("blt"_grapheme, FigureGraphemes);
    EXPECT_EQ(classes.Representative("l"_grapheme), "|"_grapheme);
    EXPECT_EQ(classes.Representative("tick"_grapheme), "blt"_grapheme);
    // A grapheme in no class represents itself.
    EXPECT_EQ(classes.Representative("I"_grapheme), "I"_grapheme);
    // "I" is still free, but "l" already belongs to the class of "|", and that alone makes the
    // call fail.
    EXPECT_THROW(classes.AddClass("I"_grapheme, "l"_graphemes), Cvx::CAssertionFailure);
}

// Moving within one list works from either end, so that no grapheme is overwritten before it has moved.
TEST(GridArray, KeepsOrderAndMovesOverlappingStretches) {
    CGridArray list("| I 1 l");
    ASSERT_EQ(list, (CGridArray{"|"_grapheme, "I"_grapheme, "1"_grapheme, "l"_grapheme}));
    EXPECT_TRUE(CGridArray("").empty());

    // The arguments are target, target position, source, source position and count. Here three
    // graphemes shift right by one; copying from the front would overwrite "I" with "|" before it
    // had moved.
    MoveGraphemes(list, 1, list, 0, 3);
    EXPECT_EQ(list, (CGridArray{"|"_grapheme, "|"_grapheme, "I"_grapheme, "1"_grapheme}));
    MoveGraphemes(list, 0, list, 2, 2);
    EXPECT_EQ(list, (CGridArray{"I"_grapheme, "1"_grapheme, "I"_grapheme, "1"_grapheme}));
    // A count below zero moves nothing.
    MoveGraphemes(list, 0, CGridArray("l"), 0, -1);
    MoveGraphemes(list, 3, CGridArray("l"), 0, 1);
    EXPECT_EQ(list, (CGridArray{"I"_grapheme, "1"_grapheme, "I"_grapheme, "l"_grapheme}));
    // Two graphemes from position 3 would run past the end of a list of four. Moving does not
    // lengthen the target.
    EXPECT_THROW(MoveGraphemes(list, 3, list, 0, 2), Cvx::CAssertionFailure);
}

TEST(GridToReprTable, GivesEveryGraphemeItsOwnCopyOfItsString) {
    // The pool search finds an equal string, or a stored one's tail, where it is, and adds only a new one.
    ReprStringPool shared;
    // The result is the position at which the string starts: "b" is found at 1 as the tail of
    // "ab", while "abc" is new and starts at 3, after the closing zero.
    EXPECT_EQ(AddReprStringToPool(shared, "ab"), 0);
    EXPECT_EQ(AddReprStringToPool(shared, "ab"), 0);
    EXPECT_EQ(AddReprStringToPool(shared, "b"), 1);
    EXPECT_EQ(AddReprStringToPool(shared, "abc"), 3);
    // The length is given because the pool holds zero bytes, at which a plain literal would be cut
    // off.
    EXPECT_EQ(shared, std::string("ab\0abc\0", 7));

    // The table appends each grapheme's string, as the language data file keeps them.
    ReprStringPool pool;
    // The table writes into the pool it is handed, so the pool has to outlive it.
    CGridToReprTable table(pool);
    table.SetRepr(5, "ab");
    table.SetRepr(6, "ab");
    table.SetRepr(9, "b");
    EXPECT_EQ(pool, std::string("ab\0ab\0b\0", 8));
    // Each "ab" takes three bytes with its zero, hence 0, 3 and 6. Even "b", which could share a
    // tail, gets its own copy.
    EXPECT_EQ(std::tuple(table.Position(5), table.Position(6), table.Position(9)), std::tuple(0, 3, 6));
    EXPECT_EQ(table.Position(7), CGridToReprTable::NoRepr);
    EXPECT_EQ(table.LastGrapheme(), 9);
    // A grapheme's string can be set once; a second one is refused, not put in its place.
    EXPECT_THROW(table.SetRepr(5, "c"), Cvx::CAssertionFailure);
}

TEST(WeightClassTable, FindsTheRowOfAPatternOrOfAnyVariant) {
    using enum WeightClassifier;
    // A row gives a name, a variant or "*" for any, the classifier, the selector and the class,
    // with three thresholds after "graded". Lines that start with "//" are skipped.
    const CWeightClassTable table(
        "// note\n# 1 raster 0 graded 10 20 30\nrn * omnifont 0 none\n# 0 raster 0 right\n"
        "# 1 raster 3 right\n# 0 raster -1 graded 1 2 3\nrn 7 omnifont 2 right\n",
        "");
    // Without a fourth argument Find looks under selector 0.
    EXPECT_EQ(table.Find("#"_grapheme, 1, Raster)->thresholds, (std::array{10, 20, 30}));
    EXPECT_EQ(table.Find("#"_grapheme, 0, Raster)->type, CWeightClass::AlwaysRight);
    EXPECT_EQ(table.Find("rn"_grapheme, 7, Omnifont)->type, CWeightClass::NoOpinion);
    EXPECT_EQ(table.Find("#"_grapheme, 2, Raster), nullptr);
    EXPECT_EQ(table.Find("#"_grapheme, 1, Omnifont), nullptr);
    // The selector is a key of its own: the same pattern under another one has another row, or none.
    EXPECT_EQ(table.Find("#"_grapheme, 1, Raster, 3)->type, CWeightClass::AlwaysRight);
    EXPECT_EQ(table.Find("#"_grapheme, 0, Raster, -1)->type, CWeightClass::Graded);
    EXPECT_EQ(table.Find("rn"_grapheme, 7, Omnifont, 2)->type, CWeightClass::AlwaysRight);
    // The "*" row for "rn" stands under selector 0 and does not help out under selector 2, which
    // has a row for variant 7 only.
    EXPECT_EQ(table.Find("rn"_grapheme, 6, Omnifont, 2), nullptr);
    EXPECT_EQ(table.Find("#"_grapheme, 0, Raster, 3), nullptr);
}

TEST(WeightClassTable, TakesBlanksAroundARowAndNumbersOfAnyLength) {
    using enum WeightClassifier;
    const CWeightClassTable table(
        " \t# 0999999999  raster 0 graded 0 000000007 2147483647\t\r\nrn 1000000000 omnifont 0 right \r\n", "");
    // Leading zeros do not count towards the size of a number, and 2147483647, the largest 32-bit
    // int, is still taken.
    EXPECT_EQ(table.Find("#"_grapheme, 999999999, Raster)->thresholds, (std::array{0, 7, 2147483647}));
    EXPECT_EQ(table.Find("rn"_grapheme, 1000000000, Omnifont)->type, CWeightClass::AlwaysRight);
}

TEST(WeightClassTable, RefusesMalformedText) {
    // Some of these fail for less plain reasons. A tab may stand around a row but not between its
    // fields, thresholds may not descend, and a variant may not be negative although a selector
    // may. A "*" row clashes with a numbered one of the same name, classifier and selector, and a
    // repeated row is caught even when others stand between.
    for (const char* text :
         {"a 0 raster 0", "aa 0 raster 0 none", "a -1 raster 0 none", "a 0 contour 0 none", "a 0 raster 0 graded 1 2",
          "a 0 raster 0 graded 3 2 1", "a 1 raster 0 none\na * raster 0 right",
          "a 1 raster 0 none\nb 1 raster 0 none\na 0 omnifont 0 none\na 1 raster 0 right", "a\t0 raster 0 none",
          "a +1 raster 0 none", "a 2147483648 raster 0 none", "a 0 raster 0 graded 1 2 3x",
          "a 0 raster 0 graded 1 2 3 4", "a 0 raster none", "a 0 raster x none", "a 0 raster 2147483648 none",
          "a 0 raster 1 none\na * raster 1 right", "a 0 raster 0 graded -5 10 20"})
        EXPECT_EQ(Testing::RaisedError([=] { CWeightClassTable(text, "file"); }), "ERR_DV_WEIGHT_CLASSES_CORRUPTED")
            << text;
}

TEST(WeightClassTable, TheStandardTableIsReadFromTheDataFolderAndNamedWhenMissing) {
    const Testing::CTemporaryFolder folder;
    const std::string path = folder.File("patterns/weight-classes.txt");
    // Tries the load anew at each call and returns the error's id and text, or an empty string if
    // it succeeds.
    const auto message = [&] {
        try {
            LoadWeightClassTable(folder.Path());
        } catch (const Cvx::CCheckException& error) {
            return std::string(error.Id()) + " " + error.what();
        }
        return std::string();
    };
    // Missing, or there but not to be read, as a folder in its place: the file error, naming the table.
    EXPECT_EQ(message(), "ERR_FILE Cannot open \"" + path + "\": No such file or directory.");
    // This makes a folder at the very path of the table. The system's wording for that case is
    // left open, so only the id and the path are checked.
    std::filesystem::create_directories(path);
    EXPECT_TRUE(message().starts_with("ERR_FILE ")) << message();
    EXPECT_NE(message().find(path), std::string::npos) << message();
    // The folder has to go before a file can be written under the same name.
    std::filesystem::remove(path);
    Cvx::WriteTextFile(path, "rn * omnifont 0 none\n");
    EXPECT_EQ(LoadWeightClassTable(folder.Path()).Find("rn"_grapheme, 3, WeightClassifier::Omnifont)->type,
              CWeightClass::NoOpinion);
}

}  // namespace
}  // namespace Draveth
