#include "client/layout/LineFinder.h"
#include "client/layout/Tint.h"

#include <draveth/BlockImage.h>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "client/image/ImageFile.h"
#include "client/image/UprightArea.h"
#include "client/layout/LevelledLine.h"
#include "support/RenderedLine.h"

namespace Draveth::Client {

using namespace Testing;

namespace {

class CTestPage {
public:
    explicit CTestPage(int width = 1900, int height = 1500) : ink(width, height, 1) {}

    const CPicture ink;

    struct CPrinted {
        int base, letterHeight, area;
    };
    std::vector<CPrinted> lines;

    /// The line sinks towards its right end, by `sag` rows at column 1800.
    void Print(std::string_view text, int left, int base, double size = 46, int sag = 0,
               const std::string& font = SerifFont) {
        const CRenderedLine line = RenderLine(text, {.font = font, .size = size});
        line.image.ForEachRun([&](int y, const CRun& run) {
            for (int x = left + run.start; x < left + run.end; x++)
                pixSetPixel(ink.Get(), x, base - line.baseLine + y + static_cast<int>(sag * std::pow(x / 1800.0, 3)),
                            1);
        });
        lines.push_back({base, line.xHeight, line.image.GetInkArea()});
    }

    void Fill(const Cvx::CRect& r) {
        pixRasterop(ink.Get(), r.left, r.top, r.Width(), r.Height(), PIX_SET, nullptr, 0, 0);
    }
};

int AreaOf(const CTextLine& line) {
    int area = 0;
    for (const auto& blobs : {line.letters, line.marks}) {
        for (const CBlob* blob : blobs)
            area += blob->area;
    }
    return area;
}

/// A crop of a scanned cheque line from `tests/client/cheques`, its lines found as magnetic-ink print.
struct CChequeCrop {
    explicit CChequeCrop(const std::string& name)
        : file(DRAVETH_SOURCE_DIR "/tests/client/cheques/" + name, 200),
          page(*file.NextPage()),
          area(page, page.picture.Bounds()),
          finder(area.Ink(), area.Slope(), 0, true) {}

    CImageFile file;
    const CPageImage page;
    const CUprightArea area;
    const CLineFinder finder;
};

/// A line cut from a typescript page in `tests/client/typescripts`, its lines found as ordinary print.
struct CTypescriptLine {
    CTypescriptLine(const std::string& name, int resolution, bool isTyped = false)
        : file(DRAVETH_SOURCE_DIR "/tests/client/typescripts/" + name, resolution),
          page(*file.NextPage()),
          area(page, page.picture.Bounds()),
          finder(area.Ink(), area.Slope(), 0, false, isTyped) {}

    CImageFile file;
    const CPageImage page;
    const CUprightArea area;
    const CLineFinder finder;
};

/// The ink within columns [`left`, `right`) that `forEachRun` gives, run by run.
template <typename ForEachRun>
int InkWithin(int left, int right, const ForEachRun& forEachRun) {
    int ink = 0;
    forEachRun([&](int start, int end) { ink += std::max(0, std::min(end, right) - std::max(start, left)); });
    return ink;
}

int LevelledInk(const CLevelledLine& level, int left, int right) {
    std::vector<uint32_t> words;
    level.AppendRuns(words);
    return InkWithin(left, right, [&](const auto& add) {
        for (const uint32_t word : words) {
            if (word != StripRowEndWord)
                add(static_cast<int>(word & 0xFFFF), static_cast<int>(word >> 16));
        }
    });
}

int ScannedInk(const CUprightArea& area, int left, int right) {
    return InkWithin(left, right, [&](const auto& add) {
        for (int y = 0; y < area.Ink().Height(); y++)
            area.Ink().ForEachRun(y, add);
    });
}

constexpr std::string_view Prose =
    "“Judging by eight jolly pilots, it is quite a high price,” said Philip; ‘why, yes!’";

/// The page as a printer without greys prints it on a tint: paper of `grey` of 255 with the ink black, dithered row by
/// row from the left, each pixel's error spread to the pixels after it as Floyd and Steinberg spread it.
CPicture OnTint(const CPicture& ink, int grey) {
    const int width = ink.Width(), height = ink.Height();
    CPicture tinted(width, height, 1);
    // In sixteenths of a level, with a column more at either end.
    std::vector<int> here(width + 2), below(width + 2);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            l_uint32 isInk = 0;
            pixGetPixel(ink.Get(), x, y, &isInk);
            const int level = 16 * (isInk ? 0 : grey) + here[x + 1];
            const bool isBlack = level < 16 * 128;
            const int error = level - (isBlack ? 0 : 16 * 255);
            here[x + 2] += error * 7 / 16;
            below[x] += error * 3 / 16;
            below[x + 1] += error * 5 / 16;
            below[x + 2] += error / 16;
            if (isBlack)
                pixSetPixel(tinted.Get(), x, y, 1);
        }
        std::swap(here, below);
        std::ranges::fill(below, 0);
    }
    return tinted;
}

}  // namespace

TEST(LineFinder, GivesEachLineItsOwnInkAndLeavesTheClutter) {
    CTestPage page;
    page.Print("A HEADING IN CAPITALS", 600, 200, 70);
    for (int i = 0; i < 8; i++)
        page.Print(Prose, 200, 320 + 52 * i);
    page.Print("1. A footnote in smaller type, which is still a line of its own.", 200, 1200, 32);
    page.Print("27", 900, 1330);
    for (const Cvx::CRect& clutter : {Cvx::CRect{0, 0, 50, 1500},
                                      {120, 80, 1850, 83},
                                      {120, 80, 123, 1400},
                                      {1847, 300, 1850, 335},
                                      {220, 1140, 700, 1142},
                                      {600, 800, 1200, 1050},
                                      {1500, 900, 1504, 904},
                                      {300, 1440, 312, 1450}})
        page.Fill(clutter);

    const CLineFinder finder(page.ink, 0, 0);
    ASSERT_EQ(finder.Lines().size(), page.lines.size());
    for (size_t i = 0; i < page.lines.size(); i++) {
        const CTextLine& found = finder.Lines()[i];
        EXPECT_EQ(AreaOf(found), page.lines[i].area) << i;
        EXPECT_NEAR(found.BaseAt(found.Box().left), page.lines[i].base, 1) << i;
        const bool hasSmallLetters = i > 0 && i + 1 < page.lines.size();
        EXPECT_NEAR(found.LetterHeight(), page.lines[i].letterHeight * (hasSmallLetters ? 1 : 1.43), 2) << i;
    }
}

