/*
 * Tests the tables of letter triples that decide whether a word looks like English, from the
 * checker that consults them to the compiler that writes them to a file. Dictionary words,
 * grapheme paths and hand-built words are put to a checker and its verdicts compared with the
 * expected ones. The file tests compile or write a file in a temporary folder, change some of its
 * bytes or counts for one case at a time, and compare the name of the error raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "context/trigram/TrigramFile.h"
#include "context/trigram/TrigrammChecker.h"
#include "context/trigram/compiler/TrigrammCompiler.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/InstalledDictionaries.h"
#include "support/HandBuiltWord.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

constexpr LanguageId English = "English"_language;

// Slides a window of three letters along the word and counts the triples that the checker does not
// know for their place. A word of n letters has n - 2 windows, so one of fewer than three letters
// has none and gives 0.
int CountMisses(const CLetterString& word) {
    static const CTrigrammChecker& checker = GetTrigrammChecker(English);
    int misses = 0;
    for (size_t i = 0; i + 3 <= word.size(); i++) {
        using enum TrigramKind;
        // The start is asked first, so the only window of a three-letter word is looked up as
        // WordStart and not as WordEnd. In a word of five letters the windows at 0, 1 and 2 are
        // start, any and end.
        const TrigramKind kind = i == 0 ? WordStart : i + 3 == word.size() ? WordEnd : AnyPosition;
        misses += !checker.HasTrigram(kind, checker.CodeOf(word[i]), checker.CodeOf(word[i + 1]),
                                      checker.CodeOf(word[i + 2]));
    }
    return misses;
}

/// Counts the words from the node on, and those of them that have a miss.
void CheckWords(const Morphology::CDictionary& dictionary, Morphology::Node node, CLetterString& word, int& total,
                int& missed) {
    if (dictionary.IsWordEnd(node)) {
        total++;
        missed += CountMisses(word) > 0;
    }
    // One buffer serves the whole walk: a letter is added before going down and removed
    // afterwards, so at each node the word spells the path from the root.
    dictionary.ForEachLetter(node, [&](Morphology::Symbol symbol, Morphology::Node next) {
        word += dictionary.LetterOf(symbol);
        CheckWords(dictionary, next, word, total, missed);
        word.pop_back();
    });
}

TEST(TrigramTest, EveryWordPassesAndRandomStringsMostlyDoNot) {
    const CParlexMorphologyHolder morphology;
    const auto dictionary = CParlexMorphologyHolder::GetLanguage(English);
    CLetterString word;
    int total = 0, missed = 0;
    CheckWords(*dictionary, dictionary->Root(), word, total, missed);
    // Guards the next check, which a walk that found no words would pass as well.
    EXPECT_GT(total, 100000);
    EXPECT_EQ(missed, 0);

    std::mt19937 random(1);
    word.resize(6);
    for (int i = 0; i < 1000; i++) {
        std::ranges::generate(word, [&] { return Tongara::GetLetterFromUnicode(u'a' + random() % 26); });
        missed += CountMisses(word) > 0;
    }
    // The count goes on from the 0 checked above, so more than four fifths of the 1000 strings
    // must have a miss. The fixed seed makes them the same strings on each run.
    EXPECT_GT(missed, 800);
}

TEST(TrigramTest, PathsAreCheckedByWhatTheirShapesMayBe) {
    const CTrigrammChecker& checker = GetTrigrammChecker("EnglishUnitedKingdom"_language);
    EXPECT_EQ(&checker, &GetTrigrammChecker(English));
    // The names are written in reading order, while the path is handed over newest first.
    // Inserting at the front turns them round: fi r e becomes e, r, fi.
    const auto passes = [&](std::string_view names) {
        std::vector<Grapheme> newestFirst;
        for (std::string_view name : Cvx::Split(names))
            newestFirst.insert(newestFirst.begin(), GraphemeByNameA(name));
        return checker.CheckPath(0, newestFirst);
    };
    for (const char* path : {"q U | t e", "q q", "fi r e", "a q - q U a"})
        EXPECT_TRUE(passes(path)) << path;
    for (const char* path : {"e t q q", "fi q q", "Ж"})
        EXPECT_FALSE(passes(path)) << path;

    // Both checks ask about the same grapheme value: it must pass before CollectUserGraphemes and
    // fail after it, so the order of these lines matters.
    const std::array ligature{AddUserGrapheme(CLetterString("q u a"), 0)};
    EXPECT_TRUE(checker.CheckPath(0, ligature));
    CollectUserGraphemes();
    EXPECT_FALSE(checker.CheckPath(0, ligature));
}

TEST(TrigramTest, OnlyABuiltInLanguageOfItsOwnDirectionWithoutNeutralLettersHasAChecker) {
    using enum LanguageItemKind;
    const CTrigrammChecker* english = &GetTrigrammChecker(English);
    struct CCase {
        LanguageId language;
        LanguageItemKind kind;
        bool neutral;
        bool rightToLeft;
        const CTrigrammChecker* expected;
    };
    // Only the first row expects a checker. The other three each change a single field of it, so a
    // failure points at the condition that was missed.
    for (const CCase& test : {CCase{English, BuiltInDictionary, false, false, english},
                              CCase{English, NamedDictionary, false, false, nullptr},
                              CCase{English, BuiltInDictionary, true, false, nullptr},
                              CCase{English, BuiltInDictionary, false, true, nullptr}}) {
        CTestLanguageItem item(test.language);
        item.kind = test.kind;
        if (test.neutral)
            item.Letters(LetterSetKind::Neutral) = CLetterSet("-");
        item.flags.Set(LanguageItemFlag::RightToLeft, test.rightToLeft);
        EXPECT_EQ(GetTrigrammCheckerForItem(item), test.expected) << static_cast<int>(test.kind);
    }
    // A language called built in whose dictionary is not installed: the data file that it lacks is named.
    LanguageId finnish = "Finnish"_language;
    ASSERT_FALSE(Morphology::HasDictionary(finnish));
    const std::string missing = GetTrigramFileName(finnish);
    CTestLanguageItem item(finnish);
    item.kind = LanguageItemKind::BuiltInDictionary;
    try {
        GetTrigrammCheckerForItem(item);
        ADD_FAILURE() << "no error";
    } catch (const Cvx::CCheckException& error) {
        EXPECT_EQ(error.Id(), "ERR_FILE");
        EXPECT_NE(std::string(error.what()).find('"' + missing + '"'), std::string::npos) << error.what();
    }
}

TEST(TrigramTest, RepairNarrowsDoubtfulLetters) {
    CContextAnalizer analizer(Cvx::MakeObject<CTestLanguage>());
    const CGridMap letters(SecondaryGridMaps(0), CLetterSet("q u t e i l a"), false);
    // Appends the number of misses only if TrigramsChecked is set. A result that ends at the
    // closing bar therefore has no count at all, which is not the same as a count of 0.
    const auto check = [&](std::string_view text, bool repair) {
        const CHandBuiltWord word(analizer, text);
        CContextVariant variant(word.FirstChoicePath(), letters);
        GetTrigrammChecker(English).CheckWord(variant, {}, repair, false);
        return Describe(variant) +
               (variant.flags.Has(VariantFlag::TrigramsChecked) ? std::to_string(variant.trigramMisses) : "");
    };
    // The stroke may be i or l. Without repair both stay and there is no count; with repair only i
    // is left, with 0 misses.
    EXPECT_EQ(check("|tate", false), "|{il}tate|");
    EXPECT_EQ(check("|tate", true), "|itate|0");
    EXPECT_EQ(check("att|que", true), "|attique|0");
    EXPECT_EQ(check("|q", false), "|{il}q|0");
    EXPECT_EQ(check("teqqq", false), "|teqqq|2");
}

TEST(TrigramTest, ACurrentFileIsLeftAloneAStaleOneRebuiltAndAForeignOneReported) {
    LanguageId language = English;
    const std::string installed = GetTrigramFileName(language);
    const auto written = std::filesystem::last_write_time(installed);
    PrepareTrigramData();
    EXPECT_EQ(std::filesystem::last_write_time(installed), written);

    const CTemporaryFolder folder;
    const std::string path = folder.File("English.amt");
    CTrigrammCompiler(English).Compile(path);
    const std::vector<uint8_t> whole = Cvx::ReadFile(path);
    EXPECT_FALSE(NeedsTrigramFileBuild(path, English));
    EXPECT_EQ(RaisedError([&] { CTrigrammChecker(path, "French"_language); }), "ERR_DV_TRIGRAMM_FILE_INCOMPATIBLE");

    EXPECT_TRUE(NeedsTrigramFileBuild(path, "French"_language));

    // Only the header decides: a stale one is rebuilt, while damage behind a current one is the checker's to report.
    constexpr size_t RevisionInHeader = 8;
    // The field offsets used below count from the root block, so its place is read from the file
    // first. The mapping ends with the lambda, before the file is written again.
    const size_t header = [&] {
        const CMappedBase file(path, BaseOpenMode::OpenExisting, true);
        return file.GetRoot();
    }();
    std::vector<uint8_t> mutated = whole;
    mutated[header + RevisionInHeader] = 1;
    Cvx::WriteFile(path, mutated);
    EXPECT_TRUE(NeedsTrigramFileBuild(path, English));
    mutated = whole;
    // New codes run up to MaxReprCount - 1, so this value is the first one out of range. The
    // header is untouched, so no rebuild is asked for and it falls to the checker to refuse the
    // file.
    mutated.back() = MaxReprCount;
    Cvx::WriteFile(path, mutated);
    EXPECT_FALSE(NeedsTrigramFileBuild(path, English));
    EXPECT_EQ(RaisedError([&] { CTrigrammChecker(path, English); }), "ERR_DV_TRIGRAMM_FILE_CORRUPTED");

    // A file that is no base file, or a cut one, is not ours to overwrite.
    const std::vector<std::pair<size_t, const char*>> foreign{{0, "ERR_DV_MB_INVALID_FORMAT"},
                                                              {100, "ERR_DV_MB_INVALID_VERSION"},
                                                              {whole.size() - 1, "ERR_DV_MB_INVALID_VERSION"}};
    for (const auto& [size, error] : foreign) {
        Cvx::WriteFile(path, std::span(whole).first(size));
        EXPECT_EQ(RaisedError([&] { NeedsTrigramFileBuild(path, English); }), error) << size;
        EXPECT_EQ(RaisedError([&] { CTrigrammChecker(path, English); }), error) << size;
    }
    // An offset in a sound base file that leads to no block is damage to the language data.
    constexpr size_t PoolInHeader = 52;
    mutated = whole;
    mutated[header + PoolInHeader] = 1;
    std::fill_n(mutated.begin() + header + PoolInHeader + 1, 3, 0);
    Cvx::WriteFile(path, mutated);
    EXPECT_EQ(RaisedError([&] { CTrigrammChecker(path, English); }), "ERR_DV_TRIGRAMM_FILE_CORRUPTED");

    // The headers and the pool.
    for (size_t i = 0; i < 600; i += 3) {
        mutated = whole;
        // Flips four of the eight bits, so the byte changes whatever it was. The loop damages
        // bytes 0, 3 and so on up to 597, one per file, and needs a compiled file of at least 598
        // bytes.
        mutated[i] ^= 0xC3;
        Cvx::WriteFile(path, mutated);
        // A file that loads and one that is refused with a named error are both accepted; only an
        // exception that gets past RaisedError fails. The path makes a checker that does load use
        // its tables.
        EXPECT_NO_THROW(
            RaisedError([&] { CTrigrammChecker(path, English).CheckPath(0, std::vector(3, "fi"_grapheme)); }));
    }
}

TEST(TrigramTest, AFileOfMoreCodesThanTheFormatNumbersIsDamage) {
    // Empty tables, each long enough for its count, so that only the count itself can be refused.
    const CTemporaryFolder folder;
    const std::string path = folder.File("English.amt");
    // Sizes the three position tables from the count under test. The header is filled in as a
    // local copy while the blocks are allocated, then stored whole and made the root before the
    // file is closed.
    const auto writeFile = [&](int codeCount) {
        CMappedBase file(path, BaseOpenMode::CreateAlways, false);
        const BlockOffset root = file.Allocate(sizeof(CTrigramFileHeader));
        CTrigramFileHeader header = CTrigramFileHeader::For(English);
        header.codeCount = codeCount;
        header.pool = file.Allocate(1);
        header.graphemeCounts[0] = 1;
        header.graphemeTables[0] = file.Allocate(sizeof(CFileUInt16));
        file.GetMutable<CFileUInt16>(header.graphemeTables[0]) = CTrigramFileHeader::NoString;
        header.anyPositionTable = file.Allocate(TrigramTableBytes(codeCount));
        header.wordStartTable = file.Allocate(TrigramTableBytes(codeCount));
        header.wordEndTable = file.Allocate(TrigramTableBytes(codeCount));
        header.letterCount = Tongara::lettersCount;
        header.letterTable = file.Allocate(Tongara::lettersCount);
        file.GetMutable<CTrigramFileHeader>(root) = header;
        file.SetRoot(root);
        file.Close();
    };
    for (const auto& [codeCount, error] : {std::pair{MaxReprCount, ""},
                                           {MaxReprCount + 1, "ERR_DV_TRIGRAMM_FILE_CORRUPTED"},
                                           {256, "ERR_DV_TRIGRAMM_FILE_CORRUPTED"}}) {
        writeFile(codeCount);
        EXPECT_EQ(RaisedError([&] { CTrigrammChecker(path, English); }), error) << codeCount;
    }
}

TEST(TrigramTest, SubstitutesAreTransitiveAndRepresentationsRunOut) {
    CLetterSubstitutions substitutions;
    substitutions.Add(u'a', u'b');
    substitutions.Add(u'b', u'c');
    EXPECT_TRUE(substitutions.IsSubstitute(u'a', u'c'));
    EXPECT_FALSE(substitutions.IsSubstitute(u'c', u'a'));

    CReprSubstitutions reprs;
    // The empty row has number 0, so new representations are numbered from 1 to MaxReprCount - 1,
    // and the next request finds no number left.
    EXPECT_EQ(reprs.FindRow({}), 0);
    for (int expected = 1; expected < MaxReprCount; expected++)
        EXPECT_EQ(reprs.AddRepr(), expected);
    EXPECT_EQ(RaisedError([&] { reprs.AddRepr(); }), "ERR_DV_TRIGRAMM_TOO_MANY_REPRS");
}

TEST(TrigramTest, ASpellingIsAllowedWhereverItsLetterIs) {
    CTrigrammTable table;
    table.Set(1, 2, 3);
    table.AddSpelling(2, std::array<Repr, 2>{4, 5});
    // With 4 5 spelled for 2, the triple 1 2 3 reads 1 4 5 3, whose windows are 1 4 5 and 4 5 3.
    // The triple 1 4 3 skips the 5 and stays unknown.
    EXPECT_TRUE(table.Has(1, 4, 5) && table.Has(4, 5, 3));
    EXPECT_FALSE(table.Has(1, 4, 3));
}

}  // namespace
}  // namespace Draveth::Testing
