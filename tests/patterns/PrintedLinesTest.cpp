#include "samples/PrintedLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "samples/LineAlignment.h"
#include "samples/Manifest.h"
#include "support/DeepFolder.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth::Patterns {
namespace {

std::vector<std::u16string> Graphemes(std::string_view text) {
    return SplitGraphemes(Cvx::ToUtf16(text));
}

/// The steps as letters: M matched, S substituted, E an extra piece, X a missed grapheme.
std::string Steps(const std::vector<CAlignedPair>& alignment) {
    std::string steps;
    for (const CAlignedPair& pair : alignment)
        steps += "MSEX"[static_cast<int>(pair.step)];
    return steps;
}

/// The pieces of the sure pairs, each with its grapheme's place, as "piece:grapheme".
std::string Sure(const std::vector<CAlignedPair>& alignment) {
    std::string text;
    for (const CAlignedPair& pair : SurePairs(alignment))
        text += std::to_string(pair.piece) + ":" + std::to_string(pair.grapheme) + " ";
    return text;
}

// The small e over a vowel stays on its letter, and folds to the diaeresis, as the long s to the round one.
TEST(LineAlignment, SplitsGraphemesAndFoldsHistoricForms) {
    EXPECT_EQ(Graphemes("aͤb ſ⸗"), (std::vector<std::u16string>{u"aͤ", u"b", u"ſ", u"⸗"}));
    EXPECT_EQ(FoldForComparison(u"aͤ"), u"ä");
    EXPECT_EQ(FoldForComparison(u"ſ"), u"s");
    EXPECT_EQ(FoldForComparison(u"⸗"), u"-");
    EXPECT_EQ(FoldForComparison(u"eͤ"), u"eͤ");
}

// Which pieces the alignment trusts: matches between pairs, and short runs of substitutions between matches; nothing
// beside a piece cut wrongly, at the end of a line, or on a garbled line.
TEST(LineAlignment, TrustsOnlyPiecesThatTheAlignmentFixes) {
    struct CCase {
        const char* read;
        const char* truth;
        const char* steps;
        const char* sure;
    } const cases[] = {
        {"Hans", "Haus", "MMSM", "0:0 1:1 2:2 3:3 "},
        {"Hauſ", "Haus", "MMMM", "0:0 1:1 2:2 3:3 "},
        {"bäume", "baͤume", "MMMMM", "0:0 1:1 2:2 3:3 4:4 "},
        // A run of two substitutions between matches is trusted, one of three is not, nor one beside a grapheme
        // that no piece stands for, nor the match beyond it.
        {"Hxyseite", "Hausseite", "MXSSMMMMM", "4:5 5:6 6:7 7:8 "},
        {"Mxyeite", "Maueite", "MSSMMMM", "0:0 1:1 2:2 3:3 4:4 5:5 6:6 "},
        {"Mxyzite", "Mauxite", "MSSSMMM", "0:0 4:4 5:5 6:6 "},
        // An m cut as r and n leaves an extra piece; its neighbours are not trusted.
        {"rnitten", "mitten", "ESMMMMM", "3:2 4:3 5:4 6:5 "},
        // Letters read as one leave a grapheme missed.
        {"wmmer", "wimmer", "MXMMMM", "2:3 3:4 4:5 "},
        // A substitution at the end of a line may be the first of letters that were not read.
        {"Hausx", "Hausy", "MMMMS", "0:0 1:1 2:2 3:3 "},
        {"xyzw", "abcd", "SSSS", ""},
        {"aqbqq", "axbxx", "MSMSS", ""},
    };
    for (const CCase& test : cases) {
        const auto alignment = AlignReading(Graphemes(test.read), Graphemes(test.truth));
        EXPECT_EQ(Steps(alignment), test.steps) << test.read << " / " << test.truth;
        EXPECT_EQ(Sure(alignment), test.sure) << test.read << " / " << test.truth;
    }
}

CCutLetter Letter(const std::string& text, bool isSubstituted, const Testing::CTextArt& art) {
    return {"book_0001", "Gothic", text, isSubstituted, Testing::ImageFromArt(art), 4, 3};
}

// The letters come back as they were written, white rows and all, and a damaged file is named with its line.
TEST(CutLetters, ComeBackFromTheirFileAndRefuseDamage) {
    const Testing::CTemporaryFolder folder;
    const std::vector<CCutLetter> letters = {
        Letter("ſ", false, {"..#.", ".#.#", "....", ".##.", "#..#"}),
        Letter("aͤ", true, {"....", "##.#", "...."}),
    };
    const std::string path = folder.File("letters.txt");
    WriteCutLetters(path, letters);
    const std::vector<CCutLetter> read = ReadCutLetters(path);
    ASSERT_EQ(read.size(), letters.size());
    for (size_t i = 0; i < read.size(); i++) {
        EXPECT_EQ(read[i].text, letters[i].text);
        EXPECT_EQ(read[i].isSubstituted, letters[i].isSubstituted);
        EXPECT_EQ(read[i].baseLine, letters[i].baseLine);
        EXPECT_EQ(Testing::ArtFromImage(read[i].image), Testing::ArtFromImage(letters[i].image));
    }

    // Names and texts that hold what parts the fields or starts a comment come back as they were; a '%' of a file
    // written before names were escaped still stands for itself.
    std::vector<CCutLetter> named = {Letter("%", false, {"#"}), Letter("%41", false, {"#"}),
                                     Letter("a b", false, {"#"})};
    const std::string names[] = {"book 1 line 2", "#7", "100%25 sure\tnow"};
    for (size_t i = 0; i < named.size(); i++)
        named[i].line = names[i];
    WriteCutLetters(path, named);
    const std::vector<CCutLetter> namedRead = ReadCutLetters(path);
    ASSERT_EQ(namedRead.size(), named.size());
    for (size_t i = 0; i < named.size(); i++)
        EXPECT_EQ(std::pair(namedRead[i].line, namedRead[i].text), std::pair(named[i].line, named[i].text));
    Cvx::WriteTextFile(path, "book_0001 Gothic matched % 1 1 1 1 0-1\n");
    EXPECT_EQ(ReadCutLetters(path).at(0).text, "%");

    const std::string damaged[] = {
        "book Gothic guessed a 4 3 2 1 0-1",     "book Gothic matched a 4 3 2 1 0-3",
        "book Gothic matched a 4 3 2 1 1-1",     "book Gothic matched a 4 3 2 1 0-1/",
        "book Gothic matched a 4 3 2 2 0-1",     "book Gothic matched a 4 x 2 1 0-1",
        "book Gothic matched a 4 3 2 1 1-2,0-1", "book Gothic matched a 4 3 2",
    };
    for (const std::string& line : damaged) {
        Cvx::WriteTextFile(path, "# a comment\n" + line + "\n");
        try {
            ReadCutLetters(path);
            ADD_FAILURE() << line;
        } catch (const Cvx::CException& error) {
            EXPECT_NE(std::string(error.what()).find(path + ", line 2"), std::string::npos) << error.what();
        }
    }
}

// Lines that our writer never writes are named for what they hold: the carriage return of a file whose lines an
// editor ended as on Windows, and a control character in the font type, which could not be written back.
TEST(CutLetters, NameACarriageReturnAndAControlCharacterInTheFontType) {
    const Testing::CTemporaryFolder folder;
    const std::string path = folder.File("letters.txt");
    const std::pair<std::string, std::string> cases[] = {
        {"book Gothic matched a 4 3 2 1 0-1\r\n", "line 2: the line ends in a carriage return"},
        {std::string("book Go\0thic matched a 4 3 2 1 0-1\n", 35), "line 2: the font type holds a control character"},
        {"book Go\x1Bthic matched a 4 3 2 1 0-1\n", "line 2: the font type holds a control character"},
    };
    for (const auto& [line, reason] : cases) {
        Cvx::WriteTextFile(path, "# a comment\n" + line);
        EXPECT_THAT([&] { ReadCutLetters(path); },
                    testing::ThrowsMessage<Cvx::CException>(testing::HasSubstr(path + ", " + reason)))
            << reason;
    }
}

// A name in a message shows a line break, a terminal's escape and a byte that is no UTF-8 as escapes, as they could
// otherwise pass for a line of the program's own or move the cursor: a letters file or a manifest that is missing,
// and a field of a damaged line.
TEST(CutLetters, NamesAreShownWithTheirControlCharactersEscaped) {
    const Testing::CTemporaryFolder folder;
    const std::string odd = "odd\ndraveth-patterns: done\x1B[2J\x80",
                      shown = "odd\\x0Adraveth-patterns: done\\x1B[2J\\x80";
    const std::string path = folder.File(odd);
    const auto messageOf = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    const auto isEscaped = [](const std::string& text) {
        return std::ranges::none_of(text, [](char letter) {
            return letter == '\n' || letter == '\x1B' || static_cast<unsigned char>(letter) >= 0x80;
        });
    };
    for (const auto& [name, run] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"a missing letters file", [&] { ReadCutLetters(path); }},
             {"a missing manifest", [&] { CManifest::Read(path); }},
             {"an empty manifest folder",
              [&] {
                  std::filesystem::create_directory(path + "-empty");
                  CManifest::Read(path + "-empty");
              }},
             {"a damaged line", [&] {
                  Cvx::WriteTextFile(folder.File("letters.txt"),
                                     "book Gothic cut\ndraveth: \x1B[2J\x80 a 4 3 2 1 0-1\n");
                  ReadCutLetters(folder.File("letters.txt"));
              }}}) {
        SCOPED_TRACE(name);
        const std::string message = messageOf(run);
        EXPECT_NE(message, "no error");
        EXPECT_TRUE(isEscaped(message)) << message;
        if (name != "a damaged line") {
            EXPECT_THAT(message, testing::HasSubstr(shown));
        }
    }
    Cvx::WriteTextFile(path, "book Gothic matched a 4 3 2 1 0-1\r\n");
    EXPECT_THAT(messageOf([&] { ReadCutLetters(path); }),
                testing::HasSubstr(shown + ", line 1: the line ends in a carriage return"));
}