// A word alone in very large type, as a poster's or a heading's at a high resolution: its letters may be far taller
// than any of a book, and are still its letters.
TEST(LineFinder, FindsAWordInVeryLargeType) {
    for (const double size : {560.0, 1125.0, 2250.0}) {
        CTestPage page(static_cast<int>(3.2 * size), static_cast<int>(1.4 * size));
        page.Print("Word", static_cast<int>(size / 10), static_cast<int>(size), size);
        const CLineFinder finder(page.ink, 0, 0);
        ASSERT_EQ(finder.Lines().size(), 1u) << size;
        EXPECT_EQ(AreaOf(finder.Lines()[0]), page.lines[0].area) << size;
        EXPECT_NEAR(finder.Lines()[0].LetterHeight(), page.lines[0].letterHeight, 0.05 * size) << size;
    }
}

TEST(LineFinder, FollowsCurvedLinesAndLevelsThem) {
    CTestPage page;
    for (int i = 0; i < 5; i++)
        page.Print(Prose, 200, 300 + 60 * i, 46, 25);
    const CLineFinder finder(page.ink, 0, 0);
    ASSERT_EQ(finder.Lines().size(), 5u);
    const CLevelledLine level(finder.Lines()[2]);
    for (int x : {300, 900, 1500})
        EXPECT_NEAR(level.ToArea({x, 0, x + 1, level.Base()}).bottom, 420 + 25 * std::pow(x / 1800.0, 3), 2) << x;
}

// The rows that bound a line's base line bound it in the columns asked for, beyond its ends too, and over the whole
// page it reaches them: marks are weighed only against the lines whose base line can come near them.
TEST(LineFinder, BoundsTheRowsOfACurvedBaseLine) {
    CTestPage page;
    for (int i = 0; i < 3; i++)
        page.Print(Prose, 300, 300 + 60 * i, 46, 40);
    for (const double slope : {0.0, 0.02, -0.02}) {
        const CLineFinder finder(page.ink, slope, 0);
        ASSERT_EQ(finder.Lines().size(), 3u);
        for (const CTextLine& line : finder.Lines()) {
            for (const auto& [left, right] : {std::pair{0, 1900}, std::pair{700, 900}}) {
                const auto [highest, lowest] = line.BaseRows(left, right);
                double top = line.BaseAt(left), bottom = top;
                for (int x = left; x <= right; x++) {
                    top = std::min(top, line.BaseAt(x));
                    bottom = std::max(bottom, line.BaseAt(x));
                }
                EXPECT_LE(highest, top + 1e-9) << slope << " " << left;
                EXPECT_GE(lowest, bottom - 1e-9) << slope << " " << left;
                if (left == 0) {
                    EXPECT_NEAR(lowest - highest, bottom - top, 1) << slope;
                }
            }
        }
    }
}

TEST(LineFinder, PartsLinesThatTouch) {
    CTestPage page;
    for (int i = 0; i < 3; i++)
        page.Print("gypsy jugglers played by the high hill behind the old mill", 200 + 7 * i, 300 + 40 * i);
    const CLineFinder finder(page.ink, 0, 0);
    ASSERT_EQ(finder.Lines().size(), 3u);
    for (size_t i = 0; i < 3; i++)
        EXPECT_NEAR(AreaOf(finder.Lines()[i]), page.lines[i].area, page.lines[i].area / 40.0);
}

// A line image cut close about its ink, as a line's scan often comes, puts a word set apart by a wide space against
// the edge, where a black edge's crumbs would lie: it still belongs to its line, and so does a sum typed in capitals
// and figures; a lone stroke there still not, nor a wedge of ink beside a sliver of the edge (as a black edge leaves
// them), though both are as tall as letters or capitals, nor a word of a larger face that stands well below the base
// line, though it covers the rows of the line's small letters.
TEST(LineFinder, KeepsWordsSetApartAtTheEdgesOfACloseCutLine) {
    constexpr int Margin = CTypeStyle{}.margin, Gap = 90, Base = 60, CrumbsWidth = 24, Size = 46;
    const std::string_view prose = "and the old mill stood by the hill behind the";
    const auto widthOf = [](std::string_view text, double size) {
        return static_cast<int>(RenderLine(text, {.size = size}).advance);
    };
    const int yesWidth = widthOf("Yes", Size), proseWidth = widthOf(prose, Size);
    struct CCase {
        std::string_view last;  // Crumbs where empty, as tall as letters times `crumbsHeight`.
        double crumbsHeight;
        bool isKept;
        double scale = 1;  // of the last word's face
        double drop = 0;   // of its base line below the line's, in the line's letter heights
    };
    for (const auto& [last, crumbsHeight, isKept, scale, drop] :
         {CCase{"field", 0, true}, CCase{"I00NF", 0, true}, CCase{"i", 0, false}, CCase{"", 1, false},
          CCase{"", 1.43, false}, CCase{"mon", 0, false, 1.5, 0.6}}) {
        const int lastWidth = last.empty() ? CrumbsWidth : widthOf(last, scale * Size);
        CTestPage page(yesWidth + proseWidth + lastWidth + 2 * Gap + 2, 100);
        page.Print("Yes", 1 - Margin, Base);
        page.Print(prose, 1 + yesWidth + Gap - Margin, Base);
        const int left = 1 + yesWidth + Gap + proseWidth + Gap;
        if (last.empty()) {
            const int height = static_cast<int>(std::lround(crumbsHeight * page.lines[1].letterHeight));
            for (int y = 0; y < height; y++)
                page.Fill({left, Base - height + y, left + 1 + 16 * y / height, Base - height + y + 1});
            page.Fill({left + CrumbsWidth - 1, Base - height, left + CrumbsWidth + 1, Base});
        } else {
            page.Print(last, left - Margin, Base + static_cast<int>(std::lround(drop * page.lines[1].letterHeight)),
                       scale * Size);
        }

        const CLineFinder finder(page.ink, 0, 0);
        ASSERT_EQ(finder.Lines().size(), 1u) << last << crumbsHeight;
        const int expected = page.lines[0].area + page.lines[1].area + (isKept ? page.lines[2].area : 0);
        EXPECT_EQ(AreaOf(finder.Lines()[0]), expected) << last << crumbsHeight;
    }
}

