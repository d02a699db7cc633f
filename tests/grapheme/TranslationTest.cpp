/*
 * Checks how a grapheme is tied to the letters it may be read as, from the rows of the built-in
 * translation tables to the code that works on them. Rows are looked up by grapheme, letters and
 * case mode, the same readings are then checked in the primary and secondary grid maps, and at the
 * end the chooser and the twin table draw on them to pick a reading or compare graphemes. Two
 * tests set a search or a container against a plain model of it: the letter lookups against a scan
 * of every row, and an edited grid map against a std::map of vectors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentKindSubstitutions.h"
#include "grapheme/translation/GraphemeLettersChooser.h"
#include "grapheme/translation/TranslationTable.h"
#include "grapheme/translation/TwinGraphemesTable.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

/// The grapheme's strings in one mode, separated by commas.
std::string Readings(const CGridMap& map, const char* name, bool smallCaps = false) {
    // Strings come out in the order in which the map lists them, so the expected texts fix that
    // order too. A grapheme with no reading in the mode gives an empty text, as "r" does in small
    // capitals.
    std::string text;
    for (const auto [letters, flags] : map.Strings(GraphemeByName(name)))
        if (HoldsInMode(flags, smallCaps))
            text += (text.empty() ? "" : ", ") + CLetterString(letters).GetNames();
    return text;
}

// Hands back a reference and not a copy, because the tests compare addresses as well as values to
// see which rows share one geometry. The row has to exist in table 0, or the assertion stops the
// test.
const TranslationGeometry& GeometryOf(const char* grapheme, const char* letters, bool smallCaps = false) {
    const CTranslationRow* row = TranslationTables(0).Find(GraphemeByName(grapheme), CLetterString(letters), smallCaps);
    CVX_ASSERT(row != nullptr);
    return row->Geometry();
}

TEST(Translations, EveryLetterOfEveryAlphabetHasAPrimaryReading) {
    // Counting starts at 1, so language 0 is not checked.
    for (LanguageId language = 1; language < Tongara::languagesCount; language++) {
        // Begins with the whole alphabet and strikes out each letter that some row reads alone,
        // outside small capitals, as a primary reading. A row of several letters strikes out none.
        // What is left over is compared as text, so a failure names the missing letters.
        CLetterSet missing = Tongara::GetLanguageAlphabet(language);
        for (const CTranslationRow& row : TranslationTables(TranslationTableIndex(language)).Rows())
            if (IsPrimaryReading(row.flags) && HoldsInMode(row.flags, false) && row.Letters().size() == 1)
                missing.Remove(row.letters[0]);
        EXPECT_EQ(missing.ToString(), "") << Tongara::GetLanguageName(language);
    }
}

TEST(Translations, PrimaryReadings) {
    const std::pair<const char*, const char*> cases[] = {
        {"é", "e/"},     {"Й", "_Й, _й"},     {"Щ", "_Щ, _щ"},     {"fi", "f i"},        {"fe/", "f e/"},
        {"g_a:e", "a:"}, {"a1/", "a/, aton"}, {"j_SAN", "j_san"},  {"j_KAI3", "j_kai4"}, {"j_U+5516", "0x5516"},
        {"g_s1", "s"},   {"g_s2", "s"},       {"g_=", "-, CARRY"},
    };
    for (const auto& [grapheme, readings] : cases)
        EXPECT_EQ(Readings(PrimaryGridMaps(0), grapheme), readings);
    EXPECT_EQ(Readings(SecondaryGridMaps(0), "fi"), "f i");
    EXPECT_EQ(Readings(SecondaryGridMaps(0), "n~"), "n, n~, nv, eta, _п, ar_Vo, ar_vo");
    EXPECT_EQ(Readings(PrimaryGridMaps(1), "("), ")");
}

// In small capitals a capital's shape stands for its small letter, and a small letter's shape does not occur.
TEST(Translations, SmallCapitalsReadCapitalShapesAsSmallLetters) {
    using enum TranslationFlag;
    // A case without flags expects no row, while empty flags expect a row that holds in both
    // modes. O read as o is found in both modes, but through two different rows, one flagged
    // NotInSmallCaps and one SmallCapsOnly.
    struct Case {
        const char* grapheme;
        const char* letters;
        bool smallCaps;
        std::optional<TranslationFlags> flags;  ///< of the row found, or none found
    };
    const Case cases[] = {
        {"R", "R", false, TranslationFlags{}}, {"R", "R", true, TranslationFlags{}},
        {"R", "r", false, std::nullopt},       {"R", "r", true, SmallCapsOnly},
        {"r", "r", false, NotInSmallCaps},     {"r", "r", true, std::nullopt},
        {"O", "o", false, NotInSmallCaps},     {"O", "o", true, SmallCapsOnly},
        {"O", "0", false, TranslationFlags{}}, {"O", "0", true, TranslationFlags{}},
        {"fi", "f i", false, NotInSmallCaps},  {"fi", "f i", true, std::nullopt},
    };
    const CTranslationTable& table = TranslationTables(0);
    for (const auto& [grapheme, letters, smallCaps, flags] : cases) {
        const CTranslationRow* row = table.Find(GraphemeByNameA(grapheme), CLetterString(letters), smallCaps);
        // Has to be an ASSERT: the flags are dereferenced below whenever a row was found, which is
        // valid only if the case expects one.
        ASSERT_EQ(row != nullptr, flags.has_value()) << grapheme << " " << letters << " " << smallCaps;
        if (row != nullptr) {
            EXPECT_EQ(row->flags, *flags) << grapheme << " " << letters << " " << smallCaps;
        }
        // One letter is enough for this search, so the ligature "f i" is looked up by its f.
        const Letter first = CLetterString(letters)[0];
        EXPECT_EQ(table.FindWithLetter(GraphemeByNameA(grapheme), first, smallCaps) != nullptr, flags.has_value());
        // Without a mode a row of either mode will do. R with r has no row in ordinary text, yet
        // is found here through its SmallCapsOnly row.
        EXPECT_NE(table.FindWithLetter(GraphemeByNameA(grapheme), first), nullptr);
    }
    // A small capital is as high as the small letters.
    EXPECT_EQ(GeometryOf("R", "R", true).top, Zones::Capital);
    EXPECT_EQ(GeometryOf("R", "r", true).top, Zones::XHeight);
    // The geometries made for small capitals are kept apart from the others, even where they are alike.
    EXPECT_EQ(GeometryOf("X", "x", true), GeometryOf("x", "x"));
    EXPECT_NE(&GeometryOf("X", "x", true), &GeometryOf("x", "x"));

    const CGridMap& map = PrimaryGridMaps(0);
    EXPECT_EQ(Readings(map, "R", true), "R, r");
    EXPECT_EQ(Readings(map, "r", true), "");
    // The last argument settles which readings are copied. Made for ordinary text, the map has
    // lost r for the shape R, so even a question in small capitals finds R alone; made for small
    // capitals, it keeps both.
    EXPECT_EQ(Readings(CGridMap(map, "r R"_letters, false), "R", true), "R");
    EXPECT_EQ(Readings(CGridMap(map, "r R"_letters, true), "R", true), "R, r");
    // The same rule seen from the other side, from the string to its graphemes: r leads to the
    // shape R in small capitals only, and to the shape r only outside them.
    EXPECT_TRUE(map.FindGraphemes(CLetterString("r"), true).Has(GraphemeByNameA("R")));
    EXPECT_FALSE(map.FindGraphemes(CLetterString("r"), true).Has(GraphemeByNameA("r")));
    EXPECT_FALSE(map.FindGraphemes(CLetterString("r"), false).Has(GraphemeByNameA("R")));
    EXPECT_EQ(CGraphemeLettersChooser(0, 0).Choose(GraphemeByNameA("R")).GetNames(), "R");
}

TEST(Translations, AccentsChangeTheGeometry) {
    using namespace Zones;
    // A mark above lifts the first value one zone over the bare letter, whose own height moves to
    // the second: XHeight for a, Capital for A. A mark below does the like with the last two
    // values, Descender and Base.
    EXPECT_EQ(GeometryOf("a:", "a:"), (TranslationGeometry{Ascender, XHeight, Base, AnyBottom}));
    EXPECT_EQ(GeometryOf("A:", "A:"), (TranslationGeometry{AboveCapital, Capital, Base, AnyBottom}));
    EXPECT_EQ(GeometryOf("C,", "c,"), (TranslationGeometry{XHeight, AnyTop, Descender, Base}));
    // Equal addresses show that both rows point to one shared geometry, where the pair made for
    // small capitals in the test before has equal values at different addresses.
    EXPECT_EQ(&GeometryOf("a:", "a:"), &GeometryOf("i", "i"));
}

// A reading without a geometry may stand anywhere, so a row that spells that geometry out repeats it.
TEST(Translations, RepeatedRowsAreFoundByTheirGeometry) {
    const Grapheme three = GraphemeByName("3");
    const TranslationGeometry anywhere = AnyGeometry, low{Zones::XHeight, Zones::AnyTop, Zones::Base, Zones::AnyBottom};
    // The row keeps only the pointer, so the geometries passed in are locals that outlive every
    // table built from them.
    const auto row = [&](const TranslationGeometry* geometry) {
        CTranslationRow made{.grapheme = three, .geometry = geometry};
        made.letters[0] = CLetterString("3")[0];
        return made;
    };
    const CTranslationRow repeated[] = {row(nullptr), row(&anywhere)};
    EXPECT_EQ(CTranslationTable(repeated, CAccentKindSubstitutions()).Rows(three).size(), 1U);
    // Of two repeats among many rows, the one given first stays.
    std::vector<CTranslationRow> many;
    // Seventeen letters in falling order, each in a row of its own for the same grapheme.
    for (const char* letter : {"z", "y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o", "n", "m", "l", "k", "j"}) {
        many.push_back(row(nullptr));
        many.back().letters[0] = CLetterString(letter)[0];
    }
    // Both repeats go in at index 8, so the second one inserted, with the null geometry, ends up
    // ahead of the other. Of the 19 rows 18 must remain, and the one kept for "3" must have the
    // null pointer. A sort that did not keep equal rows in their given order could leave the other
    // one.
    for (const TranslationGeometry* geometry : {&anywhere, static_cast<const TranslationGeometry*>(nullptr)})
        many.insert(many.begin() + 8, row(geometry));
    const CTranslationTable table(many, CAccentKindSubstitutions());
    ASSERT_EQ(table.Rows(three).size(), 18U);
    EXPECT_EQ(table.Find(three, CLetterString("3"), false)->geometry, nullptr);
    // Same grapheme and same letter, but geometries that really differ: this is no repeat but a
    // contradiction, and the table refuses to be built.
    const CTranslationRow distinct[] = {row(nullptr), row(&low)};
    EXPECT_THROW(CTranslationTable(distinct, CAccentKindSubstitutions()), Cvx::CAssertionFailure);
}

TEST(Translations, StemsMayBeReadAsBareSticks) {
    const CTranslationTable& table = TranslationTables(0);
    // The row handed back belongs to the sticks and not to the stem asked about, so a caller must
    // not take its grapheme for the one it passed in.
    EXPECT_EQ(table.FindWithLetterOrSubstitute("n"_grapheme, "u"_letter, false)->grapheme, GraphemeDoubleStick);
    EXPECT_EQ(table.FindWithLetterOrSubstitute("m"_grapheme, "_ш"_letter, false)->grapheme, GraphemeTripleStick);
    // The substitute is tried only if the grapheme lacks the letter in both modes. The shape n
    // does have n in ordinary text, so in small capitals the answer stays null.
    EXPECT_EQ(table.FindWithLetterOrSubstitute("n"_grapheme, "n"_letter, true), nullptr);
    EXPECT_EQ(table.FindWithLetterOrSubstitute("a"_grapheme, "u"_letter, false), nullptr);
}

/// The first row of the grapheme that has the letter, read row by row.
const CTranslationRow* FirstRowWithLetter(const CTranslationTable& table, Grapheme grapheme, Letter letter,
                                          std::optional<bool> smallCaps) {
    // An empty smallCaps accepts rows of both modes. Taking the first match matters, since the
    // table's search is compared with this one by the address of the row.
    for (const CTranslationRow& row : table.Rows(grapheme))
        if ((!smallCaps || HoldsInMode(row.flags, *smallCaps)) && row.HasLetter(letter))
            return &row;
    return nullptr;
}

TEST(Translations, LetterSearchesAgreeWithReadingEveryRow) {
    // Counts the answers that came through the sticks; were it still 0 at the end, the
    // substitution would have been compared only where it finds nothing.
    int substituted = 0;
    for (int tableIndex = 0; tableIndex < TranslationTableCount; tableIndex++) {
        const CTranslationTable& table = TranslationTables(tableIndex);
        // Every letter of every row, asked of its own grapheme, of the next one and of the bare sticks; the letters of
        // the sticks asked of the stems; and codes that no row has.
        std::vector<std::pair<Grapheme, Letter>> queries;
        // The next code up need not have rows of its own, so many of these questions must rightly
        // end in null.
        for (const CTranslationRow& row : table.Rows())
            for (const Letter letter : row.Letters())
                for (const Grapheme grapheme : {row.grapheme, static_cast<Grapheme>(row.grapheme + 1),
                                                GraphemeDoubleStick, GraphemeTripleStick, Grapheme{0}})
                    queries.emplace_back(grapheme, letter);
        for (const Grapheme sticks : {GraphemeDoubleStick, GraphemeTripleStick})
            for (const CTranslationRow& row : table.Rows(sticks))
                for (const Grapheme stem : TwoStemGraphemes | ThreeStemGraphemes)
                    queries.emplace_back(stem, row.letters[0]);
        queries.emplace_back("n"_grapheme, Letter{0});
        // A negative code and the first user code lie at the edges of the built-in range, and the
        // lookup has to answer them without reading outside its index.
        queries.emplace_back(Grapheme{-1}, "n"_letter);
        queries.emplace_back(static_cast<Grapheme>(FirstUserGrapheme), "n"_letter);

        for (const auto& [grapheme, letter] : queries) {
            EXPECT_EQ(table.FindWithLetter(grapheme, letter), FirstRowWithLetter(table, grapheme, letter, {}));
            for (const bool smallCaps : {false, true}) {
                const CTranslationRow* row = FirstRowWithLetter(table, grapheme, letter, smallCaps);
                ASSERT_EQ(table.FindWithLetter(grapheme, letter, smallCaps), row) << grapheme << " " << letter;
                // Two conditions lead to the sticks: no row in the wanted mode and none in the
                // other mode either. A grapheme in both stem sets would go to the double stick, as
                // that set is asked first.
                if (!row && !FirstRowWithLetter(table, grapheme, letter, {})) {
                    const Grapheme sticks = TwoStemGraphemes.Has(grapheme)     ? GraphemeDoubleStick
                                            : ThreeStemGraphemes.Has(grapheme) ? GraphemeTripleStick
                                                                               : Grapheme{0};
                    row = sticks != 0 ? FirstRowWithLetter(table, sticks, letter, smallCaps) : nullptr;
                    substituted += row != nullptr;
                }
                ASSERT_EQ(table.FindWithLetterOrSubstitute(grapheme, letter, smallCaps), row);
            }
        }
    }
    EXPECT_GT(substituted, 0);
}

TEST(Translations, CollectGraphemes) {
    const auto collect = [](const CLetterSet& letters, bool strict, bool withLongS) {
        // The call adds to a set that the caller owns. The mask then cuts the result down to five
        // graphemes, so the plain shape s is missing from the results below only because the mask
        // leaves it out.
        CGridSet graphemes;
        TranslationTables(0).CollectGraphemes(graphemes, letters, strict, withLongS);
        return graphemes & "1 l s1 s1l fl"_graphemes;
    };
    EXPECT_EQ(collect("l s"_letters, true, false), "l"_graphemes);
    EXPECT_EQ(collect("l s"_letters, false, true), "1 l s1 s1l"_graphemes);

    // R goes missing although r is among the letters, because that reading holds in small capitals
    // only and the map is made without them.
    CGridMap map(PrimaryGridMaps(0), "f l s r"_letters, false);
    EXPECT_FALSE(map.HasGrapheme("R"_grapheme));
    EXPECT_EQ(map.FindGraphemes(CLetterString("s l"), false), "s1l g_sl"_graphemes);
    // Until here s1l and g_sl both read as "s l"; dropping the flagged readings leaves only g_sl.
    // In the next result s is absent for want of an l, and fl for its f, which the second set does
    // not contain.
    map.DropFlagged();
    EXPECT_EQ(map.CollectGraphemes("l"_letters, "l s"_letters) & "l s s1l g_sl fl"_graphemes, "l g_sl"_graphemes);
}

TEST(GridMap, AgreesWithAPlainMapThroughEditsAndCompaction) {
    // The fixed seed repeats the same 3000 edits in every run, so a failing step can be reached
    // again.
    std::mt19937 random(7);
    CGridMap map;
    std::map<Grapheme, std::vector<CLetterString>> model;
    for (int step = 0; step < 3000; step++) {
        const auto grapheme = static_cast<Grapheme>(3 + random() % 6);
        // The length follows from the grapheme, 1 + 5 % 3 = 3 letters for code 5, because a map
        // takes strings of one length only for each grapheme. With one of four letters repeated,
        // equal strings come up often, and the model expects them to be kept as duplicates.
        const CLetterString letters(1 + grapheme % 3, static_cast<Letter>(1 + random() % 4));
        std::vector<CLetterString>& strings = model[grapheme];
        // Of ten values five add, four remove one string and one clears the grapheme and compacts.
        // Removing a string that is not there must change nothing, and of several equal ones only
        // the first goes.
        if (const unsigned action = random() % 10; action < 5) {
            map.Add(grapheme, letters);
            strings.push_back(letters);
        } else if (action < 9) {
            map.Remove(grapheme, letters);
            if (const auto found = std::ranges::find(strings, letters); found != strings.end())
                strings.erase(found);
        } else {
            map.RemoveGrapheme(grapheme);
            strings.clear();
            map.Compact();
        }
        // Every grapheme used so far is compared after each step, not just the edited one, so an
        // edit or a compaction that disturbs a neighbour's strings shows at once.
        for (const auto& [key, expected] : model) {
            std::vector<CLetterString> actual;
            // The pointer carries no length, so the stored letters must end in a terminator of
            // their own.
            for (const CGridMap::CString string : map.Strings(key))
                actual.emplace_back(string.letters.data());
            ASSERT_EQ(actual, expected);
        }
    }
    map.Add("a"_grapheme, CLetterString("a"));
    // Two letters after a string of one letter break the rule of one length for each grapheme.
    EXPECT_THROW(map.Add("a"_grapheme, CLetterString("a a")), Cvx::CAssertionFailure);
}

TEST(GraphemeLettersChooser, PrefersCaseThenGeometryThenScriptThenSmallLetters) {
    CGraphemeLettersChooser chooser(0, 0);
    EXPECT_EQ(chooser.Choose(GraphemeO).GetNames(), "o");
    EXPECT_EQ(chooser.Choose(GraphemeUnknown).GetNames(), "");
    // A piece as high as a capital, on a line whose small letters are 20 high; the figure 0 would tie with O.
    chooser.SetAllowedLetters("o O _о _О"_letters);
    // The measured top of 30 is one and a half times the letter height of 20, which speaks for a
    // capital.
    CChooserContext capitalHigh;
    capitalHigh.measured.top = 30;
    capitalHigh.letterHeight = 20;
    // Given with 0, the context does not sway the choice and the small letter still wins; given
    // with 1, the same heights turn it to O.
    chooser.SetContext(0, capitalHigh);
    EXPECT_EQ(chooser.Choose(GraphemeO).GetNames(), "o");
    chooser.SetContext(1, capitalHigh);
    EXPECT_EQ(chooser.Choose(GraphemeO).GetNames(), "O");
    // A wanted case outweighs the geometry: o is chosen although the piece is as high as a
    // capital.
    chooser.SetWantedCase(LetterCase::Small);
    EXPECT_EQ(chooser.Choose(GraphemeO).GetNames(), "o");
    chooser.SetWantedCase(LetterCase::Capital);
    chooser.SetAllowedLetters("0 _О"_letters);
    EXPECT_EQ(chooser.Choose(GraphemeO).GetNames(), "_О");
    // The mode comes from a parameter set.
    try {
        // A try block instead of EXPECT_THROW, since the error's code is checked too and not just
        // its type. ADD_FAILURE is reached only if mode 1 is accepted.
        CGraphemeLettersChooser(1, 0);
        ADD_FAILURE();
    } catch (const Cvx::CCheckException& error) {
        EXPECT_TRUE(error.Is(ERR_LETTERS_CHOOSER_MODE));
    }
}

TEST(TwinGraphemesTable, ListsTheGraphemesWhoseReadingsAGraphemeHas) {
    // Both the letters and the graphemes are restricted, so a twin can come only from this short
    // list.
    const CGridMap map(SecondaryGridMaps(0), "a a: c e k"_letters, false);
    const CTwinGraphemesTable table(map, TranslationTables(0), "a a: C e k"_graphemes);
    const auto twinsOf = [&](Grapheme grapheme) {
        std::string text;
        for (const auto [twin, weight] : table.Twins(grapheme))
            text += GraphemeName(twin) + "=" + std::to_string(weight) + " ";
        return text;
    };
    EXPECT_EQ(twinsOf("a"_grapheme), "a:=6 ");
    // The relation runs one way: C lists e as its twin, but e does not list C.
    EXPECT_EQ(twinsOf("C"_grapheme), "e=3 ");
    EXPECT_EQ(twinsOf("e"_grapheme), "");
    EXPECT_EQ(twinsOf("k"_grapheme) + twinsOf("k1"_grapheme), "") << "k1 is not allowed";
}

}  // namespace
}  // namespace Draveth
