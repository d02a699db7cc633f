#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <sstream>

#include "client/Reader.h"
#include "client/image/ImageFile.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "samples/PrintedLines.h"
#include "support/TemporaryFolder.h"

// These tests have the engine read real cheque lines, which leaves it loaded for the rest of the program; they live
// apart from the trainer's other tests, which set up engines of their own.
namespace Draveth::Patterns {
namespace {

// A scanned cheque line whose transcription swaps two figures is cut as if it were written right once the swapped run
// is corrected, and is still kept out by the text as written.
TEST(ChequeLineCutter, CutsLinesByCorrectedTranscriptions) {
    const Testing::CTemporaryFolder folder;
    const std::vector<CTruthCorrection> corrections{{"0283", "0238"}};
    const std::string right = "⑆031300465⑆⑈0238⑉0145⑈1172⑇0000120000⑇",
                      wrong = "⑆031300465⑆⑈0283⑉0145⑈1172⑇0000120000⑇";
    std::filesystem::create_directories(folder.File("cheques"));
    std::filesystem::copy_file(DRAVETH_SOURCE_DIR "/tests/client/cheques/signs-above-the-base.png",
                               folder.File("cheques/scan.png"));
    const CFontType& e13b = *std::ranges::find(TrainedFontTypes(), "E13B", &CFontType::name);
    const auto cutTexts = [&](const std::string& truth, const std::vector<std::string>& keptOut,
                              const std::vector<CTruthCorrection>& applied) {
        Cvx::WriteTextFile(folder.File("cheques/scan.gt.txt"), truth + "\n");
        std::ostringstream log, report;
        CPrintedLineCutter cutter(folder.Path(), keptOut, applied);
        std::string texts;
        for (const CCutLetter& letter : cutter.Cut(e13b, log, report))
            texts += letter.text == JunkText ? "_" : letter.text;
        EXPECT_EQ(cutter.SkippedLines(), 0) << log.str();
        return texts;
    };
    const std::string asWritten = cutTexts(wrong, {}, {});
    EXPECT_THAT(asWritten, testing::HasSubstr("0283"));
    const std::string corrected = cutTexts(wrong, {}, corrections);
    EXPECT_THAT(corrected, testing::HasSubstr("0238"));
    EXPECT_EQ(corrected, cutTexts(right, {}, {}));
    EXPECT_EQ(cutTexts(wrong, {wrong}, corrections), "");
}

/// The width and the inked height of each run of columns of `image` that holds ink, runs parted by blank columns.
std::vector<std::pair<int, int>> StrokeSizes(const CRLEImage& image) {
    std::vector<int> top(image.Width(), image.Height()), bottom(image.Width(), -1);
    image.ForEachRun([&](int y, const CRun& run) {
        for (int x = run.start; x < run.end; x++) {
            top[x] = std::min(top[x], y);
            bottom[x] = std::max(bottom[x], y);
        }
    });
    std::vector<std::pair<int, int>> sizes;
    for (int x = 0; x < image.Width();) {
        if (bottom[x] < 0) {
            x++;
            continue;
        }
        int first = image.Height(), last = -1, width = 0;
        for (; x < image.Width() && bottom[x] >= 0; x++, width++) {
            first = std::min(first, top[x]);
            last = std::max(last, bottom[x]);
        }
        sizes.emplace_back(width, last - first + 1);
    }
    return sizes;
}

/// The width and the height of each piece of connected ink of `image`, runs of neighbouring rows that touch, if only at
/// a corner, being one piece.
std::vector<std::pair<int, int>> PieceSizes(const CRLEImage& image) {
    struct CPiece {
        int left, top, right, bottom;
    };
    std::vector<std::pair<int, CRun>> runs;
    image.ForEachRun([&](int y, const CRun& run) { runs.emplace_back(y, run); });
    std::vector<int> label(runs.size());
    std::iota(label.begin(), label.end(), 0);
    const auto root = [&](int run) {
        while (label[run] != run)
            run = label[run];
        return run;
    };
    for (size_t i = 0; i < runs.size(); i++) {
        for (size_t j = 0; j < i; j++) {
            if (runs[j].first + 1 == runs[i].first && runs[j].second.start <= runs[i].second.end &&
                runs[i].second.start <= runs[j].second.end)
                label[root(static_cast<int>(j))] = root(static_cast<int>(i));
        }
    }
    std::map<int, CPiece> pieces;
    for (size_t i = 0; i < runs.size(); i++) {
        const auto& [y, run] = runs[i];
        const auto [found, isNew] = pieces.try_emplace(root(static_cast<int>(i)), CPiece{run.start, y, run.end, y + 1});
        CPiece& piece = found->second;
        piece = {std::min<int>(piece.left, run.start), std::min(piece.top, y), std::max<int>(piece.right, run.end),
                 std::max(piece.bottom, y + 1)};
    }
    std::vector<std::pair<int, int>> sizes;
    for (const auto& [root, piece] : pieces)
        sizes.emplace_back(piece.right - piece.left, piece.bottom - piece.top);
    return sizes;
}

// On a scanned cheque line, each magnetic-ink symbol cut is printed as strokes side by side: each stroke alone but a
// transit symbol's squares is cut as junk, whether blank columns part it from the next or it leans into their columns
// and only its ink stands apart, and so is each symbol together with a figure beside it, so that neither reads as a
// letter.
TEST(ChequeLineCutter, CutsTheStrokesOfSignsAndSignsWithANeighbourAsJunk) {
    const Testing::CTemporaryFolder folder;
    std::filesystem::create_directories(folder.File("cheques"));
    std::filesystem::copy_file(DRAVETH_SOURCE_DIR "/tests/client/cheques/signs-above-the-base.png",
                               folder.File("cheques/scan.png"));
    Cvx::WriteTextFile(folder.File("cheques/scan.gt.txt"), "⑆031300465⑆⑈0238⑉0145⑈1172⑇0000120000⑇\n");
    const CFontType& e13b = *std::ranges::find(TrainedFontTypes(), "E13B", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter(folder.Path(), {});
    const std::vector<CCutLetter> letters = cutter.Cut(e13b, log, report);

    std::vector<std::pair<int, int>> strokes, junk, transits;
    int signs = 0, partedByInkAlone = 0, narrowestSign = 1000, narrowestFigure = 1000;
    for (const CCutLetter& letter : letters) {
        const std::pair<int, int> size{letter.image.Width(), letter.image.Height()};
        if (letter.text == JunkText) {
            junk.push_back(size);
            continue;
        }
        if (std::u16string_view(u"⑆⑇⑈⑉").find(Cvx::ToUtf16(letter.text)) == std::u16string_view::npos) {
            narrowestFigure = std::min(narrowestFigure, size.first);
            continue;
        }
        if (letter.text == "⑆")
            transits.push_back(size);
        signs++;
        narrowestSign = std::min(narrowestSign, size.first);
        const auto columns = StrokeSizes(letter.image);
        if (columns.size() > 1)
            strokes.insert(strokes.end(), columns.begin(), columns.end());
        // A piece of ink that blank columns part already is cut once.
        if (const auto pieces = PieceSizes(letter.image); pieces.size() > 1) {
            for (const auto& piece : pieces) {
                if (std::ranges::count(columns, piece) == 0) {
                    strokes.push_back(piece);
                    partedByInkAlone++;
                }
            }
        }
    }
    ASSERT_GE(signs, 5) << report.str();
    ASSERT_FALSE(strokes.empty());
    // The bars of the line's on-us symbols lean into each other's columns.
    EXPECT_GT(partedByInkAlone, 0);
    // The strokes first, and then the signs with their neighbours, each wider than a sign and a figure together. The
    // two squares of each of the line's two transit symbols, one over the other, mark that symbol and are cut as it.
    int marks = 0;
    for (const auto& stroke : strokes) {
        if (std::ranges::count(junk, stroke) != 0)
            continue;
        EXPECT_THAT(transits, testing::Contains(stroke));
        EXPECT_LT(2 * stroke.first, stroke.second);
        marks++;
    }
    EXPECT_EQ(marks, 2);
    std::vector<std::pair<int, int>> joined = junk;
    for (const auto& stroke : strokes) {
        if (const auto found = std::ranges::find(joined, stroke); found != joined.end())
            joined.erase(found);
    }
    EXPECT_GE(std::ssize(joined), signs / 2);
    for (const auto& [width, height] : joined)
        EXPECT_GT(width, narrowestSign + narrowestFigure);
}

/// The letters of the E-13B line in the image, read through the client; `resolution` stands for the file's own if it
/// gives none.
std::string ReadChequeLine(const std::string& path, int resolution) {
    const auto page = Client::CImageFile(path, resolution).NextPage();
    EXPECT_TRUE(page) << path;
    if (!page)
        return {};
    Client::CReader reader({.languages = {"English"}, .textType = TextType::E13B});
    std::string text;
    for (const Client::CLineText& line : reader.Read(*page).lines) {
        for (const Client::CWord& word : line.words) {
            for (const Client::CLetter& letter : word.letters)
                text += letter.text;
        }
    }
    return text;
}

// A line's crop cut off the bar of the transit symbol at its head and left its two squares, which the patterns had
// learnt as junk: the symbol was lost without a trace.
TEST(ChequeLineReading, ReadsATransitSymbolByItsSquares) {
    EXPECT_EQ(ReadChequeLine(DRAVETH_SOURCE_DIR "/tests/client/cheques/transit-bar-cut-off.png", 200), "⑆001000089⑆");
}

// A drawn amount field at 300 dpi, whose last 1 stands close before the amount symbol. The 1 with the symbol's first
// block makes a piece as wide as a figure, which the patterns rate fairly as an 8, and the rest of the symbol passes
// for an on-us one; both readings take the zeros alike, yet the wider 8 moved the figures' mean width to the zeros',
// and the rule that tells zeros from O's counted each zero for that reading and outweighed the better ratings of the 1.
TEST(ChequeLineReading, ReadsAOneBeforeTheAmountSymbolAsWrittenAmongZeros) {
    EXPECT_EQ(ReadChequeLine(DRAVETH_SOURCE_DIR "/tests/patterns/lines/drawn-amount-field.png", 300), "⑇00004001⑇");
}

}  // namespace
}  // namespace Draveth::Patterns