// A typed sum, "I00NF", stands a tab apart against the right edge; measured alone, its letters are as tall as the
// line's capitals. It is read with its line.
TEST(LineFinder, KeepsCapitalsSetApartAtTheEdgeOfATypedLine) {
    const CTypescriptLine line("capitals-by-the-right-edge.png", 600);
    ASSERT_EQ(line.finder.Lines().size(), 1u);
    EXPECT_GT(line.finder.Lines()[0].Box().right, line.area.Ink().Width() - 40);
}

// A typist types a blank between a word and the mark beside it, which so stands some two and a half letter heights
// from the word, where a mark of print would be dirt: a full stop after a blank, "demandé .", beyond the line's last
// word, and a dash that opens a line of dialogue, "- Tu ne manges pas ?", before its first. On a typed line each is the
// line's, with all its ink.
TEST(LineFinder, KeepsAMarkTypedAcrossABlank) {
    struct CCase {
        const char* file;
        int markLeft, markRight;    // columns that hold the mark and nothing else
        int blankLeft, blankRight;  // clean ground between the mark and its word
        int leastInk;
    };
    for (const CCase& c : {CCase{"stop-after-a-blank.png", 350, 400, 320, 350, 20},
                           CCase{"dash-before-a-blank.png", 15, 32, 32, 36, 10}}) {
        for (const bool isTyped : {false, true}) {
            const CTypescriptLine line(c.file, 300, isTyped);
            ASSERT_EQ(line.finder.Lines().size(), 1u) << c.file;
            const CTextLine& found = line.finder.Lines()[0];
            const int mark = ScannedInk(line.area, c.markLeft, c.markRight);
            ASSERT_GT(mark, c.leastInk) << c.file;
            ASSERT_EQ(ScannedInk(line.area, c.blankLeft, c.blankRight), 0) << c.file;
            int inkOfMark = 0;
            for (const auto& blobs : {found.letters, found.marks}) {
                for (const CBlob* blob : blobs)
                    inkOfMark +=
                        std::max(blob->box.left, c.markLeft) < std::min(blob->box.right, c.markRight) ? blob->area : 0;
            }
            EXPECT_EQ(inkOfMark, isTyped ? mark : 0) << c.file << " typed " << isTyped;
        }
    }
}

// Hebrew letters stand taller in their face than Latin small letters do, so that the upper dot of a colon is smaller
// than a speck of the line's letter height; lost, the colon read as a full stop.
TEST(LineFinder, KeepsTheUpperDotOfAColonBesideTallLetters) {
    for (const double size : {42.0, 58.0}) {
        CTestPage page;
        page.Print("בשעה 10:30 נפגשו, והיא שאלה: מה", 200, 200, size, 0, "culmus/DavidCLM-Medium.otf");
        const CLineFinder finder(page.ink, 0, 0);
        ASSERT_EQ(finder.Lines().size(), 1u) << size;
        EXPECT_EQ(AreaOf(finder.Lines()[0]), page.lines[0].area) << size;
    }
}

// A dot over a stop is kept as the upper dot of a colon, but the flat upper stroke of a double hyphen, which stands
// over its lower one as a colon's dots do, is left out as the speck it is.
TEST(LineFinder, KeepsOverAStopOnlyADot) {
    constexpr int Margin = CTypeStyle{}.margin, Size = 92, Base = 150, Left = 50;
    constexpr std::string_view Text = "Zwecke vor";
    const int width = static_cast<int>(RenderLine(Text, {.size = Size}).advance);
    struct CCase {
        double width, height;  // of each of the two, in letter heights
        bool isKept;
    };
    for (const auto& [across, high, isKept] : {CCase{0.17, 0.17, true}, CCase{0.34, 0.08, false}}) {
        CTestPage page(Left + width + 300, 300);
        page.Print(Text, Left - Margin, Base, Size);
        const double height = page.lines[0].letterHeight;
        const auto rows = [&](double elevation) {
            const int middle = Base - static_cast<int>(std::lround(elevation * height)),
                      half = static_cast<int>(std::lround(high * height / 2));
            const int left = Left + width + static_cast<int>(std::lround(0.3 * height));
            return Cvx::CRect{left, middle - half, left + static_cast<int>(std::lround(across * height)),
                              middle + half};
        };
        const Cvx::CRect stop = rows(0.15), upper = rows(0.6);
        page.Fill(stop);
        page.Fill(upper);
        const CLineFinder finder(page.ink, 0, 0);
        ASSERT_EQ(finder.Lines().size(), 1u) << isKept;
        EXPECT_EQ(AreaOf(finder.Lines()[0]),
                  page.lines[0].area + stop.Width() * stop.Height() + (isKept ? upper.Width() * upper.Height() : 0))
            << isKept;
    }
}

// Measured as any line, a row of heavily struck dashes alone would have its dashes' thickness for its letter height,
// and each dash would fill the body of a small letter. Each stands halfway up the body instead.
TEST(LineFinder, MeasuresARowOfDashesFromTheirLength) {
    const CTypescriptLine line("row-of-blurred-dashes.png", 400);
    ASSERT_EQ(line.finder.Lines().size(), 1u);
    const CTextLine& dashes = line.finder.Lines()[0];
    ASSERT_EQ(dashes.letters.size(), 8u);
    for (const CBlob* dash : dashes.letters) {
        EXPECT_NEAR(dashes.LetterHeight(), dash->Width(), 3);
        EXPECT_NEAR(dashes.Elevation(*dash), 0.5, 0.05);
    }
}