// A piece cut as junk trains as junk of its type, beside the letters, and a letter of another type is left to that one.
TEST(CutLetters, TrainAsJunkOrAsTheirGrapheme) {
    const CFontType& e13b = *std::ranges::find(TrainedFontTypes(), "E13B", &CFontType::name);
    const Grapheme one = GraphemeByNameA("1");
    CCorpus drawings;
    drawings.plans[one] = {Script::Latin, 4};
    std::vector<CCutLetter> letters = {Letter("1", false, {"#", "#", "#"}),
                                       Letter(std::string(JunkText), false, {"##"}),
                                       Letter("1", false, {"#", "#", "#"})};
    letters[0].fontType = letters[1].fontType = "E13B";
    std::ostringstream report;
    const CSamples samples = SamplesOfCutLetters(letters, e13b, drawings, {{u"1", one}}, report);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0].grapheme, one);
    EXPECT_EQ(samples[1].grapheme, Junk);
    EXPECT_EQ(samples[1].font, PrintedLinesFont);
}

// A kept-out book is skipped where the folder holds it, also under another name or line by line through links, and
// refused when named itself, however written. Its line here is no image at all, so reading it would fail.
TEST(PrintedLineCutter, SkipsAndRefusesKeptOutBooks) {
    const Testing::CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("kept-out.txt"), "# measured only\n1850-kept  # a book\n\n");
    const std::vector<std::string> keptOut = CPrintedLineCutter::ReadKeptOut(folder.File("kept-out.txt"));
    EXPECT_EQ(keptOut, std::vector<std::string>{"1850-kept"});
    std::filesystem::create_directories(folder.File("1850-kept"));
    std::filesystem::create_directories(folder.File("1860-open"));
    Cvx::WriteTextFile(folder.File("1850-kept/line.gt.txt"), "Haus\n");
    Cvx::WriteTextFile(folder.File("1850-kept/line.png"), "no image");
    std::filesystem::create_directory_symlink("1850-kept", folder.File("1870-alias"));
    std::filesystem::create_symlink("../1850-kept/line.png", folder.File("1860-open/line.png"));
    std::filesystem::create_symlink("../1850-kept/line.gt.txt", folder.File("1860-open/line.gt.txt"));

    const CFontType& gothic = *std::ranges::find(TrainedFontTypes(), "Gothic", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter(folder.Path(), keptOut);
    EXPECT_TRUE(cutter.Cut(gothic, log, report).empty());
    EXPECT_EQ(cutter.SkippedLines(), 0) << log.str();
    EXPECT_THROW(CPrintedLineCutter(folder.File("1850-kept"), keptOut), Cvx::CException);
    for (const char* named : {"1850-kept/.", "1850-kept/", "1870-alias", "1870-alias/", "1860-open/../1870-alias"})
        EXPECT_THROW(CPrintedLineCutter(folder.File(named), keptOut), Cvx::CException) << named;
}

