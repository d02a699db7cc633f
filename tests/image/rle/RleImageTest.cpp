// Every operation is compared with a pixel-by-pixel model on the same set of images.

#include "image/rle/RleImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "image/raster/RasterImage.h"
#include "image/rle/RleBits.h"
#include "image/rle/RleRowMeasures.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

/// An image with its pixels; all around it is white.
struct CSample {
    // The only member a caller gives, as in CSample{image}. The others are worked out from it in
    // the order they are declared, so it has to stay first.
    CRLEImage image;
    CTextArt art = ArtFromImage(image);
    int width = image.Width();
    int height = image.Height();

    // Any coordinates are allowed. The models lean on that when they ask for x - 1 at the left
    // edge or for a window that reaches past the image.
    bool operator()(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height && art[y][x] == '#'; }

    // Counts the black pixels with left <= x < right and top <= y < bottom. The part outside the
    // image adds nothing, and an empty rectangle gives 0.
    int Ink(int left, int top, int right, int bottom) const {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ink += (*this)(x, y);
        return ink;
    }

    // Joins the runs, each taken as a rectangle one row high. Without a run the box stays as it
    // was constructed, which callers test with IsEmpty.
    Cvx::CRect InkBox() const {
        Cvx::CRect box;
        image.ForEachRun([&](int y, CRun run) { box = box.Union({run.start, y, run.end, y + 1}); });
        return box;
    }

    /// The stretch of one colour around a pixel of the image.
    CRun StretchAt(int x, int y) const {
        const char other = art[y][x] == '#' ? '.' : '#';
        // A colour not found to the left gives npos, which wraps to 0 when 1 is added; one not
        // found to the right is cut to the width. In "..##." the pixel at x = 3 gives {2, 4}.
        return {static_cast<int>(art[y].rfind(other, x) + 1),
                static_cast<int>(std::min<size_t>(art[y].find(other, x), width))};
    }
};

template <class Check>
void ForEachSample(Check check) {
    // The seed is fixed, and the checks draw from the same generator after the images are made.
    // One more draw in a check therefore changes what the samples after it get.
    Cvx::CRandom random(7);
    // Blank, single-pixel, full, chequered and noisy images come first, whatever the random ones
    // turn out to be. The last is 4 short of the greatest width, so that WidenRuns, called with at
    // most 4, still has room.
    std::vector<CRLEImage> images = {CRLEImage(5, 3),
                                     ImageFromArt({"#"}),
                                     ImageFromRects(64, 4, {{0, 0, 64, 4}}),
                                     ImageFromPixels(33, 8, [](int x, int y) { return (x + y) % 2 == 0; }),
                                     ImageFromPixels(63, 63, [&](int, int) { return random.Chance(0.5); }),
                                     ImageFromPixels(MaxRleSize - 4, 2, [&](int, int) { return random.Chance(0.6); })};
    for (int i = 0; i < 150; ++i) {
        // A density drawn anew for each image gives nearly blank and nearly full ones as well as
        // even noise.
        const double density = random.Uniform();
        images.push_back(ImageFromPixels(random.Between(1, i % 2 ? 12 : 140), random.Between(1, 12),
                                         [&](int, int) { return random.Chance(density); }));
    }
    for (const CRLEImage& image : images) {
        // The art is taken before the check runs. The check changes copies of the image, and the
        // comparison after it shows whether such a change came through to the source.
        const CSample sample{image};
        SCOPED_TRACE(sample.width < 200 ? testing::PrintToString(sample.art) : "the wide image");
        check(sample, random);
        ASSERT_EQ(ArtFromImage(image), sample.art) << "a shared source has changed";
    }
}

void ExpectImage(const CRLEImage& image, int width, int height, const std::function<bool(int, int)>& model) {
    // A fatal failure leaves this function, so the pixels of malformed rows are not read.
    ASSERT_TRUE(image.Validate());
    EXPECT_EQ(ArtFromImage(image), width > 0 ? ArtFromImage(ImageFromPixels(width, height, model)) : CTextArt());
}

