// Rendered pages, read through the client.

#include <gtest/gtest.h>

#include <leptonica/allheaders.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include "client/Reader.h"
#include "client/image/ImageFile.h"
#include "platform/corvix/Text.h"
#include "support/RenderedLine.h"

namespace Draveth::Client {
namespace {

using namespace Testing;

struct CPrintedPage {
    CPageImage image;
    std::string text;
    std::vector<Cvx::CRect> letters;
};

/// `slant` shifts each row right by that much more than the row below it.
CPrintedPage Print(const std::vector<std::string>& lines, const CTypeStyle& style, int resolution = 300,
                   double slant = 0) {
    const int pitch = static_cast<int>(style.size * 1.4), margin = resolution / 3;
    CPrintedPage page{
        {CPicture(7 * resolution, 2 * margin + pitch * static_cast<int>(lines.size()), 1), resolution}, {}, {}};
    int top = margin;
    for (const std::string& text : lines) {
        const CRenderedLine line = RenderLine(text, style);
        line.image.ForEachRun([&](int y, CRun run) {
            const int shift = static_cast<int>(std::lround(slant * (line.image.Height() - y)));
            pixRasterop(page.image.picture.Get(), margin + shift + run.start, top + y, run.Length(), 1, PIX_SET,
                        nullptr, 0, 0);
        });
        for (const CRenderedLetter& letter : line.letters)
            page.letters.push_back(letter.box.Shifted(margin, top));
        page.text += text + "\n";
        top += pitch;
    }
    return page;
}

void ExpectBoxesOnTheirInk(const CPageText& read, const CPrintedPage& page, int tolerance) {
    size_t index = 0;
    for (const CLineText& line : read.lines) {
        for (const CWord& word : line.words) {
            for (const CLetter& letter : word.letters) {
                const Cvx::CRect& ink = page.letters.at(index++);
                EXPECT_TRUE(letter.box.Inflated(tolerance, tolerance).Contains(ink) &&
                            letter.box.Width() < 3 * ink.Height() + ink.Width())
                    << letter.text << " in " << word.text;
            }
        }
    }
}

const std::vector<std::string> Story = {"When I was a boy, my uncle kept 25 horses and a remark-",
                                        "able goat (named Oscar) on his farm near London.",
                                        "Would you believe that it could open every gate?"};

TEST(PageText, IsReadWithItsBoxesAtAnyResolution) {
    for (int resolution : {150, 300, 600}) {
        SCOPED_TRACE(resolution);
        const CPrintedPage page = Print(Story, {.font = WideSerifFont, .size = resolution / 6.0}, resolution);
        const CPageText read = CReader().Read(page.image);
        ASSERT_EQ(read.Text(), page.text);
        EXPECT_TRUE(read.lines[0].words.back().continuesOnNextLine);
        ExpectBoxesOnTheirInk(read, page, resolution / 100);
    }
}

size_t Distance(const std::u16string& a, const std::u16string& b) {
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (size_t i = 1; i <= a.size(); i++) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); j++)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

TEST(PageText, PaleInkOnGreyPaperIsRead) {
    CImageFile file(DRAVETH_SOURCE_DIR "/tests/pages/typescripts/pale-ribbon-on-grey.png", 300);
    const CPageText read = CReader({.languages = {"French"}, .textType = TextType::Typewriter}).Read(*file.NextPage());
    const std::u16string truth = u"C'est un tour du curé, c'est son pélerinage\n";
    // Its ink lies so little below the paper that, thresholded as it stands, the whole line is lost.
    EXPECT_LE(Distance(Cvx::ToUtf16(read.Text()), truth), 6U) << read.Text();
}

// Typing so faint that its ink lies only some 30 levels below the paper, less than a blank page's noise may part by,
// on paper so even that its levels spread by 5: the line was lost whole. Blank pages whose levels spread as widely as
// that line's ink lies below its paper still read as nothing: a grey one, and a pale one cut off at white, whose even
// white top with the noise below it looks like faint ink on even paper.
TEST(PageText, FaintInkOnEvenPaperIsReadAndNoiseIsNot) {
    CImageFile line(DRAVETH_SOURCE_DIR "/tests/pages/typescripts/faint-on-smooth-paper.png", 300);
    const CPageText read = CReader({.languages = {"French"}, .textType = TextType::Typewriter}).Read(*line.NextPage());
    const std::u16string truth = u"Elle avale péniblement une salive épaisse . Un rêve lourd\n";
    EXPECT_LE(Distance(Cvx::ToUtf16(read.Text()), truth), 3U) << read.Text();

    // Levels drawn evenly within `spread` of `mean`, or as the sum of four such draws, near enough to a bell.
    struct CBlank {
        int mean, spread, draws;
    };
    for (const CBlank blank : {CBlank{200, 15, 1}, CBlank{255, 22, 4}}) {
        const std::string name = testing::TempDir() + "/blank-" + std::to_string(blank.mean) + ".pgm";
        {
            std::ofstream out(name, std::ios::binary);
            constexpr int Width = 600, Height = 200;
            out << "P5 " << Width << ' ' << Height << " 255\n";
            uint32_t state = 12345;
            for (int i = 0; i < Width * Height; i++) {
                int level = blank.mean;
                for (int draw = 0; draw < blank.draws; draw++) {
                    state = state * 1664525 + 1013904223;
                    level += static_cast<int>((state >> 24) % (2 * blank.spread + 1)) - blank.spread;
                }
                out.put(static_cast<char>(std::clamp(level, 0, 255)));
            }
        }
        CImageFile noise(name, 300);
        const CPageImage page = *noise.NextPage();
        for (const TextType type : {TextType::Typeset, TextType::Typewriter})
            EXPECT_EQ(CReader({.textType = type}).Read(page).Text(), "") << blank.mean;
    }
}

// A stripe 12,000 rows tall is one line, shrunk by 256 to be read: at 240 dpi it keeps less than a pixel an inch.
TEST(PageText, ALineShrunkFarIsReadWithoutAnError) {
    CPageImage page{CPicture(30, 12000, 1), 240};
    for (int x = 2; x < 30; x += 2)
        pixRasterop(page.picture.Get(), x, 600, 1, 10800, PIX_SET, nullptr, 0, 0);
    for (const TextType type : {TextType::Typeset, TextType::Matrix})
        EXPECT_NO_THROW(CReader({.textType = type}).Read(page));
}

/// Reads each line of tests/pages/typescripts, named with its true text, as a French typescript at 300 dpi.
void ExpectTypedLinesRead(std::initializer_list<std::pair<const char*, std::u16string_view>> lines) {
    for (const auto& [name, truth] : lines) {
        CImageFile line(DRAVETH_SOURCE_DIR "/tests/pages/typescripts/" + std::string(name), 300);
        const CPageText read =
            CReader({.languages = {"French"}, .textType = TextType::Typewriter}).Read(*line.NextPage());
        EXPECT_EQ(Cvx::ToUtf16(read.Text()), truth) << name << ": " << read.Text();
    }
}

// Typescripts scanned so coarsely that a character is some ten pixels wide, read at the 300 dpi assumed where an image
// gives none: a grid of pica cells then holds two or three characters, and a line whose letters touch, so that few gaps
// part them, was read by it with every blank lost within a cell ("-du4au13-", "-Demain.").
TEST(PageText, BlanksOfCoarselyScannedTypingAreKept) {
    ExpectTypedLinesRead({{"blanks-between-figures-scanned-coarsely.png", u"- du 4 au 13 -\n"},
                          {"blanks-around-a-word-scanned-coarsely.png", u"- Demain .\n"}});
}

// A typist without a key for the figure one typed a capital I for it, and a typed I reads as one in a year as in a
// rank; a word of a typed I and l alone is no number on that account, and "Il" opening a line read as eleven.
TEST(PageText, ATypedCapitalIIsAOneButNotInAWordOfIAndLAlone) {
    ExpectTypedLinesRead({{"il-opening-a-line.png", u"Il a bu la ciguë\n"},
                          {"capital-i-for-one.png", u"dater du premier Janvier 1919.\n"},
                          {"rank-typed-with-capital-i.png", u"1er mai 1962\n"}});
}

TEST(PageText, TheSecondStageRereadsWeakWordsAndLeavesNoDuplicates) {
    struct CProgress final : IRecognitionCallback {
        int secondStageLines = 0;
        int percent = 0;
        bool IsDisabled() const override { return false; }
        void OnTip(std::string_view) override {}
        bool OnLineRecognized(RecognitionStage stage, int done, int, const IRegion&) override {
            secondStageLines += stage == RecognitionStage::Second;
            percent = done;
            return true;
        }
    } progress;
    CPrintedPage page = Print(Story, {.size = 34, .tracking = -2});
    std::string text = CReader().Read(page.image, {}, &progress).Text();
    EXPECT_GT(progress.secondStageLines, 0);
    EXPECT_EQ(progress.percent, 100);
    std::erase(text, ' ');
    std::erase(page.text, ' ');
    EXPECT_EQ(text, page.text);
}

TEST(PageText, ItalicsAreMarkedAndKeepTheirPlaces) {
    const CPrintedPage page =
        Print({"Someone had opened the garden door", "and broken three little windows"}, {.font = SerifItalicFont});
    const CPageText read = CReader().Read(page.image);
    ASSERT_EQ(read.Text(), page.text);
    EXPECT_TRUE(std::ranges::all_of(read.lines[1].words, &CWord::isItalic));
    ExpectBoxesOnTheirInk(read, page, 3);
}

/// Prints right-to-left lines: the renderer sets letters left to right, so each line goes in reversed.
CPrintedPage PrintRightToLeft(const std::vector<std::string>& lines, double slant = 0) {
    std::vector<std::string> printed;
    for (const std::string& line : lines) {
        std::u16string letters = Cvx::ToUtf16(line);
        std::ranges::reverse(letters);
        printed.push_back(Cvx::ToUtf8(letters));
    }
    return Print(printed, {.font = "noto/NotoSansHebrew-Regular.ttf", .size = 46}, 300, slant);
}

TEST(PageText, RightToLeftBoxesLieOnTheirInk) {
    // The letters of a mirrored line are turned back onto the page, each word from the image of its own interval.
    const CPrintedPage page = PrintRightToLeft({"הילדים הלכו אל הים", "השמש מעל הבית שלנו"});
    const CPageText read = CReader({.languages = {"Hebrew"}}).Read(page.image);
    std::vector<Cvx::CRect> boxes;
    for (const CLineText& line : read.lines)
        for (const CWord& word : line.words)
            for (const CLetter& letter : word.letters)
                boxes.push_back(letter.box.Inflated(3, 3));
    for (const Cvx::CRect& ink : page.letters)
        EXPECT_TRUE(std::ranges::any_of(boxes, [&](const Cvx::CRect& box) { return box.Contains(ink); }))
            << ink.left << "," << ink.top << " in " << read.Text();
    for (const Cvx::CRect& box : boxes)
        EXPECT_TRUE(std::ranges::any_of(page.letters, [&](const Cvx::CRect& ink) { return box.Intersects(ink); }))
            << box.left << "," << box.top << " in " << read.Text();
}

TEST(PageText, SlantedRightToLeftWordsKeepTheirSpaces) {
    // Each slanted word is read from an image cut out of the mirrored line, in columns of its own. There are no italic
    // Hebrew patterns, so a misread letter may part a word, but no space may be lost.
    const std::vector<std::string> lines = {"הילדים הלכו אל הים בבוקר", "השמש זרחה מעל ההרים הירוקים"};
    const CPrintedPage page = PrintRightToLeft(lines, 0.2);
    const CPageText read = CReader({.languages = {"Hebrew"}}).Read(page.image);
    ASSERT_EQ(read.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); i++)
        EXPECT_GE(read.lines[i].words.size(), std::ranges::count(lines[i], ' ') + 1) << read.Text();
}