// A typed dash struck through a worn ribbon can break across its length into two pieces, one of them too short for a
// dash; the row is measured from its dashes all the same, the pieces of a broken one halfway up the body as a whole
// one. Untyped, the pieces are no dashes. Heavy typed words whose letters run together into bars of unlike lengths,
// "se produire.", are no row of dashes either.
TEST(LineFinder, MeasuresARowOfBrokenTypedDashesFromTheirLength) {
    const CTypescriptLine printed("row-of-broken-dashes.png", 400);
    ASSERT_EQ(printed.finder.Lines().size(), 1u);
    EXPECT_LT(printed.finder.Lines()[0].LetterHeight(), 16);

    const CTypescriptLine line("row-of-broken-dashes.png", 400, true);
    ASSERT_EQ(line.finder.Lines().size(), 1u);
    const CTextLine& dashes = line.finder.Lines()[0];
    ASSERT_EQ(dashes.letters.size(), 12u);
    EXPECT_NEAR(dashes.LetterHeight(), 34, 3);
    for (const CBlob* dash : dashes.letters)
        EXPECT_NEAR(dashes.Elevation(*dash), 0.5, 0.1) << dash->box.left;

    const CTypescriptLine words("words-run-into-bars.png", 300, true);
    ASSERT_EQ(words.finder.Lines().size(), 1u);
    EXPECT_LT(words.finder.Lines()[0].LetterHeight(), 50);
}

// A row of equals signs, dashes or tildes standing as a line of its own between lines of text is too low for letters
// and no mark of the lines beside it, and was lost. It is a line, on the base line halfway between theirs and with
// their letter height, so that its signs stand halfway up the letters' bodies. Typed, the signs stand a blank apart.
TEST(LineFinder, GivesARowOfSignsBetweenLinesALineOfItsOwn) {
    for (const auto& [font, rows] :
         {std::pair{SerifFont, std::array<std::string_view, 3>{"==========", "----------", "~~~~~~~~~~"}},
          std::pair{MonoFont, std::array<std::string_view, 3>{"= = = = = =", "- - - - - -", "~ ~ ~ ~ ~ ~"}}}) {
        CTestPage page;
        for (int i = 0; i < 3; i++) {
            page.Print(Prose, 200, 300 + 120 * i, 46, 0, font);
            page.Print(rows[i], 200, 360 + 120 * i, 46, 0, font);
        }
        page.Print(Prose, 200, 660, 46, 0, font);
        const CLineFinder finder(page.ink, 0, 0, false, font == MonoFont);
        ASSERT_EQ(finder.Lines().size(), 7u) << font;
        const double height = finder.Lines()[0].LetterHeight();
        for (int i = 0; i < 3; i++) {
            const CTextLine& row = finder.Lines()[1 + 2 * i];
            EXPECT_EQ(AreaOf(row), page.lines[1 + 2 * i].area) << rows[i];
            EXPECT_NEAR(row.BaseAt(row.Box().left), 360 + 120 * i, 1) << rows[i];
            EXPECT_NEAR(row.LetterHeight(), height, 1) << rows[i];
            const double middle = (row.Box().top + row.Box().bottom) / 2.0;
            EXPECT_NEAR((row.BaseAt(row.Box().left) - middle) / row.LetterHeight(), 0.55, 0.25) << rows[i];
        }
    }
}

// Flat strokes that are no row of signs stay out: a dotted rule's dots are round, a rule is one long stroke, and two
// dashes are too few for a row.
TEST(LineFinder, TakesNoDotsRuleOrPairOfDashesForARowOfSigns) {
    CTestPage page;
    page.Print(Prose, 200, 300);
    page.Print(". . . . . . . . . .", 200, 360);
    page.Print(Prose, 200, 420);
    page.Fill({200, 476, 900, 479});
    page.Print(Prose, 200, 540);
    page.Print("--", 200, 600);
    page.Print(Prose, 200, 660);
    const CLineFinder finder(page.ink, 0, 0);
    EXPECT_EQ(finder.Lines().size(), 4u);
}

// Measured as any line, a row of full stops alone would have the stops' size for its letter height, and each stop
// would be read as a small letter. On a typed line the stops stand on the base line instead, one letter's width apart;
// printed dots are not set a letter's width apart, so a line that is not typed is measured as any other.
TEST(LineFinder, MeasuresARowOfStopsFromTheirPitch) {
    const CTypescriptLine printed("row-of-stops.png", 300);
    ASSERT_EQ(printed.finder.Lines().size(), 1u);
    EXPECT_NEAR(printed.finder.Lines()[0].LetterHeight(), printed.finder.Lines()[0].letters[0]->Height(), 2);

    const CTypescriptLine line("row-of-stops.png", 300, true);
    ASSERT_EQ(line.finder.Lines().size(), 1u);
    const CTextLine& stops = line.finder.Lines()[0];
    ASSERT_EQ(stops.letters.size(), 5u);
    for (size_t i = 0; i < stops.letters.size(); i++) {
        const CBlob& stop = *stops.letters[i];
        EXPECT_NEAR(stops.BaseAt(stop.CentreX()), stop.box.bottom, 1.5);
        EXPECT_LT(stop.Height(), stops.LetterHeight() / 2);
        if (i > 0) {
            EXPECT_NEAR(stops.LetterHeight(), stop.CentreX() - stops.letters[i - 1]->CentreX(), 2);
        }
    }
}

// Heavy typed letters set a blank apart are round, of one size and about as apart as stops, but fill less of their
// boxes: such a row is measured from the letters.
TEST(LineFinder, TakesNoRowOfHeavyLettersForStops) {
    CTestPage page;
    page.Print("x x x x x x", 100, 200, 40, 0, "gnutypewriter/GNUTypewriter.ttf");
    page.Print("o o o o o o", 100, 400, 40, 0, "gnutypewriter/GNUTypewriter.ttf");
    const CLineFinder finder(page.ink, 0, 0, false, true);
    ASSERT_EQ(finder.Lines().size(), 2u);
    for (size_t i = 0; i < 2; i++)
        EXPECT_NEAR(finder.Lines()[i].LetterHeight(), page.lines[i].letterHeight, 3) << i;
}