// For operations that crop columns but keep the rows: the width is that of the ink box, the height
// that of the uncropped model. The left edge is compared only where there is ink, as a blank image
// has none.
void ExpectColumnsCropped(const CRLEImage& image, int left, const CSample& uncropped) {
    const Cvx::CRect box = uncropped.InkBox();
    ExpectImage(image, box.Width(), uncropped.height, [&](int x, int y) { return uncropped(x + box.left, y); });
    EXPECT_TRUE(box.IsEmpty() || left == box.left);
}

int Scaled(int i, int from, int to) {
    // Rounds i * from / to to the nearest, halves up, with the product in 64 bits. From 5 to 2,
    // cell 1 starts at (5 + 1) / 2 = 3.
    return static_cast<int>((int64_t{i} * from + to / 2) / to);
}

/// The source cells that make up cell i of a resampled row or column.
CRun SourceCells(int i, int oldSize, int newSize) {
    // When shrinking, a cell takes all between two neighbouring bounds, and the cells cover the
    // source without gap or overlap: 7 to 3 gives {0, 2}, {2, 5} and {5, 7}.
    if (newSize < oldSize)
        return {Scaled(i, oldSize, newSize), Scaled(i + 1, oldSize, newSize)};
    // Otherwise a cell shows one source cell, the first whose scaled end lies past i. From 2 to 5
    // those ends are 3 and 5, so cells 0 to 2 show source 0, and cells 3 and 4 show source 1.
    int source = 0;
    while (Scaled(source + 1, newSize, oldSize) <= i)
        ++source;
    return {source, source + 1};
}

TEST(RleImage, TransposesAtEverySizeOfTheBitMatrices) {
    // Each side either way of the sizes at which the bit matrix doubles, in full, striped and random ink.
    Cvx::CRandom random(11);
    const int sides[] = {1, 15, 16, 31, 32, 63, 64};
    for (const int width : sides) {
        for (const int height : sides) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            const auto full = [](int, int) { return true; };
            // White where x and y leave the same remainder by 3, so the runs shift from row to
            // row: ".##.##", then "#.##.#".
            const auto stripes = [](int x, int y) { return (x + 2 * y) % 3 != 0; };
            const CRLEImage noise = ImageFromPixels(width, height, [&](int, int) { return random.Chance(0.5); });
            for (const CRLEImage& image :
                 {ImageFromPixels(width, height, full), ImageFromPixels(width, height, stripes), noise}) {
                const CSample s{image};
                ExpectImage(image.Transpose(), height, width, [&](int x, int y) { return s(y, x); });
            }
        }
    }
}

TEST(RleImage, MovesPixels) {
    ForEachSample([](const CSample& s, Cvx::CRandom& random) {
        ExpectImage(s.image.Transpose(), s.height, s.width, [&](int x, int y) { return s(y, x); });

        // Operations that work in place get a copy, because the sample has to stay as its art
        // shows it.
        CRLEImage mirrored = s.image;
        mirrored.MirrorHorizontally();
        ExpectImage(mirrored, s.width, s.height, [&](int x, int y) { return s(s.width - 1 - x, y); });

        const int left = random.Between(0, s.width), top = random.Between(0, s.height);
        // The right and bottom are drawn from left and top upwards, so the rectangle lies within
        // the image but may be empty in either direction.
        const Cvx::CRect rect(left, top, random.Between(left, s.width), random.Between(top, s.height));
        ExpectImage(s.image.CutRect(rect), rect.Width(), rect.Height(),
                    [&](int x, int y) { return s(x + left, y + top); });
        EXPECT_EQ(s.image.CountInkInRect(rect), s.Ink(left, top, rect.right, rect.bottom));

        CRLEImage cropped = s.image;
        const Cvx::CRect box = s.InkBox();
        // A blank image has no corner to return: x is then INT_MAX and y the full height, and the
        // cropped image has no pixels.
        EXPECT_EQ(cropped.CropToInk(),
                  (box.IsEmpty() ? Cvx::CPoint{INT_MAX, s.height} : Cvx::CPoint{box.left, box.top}));
        ExpectImage(cropped, box.Width(), box.Height(), [&](int x, int y) { return s(x + box.left, y + box.top); });

        CRLEImage sheared = s.image;
        std::vector<int> shifts(s.height);
        const int slope = random.Between(-2, 2), origin = sheared.Shear(slope, 4, shifts.data(), 3);
        // The fourth argument, 3, numbers the first row. Dividing by slightly more than 4 rounds
        // halves towards zero: slope 2 in row 0 gives 6 / 4.0001, just under 1.5, hence a shift of
        // -1 before the origin is taken off.
        for (int y = 0; y < s.height; ++y)
            EXPECT_EQ(shifts[y] + origin, -std::lround((3 + y) * slope / 4.0001));
        EXPECT_EQ(sheared.GetInkArea(), s.image.GetInkArea());
        // The width expected is that of the result's own ink, at least 1, so the result has to
        // begin at column 0 and end with its last ink. The shifts already count from that column.
        ExpectImage(sheared, std::max(CSample{sheared}.InkBox().Width(), 1), s.height,
                    [&](int x, int y) { return s(x - shifts[y], y); });
    });
}

