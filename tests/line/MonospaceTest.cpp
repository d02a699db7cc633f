#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "context/models/UnmodelWord.h"
#include "grapheme/translation/GridMap.h"
#include "image/binarize/Thresholding.h"
#include "line/LineType.h"
#include "line/monospace/MonospaceLine.h"
#include "line/monospace/MonospacePitchEstimator.h"
#include "support/HandBuiltWord.h"
#include "support/LineSource.h"
#include "support/TestLanguage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr const char* Sentence = "It is a little mill, I think, that William built in 1911 on the hill";

class Monospace : public testing::Test {
protected:
    void SetUp() override { CMonospaceLine::ResetSessionMemory(); }
    void TearDown() override { CMonospaceLine::ResetSessionMemory(); }

    /// 0 when the line fell back to typeset print.
    static int PitchOf(const CRenderedLine& rendered, LineType type) {
        const auto line = CreateLine(LineSourceOf(rendered, type));
        const auto* monospace = dynamic_cast<const CMonospaceLine*>(line.Ptr());
        EXPECT_EQ(line->Type().Has(LineType::Monospace), monospace != nullptr);
        if (monospace == nullptr)
            return 0;
        EXPECT_EQ(line->IntervalCount(), std::ssize(rendered.words));
        return monospace->Pitch();
    }
};

TEST_F(Monospace, EachKindFindsItsOwnPitches) {
    EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, 50}), LineType::Typewriter), 30);
    EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, 42}), LineType::DraftPrinter), 25);
    EXPECT_EQ(PitchOf(RenderLine("40812 ACCOUNT 77356 BRANCH 2290", {MonoFont, 50, 2}), LineType::OcrA), 32);
}

// At 300 dpi a typewriter's cell is 28 to 33 pixels wide and a draft printer's 17 to 30; an OCR-A cell is bounded by
// its body height.
TEST_F(Monospace, EachKindBoundsItsCellWidth) {
    struct CCase {
        CRenderedLine rendered;
        LineType type;
        int minPitch, maxPitch;
    };
    for (const CCase& c :
         {CCase{RenderLine(Sentence, {MonoFont, 50}), LineType::Typewriter, 28, 33},
          CCase{RenderLine(Sentence, {MonoFont, 42}), LineType::DraftPrinter, 17, 30},
          CCase{RenderLine("40812 ACCOUNT 77356 BRANCH 2290", {MonoFont, 50, 2}), LineType::OcrA, 0, 0}}) {
        const auto line = CreateLine(LineSourceOf(c.rendered, c.type));
        const auto* monospace = dynamic_cast<const CMonospaceLine*>(line.Ptr());
        ASSERT_NE(monospace, nullptr);
        if (c.maxPitch == 0) {  // 29/30 and 7/6 of the body height
            EXPECT_LT(monospace->MinPitch(), monospace->MaxPitch());
            EXPECT_GT(5 * monospace->MinPitch(), 4 * monospace->MaxPitch());
        } else {
            EXPECT_EQ(monospace->MinPitch(), c.minPitch);
            EXPECT_EQ(monospace->MaxPitch(), c.maxPitch);
        }
    }
}

TEST_F(Monospace, ThreeProportionalLinesEndTheSearchForTheSession) {
    const CRenderedLine typed = RenderLine(Sentence, {MonoFont, 50});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PitchOf(RenderLine(Sentence, {SansFont}), LineType::Typewriter), 0);
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 0);

    // A pitch that was found before the failures is still tried.
    CMonospaceLine::ResetSessionMemory();
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 30);
    for (int i = 0; i < 3; ++i)
        PitchOf(RenderLine(Sentence, {SansFont}), LineType::Typewriter);
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 30);
}

// Typescript scanned at a third of the resolution it claims fits a grid three cells wide; that grid is no typewriter's,
// and the line reads as typeset print. Drawn at the resolution it claims, it keeps its grid.
TEST_F(Monospace, AGridOfSeveralCharactersACellIsNone) {
    for (const double size : {15, 16, 17, 18})
        EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, size}), LineType::Typewriter), 0) << size;
    CMonospaceLine::ResetSessionMemory();
    EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, 50}), LineType::Typewriter), 30);
}

// A worn ribbon leaves a white column one pixel wide through each letter: the strokes it parts are still one character,
// and the line keeps its grid.
TEST_F(Monospace, ALetterSplitByAOneColumnGapIsStillOneCharacter) {
    CRenderedLine typed = RenderLine(Sentence, {MonoFont, 50});
    for (const CRenderedLetter& letter : typed.letters)
        if (letter.box.Width() > 6)
            for (int y = 0; y < typed.gray.Height(); ++y)
                typed.gray.MutableRow(y)[(letter.box.left + letter.box.right) / 2] = 0;
    typed.image = BuildByThreshold(typed.gray, std::vector<uint8_t>(typed.gray.Width(), 128), 0);
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 30);
}