// A heading typed on a carbon copy and underlined: the underline is blurred into a band as thick as the small letters
// are tall, rows 52 to 76, whose frayed top reaches up to their feet on row 45 or so, and the descenders and the
// letters that touch it make one blob with it. Measured on that blob's ragged rows, the line stood on the underline's
// foot, and the letters that touch nothing, above it, made a line of their own. It is one line, measured on the
// letters, and the underline is still its own.
TEST(LineFinder, MeasuresAnUnderlinedTypedLineByItsLetters) {
    const CTypescriptLine line("blurred-underline.png", 300, true);
    ASSERT_EQ(line.finder.Lines().size(), 1u);
    const CTextLine& found = line.finder.Lines()[0];
    const double middle = (found.Box().left + found.Box().right) / 2.0;
    EXPECT_NEAR(found.BaseAt(middle), 45, 3);
    EXPECT_NEAR(found.LetterHeight(), 14, 2.5);
    EXPECT_TRUE(std::ranges::any_of(found.letters, [&](const CBlob* blob) { return blob->Width() > 600; }));
}

/// For each column of the levelled line, its ink in the rows from `rows` letter heights below the base line down.
std::vector<int> InkBelowTheBase(const CLevelledLine& level, double letterHeight, double rows) {
    std::vector<uint32_t> words;
    level.AppendRuns(words);
    std::vector<int> ink;
    int row = 0;
    for (const uint32_t word : words) {
        if (word == StripRowEndWord) {
            row++;
        } else if (row >= level.Base() + rows * letterHeight) {
            const int end = static_cast<int>(word >> 16);
            ink.resize(std::max<size_t>(ink.size(), end));
            for (int x = static_cast<int>(word & 0xFFFF); x < end; x++)
                ink[x]++;
        }
    }
    return ink;
}

// Two typed lines underlined with a band that the line's measure leaves out of its letters. Under "(à voix basse)" the
// band is pale and blurred into the letters' feet; in "La partie de pelote" the stems of both p's cross it. The band is
// taken off the levelled line as well, but for the p's descenders, which run down through it, and for the letters' ink
// above the base line.
TEST(LineFinder, TakesTheUnderlineOffATypedLineButNotTheDescendersThatCrossIt) {
    for (const auto& [name, resolution, descenders] :
         {std::tuple{"underline-below-the-feet.png", 400, 0}, {"descenders-through-an-underline.png", 300, 2}}) {
        const CTypescriptLine typed(name, resolution, true);
        ASSERT_EQ(typed.finder.Lines().size(), 1u) << name;
        const CTextLine& line = typed.finder.Lines()[0];
        const std::vector<int> below = InkBelowTheBase(CLevelledLine(line), line.LetterHeight(), 0.25);
        // The stretches of columns with ink below the letters' feet: each a descender's stem, no band's.
        std::vector<int> widths;
        for (size_t x = 0; x < below.size(); x++) {
            if (below[x] == 0)
                continue;
            if (x == 0 || below[x - 1] == 0)
                widths.push_back(0);
            widths.back()++;
        }
        ASSERT_EQ(widths.size(), static_cast<size_t>(descenders)) << name;
        for (const int width : widths)
            EXPECT_TRUE(width >= 3 && width < line.LetterHeight() / 2) << name << " " << width;
        // Whatever the band, the letters' ink above the base line all stays: the opening bracket's too.
        for (const CBlob* blob : line.letters) {
            const std::optional<CBlob> rest = line.WithoutUnderline(*blob);
            if (!rest)
                continue;
            std::set<std::pair<int, int>> kept;
            for (const CInkRun& run : rest->runs) {
                for (int x = run.start; x < run.end; x++)
                    kept.emplace(run.row, x);
            }
            int lost = 0;
            for (const CInkRun& run : blob->runs) {
                for (int x = run.start; x < run.end; x++)
                    lost += run.row < std::lround(line.BaseAt(x)) && !kept.contains({run.row, x});
            }
            EXPECT_EQ(lost, 0) << name << " " << blob->box.left;
        }
    }
}

// A cheque's line: its fields of figures stand far apart, and the short bars of its signs among the figures make the
// first field's letters look small. The far field, whose figures are too plain to make a believable word beside the
// column of the first, still belongs to the line.
TEST(LineFinder, KeepsTheFarFieldsOfAFormsLine) {
    constexpr int Base = 46, Height = 32;
    CTestPage page(800, 60);
    int area = 0;
    const auto fill = [&](const Cvx::CRect& r) {
        page.Fill(r);
        area += r.Width() * r.Height();
    };
    const auto bars = [&](int left) {
        fill({left, Base - 26, left + 5, Base - 7});
        fill({left + 8, Base - 24, left + 13, Base - 5});
    };
    bars(40);
    for (int left = 62; left < 62 + 9 * 30; left += 30) {
        fill({left, Base - Height, left + 20, Base - Height + 5});
        fill({left, Base - 5, left + 20, Base});
        fill({left, Base - Height + 5, left + 5, Base - 5});
        fill({left + 15, Base - Height + 5, left + 20, Base - 5});
    }
    bars(340);
    for (int left = 500; left < 500 + 5 * 34; left += 34) {
        fill({left, Base - Height - 2, left + 6, Base - 6});
        fill({left, Base - 6, left + 20, Base});
    }

    const CLineFinder finder(page.ink, 0, 0);
    ASSERT_EQ(finder.Lines().size(), 1u);
    EXPECT_EQ(AreaOf(finder.Lines()[0]), area);
}