TEST(RleImage, Scales) {
    ForEachSample([](const CSample& s, Cvx::CRandom& random) {
        // The width is rounded up and the height down: an odd last column is paired with white, an
        // odd last row is dropped. 5 x 3 becomes 3 x 1, and two black pixels of a block's four
        // make it black.
        ExpectImage(s.image.HalveSize(), (s.width + 1) / 2, s.height / 2,
                    [&](int x, int y) { return s.Ink(2 * x, 2 * y, 2 * x + 2, 2 * y + 2) >= 2; });
        // Only the wide sample is too wide to double. For the rest the argument is an exponent: 2
        // makes each pixel a block of 4 x 4.
        if (2 * s.width > MaxRleSize)
            EXPECT_THROW((void)s.image.DoubleSize(), Cvx::CAssertionFailure);
        else
            ExpectImage(s.image.ScaleByPowerOfTwo(2), 4 * s.width, 4 * s.height,
                        [&](int x, int y) { return s(x / 4, y / 4); });

        const int width = random.Between(1, 30), height = random.Between(1, 20);
        // Each direction shrinks or grows on its own. A pixel is black when at least half of its
        // source cells are, so 3 cells need 2, and 2 cells need 1.
        ExpectImage(s.image.StretchTo(width, height), width, height, [&](int x, int y) {
            const CRun columns = SourceCells(x, s.width, width), rows = SourceCells(y, s.height, height);
            return s.Ink(columns.start, rows.start, columns.end, rows.end) >=
                   (columns.Length() * rows.Length() + 1) / 2;
        });

        CRLEImage resampled = s.image;
        resampled.ResampleHeight(height);
        // Unlike StretchTo, one black pixel among the joined rows is enough, so thin horizontal
        // strokes are not lost.
        ExpectImage(resampled, s.width, height, [&](int x, int y) {
            const CRun rows = SourceCells(y, s.height, height);
            return s.Ink(x, rows.start, x + 1, rows.end) > 0;
        });

        resampled = s.image;
        resampled.ResampleWidth(width);
        ExpectImage(resampled, width, s.height, [&](int x, int y) {
            // Columns are picked, not joined, when the width shrinks too. From 5 to 2 the scaled
            // ends are 0, 1, 1, 2, 2, so the result shows columns 1 and 3 and the others are left
            // out.
            int source = 0;
            while (Scaled(source + 1, width, s.width) <= x)
                ++source;
            return s(source, y);
        });
    });
}