// Books in a folder deeper than the longest path are named from a folder near them, and their kept-out books are still
// told by where they really lie.
TEST(PrintedLineCutter, CutsBooksDeeperThanTheLongestPath) {
    const Testing::CTemporaryFolder folder;
    const Testing::CDeepFolder deep(folder.Path());
    std::filesystem::create_directories("books/1850-kept");
    std::filesystem::create_directories("books/1860-open");
    Cvx::WriteTextFile("books/1850-kept/line.gt.txt", "Haus\n");
    Cvx::WriteTextFile("books/1850-kept/line.png", "no image");
    std::filesystem::create_symlink("../1850-kept/line.png", "books/1860-open/line.png");
    std::filesystem::create_symlink("../1850-kept/line.gt.txt", "books/1860-open/line.gt.txt");
    const CFontType& gothic = *std::ranges::find(TrainedFontTypes(), "Gothic", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter("books", {"1850-kept"});
    EXPECT_TRUE(cutter.Cut(gothic, log, report).empty());
    EXPECT_EQ(cutter.SkippedLines(), 0) << log.str();
    EXPECT_THROW(CPrintedLineCutter("books/1860-open/../1850-kept/.", {"1850-kept"}), Cvx::CException);
}

// Scans of one cheque are kept out by their text, wherever they lie. Their images are none at all, so a line that was
// read would be counted as skipped: the first cut skips none, the second the line whose text the list does not name.
TEST(PrintedLineCutter, SkipsLinesOfKeptOutTexts) {
    const Testing::CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("kept-out.txt"), "1850-kept\n⑆0123⑆45⑈  # one cheque\n");
    const std::vector<std::string> keptOut = CPrintedLineCutter::ReadKeptOut(folder.File("kept-out.txt"));
    EXPECT_EQ(keptOut, (std::vector<std::string>{"1850-kept", "⑆0123⑆45⑈"}));
    std::filesystem::create_directories(folder.File("cheques"));
    for (const char* line : {"scan-1", "scan-2"}) {
        Cvx::WriteTextFile(folder.File("cheques/" + std::string(line) + ".gt.txt"), "⑆0123⑆45⑈\n");
        Cvx::WriteTextFile(folder.File("cheques/" + std::string(line) + ".png"), "no image");
    }

    const CFontType& e13b = *std::ranges::find(TrainedFontTypes(), "E13B", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter kept(folder.Path(), keptOut);
    EXPECT_TRUE(kept.Cut(e13b, log, report).empty());
    EXPECT_EQ(kept.SkippedLines(), 0) << log.str();
    Cvx::WriteTextFile(folder.File("cheques/scan-2.gt.txt"), "⑆0123⑆46⑈\n");
    CPrintedLineCutter read(folder.Path(), keptOut);
    EXPECT_TRUE(read.Cut(e13b, log, report).empty());
    EXPECT_EQ(read.SkippedLines(), 1);
    EXPECT_THAT(log.str(), testing::HasSubstr("scan-2.png"));
}

// A correction is a run as written and the run the image shows; a line of any other form, or a second correction of
// one run, is refused, by its number.
TEST(PrintedLineCutter, ReadsCorrectionsAndRefusesBadLines) {
    const Testing::CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("corrections.txt"), "# swapped\n0283 0238  # the on-us number\n\n22 222\n");
    const std::vector<CTruthCorrection> corrections =
        CPrintedLineCutter::ReadCorrections(folder.File("corrections.txt"));
    EXPECT_EQ(corrections, (std::vector<CTruthCorrection>{{"0283", "0238"}, {"22", "222"}}));
    for (const char* damaged : {"0283\n", "0283 0238 0823\n", "0283 0283\n", "0283 0823\n"}) {
        Cvx::WriteTextFile(folder.File("damaged.txt"), std::string("# first\n0283 0238\n") + damaged);
        try {
            CPrintedLineCutter::ReadCorrections(folder.File("damaged.txt"));
            ADD_FAILURE() << damaged;
        } catch (const Cvx::CException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("damaged.txt, line 3")) << damaged;
        }
    }
}

