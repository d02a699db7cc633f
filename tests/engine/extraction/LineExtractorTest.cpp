/*
 * Tests how single text lines are cut out of a page image and cleared of ink that is not theirs.
 * Whole pages are built from rectangles, fed in strips to the extractor and gathered by a
 * collecting sink, while the fixture runs the line filter alone on one small line whose record the
 * tests alter. The remaining tests cover line spacing, connected areas, edge smoothing and dotted
 * print. Rectangles leave out their right column and bottom row, so rows 40 to 70 are 30 rows
 * high.
 */
#include "engine/extraction/LineExtractor.h"

#include <gtest/gtest.h>

#include "engine/extraction/FloodingCheck.h"
#include "engine/extraction/GreyCleanup.h"
#include "engine/extraction/LineGeometry.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using CRects = std::vector<Cvx::CRect>;

CRects RectsOf(const CRLEImage& image, int dy = 0) {
    CRects rects;
    image.ForEachRun([&](int y, CRun run) { rects.emplace_back(run.start, y + dy, run.end, y + dy + 1); });
    return rects;
}

CRects operator+(CRects a, const CRects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Delivers a black-and-white image in strips of a given number of words.
class CStripImage final : public IRecognizerBlockImage {
public:
    CStripImage(CRLEImage image, int stripWords) : image(std::move(image)), stripWords(stripWords) {}

    Cvx::CFlags<BlockImageFlag> GetFlags() const override { return {}; }
    int GetWidth() const override { return image.Width(); }
    int GetHeight() const override { return image.Height(); }
    int GetResolution() const override { return 300; }
    CImageSkew GetSkew() const override { return {}; }
    int GetResolutionX() const override { return 300; }
    int GetResolutionY() const override { return 300; }
    // Ignores the region and hands over the whole image. Strips are counted in run words and not
    // in rows, so a row may be split between two of them, and the last strip may be shorter: 100
    // words in strips of 37 go out as 37, 37 and 26. The strip size must be positive, or the loop
    // would not advance.
    void ReadRegion(const IRegion&, IRecognizerImageCallback& callback, bool, int, uint32_t) const override {
        for (int word = 0, count = image.GetRunWordCount(); word < count; word += stripWords)
            callback.OnStrip(image.Rows() + word, std::min(stripWords, count - word) * sizeof(CRun));
    }

private:
    CRLEImage image;
    int stripWords;
};

struct CLineCollector final : ILineSink {
    std::vector<CRLEImage> images;
    std::vector<Cvx::CPoint> origins;
    std::vector<bool> overfull;

    void OnLineExtracted(const CExtractedLine& line) override {
        images.push_back(line.image);
        origins.push_back(line.origin);
        overfull.push_back(line.isOverfull);
    }
};

TEST(LineExtractor, TightLinesKeepTheirOwnInkWhateverTheStrips) {
    constexpr int Leading = 50;
    constexpr int Width = 700;
    CRects page;
    std::vector<CRects> ownInk;
    std::vector<CLineRecord> records;
    for (const char* text : {"gypsy jumping quay", "minimum économie, ça", "The Hill built 1911;", "crossed out"}) {
        const CRenderedLine line = RenderLine(text);
        // The lines are 50 rows apart but their bands are 65 rows high, so neighbouring bands
        // share 15 rows: the first covers rows 0 to 65, the second 50 to 115. Ink in the shared
        // rows has to go to the line it belongs to.
        const int top = Leading * static_cast<int>(records.size());
        records.emplace_back(top + line.baseLine, top + line.baseLine - line.xHeight, top + line.image.Height(), top);
        ownInk.push_back(RectsOf(line.image));
        page = page + RectsOf(line.image, top);
    }
    // The line must come out empty, but its ink stays on the page, so the third line still has to
    // be told apart from it.
    records.back().crossed = true;
    const int height = records.back().lowerBound;

    // One word at a time splits the rows, 37 cuts them at odd places, and the last size delivers
    // the page in a single strip.
    for (int stripWords : {1, 37, INT_MAX / 2}) {
        CLineCollector lines;
        CLineExtractor(records, {}, &lines)
            .Extract(CStripImage(ImageFromRects(Width, height, page), stripWords),
                     *CreateRegion({30, 40, 30 + Width, 40 + height}), 1, true);
        ASSERT_EQ(lines.images.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(lines.images[i].IsEqual(ImageFromRects(Width, 65, ownInk[i]))) << i;
            EXPECT_EQ(lines.origins[i], (Cvx::CPoint{30, 40 + i * Leading}));
        }
        EXPECT_EQ(ArtFromImage(lines.images[3]), CTextArt(65, "."));
        EXPECT_EQ(lines.overfull, std::vector<bool>(4, false));
    }
}

TEST(LineExtractor, HandsOnABandTooFullToReadEmptyAndSaysSo) {
    // A heading printed across a column 6.5 inches wide at 300 dpi on a tint of half black, screened at 106 lines an
    // inch at 45 degrees, which a bilevel scan resolves into squares of 2 by 2 pixels set like a chessboard: its band
    // of 65 rows takes 30995 run words. The same line on white paper takes 863.
    constexpr int Width = 1950;
    constexpr int Height = 65;
    const CRenderedLine heading = RenderLine("gypsy jumping quay");
    CRects page;
    std::vector<CLineRecord> records;
    for (const auto& [isTinted, isCrossed] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        const int top = Height * static_cast<int>(records.size());
        page = page + RectsOf(heading.image, top);
        if (isTinted) {
            // The start moves every two rows: rows 0 and 1 have squares at 0, 4, 8 and rows 2 and
            // 3 at 2, 6, 10, which makes the chessboard.
            for (int y = top; y < top + Height; ++y)
                for (int x = (y / 2 % 2) * 2; x < Width; x += 4)
                    page.emplace_back(x, y, x + 2, y + 1);
        }
        records.emplace_back(top + heading.baseLine, top + heading.baseLine - heading.xHeight, top + Height, top)
            .crossed = isCrossed;
    }
    const CRLEImage image = ImageFromRects(Width, Height * 4, page);
    const int tintedWords = image.CutRect({0, Height, Width, 2 * Height}).GetRunWordCount();
    // Keeps the sample on both sides of the limit. By the counts given above, these two checks
    // hold for a MaxBandRunWords from 17280 to 30994; with another limit the page would have to
    // change.
    EXPECT_GT(tintedWords, MaxBandRunWords);
    EXPECT_LT(image.CutRect({0, 0, Width, Height}).GetRunWordCount(), MaxBandRunWords / 20);

    CLineCollector lines;
    CLineExtractor(records, {}, &lines)
        .Extract(CStripImage(image, 64), *CreateRegion({0, 0, Width, Height * 4}), 1, true);
    // A crossed line goes on empty whatever its band holds, and is not one that was left unread.
    EXPECT_EQ(lines.overfull, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(lines.images[0].HasInk());
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(ArtFromImage(lines.images[i]), CTextArt(Height, ".")) << i;
}

/// One line with small letters from row 40 to row 70 of 100.
class LineFilter : public testing::Test {
protected:
    const CRects letters{{100, 40, 120, 70}, {130, 25, 150, 70}, {200, 40, 220, 70}};
    CLineRecord record{70, 40, 100, 0};

    // Builds a new filter for each call, so a change that a test makes to the record takes effect
    // at the next call. The letters are always in the image, and Leaves compares the whole result,
    // so a filter that harmed them would fail too.
    CFilteredLine Filter(const CRects& others, CLineTypeFlags type = {}) const {
        return CLineImageFilter({&record, 1}, type, 500, 300, false)
            .Filter(ImageFromRects(500, 100, letters + others), 0, 0);
    }
    bool Leaves(const CFilteredLine& line, const CRects& others) const {
        return line.image.IsEqual(ImageFromRects(500, 100, letters + others));
    }
};

TEST_F(LineFilter, TellsMarksOfTheLineFromStrayInk) {
    // Many cases come in pairs that differ in one thing. The accent and its twin have the same
    // size and rows, but only the first stands over the capital in columns 130 to 150; the period
    // and the speck are the same rectangle under different line types.
    const struct {
        const char* name;
        Cvx::CRect object;
        bool isKept;
        CLineTypeFlags type = {};
    } cases[] = {
        {"accent on a capital", {136, 15, 144, 21}, true},
        {"the same mark over nothing", {300, 15, 308, 21}, false},
        {"mark under a letter", {106, 82, 112, 88}, true},
        {"the same mark under nothing", {300, 82, 306, 88}, false},
        {"the same mark in a ruled block", {106, 82, 112, 88}, false, LineType::BlockKind2},
        {"dash", {300, 55, 340, 58}, true},
        {"underline", {100, 83, 220, 86}, true},
        {"rule far below", {100, 88, 220, 91}, false},
        {"rule above", {300, 30, 400, 33}, false},
        {"single pixel", {300, 55, 301, 56}, false},
        {"period", {300, 64, 306, 70}, true},
        {"speck on an index line", {300, 64, 306, 70}, false, LineType::Index},
    };
    for (const auto& test : cases)
        EXPECT_TRUE(Leaves(Filter({test.object}, test.type), test.isKept ? CRects{test.object} : CRects{}))
            << test.name;
    EXPECT_FALSE(Filter({}).isOnSolidBlack);
    // The block fills 350 of the 500 columns over the full height.
    EXPECT_TRUE(Filter({{150, 0, 500, 100}}).isOnSolidBlack);
}

// The line image is as wide as the block's region, which the filter is told, and not as the band it is cut from.
TEST_F(LineFilter, GivesLinesAsWideAsTheRegion) {
    const CRLEImage band = ImageFromRects(500, 100, letters + CRects{{450, 40, 470, 70}});
    EXPECT_TRUE(CLineImageFilter({&record, 1}, {}, 400, 300, false)
                    .Filter(band, 0, 0)
                    .image.IsEqual(ImageFromRects(400, 100, letters)));
}

TEST_F(LineFilter, MeasuresMarksAgainstExactFractionsOfTheHeight) {
    // Small letters 31 rows high: half of it is 15.5, four thirds 41.3.
    record.upperLine = 39;
    // The cases lie one row to either side of a limit: gaps of 15 and 16 around 15.5, capitals of
    // 41 and 42 rows around 41.3, low letters of 15 and 16 rows around 15.5. The mark at the top
    // ends 14 rows above its capital in both cases, so only the height of the capital differs.
    const struct {
        const char* name;
        CRects others;
        CRects kept;
    } cases[] = {
        {"accent 15 rows over its capital", {{136, 4, 144, 10}}, {{136, 4, 144, 10}}},
        {"accent 16 rows over its capital", {{136, 3, 144, 9}}, {}},
        {"mark at the top over a capital 41 rows high", {{300, 29, 320, 70}, {306, 0, 314, 15}}, {{300, 29, 320, 70}}},
        {"mark at the top over a capital 42 rows high",
         {{300, 28, 320, 70}, {306, 0, 314, 14}},
         {{300, 28, 320, 70}, {306, 0, 314, 14}}},
        {"mark under a letter 15 rows high", {{400, 61, 410, 76}, {402, 83, 408, 86}}, {{400, 61, 410, 76}}},
        {"mark under a letter 16 rows high",
         {{400, 60, 410, 76}, {402, 83, 408, 86}},
         {{400, 60, 410, 76}, {402, 83, 408, 86}}},
    };
    for (const auto& test : cases)
        EXPECT_TRUE(Leaves(Filter(test.others), test.kept)) << test.name;
}

TEST_F(LineFilter, ErasesSeparatorsAndOnlyThenTheMargins) {
    const CRects marginNote{{450, 40, 470, 70}};
    record.right = 400;
    EXPECT_TRUE(Leaves(Filter(marginNote), marginNote));

    record.cuts = {{168, 176, 4}};
    // The separator stands inside the cut's columns 168 to 176. Once it is erased, the note beyond
    // the right margin at 400 goes too, though it survived the call before.
    EXPECT_TRUE(Leaves(Filter(marginNote + CRects{{170, 0, 174, 100}}), {}));

    // Too short to stand out among the letters, but it lies where the cut is.
    EXPECT_TRUE(Leaves(Filter({{170, 40, 174, 70}}), {}));
    record.cuts[0].withinLine = true;
    EXPECT_TRUE(Leaves(Filter({{170, 40, 174, 70}}), {{170, 40, 174, 70}}));

    // A separator without ink is not erased, but what reaches the letters beyond it goes. A mark wholly above the
    // letters has had its verdict before the separators are asked.
    record.cuts = {{60, 64, 4, false, LineCutKind::AtLeftEnd}};
    // Both objects lie to the left of the cut at columns 60 to 64. The first crosses row 40, where
    // the small letters begin; the second ends at row 36, above them, and so stays.
    EXPECT_TRUE(Leaves(Filter({{20, 30, 26, 50}}), {}));
    EXPECT_TRUE(Leaves(Filter({{20, 30, 26, 36}}), {{20, 30, 26, 36}}));
}

TEST_F(LineFilter, BlanksTheRowsOfIntrudingObjects) {
    const CRects objects{{300, 70, 320, 74}, {0, 76, 500, 99}};
    // The second object begins at row 76, two rows above the intrusion, and must vanish with those
    // two rows as well. The first ends at row 74 and is kept.
    record.lowerIntrusion = {0, 78, 500, 100};
    EXPECT_TRUE(Leaves(Filter(objects), {objects[0]}));
}

TEST_F(LineFilter, ErasesAnIntrudingRuleThatTouchesTheLetters) {
    record.lowerIntrusion = {0, 70, 500, 74};
    // The letters end where the rule begins, at row 70, so the two form one connected object that
    // cannot simply be dropped whole.
    const CRLEImage image = Filter({{20, 70, 480, 74}}).image;
    // The eraser may take two rows beside the rule with it.
    const Cvx::CRect aboveRule{0, 0, 500, 68};
    EXPECT_TRUE(image.CutRect(aboveRule).IsEqual(ImageFromRects(500, 100, letters).CutRect(aboveRule)));
    EXPECT_FALSE(image.CutRect({0, 70, 500, 100}).HasInk());
}

TEST(LineGeometry, TakesTheNeighboursOfTheEndLinesFromEvenlySpacedLines) {
    // Letters 10 rows high: a quarter of that is 2.5, so lines that are 2 rows uneven still count as even.
    const struct {
        int thirdBase;
        bool isEven;
    } cases[] = {{72, true}, {73, false}};
    for (const auto& test : cases) {
        // The base lines are 20 rows apart and then 22 or 23, which is 2 or 3 rows uneven against
        // the limit of 2.5. The last line's lower bound lies 30 rows under its base, further than
        // one line spacing, so a neighbour assumed below it shows as a smaller bottomRow.
        const std::vector<CLineRecord> lines{
            {30, 20, 35, 15}, {50, 40, 55, 35}, {test.thirdBase, test.thirdBase - 10, test.thirdBase + 30, 55}};
        EXPECT_EQ(CLineGeometry(lines, 0, {}).lineAbove.has_value(), test.isEven) << test.thirdBase;
        EXPECT_EQ(CLineGeometry(lines, 2, {}).bottomRow < lines[2].lowerBound - lines[2].upperBound, test.isEven)
            << test.thirdBase;
    }
}

TEST(ConnectedAreas, SumTheColumnsEachRunSharesWithTheRunsAbove) {
    const CConnectedAreas areas(ImageFromArt({
        "##.##...##",
        "#####.....",
        ".....##...",
        "......####",
    }));
    // The third row touches the second only at a corner, yet it belongs to the same area;
    // otherwise there would be three. The sum for the first area is 2 + 2 + 0 + 1. The run at the
    // upper right touches nothing and is an area of its own.
    ASSERT_EQ(areas.Areas().size(), 2u);
    // Two columns under each run of the first row, none at the corner, one under the last run.
    EXPECT_EQ(areas.Areas()[0].overlap, 5);
    EXPECT_EQ(areas.Areas()[1].overlap, 0);
}

TEST(GreyCleanup, SmoothsOnlyRaggedStrokes) {
    const CRects stem{{10, 0, 20, 40}};
    CRects ragged = stem;
    for (int y = 2; y < 38; y += 4)
        ragged.emplace_back(9, y, 22, y + 1);
    // An image with nothing to smooth gives a null result and not a copy. In the ragged one, nine
    // rows stick out by one pixel on the left and two on the right.
    EXPECT_TRUE(SmoothEdges(CConnectedAreas(ImageFromRects(30, 40, stem)), {true}, 30).IsNull());
    EXPECT_TRUE(
        SmoothEdges(CConnectedAreas(ImageFromRects(30, 40, ragged)), {true}, 30).IsEqual(ImageFromRects(30, 40, stem)));
}

TEST(FloodingCheck, JoinsDottedPrintAndLeavesSolidPrint) {
    CLineSource solid = LineSourceOf(RenderLine("matrix print", {HeavySansFont}));
    solid.description.flags.Set(LineFlag::MayBeMatrixPrint);
    // Copied before the checks run, because FloodingCheck changes the source it is given. The two
    // sources differ only in the image: the dotted one keeps every other pixel of the print, like
    // a chessboard.
    CLineSource dotted = solid;
    const CTextArt art = ArtFromImage(solid.image);
    dotted.image = ImageFromPixels(solid.image.Width(), solid.image.Height(),
                                   [&](int x, int y) { return art[y][x] == '#' && (x + y) % 2 == 0; });

    FloodingCheck(solid);
    FloodingCheck(dotted);
    EXPECT_FALSE(solid.type.Has(LineType::DraftPrinter));
    EXPECT_TRUE(dotted.type.Has(LineType::DraftPrinter));
    EXPECT_EQ(dotted.description.baseLine, solid.description.baseLine + 1);
    // With each letter in one piece the text has 13 areas, eleven letters and two dots on the i,
    // so the bound leaves a little room.
    EXPECT_LT(CConnectedAreas(dotted.image).Areas().size(), 20u);
}

}  // namespace
}  // namespace Draveth::Testing