// The head of a scanned cheque's line: the on-us symbol's two thin bars broke into specks, one apart from the figures.
// Where the print has such signs, the specks stay with the symbol's square; on a page of letters they are dirt.
TEST(LineFinder, KeepsTheBrokenStrokesOfASignWhereSignsAreStroked) {
    CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/on-us-thin-strokes.png", 200);
    const CUprightArea area(*file.NextPage(), {0, 0, 250, 48});
    int ink = 0;
    for (int y = 0; y < area.Ink().Height(); y++)
        area.Ink().ForEachRun(y, [&](int start, int end) { ink += end - start; });
    // The bars' specks lie at columns 19 to 27, the first figure's at 48.
    const auto inkBefore = [](const CTextLine& line, int column) {
        int area = 0;
        for (const auto& blobs : {line.letters, line.marks}) {
            for (const CBlob* blob : blobs)
                area += blob->box.right <= column ? blob->area : 0;
        }
        return area;
    };
    for (const bool isMagneticInk : {false, true}) {
        const CLineFinder finder(area.Ink(), area.Slope(), 0, isMagneticInk);
        ASSERT_EQ(finder.Lines().size(), 1u);
        const CTextLine& line = finder.Lines()[0];
        EXPECT_EQ(inkBefore(line, 27), isMagneticInk ? 30 : 0);
        EXPECT_EQ(AreaOf(line), ink - (isMagneticInk ? 0 : 30)) << isMagneticInk;
    }
}

// The ends of scanned cheque lines. On the first, the crop cut through a sign after the last figure and left a sliver
// of one of its strokes, which was read as an unknown mark; on the second, the on-us symbol at the end has lost its
// square, and its two thin bars stand side by side; on the third, the square of a whole amount symbol at the end
// touches the columns of its bar, which was taken together with a rule below it. On a line of magnetic ink the sliver
// is left out, and the bars and the square are kept, with all the rest of each line.
TEST(LineFinder, LeavesOutTheSliverOfASignCutOffAtTheEndOfAChequesLine) {
    for (const auto& [name, from, isKept] : {std::tuple{"sliver-after-last-figure", 150, false},
                                             {"on-us-without-its-square", 136, true},
                                             {"amount-symbol-over-a-rule", 624, true}}) {
        CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/" + std::string(name) + ".png", 200);
        const CPageImage page = *file.NextPage();
        const CUprightArea area(page, page.picture.Bounds());
        int ink = 0, inkAtEnd = 0;
        for (int y = 0; y < area.Ink().Height(); y++) {
            area.Ink().ForEachRun(y, [&](int start, int end) {
                ink += end - start;
                inkAtEnd += std::max(0, end - std::max(start, from));
            });
        }
        ASSERT_GT(inkAtEnd, 0) << name;
        const CLineFinder finder(area.Ink(), area.Slope(), 0, true);
        ASSERT_EQ(finder.Lines().size(), 1u) << name;
        EXPECT_EQ(AreaOf(finder.Lines()[0]), isKept ? ink : ink - inkAtEnd) << name;
    }
}

// A scanned cheque's line whose fields are printed a few rows apart, and all of whose figures stand at one height. On a
// line of letters, the tops of the fields set lower would pass for small letters; on a line of such figures the
// letter height is theirs.
TEST(LineFinder, GivesALineOfMagneticInkTheHeightOfItsFigures) {
    CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/fields-set-unevenly.png", 200);
    const CUprightArea area(*file.NextPage(), {0, 0, 610, 50});
    for (const bool isMagneticInk : {false, true}) {
        const CLineFinder finder(area.Ink(), area.Slope(), 0, isMagneticInk);
        ASSERT_EQ(finder.Lines().size(), 1u);
        std::vector<int> heights;
        for (const CBlob* letter : finder.Lines()[0].letters)
            heights.push_back(letter->Height());
        const double ratio = finder.Lines()[0].LetterHeight() / Median(heights);
        if (isMagneticInk)
            EXPECT_NEAR(ratio, 1, 0.07);
        else
            EXPECT_LT(ratio, 0.85);
    }
}

// A scanned cheque's line whose symbols are made of strokes that stand higher than the figures, and whose first field
// stands some rows lower than the rest. Fitted to the strokes as well, the base line of the middle fields rose by half
// a figure and their letter height fell by a third, and the first field, too far below, was left a line of its own.
TEST(LineFinder, FitsTheBaseLineOfMagneticInkToItsFigures) {
    CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/signs-above-the-base.png", 200);
    const CPageImage page = *file.NextPage();
    const CUprightArea area(page, page.picture.Bounds());
    const CLineFinder finder(area.Ink(), area.Slope(), 0, true);
    ASSERT_EQ(finder.Lines().size(), 1u);
    const CTextLine& line = finder.Lines()[0];
    for (const CBlob* letter : line.letters) {
        if (std::abs(letter->Height() - line.LetterHeight()) <= 0.15 * line.LetterHeight()) {
            EXPECT_LE(std::abs(letter->box.bottom - line.BaseAt(letter->CentreX())), 0.2 * line.LetterHeight())
                << letter->box.left;
        }
    }
}

// Scanned cheques' lines whose fields are printed some rows apart, the last one higher or the first two lower: each
// is one line, on which every field moves as a whole to stand on the band's base row. Moved by the base line, which
// curves too gently for such steps, the pieces of a field would move apart, and a figure or sign in them be bent.
TEST(LineFinder, JoinsAndLevelsTheFieldsOfAChequesLinePrintedRowsApart) {
    for (const std::string_view name : {"field-set-higher", "fields-set-unevenly"}) {
        CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/" + std::string(name) + ".png", 200);
        const CPageImage page = *file.NextPage();
        const CUprightArea area(page, page.picture.Bounds());
        EXPECT_EQ(CLineFinder(area.Ink(), area.Slope(), 0).Lines().size(), name == "field-set-higher" ? 2u : 1u);
        const CLineFinder finder(area.Ink(), area.Slope(), 0, true);
        ASSERT_EQ(finder.Lines().size(), 1u) << name;
        const CTextLine& line = finder.Lines()[0];
        const CLevelledLine level(line);
        std::vector<const CBlob*> blobs = line.letters;
        blobs.insert(blobs.end(), line.marks.begin(), line.marks.end());
        std::ranges::sort(blobs, {}, [](const CBlob* blob) { return blob->box.left; });
        const int gap = static_cast<int>(std::lround(line.LetterHeight()));
        const auto originOf = [&](const CBlob* blob) {
            const int x = blob->box.left;
            return level.ToArea({x, 0, x + 1, 0}).top;
        };
        const CBlob* first = blobs.front();
        for (int right = first->box.right; const CBlob* blob : blobs) {
            if (blob->box.left > right + gap)
                first = blob;
            right = std::max(right, blob->box.right);
            EXPECT_EQ(originOf(blob), originOf(first)) << name << " " << blob->box.left;
        }
    }
}