// A new body is sized from the source's room, whatever of it the rows use, so that it holds any result.
TEST(RleImage, ScaledCutAndDilatedImagesTakeTheirRoomFromTheSource) {
    const CRLEImage art = ImageFromArt({"#.#.", ".##.", "#..#"});
    std::vector<CRun> rows(art.Rows(), art.Row(art.Height()));
    // The rows take 8 words; the rest is padding that only adds room.
    rows.resize(1000, RowEnd);
    const CRLEImage roomy(art.Width(), art.Height(), rows);
    // Room grows with the times a row can be repeated: twice when doubled, 3 times when 3 rows
    // become 7, n + 1 = 3 times when dilated by 2. Fewer rows or columns do not reduce it.
    const std::tuple<CRLEImage, int> results[] = {
        {roomy.HalveSize(), 1000},     {roomy.DoubleSize(), 2000},          {roomy.StretchTo(2, 7), 3000},
        {roomy.StretchTo(9, 2), 1000}, {roomy.CutRect({1, 1, 2, 2}), 1000}, {roomy.DilateVertically(2), 3000}};
    for (const auto& [result, capacity] : results)
        EXPECT_EQ(result.Capacity(), capacity);
}

TEST(RleImage, GrowsAndShrinksInk) {
    ForEachSample([](const CSample& s, Cvx::CRandom& random) {
        const int n = random.Between(1, 4);
        CRLEImage image = s.image;
        image.WidenRuns(n);
        // Runs grow to the right only, by n, and the image with them; runs that meet become one.
        ExpectImage(image, s.width + n, s.height, [&](int x, int y) { return s.Ink(x - n, y, x + 1, y + 1) > 0; });
        ExpectImage(s.image.DilateVertically(n), s.width, s.height + n,
                    [&](int x, int y) { return s.Ink(x, y - n, x + 1, y + 1) > 0; });

        image = s.image;
        int left = image.ShrinkRunsAndCrop(n);
        // A pixel stays if it and the n after it are black, so a run of 5 with n = 2 keeps its
        // first 3, and runs of n or less vanish.
        ExpectColumnsCropped(
            image, left,
            {ImageFromPixels(s.width, s.height, [&](int x, int y) { return s.Ink(x, y, x + n + 1, y + 1) > n; })});
        // At least one row is left. With n rows or fewer, no window of n + 1 fits, so that row is
        // blank.
        image = s.image.ErodeVertically(n, &left);
        ExpectColumnsCropped(image, left, {ImageFromPixels(s.width, std::max(s.height - n, 1), [&](int x, int y) {
                                 return s.Ink(x, y, x + 1, y + n + 1) > n;
                             })});

        image = s.image;
        // As in the shrinking above, but the first pixel of a run stays whatever its length: with
        // n = 2, a run of 5 keeps 3 pixels and a run of 2 keeps 1.
        const auto keptPixel = [&](int x, int y) {
            return s(x, y) && (!s(x - 1, y) || s.Ink(x, y, x + n + 1, y + 1) > n);
        };
        const int width = image.ShrinkRunsKeepPixel(n);
        // Columns are cut off only right of the ink, so the new width is the ink's right edge, and
        // 0 for a blank image.
        EXPECT_EQ(width, CSample{ImageFromPixels(s.width, s.height, keptPixel)}.InkBox().right);
        ExpectImage(image, width, s.height, keptPixel);

        image = s.image;
        image.RemoveShortRuns(n);
        ExpectImage(image, s.width, s.height, [&](int x, int y) { return s(x, y) && s.StretchAt(x, y).Length() > n; });
        EXPECT_EQ(s.image.GetShortRunStats(n).totalLength, s.image.GetInkArea() - image.GetInkArea());

        image = s.image;
        image.FillShortGaps(n);
        ExpectImage(image, s.width, s.height, [&](int x, int y) {
            // A gap is filled only between two runs; white that touches either edge of the image
            // stays, however narrow.
            const CRun gap = s.StretchAt(x, y);
            return s(x, y) || (gap.Length() <= n && gap.start > 0 && gap.end < s.width);
        });
        EXPECT_THROW(image.WidenRuns(MaxRleSize), Cvx::CAssertionFailure);
    });
}