// A rule struck through every character leaves no white column but the margins: there is nothing to find a grid in,
// and a line that took the search for a success would have a cell of -1 pixels and a space in every cut.
TEST_F(Monospace, ALineWithNoGapBetweenItsCharactersHasNoGrid) {
    for (const auto& [rendered, type] :
         {std::pair(RenderLine("40812 ACCOUNT 77356", {MonoFont, 50, 2}), LineType::OcrA),
          std::pair(RenderLine(Sentence, {MonoFont, 42}), LineType::DraftPrinter),
          std::pair(RenderLine(Sentence, {MonoFont, 50}), LineType::Typewriter)}) {
        CLineSource source = LineSourceOf(rendered, type);
        std::vector<Cvx::CRect> ink{{rendered.letters.front().box.left, rendered.baseLine - rendered.xHeight / 2,
                                     rendered.letters.back().box.right, rendered.baseLine - rendered.xHeight / 2 + 3}};
        rendered.image.ForEachRun([&](int y, CRun run) { ink.emplace_back(run.start, y, run.end, y + 1); });
        source.image = ImageFromRects(rendered.image.Width(), rendered.image.Height(), ink);
        const auto line = CreateLine(source);
        const auto* monospace = dynamic_cast<const CMonospaceLine*>(line.Ptr());
        EXPECT_TRUE(monospace == nullptr || monospace->Pitch() > 0) << static_cast<int>(type);
        EXPECT_FALSE(line->Type().Has(LineType::Monospace)) << static_cast<int>(type);
    }
}

/// Typed letters drawn as boxes 20 wide and 30 high, on 60 rows, with the other ink given.
CLineSource TypedBoxes(int width, std::vector<Cvx::CRect> ink, const std::vector<int>& letterCells) {
    for (const int cell : letterCells)
        ink.emplace_back(6 + 30 * cell, 15, 26 + 30 * cell, 45);
    CLineSource source;
    source.image = ImageFromRects(width, 60, ink);
    source.description = {.baseLine = 45, .height = 30, .bottomRow = 60, .flags = LineFlag::WholeLine};
    source.type = LineType::Typewriter;
    return source;
}

/// The kind of the gap that begins at this column, if one does.
std::optional<GapKind> KindOfGapAt(const CLine& line, int start) {
    const auto gap = std::ranges::find(line.Gaps(), start, &CGap::start);
    return gap == line.Gaps().end() ? std::nullopt : std::optional(gap->kind);
}

// After the last word, a 12-pixel gap, a speck of the line above's descender and a right margin of 2 pixels: the
// speck is noise, but the gap before it is still less than half a cell, and the margin stays as the line set it.
TEST_F(Monospace, AGapBeforeASpeckAtTheLineEndIsNoSpace) {
    const int end = 26 + 30 * 15;
    const auto line =
        CreateLine(TypedBoxes(end + 17, {{end + 12, 0, end + 15, 3}}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15}));
    ASSERT_GT(dynamic_cast<const CMonospaceLine&>(*line).Pitch(), 0);
    EXPECT_EQ(KindOfGapAt(*line, end), GapKind::InsideWord);
    EXPECT_EQ(KindOfGapAt(*line, 26 + 30 * 4), GapKind::WordSpace);
    const CGap& margin = line->Gaps().back();
    EXPECT_EQ(margin.start, end + 15);
    EXPECT_EQ(margin.kind, GapKind::WordSpace);
    EXPECT_EQ(margin.flags, line->Gaps().front().flags);
}

// A line that begins with a narrow mark at columns 8 to 12 has a cell boundary in its left margin, left of where the
// line's ink begins. The mark fills that cell: the gap after it is no space.
TEST_F(Monospace, ACellThatBeginsInTheMarginIsMeasuredFromTheFirstInk) {
    const auto line =
        CreateLine(TypedBoxes(30 * 16 + 10, {{8, 15, 12, 45}}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15}));
    const auto& typed = dynamic_cast<const CMonospaceLine&>(*line);
    ASSERT_EQ(typed.Pitch(), 30);
    ASSERT_EQ(typed.Grid().GetCellPosition(0), 0);
    EXPECT_EQ(KindOfGapAt(*line, 12), GapKind::InsideWord);
    EXPECT_EQ(KindOfGapAt(*line, 26 + 30 * 4), GapKind::WordSpace);
}