// A line whose image cannot be read is named and skipped, and the lines after it are still read.
TEST(PrintedLineCutter, NamesAndSkipsALineThatCannotBeRead) {
    const Testing::CTemporaryFolder folder;
    std::filesystem::create_directories(folder.File("1860-book"));
    for (const char* line : {"a line", "b line"}) {
        Cvx::WriteTextFile(folder.File(std::string("1860-book/") + line + ".gt.txt"), "Haus\n");
        Cvx::WriteTextFile(folder.File(std::string("1860-book/") + line + ".png"), "\x89PNG\r\n\x1a\n damaged");
    }
    const CFontType& gothic = *std::ranges::find(TrainedFontTypes(), "Gothic", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter(folder.Path(), {});
    EXPECT_TRUE(cutter.Cut(gothic, log, report).empty());
    EXPECT_EQ(cutter.SkippedLines(), 2);
    EXPECT_THAT(log.str(), testing::HasSubstr("a line.png"));
    EXPECT_THAT(log.str(), testing::HasSubstr("b line.png"));
}

// A kept-out page keeps out each of its lines, also through a link under another name; its lines here are no images,
// so a line that was read would be counted as skipped.
TEST(PrintedLineCutter, SkipsTheLinesOfKeptOutPages) {
    const Testing::CTemporaryFolder folder;
    const std::vector<std::string> keptOut{"typed/sheet_3"};
    std::filesystem::create_directories(folder.File("typed"));
    std::filesystem::create_directories(folder.File("other"));
    for (const char* line : {"typed/sheet_3_000", "typed/sheet_3_117"}) {
        Cvx::WriteTextFile(folder.File(std::string(line) + ".gt.txt"), "Paris\n");
        Cvx::WriteTextFile(folder.File(std::string(line) + ".png"), "no image");
    }
    std::filesystem::create_symlink("../typed/sheet_3_000.png", folder.File("other/letter_001.png"));
    std::filesystem::create_symlink("../typed/sheet_3_000.gt.txt", folder.File("other/letter_001.gt.txt"));

    const CFontType& typewriter = *std::ranges::find(TrainedFontTypes(), "Typewriter", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter(folder.Path(), keptOut);
    EXPECT_TRUE(cutter.Cut(typewriter, log, report).empty());
    EXPECT_EQ(cutter.SkippedLines(), 0);
}

}  // namespace
}  // namespace Draveth::Patterns