TEST(RleImage, MeasuresEdgesAndColumns) {
    ForEachSample([](const CSample& s, Cvx::CRandom& random) {
        CEdgeMeasures model;
        // Steps through the corner points between pixels, one more than the pixels each way, so
        // that the right and bottom edges count too. A single black pixel gives 4 convex corners
        // and a perimeter of 4.
        for (int y = 0; y <= s.height; ++y) {
            for (int x = 0; x <= s.width; ++x) {
                const int ink = s.Ink(x - 1, y - 1, x + 1, y + 1);
                model.convexCorners += ink == 1;
                // Two black pixels of four are either side by side, a straight edge without a
                // corner, or diagonal, which counts as two concave corners.
                model.concaveCorners += ink == 3 ? 1 : ink == 2 && s(x, y) == s(x - 1, y - 1) ? 2 : 0;
                model.perimeter += (s(x, y) != s(x - 1, y)) + (s(x, y) != s(x, y - 1));
            }
        }
        const CEdgeMeasures edges = s.image.MeasureEdges();
        EXPECT_EQ(std::tie(edges.convexCorners, edges.concaveCorners, edges.perimeter),
                  std::tie(model.convexCorners, model.concaveCorners, model.perimeter));

        std::vector<int16_t> ink(s.width), runs(s.width);
        const int adjustment = random.Between(-1, 1);
        RleRowsColumnHistogram(s.image.Rows(), ink.data(), s.width, s.height, adjustment);
        RleRowsToColumnCounts(s.image.Rows(), runs.data(), s.width, s.height);
        std::vector<int32_t> wideRuns(s.width);
        RleRowsToColumnCounts(s.image.Rows(), wideRuns.data(), s.width, s.height);
        for (int x = 0; x < s.width; ++x) {
            int modelInk = 0, modelRuns = 0;
            for (int y = 0; y < s.height; ++y) {
                // The adjustment moves the end of each run: {2, 5} counts in columns 2 and 3 for
                // -1, 2 to 4 for 0, and 2 to 5 for 1, as far as the image reaches.
                modelInk += adjustment < 0 ? s(x, y) && s(x + 1, y) : s(x, y) || s(x - adjustment, y);
                // A column's runs are counted where they start, at a black pixel with white above
                // it.
                modelRuns += s(x, y) && !s(x, y - 1);
            }
            ASSERT_EQ(ink[x], modelInk);
            ASSERT_EQ(runs[x], modelRuns);
            ASSERT_EQ(wideRuns[x], modelRuns);
        }
    });
}

TEST(RleImage, ConvertsToBitsAndBack) {
    ForEachSample([](const CSample& s, Cvx::CRandom& random) {
        const bool blackIsOne = random.Chance(0.5);
        const auto polarity = blackIsOne ? BitPolarity::BlackIsOne : BitPolarity::BlackIsZero;
        const int alignment = random.Between(1, 4), stride = BitRowStride(s.width, alignment);
        std::vector<uint8_t> bytes(stride * s.height);
        RleRowsToBytes(s.image.Rows(), bytes.data(), s.width, polarity, alignment, s.height);
        // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1.
        ExpectImage(s.image, s.width, s.height,
                    [&](int x, int y) { return (bytes[y * stride + x / 8] >> (7 - x % 8) & 1) == blackIsOne; });

        // Read with the other polarity, the padding is black too, and must be ignored.
        const int capacity = s.height * MaxRowWords(s.width);
        // The room is reckoned for the fullest rows, not for the source's, since inverting can add
        // runs: ".#." has one, "#.#" two.
        const auto negative = CRLEImageData::Create(s.width, s.height, capacity), positive = negative->Clone();
        RleRowsFromBits(bytes.data(), s.width, negative->Rows(),
                        blackIsOne ? BitPolarity::BlackIsZero : BitPolarity::BlackIsOne, alignment, s.height);
        ExpectImage(negative, s.width, s.height, [&](int x, int y) { return !s(x, y); });
        RleRowsInvert(negative->Rows(), positive->Rows(), s.width, s.height);
        EXPECT_TRUE(s.image.IsEqual(positive));

        // A window's bitmap: black 0, rows of whole 16-bit words, the padding white.
        const CMonoBitmap bitmap = s.image.CreateBitmap();
        ASSERT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(s.width, s.height));
        // A width of 33 takes 3 words, so 6 bytes, and bits 33 to 47 of each row have to be 1.
        ASSERT_EQ(bitmap.stride, (s.width + 15) / 16 * 2);
        ASSERT_EQ(bitmap.bits.size(), size_t(bitmap.stride) * s.height);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < 8 * bitmap.stride; ++x)
                ASSERT_EQ(bitmap.bits[y * bitmap.stride + x / 8] >> (7 - x % 8) & 1, x < s.width && s(x, y) ? 0 : 1);

        const CRasterImage raster(s.image);
        // The raster has to answer for one row above and below the image and for its border
        // columns too, all of them white.
        for (int y = -1; y <= s.height; ++y)
            for (int x = -CRasterImage::Border; x < s.width + CRasterImage::Border; ++x)
                ASSERT_EQ(raster.IsBlack(x, y), s(x, y));
        EXPECT_TRUE(raster.ToRLE().IsEqual(s.image));
    });
}