/// A run of a typed line: right-to-left letters, or a run that the page shows left to right.
struct CRun {
    std::string text;
    bool isLeftToRight = false;
};

/// Prints lines typed in runs as the page shows them: the runs from right to left, the letters of a right-to-left run
/// too, with its brackets facing the other way.
CPrintedPage PrintTyped(const std::vector<std::vector<CRun>>& lines, const CTypeStyle& style) {
    std::vector<std::string> printed;
    for (const std::vector<CRun>& runs : lines) {
        std::u16string line;
        for (const CRun& run : runs) {
            std::u16string letters = Cvx::ToUtf16(run.text);
            if (!run.isLeftToRight) {
                std::ranges::reverse(letters);
                for (char16_t& letter : letters)
                    letter = letter == u'(' ? u')' : letter == u')' ? u'(' : letter;
            }
            line = letters + line;
        }
        printed.push_back(Cvx::ToUtf8(line));
    }
    return Print(printed, style);
}

TEST(PageText, RightToLeftLinesComeAsTypedWithNumbersAndLatinWordsLeftToRight) {
    const std::vector<std::vector<CRun>> lines = {
        {{"בשנת "}, {"1933", true}, {" עלו "}, {"1,000", true}, {" אנשים."}},
        {{"הפגישה בשעה "}, {"12:30", true}, {" והמרחק "}, {"3.5", true}, {" קילומטרים."}},
        {{"הוא קנה מחשב "}, {"Apple", true}, {" חדש (ישן)."}},
    };
    for (const char* font : {"culmus/DavidCLM-Medium.otf", "culmus/HadasimCLM-Bold.ttf"}) {
        SCOPED_TRACE(font);
        const CPrintedPage page = PrintTyped(lines, {.font = font, .size = 50});
        const CPageText read = CReader({.languages = {"Hebrew", "English"}}).Read(page.image);
        std::string typed;
        for (const std::vector<CRun>& runs : lines) {
            for (const CRun& run : runs)
                typed += run.text;
            typed += "\n";
        }
        EXPECT_EQ(read.Text(), typed);

        // Each letter keeps the box of the ink it was read from, wherever the order puts it.
        std::u16string printed;
        for (const std::string_view line : Cvx::Split(page.text, '\n'))
            for (const char16_t letter : Cvx::ToUtf16(line))
                if (letter != u' ')
                    printed += letter;
        for (const CLineText& line : read.lines) {
            for (const CWord& word : line.words) {
                for (const CLetter& letter : word.letters) {
                    const auto ink = std::ranges::find_if(
                        page.letters, [&](const Cvx::CRect& box) { return letter.box.Inflated(3, 3).Contains(box); });
                    ASSERT_NE(ink, page.letters.end()) << letter.text << " in " << word.text;
                    const char16_t shown = printed.at(ink - page.letters.begin());
                    const char16_t typedLetter = Cvx::ToUtf16(letter.text).front();
                    EXPECT_TRUE(shown == typedLetter || (shown == u'(' && typedLetter == u')') ||
                                (shown == u')' && typedLetter == u'('))
                        << letter.text << " in " << word.text;
                }
            }
        }
    }
}