// Scanned cheques' lines whose figures broke across their height into upper and lower parts, none as tall as a
// figure: the zeros of the first field of one line, and the figures of the far field of another. Each figure's parts
// are one letter of the line's height, and all the ink of the broken field belongs to the line; left apart, the zeros'
// arcs and the symbol before them were lost as specks far from the line, and the far field was never joined to it.
TEST(LineFinder, JoinsTheBrokenPartsOfMagneticInkFigures) {
    for (const auto& [name, left, right, broken] :
         {std::tuple{"zeros-broken-into-arcs", 0, 120, 3}, {"far-field-in-pieces", 530, 781, 4}}) {
        CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/" + std::string(name) + ".png", 200);
        const CPageImage page = *file.NextPage();
        const CUprightArea area(page, page.picture.Bounds());
        int ink = 0;
        for (int y = 0; y < area.Ink().Height(); y++) {
            area.Ink().ForEachRun(
                y, [&](int start, int end) { ink += std::max(0, std::min(end, right) - std::max(start, left)); });
        }
        const CLineFinder finder(area.Ink(), area.Slope(), 0, true);
        ASSERT_EQ(finder.Lines().size(), 1u) << name;
        const CTextLine& line = finder.Lines()[0];
        int found = 0, figures = 0;
        for (const auto& blobs : {line.letters, line.marks}) {
            for (const CBlob* blob : blobs) {
                if (blob->box.left < left || blob->box.right > right)
                    continue;
                found += blob->area;
                figures += std::abs(blob->Height() - line.LetterHeight()) <= 0.15 * line.LetterHeight() &&
                           std::ranges::find(line.letters, blob) != line.letters.end();
            }
        }
        // But for a speck of a pixel or two.
        EXPECT_NEAR(found, ink, 2) << name;
        EXPECT_GE(figures, broken) << name;
    }
}

// A grey ground dithered to black and white is specks set evenly and closely, a few of them touching at their corners
// on a slant; strung together as letters, they were read as lines of dots, dashes and quotes.
TEST(LineFinder, FindsNoLinesInATint) {
    for (const int grey : {170, 190, 210, 235}) {
        const CLineFinder finder(OnTint(CTestPage(1600, 1200).ink, grey), 0, 0);
        EXPECT_TRUE(finder.Lines().empty()) << grey << ": " << finder.Lines().size();
    }
}

// Text printed on such a tint keeps its lines and every letter and mark whole, the specks of the tint that touch them
// going with them, but not the tint between them. On a pale tint a full stop, an i's dot or the upper dot of a
// semicolon of small type is a speck among the tint's specks, touching none of them, and the letters of a thin face
// are strokes a pixel wide, as thin as the tint's chains; both were left out with the tint.
TEST(LineFinder, FindsTheLinesOfTextOnATint) {
    CTestPage page;
    for (int i = 0; i < 6; i++)
        page.Print(Prose, 200, 300 + 60 * i);
    page.Print("A line in small type; with its stops. Its dots, i and j.", 200, 700, 24);
    page.Print("A thin face: it is little lighter than the tint.", 200, 800, 40, 0, "noto/NotoSans-Thin.ttf");
    const std::vector<CBlob> printed = FindBlobs(page.ink, 0);
    for (const int grey : {190, 215, 230}) {
        const CPicture tinted = OnTint(page.ink, grey);
        const CLineFinder finder(tinted, 0, 0);
        ASSERT_EQ(finder.Lines().size(), page.lines.size()) << grey;
        for (size_t i = 0; i < page.lines.size(); i++) {
            const CTextLine& line = finder.Lines()[i];
            EXPECT_GE(AreaOf(line), page.lines[i].area) << grey << " " << i;
            // Strokes a pixel wide gather nearly as many specks as they have ink.
            const double swelling = i + 1 == page.lines.size() ? 2 : 1.6;
            EXPECT_LE(AreaOf(line), swelling * page.lines[i].area) << grey << " " << i;
            // The specks on the letters' tops and feet make them a little taller.
            EXPECT_NEAR(line.BaseAt(line.Box().left), page.lines[i].base, 3) << grey << " " << i;
            EXPECT_NEAR(line.LetterHeight(), page.lines[i].letterHeight, 0.3 * page.lines[i].letterHeight)
                << grey << " " << i;
        }
        const std::vector<CBlob> kept = WithoutTint(FindBlobs(tinted, 0), tinted.Bounds());
        for (const CBlob& blob : printed) {
            EXPECT_TRUE(std::ranges::any_of(kept, [&](const CBlob& other) { return other.box.Contains(blob.box); }))
                << grey << ": the " << blob.Width() << " x " << blob.Height() << " blob at " << blob.box.left << ", "
                << blob.box.top << " is lost";
        }
    }
}

// A large initial is shrunk to the size of a capital, and Leptonica's smoothing reduction refuses small images.
TEST(LineFinder, ShrinksInitialsOfEverySize) {
    for (const auto& [side, factor, shrunk] : {std::tuple{7, 0.4, 3}, {7, 0.34, 2}, {40, 0.2, 8}, {2, 0.1, 0}}) {
        CBlob square;
        for (int row = 100; row < 100 + side; row++)
            square.Add({row, 50, 50 + side});
        const CBlob scaled = square.Scaled(factor, {60, 90});
        EXPECT_NEAR(scaled.box.Width(), shrunk, 1) << side << " " << factor;
        EXPECT_NEAR(scaled.area, shrunk * shrunk, 2 * shrunk) << side << " " << factor;
        EXPECT_TRUE(scaled.area == 0 || scaled.box.bottom == 90);
    }
}