// Rows need 3 words at most; the image has 5 runs, so 8 words, and 9 at most.
TEST(RleImage, ARasterGivesItsRunsAsMuchRoomAsTheHintAndGrowthLeave) {
    const CRasterImage raster(ImageFromArt({"#.#.", ".##.", "#..#"}));
    // A hint too small for the rows, even 0, still has to give a valid image, and one of 100 is
    // kept as it is.
    for (const auto& [hint, capacity] : {std::pair{0, 11}, {3, 11}, {5, 8}, {4, 9}, {100, 100}}) {
        const CRLEImage image = raster.ToRLE(hint);
        EXPECT_TRUE(image.Validate());
        EXPECT_EQ(image.Capacity(), capacity) << hint;
    }
}

TEST(RleImage, ProfileSmoothsOnlyTheRunCounts) {
    const CRLEImage image = ImageFromArt({"..###....", "#.#.#.#.#", ".#.......", "........."});
    CRowProfile rows[4];
    RleRowsProfile(image.Rows(), rows, 9, 4);
    // In the order of the array below: right margin, left margin, runs, ink. The run counts are 1,
    // 5, 1, 0 before smoothing; the 5 becomes 1 while its row keeps its ink of 5. A blank row has
    // the full width as both margins.
    const int expected[4][4] = {{4, 2, 1, 3}, {0, 0, 1, 5}, {7, 1, 1, 1}, {9, 9, 0, 0}};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ((std::array{rows[y].rightMargin, rows[y].leftMargin, rows[y].runCount, rows[y].ink}),
                  std::to_array(expected[y]));
}

TEST(RleImage, ValidateRefusesMalformedRows) {
    // For a width of 5, among others: a run past the right edge, one that starts before column 0,
    // two that touch and should be one, an empty one, and a row without its end.
    const std::vector<CRun> malformed[] = {{{0, 6}, RowEnd}, {{-1, 2}, RowEnd}, {{0, 2}, {2, 4}, RowEnd},
                                           {{2, 2}, RowEnd}, {{0, 2}},          {{INT16_MAX, 0}}};
    for (const auto& row : malformed)
        EXPECT_FALSE(CRLEImage(5, 1, row).Validate());
}

TEST(RleImage, RatioTableCarriesTheErrorItStartsWith) {
    struct CCase {
        // The error is added before dividing, (i * from + initialError) / to: 7 to 3 with 1 gives
        // 8 / 3 = 2, 15 / 3 = 5 and 22 / 3 = 7. The table has to + 1 entries, as it also holds the
        // end of the last cell.
        int from, to, initialError;
        std::vector<int> table;
    };
    // With as many cells on both sides, every step is one cell, however much error there is to start with.
    const CCase cases[] = {{3, 2, 1, {0, 2, 3}},
                           {2, 4, 2, {0, 1, 1, 2, 2}},
                           {3, 3, 1, {0, 1, 2, 3}},
                           {3, 3, 3, {0, 1, 2, 3}},
                           {7, 3, 1, {0, 2, 5, 7}}};
    for (const CCase& each : cases) {
        std::vector<int> table(each.table.size());
        MakeRatioTable(each.from, each.to, table.data(), each.initialError);
        EXPECT_EQ(table, each.table) << each.from << " to " << each.to << " from " << each.initialError;
    }
}

}  // namespace
}  // namespace Draveth::Testing