// Tightly set, the Latin words of a Hebrew line are weak and kept for the second stage as they were read: mirrored.
// Read again, such a line must not be mirrored once more, back against its own direction.
TEST(PageText, AWordReadFromItsMirrorImageIsReadAgainInTheSecondStage) {
    struct CProgress final : IRecognitionCallback {
        int secondStageLines = 0;
        bool IsDisabled() const override { return false; }
        void OnTip(std::string_view) override {}
        bool OnLineRecognized(RecognitionStage stage, int, int, const IRegion&) override {
            secondStageLines += stage == RecognitionStage::Second;
            return true;
        }
    } progress;
    const std::vector<std::vector<CRun>> lines = {
        {{"הוא קנה מחשב "}, {"Apple", true}, {" חדש "}, {"Paris", true}, {" ישן."}},
        {{"בעיר "}, {"London", true}, {" ובעיר "}, {"Berlin", true}, {" היו "}, {"Linux", true}, {" אנשים."}},
        {{"השמש "}, {"broken", true}, {" מעל "}, {"three", true}, {" הבית "}, {"opened", true}, {" שלנו."}},
    };
    const CPrintedPage page = PrintTyped(lines, {.font = "culmus/DavidCLM-Medium.otf", .size = 24, .tracking = -3});
    const std::string text = CReader({.languages = {"Hebrew", "English"}}).Read(page.image, {}, &progress).Text();
    EXPECT_GT(progress.secondStageLines, 0);
    EXPECT_NE(text.find(" three "), std::string::npos) << text;
}

}  // namespace
}  // namespace Draveth::Client