/// Words printed alone, each letter read with every letter that its shape may stand for.
class PitchEstimator : public testing::Test {
protected:
    static constexpr int Unit = 30;

    static CContextAnalizer& Prepared(CContextAnalizer& analizer) {
        analizer.CreateProcessors();
        return analizer;
    }

    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    CUnmodelWord model{Prepared(analizer), language->Item()};
    const CGridMap map{PrimaryGridMaps(0), language->Letters(LetterSetKind::All), false};

    std::unique_ptr<CHandBuiltWord> Print(std::string_view text, const char* font = MonoFont,
                                          CLineTypeFlags type = LineType::Typewriter,
                                          const std::vector<CHandPiece>& pieces = {}) {
        auto word = std::make_unique<CHandBuiltWord>(analizer, text, pieces.empty() ? PiecesOf(text) : pieces, type,
                                                     CTypeStyle{.font = font});
        auto* variant = new CContextVariant(word->FirstChoicePath(), map);
        variant->model = &model;
        word->Word().variants.AddLast(variant);
        word->Word().mainHeight = Unit;
        return word;
    }
    static bool Estimate(const CHandBuiltWord& word, Cvx::rational& pitch) {
        return MonospacePitchEstimator(word.Word()).EstimateWordPitch(pitch);
    }
};

/// The range of pitches that the letters' cell widths allow, worked out from the printed boxes the long way.
std::pair<double, double> NaiveRange(std::string_view text, const char* font) {
    const CRenderedLine line = RenderLine(text, {.font = font});
    std::vector<double> widths;
    for (size_t i = 1; i + 1 < line.letters.size(); ++i) {
        const Cvx::CRect& own = line.letters[i].box;
        widths.push_back((line.letters[i + 1].box.left - line.letters[i - 1].box.right + own.Width()) / 2.0);
    }
    const auto count = static_cast<double>(widths.size());
    double sum = 0, squares = 0;
    for (const double width : widths)
        sum += width;
    for (const double width : widths)
        squares += (width - sum / count) * (width - sum / count) / count;
    const double mean = std::round(sum) / count;
    const double deviation = std::max(std::round(std::sqrt(squares)), mean / 100);
    return {mean - deviation, mean + deviation};
}

TEST_F(PitchEstimator, FindsTheCellsOfMonospaceWordsOnly) {
    const struct {
        const char* text;
        const char* font;
        bool hasGrid;
    } cases[] = {{"handbrake", MonoFont, true},
                 {"breakdance", MonoFont, true},
                 {"minimalism", SerifFont, false},
                 {"willingly", SansFont, false}};
    for (const auto& [text, font, hasGrid] : cases) {
        const auto [low, high] = NaiveRange(text, font);
        // The letters of typeset print vary by more than a tenth of their mean, so they never get as far as the grid.
        EXPECT_EQ(10 * (high - low) / 2 < (low + high) / 2, hasGrid) << text << " " << font;
        Cvx::rational pitch = -1;
        EXPECT_EQ(Estimate(*Print(text, font), pitch), hasGrid) << text << " " << font;
        if (hasGrid) {
            EXPECT_GE(pitch.ToDouble(), low - 1e-9) << text;
            EXPECT_LE(pitch.ToDouble(), high + 1e-9) << text;
        } else {
            EXPECT_EQ(pitch, -1) << text;
        }
    }
}

TEST_F(PitchEstimator, AWordOfFewerThanThreeLettersHasNoPitch) {
    // Three letters give one cell to measure, but that is too few for a grid.
    for (const char* text : {"h", "hd", "hdb"}) {
        Cvx::rational pitch = 30;
        EXPECT_FALSE(Estimate(*Print(text), pitch)) << text;
        EXPECT_EQ(pitch, -1) << text;
    }
}

TEST_F(PitchEstimator, TriesThePreviousPitchFirstWithinOnePerCent) {
    const auto word = Print("handbrake");
    const double high = NaiveRange("handbrake", MonoFont).second;
    Cvx::rational fresh = -1;
    ASSERT_TRUE(Estimate(*word, fresh));

    for (const Cvx::rational previous : {fresh * Cvx::rational(100, 101), fresh * Cvx::rational(101, 100)}) {
        Cvx::rational pitch = previous;
        EXPECT_TRUE(Estimate(*word, pitch));
        EXPECT_GE(pitch, previous * Cvx::rational(99, 100));
        EXPECT_LE(pitch, previous * Cvx::rational(101, 100));
        EXPECT_NE(pitch, fresh);
    }
    // One outside the letters' range is not tried at all.
    Cvx::rational pitch = Cvx::rational(static_cast<int>(std::ceil(high)) + 1, 1);
    EXPECT_TRUE(Estimate(*word, pitch));
    EXPECT_EQ(pitch, fresh);
}

