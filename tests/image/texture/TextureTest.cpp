/*
 * Tests the search for connected objects, the smearing and eroding of images, the merging of
 * texture regions, and the extractor that takes screens of dots or mesh from behind text. Where a
 * result has a simple definition, the test computes it pixel by pixel and compares; elsewhere it
 * states exact boxes and counts for small drawn images. Extractor tests follow one path: Analyze
 * finds the rects, ExtractTextImage splits the ink into text and texture by them, and
 * SeparateImages builds the cleaned band from both. Random images are seeded by their own density,
 * so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "image/texture/ImageOperations.h"
#include "image/texture/ObjectProperties.h"
#include "image/texture/TextureExtractor.h"
#include "image/texture/TextureRectCalculator.h"
#include "image/texture/TextureRegions.h"
#include "platform/corvix/Errors.h"
#include "support/GreyScan.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using Cvx::CRect;

// The remainder is below 100, so 0 percent gives a white image and 100 a black one. Equal
// arguments give equal images.
CRLEImage RandomImage(int width, int height, unsigned percent) {
    std::mt19937 random(percent);
    return ImageFromPixels(width, height, [&](int, int) { return random() % 100 < percent; });
}

/// Erases the object at (x, y) and returns its box.
CRect Flood(CTextArt& art, const CRect& bounds, int x, int y, bool corners) {
    // The bounds are tested first, so that art is not indexed outside them. White and erased
    // pixels give an empty box, which must leave the union in the caller as it was.
    if (!bounds.Contains(Cvx::CPoint{x, y}) || art[y][x] != '#')
        return {};
    // Erasing before the recursion is what ends it, since the neighbours look back at this pixel.
    // It also makes the scan in the test meet each object once.
    art[y][x] = '.';
    CRect box{x, y, x + 1, y + 1};
    // Without corners, dx * dy == 0 leaves the four sides and the centre, which is already erased
    // and adds nothing.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (corners || dx * dy == 0)
                box = box.Union(Flood(art, bounds, x + dx, y + dy, corners));
    return box;
}

/// Keeps the objects that it is handed, and the rows that it hears are done.
struct CObjectCollector final : CConnectedObjectsProcessor {
    std::vector<CSimpleConnArea> objects;
    std::vector<int> finishedRows;

    // Objects arrive in batches, so each batch is appended to those before it.
    void ProcessObjects(std::span<const CSimpleConnArea> finished) override {
        objects.insert(objects.end(), finished.begin(), finished.end());
    }
    void FinishRows(int y) override { finishedRows.push_back(y); }
};

std::vector<CSimpleConnArea> ObjectsOf(const CRLEImage& image, const CRect& rect, const CConnectedChecker& checker,
                                       bool keepRows = false) {
    CObjectCollector collector;
    CConnectedAreaBuilder builder(checker, keepRows);
    const int count = ProcessConnectedObjects(image, rect, collector, builder, 72);
    // The returned count must agree with what was handed to the collector, which checks every test
    // that goes through this helper.
    EXPECT_EQ(count, std::ssize(collector.objects));
    return collector.objects;
}

TEST(ConnectedObjects, EqualFloodFill) {
    // The rect lies inside the 60 by 50 image on all sides, so objects are cut at its edges, and
    // parts joined only outside it count as separate.
    const CRect rect{3, 5, 57, 48};
    for (const unsigned percent : {0, 20, 40, 55, 70, 100}) {
        for (const bool corners : {true, false}) {
            const CRLEImage image = RandomImage(60, 50, percent);
            CTextArt art = ArtFromImage(image);
            std::vector<CRect> expected;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 60; ++x)
                    if (const CRect box = Flood(art, rect, x, y, corners); !box.IsEmpty())
                        expected.push_back(box);
            // The cast gives both arms of the conditional one type, the base that ObjectsOf takes.
            const std::vector<CSimpleConnArea> objects = ObjectsOf(
                image, rect, corners ? static_cast<const CConnectedChecker&>(Connected8Checker) : Connected4Checker);
            // The two searches may find the objects in different orders, so order is ignored, but
            // equal boxes are still counted. Only boxes are compared here, not weights.
            EXPECT_TRUE(std::ranges::is_permutation(std::vector<CRect>(objects.begin(), objects.end()), expected))
                << percent;
        }
    }
}

TEST(ConnectedObjects, LoseTheWeightOfTheRightArmAndMayIgnoreHairlines) {
    const CRLEImage cup = ImageFromArt({"##.#", "##.#", "####"});
    // The cup has 3 + 3 + 4 = 10 black pixels. The two of the right arm above the foot, which
    // joins the arms only in the last row, are missing from the weight, which leaves 8.
    EXPECT_EQ(ObjectsOf(cup, {0, 0, 4, 3}, Connected4Checker).at(0).weight, 8);
    EXPECT_EQ(ObjectsOf(cup, {0, 0, 4, 3}, ConnectedSinglePixelChecker).size(), 3u);
}

// A builder that keeps its rows hands the same objects on as one that slides, cups whose arms join included, and its
// stored runs then name the whole objects that they belong to.
TEST(ConnectedObjects, AStoringBuilderHandsOnTheSameObjects) {
    const CRLEImage image = ImageFromArt({"......", "#.#..#", "#.#.##", "###...", "....#.", "....##"});
    const CRect rect{0, 1, 6, 6};
    for (const CConnectedChecker* checker : std::initializer_list<const CConnectedChecker*>{
             &Connected8Checker, &Connected4Checker, &ConnectedSinglePixelChecker}) {
        const std::vector<CSimpleConnArea> sliding = ObjectsOf(image, rect, *checker);
        const std::vector<CSimpleConnArea> storing = ObjectsOf(image, rect, *checker, true);
        // The vectors are compared element by element, so both builders must also hand on the
        // objects in the same order.
        EXPECT_EQ(std::vector<CRect>(storing.begin(), storing.end()),
                  std::vector<CRect>(sliding.begin(), sliding.end()));
    }
    CObjectCollector collector;
    CConnectedAreaBuilder builder(Connected4Checker, true);
    // The three are the cup, the piece at the right in rows 1 and 2, and the one in rows 4 and 5,
    // which the white pixels of row 3 keep apart from it.
    EXPECT_EQ(ProcessConnectedObjects(image, rect, collector, builder, 72), 3);
    // The arms begin as two objects and meet in row 3. No merge may be left open, or a run of an
    // arm could still lead to a part of the cup.
    EXPECT_FALSE(builder.HasMergedObjects());
    // The first runs of the image are the two arms of the cup in its second row.
    EXPECT_EQ(static_cast<const CRect&>(builder.ObjectOfRun(0)), (CRect{0, 1, 3, 4}));
    EXPECT_EQ(static_cast<const CRect&>(builder.ObjectOfRun(1)), (CRect{0, 1, 3, 4}));
}

TEST(ConnectedObjects, ReportRowsDoneAChunkAfterTheirCellsEnd) {
    const auto finishedRows = [](int height, int top) {
        CObjectCollector collector;
        const CRLEImage image = ImageFromPixels(20, height, [](int x, int y) { return (x + y) % 9 == 0; });
        Process8ConnectedObjects(image, collector, {0, top, 20, height}, 72);
        return collector.finishedRows;
    };
    // The second report is at 128, which is 200 - 72 and not a multiple of 72. Starting at row 40
    // instead of 0 changes neither report.
    EXPECT_EQ(finishedRows(200, 0), (std::vector{72, 128}));
    EXPECT_EQ(finishedRows(60, 0), (std::vector{60}));
    EXPECT_EQ(finishedRows(200, 40), (std::vector{72, 128}));
    EXPECT_EQ(finishedRows(144, 40), (std::vector{72}));
}

// Labelling a tall image some rows ahead of the rows read holds only those rows and the objects met in them, while
// every run still finds its whole object, and one that runs down to the foot keeps growing. Rows without ink come
// between the rows of cups, and the line begins below the first of them.
TEST(ConnectedObjects, StoredLabellingHoldsOnlyTheRowsAhead) {
    constexpr int Width = 40;
    constexpr int Height = 3000;
    constexpr int Ahead = 16;
    // Cups three pixels wide and high, which join at their foot, and a line down the right edge.
    constexpr int LineTop = 100;
    const CRLEImage image = ImageFromPixels(Width, Height, [](int x, int y) {
        // Cups repeat every 6 columns and every 5 rows, of which the last two are white. Pixels
        // with cx 0 and 2 are the arms, and cx 1 is filled only in the foot.
        const int cx = x % 6;
        const int cy = y % 5;
        return (x == Width - 1 && y >= LineTop) || (x < 36 && cy < 3 && (cx == 0 || cx == 2 || (cy == 2 && cx == 1)));
    });
    const std::vector<const CRun*> rows = image.IndexRows();
    CConnectedAreaBuilder builder(Connected4Checker, true);
    // Stored runs are resolved straight after a row that merged objects, so that later calls of
    // ObjectOfRun find the whole cup from either arm.
    const auto label = [&](int y) {
        builder.AddRow(rows[y]);
        if (builder.HadMerges())
            builder.ResolveStoredRows();
    };
    for (int y = 0; y < Ahead; ++y)
        label(y);
    // Runs are numbered through the whole image, so the index goes on counting while old rows are
    // dropped.
    size_t runIndex = 0;
    size_t mostRows = 0;
    size_t mostSlots = 0;
    int wrong = 0;
    for (int y = 0; y < Height; ++y) {
        if (y + Ahead < Height)
            label(y + Ahead);
        // The sizes are taken after a row is added and before one is dropped, when the builder
        // holds the most.
        mostRows = std::max(mostRows, builder.StoredRows());
        mostSlots = std::max(mostSlots, builder.RecordSlots());
        std::vector<size_t> ending;
        for (const CRun* run = rows[y]; !run->IsRowEnd(); ++run) {
            const CSimpleConnArea& object = builder.ObjectOfRun(runIndex);
            // Rows up to y + Ahead are labelled by now, so the line reaches down to y + 17, or to
            // 3000 near the foot: at y = 100 its bottom is 117. A cup is already whole: a run that
            // starts at 14 in row 6 belongs to the box {12, 5, 15, 8}.
            const CRect expected = run->start == Width - 1
                                       ? CRect{Width - 1, LineTop, Width, std::min(y + Ahead + 1, Height)}
                                       : CRect{run->start / 6 * 6, y / 5 * 5, run->start / 6 * 6 + 3, y / 5 * 5 + 3};
            wrong += static_cast<const CRect&>(object) != expected;
            // An object whose bottom is y + 1 has its last run in this row. A cup has a single run
            // there, its foot, so it is listed once. The line qualifies only in the last row of
            // the image.
            if (object.bottom == y + 1)
                ending.push_back(runIndex);
            runIndex++;
        }
        // The listed runs lie in the oldest row, so their objects are deleted before that row is
        // dropped.
        builder.DeleteObjectsOfRuns(ending);
        builder.DropOldestRow();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(mostRows, size_t{Ahead + 1});
    // Four rows of six cups, with the arms merged away, and the line: far fewer than the 600 rows of cups.
    EXPECT_LE(mostSlots, 64u);
}

TEST(ConnectedObjects, MainModeEndsAtADeepValleyOrWhereItDiesAway) {
    const auto modeEnd = [](const std::vector<int>& bins) {
        CIntHistogram histogram(0, static_cast<int>(bins.size()) - 1);
        for (int i = 0; i <= histogram.High(); ++i)
            histogram[i] = bins[i];
        return FindModeEnd(histogram);
    };
    // The result can be the number of bins, here 6, which is one past the last valid index.
    EXPECT_EQ(modeEnd({0, 10, 4, 1, 0, 0}), 6);
    // The mode ends at the valley itself: bin 3 with 1, between 50 and 30.
    EXPECT_EQ(modeEnd({0, 200, 50, 1, 30, 0}), 3);
    EXPECT_EQ(modeEnd({0, 200, 20, 150, 160, 100, 0, 0}), 2);
    // Neither the dip to 90 nor the one to 20 before a rise to only 30 ends the mode, which runs
    // on to the empty bin 7. Above, a dip to 20 before a rise to 150 did end it.
    EXPECT_EQ(modeEnd({0, 200, 90, 150, 20, 30, 10, 0}), 7);
}

TEST(ImageOperations, SmearAndErosionEqualTheirDefinitions) {
    // Sparse ink leaves white for smearing to fill, and dense ink leaves whole squares that
    // survive erosion.
    for (const unsigned percent : {3, 95}) {
        const CRLEImage image = RandomImage(40, 30, percent);
        const CTextArt art = ArtFromImage(image);
        for (int n = 0; n <= 5; ++n) {
            // Counts the ink in a square of n + 1 pixels a side with its corner at (left, top),
            // leaving out what lies beyond the image.
            const auto inSquare = [&](int left, int top) {
                int count = 0;
                for (int y = std::max(top, 0); y <= std::min(top + n, 29); ++y)
                    for (int x = std::max(left, 0); x <= std::min(left + n, 39); ++x)
                        count += art[y][x] == '#';
                return count;
            };
            // A pixel turns black if the square that ends at it holds ink, so ink spreads right
            // and down by n.
            EXPECT_TRUE(SmearImage(image, n).IsEqual(
                ImageFromPixels(40, 30, [&](int x, int y) { return inSquare(x - n, y - n) > 0; })));
            // A pixel survives only if the whole square that starts at it is black. Near the right
            // and bottom edges the square is cut off and cannot be full: with n = 2 and x = 38 at
            // most 6 of the 9 pixels count.
            EXPECT_TRUE(ErodeImage(image, n).IsEqual(
                ImageFromPixels(40, 30, [&](int x, int y) { return inSquare(x, y) == (n + 1) * (n + 1); })));
        }
    }
}

TEST(ImageOperations, SmearRightStopsOnARunBeyondTheWidth) {
    // The second run starts at 4, the first column past the width. Both a positive and a negative
    // distance must raise the assertion.
    const CRLEImage broken(4, 1, std::vector{CRun(1, 2), CRun(4, 6), RowEnd});
    EXPECT_THROW((void)SmearRight(broken, 1), Cvx::CAssertionFailure);
    EXPECT_THROW((void)SmearRight(broken, -1), Cvx::CAssertionFailure);
}

TEST(TextureRegions, JoinWhereEnoughOfASideIsShared) {
    // Both lists are taken by value, so merging does not change the cells that later checks use
    // again.
    const auto merge = [](CTextureRegions regions, CTextureRegions candidates) {
        MergeTextureRegions({3, 5, 1, 3}, regions, candidates);
        return regions;
    };
    const CTextureCell square{{72, 0, 144, 72}, 1};
    const CTextureCell low{{0, 36, 72, 72}, 2};
    // The two touch along x = 72 for rows 36 to 72, half the side of the square. That is too
    // little to join two regions, yet below the same cell does join as a candidate.
    EXPECT_EQ(merge({square, low}, {}).size(), 2u);
    EXPECT_EQ(merge({square, {{144, 0, 216, 72}}, {{72, 72, 216, 144}}}, {}).size(), 1u);
    // Neighbours that reach far beyond a short side are not joined to it.
    EXPECT_EQ(merge({{{72, 0, 144, 40}}, {{60, -52, 72, 20}}, {{0, 20, 72, 92}}}, {}).size(), 3u);

    const CTextureRegions grown = merge({square}, {low, {{216, 0, 288, 72}, 4}});
    ASSERT_EQ(grown.size(), 1u);
    // The candidate on the left extends the box and adds its count, 1 + 2 = 3. The other begins at
    // 216, well away from the right side at 144, so its 4 is not added.
    EXPECT_EQ(grown[0].rect, CRect(0, 0, 144, 72));
    EXPECT_EQ(grown[0].smallCount, 3);
}

TEST(TextureExtractor, RemovesEachKindOfScreenFromBehindText) {
    // All four screens are made of ink two pixels wide. They differ in pitch and in whether the
    // marks touch at their corners.
    const struct {
        TextureKind kind;
        bool (*isBlack)(int x, int y);
    } screens[] = {
        {TextureKind::Dots, [](int x, int y) { return x % 6 < 2 && y % 6 < 2; }},
        {TextureKind::TouchingDots, [](int x, int y) { return x % 6 < 2 && x % 6 == y % 6; }},
        {TextureKind::FineMesh, [](int x, int y) { return x % 4 < 2 && y % 4 < 2; }},
        {TextureKind::CoarseMesh, [](int x, int y) { return (x / 2 + y / 2) % 2 == 0; }},
    };
    const CRLEImage text = RenderLine("The quick brown fox jumps over the lazy dog", {.font = HeavySansFont}).image;
    for (const auto& screen : screens) {
        SCOPED_TRACE(static_cast<int>(screen.kind));
        const CRLEImage tint = ImageFromPixels(text.Width(), text.Height(), screen.isBlack);
        const CRLEImage image = UniteImages(text, ClipImageToRect(tint, {200, 0, 1000, text.Height()}));
        const CTextureExtractor extractor(image, 300);
        const std::vector<CTextureRect> rects = extractor.Analyze();
        CRect covered;
        for (const CTextureRect& found : rects) {
            EXPECT_EQ(found.kind, screen.kind);
            covered = covered.Union(found.rect);
        }
        // If nothing were found, the loop would check nothing, but covered would stay empty and
        // fail here.
        EXPECT_NEAR(covered.left, 200, 6);
        EXPECT_NEAR(covered.right, 1000, 6);
        const CRLEImage cleaned = extractor.SeparateImages(rects, covered, extractor.ExtractTextImage(rects));
        EXPECT_LT(WrongPixelShare(cleaned, text), WrongPixelShare(image, text) / 3);
    }
}

TEST(TextureExtractor, FindsNoneInCleanTextOrInARowOfDots) {
    for (const double size : {30, 50})
        EXPECT_TRUE(CTextureExtractor(RenderLine("Illicit jiffies: 1.5; 2.5 ... ", {.size = size}).image, 300)
                        .Analyze()
                        .empty());
    // Only rows 40 and 41 have ink, so this is a single line of 72 dots, which a screen must not
    // be taken for.
    const CRLEImage dots = ImageFromPixels(360, 60, [](int x, int y) { return x % 5 < 2 && y / 2 == 20; });
    EXPECT_TRUE(CTextureExtractor(dots, 300).Analyze().empty());
    EXPECT_EQ(RaisedError([&] { CTextureExtractor(dots, 4); }), "ERR_DV_IMAGE_LOW_RESOLUTION");
}

TEST(TextureExtractor, PutsBackObjectsThatAreFewInTheBand) {
    // The rect spans the whole image, so all dots go to the texture at first, and only
    // SeparateImages decides which come back.
    const std::vector<CTextureRect> rects{{{0, 0, 100, 40}, TextureKind::Dots, 5, 3}};
    for (const int count : {10, 11}) {
        const CRLEImage dots =
            ImageFromPixels(100, 40, [&](int x, int y) { return x < 8 * count && x % 8 < 2 && y % 20 < 2; });
        const CTextureExtractor extractor(dots, 300);
        const CTextAndTexture parts = extractor.ExtractTextImage(rects);
        EXPECT_TRUE(parts.texture.IsEqual(dots));
        // The band holds just the dots in rows 20 and 21, each of 4 pixels. Ten of them are few
        // enough to be put back, 10 * 4 = 40, while eleven stay out.
        EXPECT_EQ(extractor.SeparateImages(rects, {0, 10, 100, 30}, parts).GetInkArea(), count == 10 ? 40 : 0);
    }
}

TEST(TextureExtractor, TrimsOffOutliersButNeverEverything) {
    const CRLEImage image =
        ImageFromPixels(300, 60, [](int x, int y) { return (x < 6 || x >= 48) && x % 6 < 2 && y % 6 < 2; });
    CTextureRect texture{{0, 0, 300, 60}, TextureKind::Dots, 5, 3};
    RefineTextureRect(image, texture, 72);
    // The lone column of dots at 0 is cut off. The others cover columns 48 to 295 and rows 0 to
    // 55, so the box keeps two white columns on the left, and one column and one row at the right
    // and the bottom.
    EXPECT_EQ(texture.rect, CRect(46, 0, 297, 57));

    CTextureRect oneRow{{0, 0, 300, 1}, TextureKind::FineMesh, 5, 3};
    RefineTextureRect(image, oneRow, 72);
    EXPECT_EQ(oneRow.rect, CRect(0, 0, 300, 1));

    // A band one column wide, as a page one pixel wide gives.
    const CRLEImage column = ImageFromPixels(1, 500, [](int, int y) { return y % 2 == 0; });
    const std::vector<CTextureRect> rects = CTextureExtractor(column, 600).Analyze();
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0].rect, CRect(0, 0, 1, 500));
}

TEST(TextureExtractor, CopesWithNoiseOfAnyDensityAndSize) {
    for (unsigned percent = 1; percent < 100; ++percent) {
        // At 10 percent the size is 1 + 370 % 300 = 71 by 1 + 530 % 200 = 131. Every third density
        // also changes the resolution, from 15 up to 495.
        const CRLEImage image = RandomImage(1 + percent * 37 % 300, 1 + percent * 53 % 200, percent);
        const CTextureExtractor extractor(image, percent % 3 == 0 ? 5 * percent : 300);
        const CTextAndTexture parts = extractor.ExtractTextImage(extractor.Analyze());
        ASSERT_TRUE(parts.text.Validate() && parts.texture.Validate()) << percent;
        // Adding both parts to the image must change nothing, which shows that they hold no ink
        // that the image lacks.
        EXPECT_TRUE(UniteImages(UniteImages(parts.text, parts.texture), image).IsEqual(image)) << percent;
    }
}

}  // namespace
}  // namespace Draveth::Testing