// A scanned cheque's amount field, crossed by handwriting: thin pen strokes run above and below the figures, through
// them and through the amount symbols. Levelled, the line keeps all of its figures' ink and none of the pen's beyond
// their rows, where it had made the symbol before the field read as another and specks read as figures.
TEST(LineFinder, TakesHandwritingAcrossMagneticInkOffTheLine) {
    CImageFile file(DRAVETH_SOURCE_DIR "/tests/client/cheques/amount-crossed-by-pen.png", 200);
    const CPageImage page = *file.NextPage();
    const CUprightArea area(page, page.picture.Bounds());
    const CLineFinder finder(area.Ink(), area.Slope(), 0, true);
    ASSERT_FALSE(finder.Lines().empty());
    const CTextLine& line =
        std::ranges::max(finder.Lines(), {}, [](const CTextLine& found) { return found.letters.size(); });
    int figureInk = 0;
    for (const CBlob* letter : line.letters)
        figureInk += std::abs(letter->Height() - line.LetterHeight()) <= 0.15 * line.LetterHeight() ? letter->area : 0;
    ASSERT_GE(figureInk, 10 * line.LetterHeight());

    const CLevelledLine level(line);
    std::vector<uint32_t> words;
    level.AppendRuns(words);
    const double reach = 0.3 * line.LetterHeight();
    int row = 0, ink = 0, beyond = 0;
    for (const uint32_t word : words) {
        if (word == StripRowEndWord) {
            row++;
            continue;
        }
        const int length = static_cast<int>(word >> 16) - static_cast<int>(word & 0xFFFF);
        ink += length;
        beyond += row < level.Upper() - reach || row >= level.Base() + reach ? length : 0;
    }
    EXPECT_EQ(beyond, 0);
    EXPECT_GE(ink, figureInk);
}

// The amount field of a scanned cheque, crossed by a pen: between a 1 and the 3 after it lies a short thin piece of the
// pen's stroke, leaning, apart from the print, and the 1 beside it was read as 4. Levelled, the line holds none of it,
// and all the ink of the amount symbol at its head, whose upright bars are as thin.
TEST(LineFinder, TakesLonePenStrokesOffMagneticInk) {
    const CChequeCrop crop("pen-beside-a-one.png");
    const CUprightArea& area = crop.area;
    ASSERT_EQ(crop.finder.Lines().size(), 1u);
    const CLevelledLine level(crop.finder.Lines()[0]);
    for (const auto& [left, right, kept] : {std::tuple{12, 22, true}, {158, 168, true}, {171, 175, false}}) {
        ASSERT_GT(ScannedInk(area, left, right), 0) << left;
        EXPECT_EQ(LevelledInk(level, left, right), kept ? ScannedInk(area, left, right) : 0) << left;
    }

    // A line of nothing but such strokes, which would be left empty, is levelled as it stands.
    CTestPage strokes(400, 60);
    for (int left = 20; left < 380; left += 45) {
        for (int y = 18; y < 42; y++)
            strokes.Fill({left + (y - 18) / 3, y, left + (y - 18) / 3 + 2, y + 1});
    }
    const CLineFinder penOnly(strokes.ink, 0, 0, true);
    ASSERT_EQ(penOnly.Lines().size(), 1u);
    std::vector<uint32_t> penWords;
    CLevelledLine(penOnly.Lines()[0]).AppendRuns(penWords);
    int penInk = 0;
    for (const uint32_t word : penWords) {
        if (word != StripRowEndWord)
            penInk += static_cast<int>(word >> 16) - static_cast<int>(word & 0xFFFF);
    }
    EXPECT_EQ(penInk, 8 * 24 * 2);
}

// A scanned cheque line crossed by a signature: a short thick stroke of it lies above the gap before the account
// number, touching nothing but reaching above the figures, and read with the 6 after it as 3; after the last figure
// its loops, as tall as the figures and several wide, and a stroke beyond them were read as figures and unknown
// marks. Levelled, the line holds none of the signature's ink, and all of the print's beside it.
TEST(LineFinder, TakesASignatureAcrossMagneticInkOffTheLine) {
    const CChequeCrop crop("signature-across-the-line.png");
    const CUprightArea& area = crop.area;
    ASSERT_EQ(crop.finder.Lines().size(), 1u);
    const CLevelledLine level(crop.finder.Lines()[0]);
    // The transit symbols, the stroke and the 6 after it, the 5 and the signature after it, the stroke beyond.
    for (const auto& [left, right, kept] : {std::tuple{15, 31, true},
                                            {193, 210, true},
                                            {213, 228, false},
                                            {231, 246, true},
                                            {479, 488, true},
                                            {492, 570, false},
                                            {579, 592, false}}) {
        ASSERT_GT(ScannedInk(area, left, right), 0) << left;
        EXPECT_EQ(LevelledInk(level, left, right), kept ? ScannedInk(area, left, right) : 0) << left;
    }
}

// The amount field of a scanned cheque, with a signature's strokes above it that make a line of their own: it was
// read as figures and signs before the amount. The strokes are no line, and the amount's line keeps all its ink.
TEST(LineFinder, LeavesOutALineOfSignatureStrokesAboveMagneticInk) {
    const CChequeCrop crop("signature-above-the-amount.png");
    ASSERT_EQ(crop.finder.Lines().size(), 1u);
    // The strokes lie above row 30, the amount below.
    const CPicture& ink = crop.area.Ink();
    int amount = 0;
    for (int y = 30; y < ink.Height(); y++)
        ink.ForEachRun(y, [&](int start, int end) { amount += end - start; });
    EXPECT_EQ(LevelledInk(CLevelledLine(crop.finder.Lines()[0]), 0, ink.Width()), amount);
}

}  // namespace Draveth::Client