TEST_F(PitchEstimator, ADoubtfulLetterMustKeepToItsCell) {
    const auto read = [](std::vector<CHandPiece> pieces, int from, int to, const char* grapheme) {
        std::erase_if(pieces, [&](const CHandPiece& piece) { return piece.from >= from && piece.to <= to; });
        pieces.insert(pieces.begin() + from, {from, to, {{grapheme}}});
        return pieces;
    };
    const std::vector<CHandPiece> letters = PiecesOf("handbrake");
    Cvx::rational pitch = -1;
    // A round shape reads "o" or "O"; it is in doubt, but it fills a cell of its own.
    EXPECT_TRUE(Estimate(*Print("handbrake", MonoFont, LineType::Typewriter, read(letters, 4, 5, "O")), pitch));
    // Over two cells it must be two letters; a shape that has one reading is not checked.
    EXPECT_FALSE(Estimate(*Print("handbrake", MonoFont, LineType::Typewriter, read(letters, 4, 6, "O")), pitch));
    EXPECT_NE(pitch, -1);
    EXPECT_TRUE(Estimate(*Print("handbrake", MonoFont, LineType::Typewriter, read(letters, 4, 6, "m")), pitch));

    // Outside cell print the gaps beside it count too, and the grid puts the one before it nearer the middle of a
    // cell than its edge.
    for (const auto& [type, fits] :
         {std::pair{CLineTypeFlags{LineType::Typewriter}, true}, std::pair{CLineTypeFlags{}, false}})
        EXPECT_EQ(Estimate(*Print("handObrake", MonoFont, type), pitch), fits);
}

TEST(MonospacePitchEstimator, AGapBeforeTheFirstBoundaryLiesInTheCellThatEndsThere) {
    const std::vector<CGridInterval> marks{{11, 11}, {23, 23}, {35, 35}, {47, 47}, {59, 59}};
    CGridPeriodFinder grid(marks, 1, 1, 0);
    grid.minPeriod = grid.maxPeriod = 12;
    ASSERT_TRUE(grid.FindPeriod(GridMode::MoreOfBoth));
    ASSERT_EQ(grid.CellBoundaries(), (std::vector{11, 23, 35, 47, 59}));
    EXPECT_EQ(GetCellPosition(grid, -1), -1);

    const struct {
        int left, right;
        bool wide, offCentre;
    } cases[] = {
        // The middle 6 lies in the cell [-1, 11), at its centre: letters of one cell, not a space. Taken for the
        // cell [11, 23), it would be far from the centre.
        {4, 8, false, false},
        // The middle 10 lies near the end of that cell, the middle 11 at the start of the next.
        {8, 12, false, true},
        {9, 13, false, true},
        {14, 20, false, false},
        {12, 20, true, false},
        {20, 28, true, true},
        // Past the last measured boundary the grid goes on too: the middle 72 lies near the start of [71, 83).
        {70, 74, false, true},
    };
    for (const auto& [left, right, wide, offCentre] : cases) {
        const CGapInCell gap = PlaceGapInCell(grid, left, right);
        EXPECT_EQ(gap.isWide, wide) << left << " " << right;
        EXPECT_EQ(gap.isOffCentre, offCentre) << left << " " << right;
    }
}

TEST(MonospacePitchEstimator, RemovesOverlapsFromTheEndThenFromTheStart) {
    const auto starts = [](std::vector<CGridInterval> intervals) {
        RemoveOverlappingIntervals(intervals);
        std::vector<int> kept;
        for (const CGridInterval& interval : intervals)
            kept.push_back(interval.start);
        return kept;
    };
    // The third begins inside the second, which is itself removed: both go, though the third clears the first.
    EXPECT_EQ(starts({{0, 10}, {5, 30}, {20, 40}}), (std::vector{0}));
    // Kept from the end, the third still begins inside the first.
    EXPECT_EQ(starts({{0, 50}, {40, 45}, {48, 60}}), (std::vector{0}));
    EXPECT_EQ(starts({{0, 10}, {10, 20}, {25, 30}}), (std::vector{0, 10, 25}));
    EXPECT_EQ(starts({}), (std::vector<int>{}));
}

}  // namespace
}  // namespace Draveth::Testing
