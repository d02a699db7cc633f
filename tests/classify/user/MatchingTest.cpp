/*
 * Checks the two ways of comparing an image with a pattern, the closed one for a whole piece and
 * the open-bound one for the start of touching letters, and then the cache scans built on them. A
 * slow count over single cells serves as the reference for the distances. The fast sums are then
 * held against the plain ones by computing the same placements twice, with the settings reset and
 * overridden in between. Random noise comes from generators with fixed seeds, so each run sees the
 * same images.
 */
#include <gtest/gtest.h>

#include <random>

#include "classify/user/CacheCompareCode.h"
#include "classify/user/CacheOpenBoundCompareCode.h"
#include "classify/user/TaughtPatterns.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Settings.h"

namespace Draveth::Testing {
namespace {

/// The piece with about one pixel in `oneIn` inverted.
CMetricImage WithNoise(CMetricImage piece, unsigned oneIn, std::mt19937& random) {
    // The generator is passed by reference and moves on with each pixel, so successive calls give
    // different noise. The base line of the piece is left as it was.
    CTextArt art = ArtFromImage(piece.image);
    for (std::string& row : art)
        for (char& pixel : row)
            if (random() % oneIn == 0)
                pixel = pixel == '#' ? '.' : '#';
    piece.image = ImageFromArt(art);
    return piece;
}

/// The distance, cell by cell, of the part of the image that falls into `window` of the pattern's raster.
int NaiveDistance(const CCachePattern& pattern, const CRLEImage& image, Cvx::CPoint offset, Cvx::CRect window) {
    // A cell counts how many samples were black there. `majority` is positive where black prevails
    // and negative where white does, and its size is the weight of the cell.
    const CBlackCounts grey = pattern.Raster().ToGreyImage();
    const CTextArt art = ArtFromImage(image);
    int64_t agreement = 0, total = 0;
    for (int y = 0; y < grey.Height(); ++y) {
        for (int x = 0; x < grey.Width(); ++x) {
            // An x offset counts from the left edge of the raster, a y offset from the end of its
            // top margin, hence the uneven treatment of the two margins.
            const Cvx::CPoint pixel{x - offset.x, y - pattern.MarginY() - offset.y};
            const bool isBlack = window.Contains(Cvx::CPoint{x, y}) &&
                                 Cvx::CRect(0, 0, image.Width(), image.Height()).Contains(pixel) &&
                                 art[pixel.y][pixel.x] == '#';
            const int majority = 2 * grey.At(x, y) - grey.MaxValue();
            // Cells outside the window or the image count as white, so ink beyond the window costs
            // nothing by itself.
            agreement += isBlack ? majority : -majority;
            total += std::abs(majority);
        }
    }
    // Full agreement gives 0 and full disagreement about 2000; with a total of 8 and an agreement
    // of 4 the result is 1000 - 125 * 4 = 500. The division comes before the multiplication and
    // truncates, and the comparisons under test must round in the same way to be equal.
    return static_cast<int>(((1000 << 20) - (1000 << 20) / total * agreement) >> 20);
}

TEST(UserPatternMatch, BothComparisonsEqualACountOfCells) {
    std::mt19937 random(1);
    for (const char& letter : std::string_view("aegkmRW.")) {
        const CMetricImage clean = RenderPiece({&letter, 1}, 40);
        CCachePattern pattern(1, clean, {}, 0);
        // Two shifted, noisy samples on top of the clean one make three, an odd number, so no cell
        // is evenly split and the weights differ from cell to cell.
        for (const Cvx::CPoint shift : {Cvx::CPoint{1, 0}, {0, -1}})
            pattern.AddSample(WithNoise(clean, 9, random), {pattern.MarginX() + shift.x, shift.y}, false, {}, 0);
        const CPatternGeometry& geometry = pattern.Geometry();
        // The count of cells knows nothing of base lines, so the penalty is added to it by hand.
        // Its first argument is how far the base line of the placed piece lies from that of the
        // pattern.
        const auto penalty = [&](const CMetricImage& piece, const CPlacement& match) {
            return BaseLinePenalty(piece.baseLine - clean.baseLine + match.offset.y,
                                   CSampleSize::Of(piece).WidthFactor(), pattern);
        };

        for (const double size : {38, 40, 42}) {
            const CMetricImage piece = WithNoise(RenderPiece({&letter, 1}, size), 20, random);
            CCacheCompareCode code(piece);
            ASSERT_TRUE(code.IsRoughlyOfSize(geometry.image) && code.SizeMatches(pattern));
            const CPlacement match = code.RasterDistance(pattern);
            // The closed comparison weighs the whole raster, so stray ink in a margin counts
            // against the image.
            const Cvx::CRect whole(0, 0, geometry.FullWidth(), geometry.FullHeight());
            EXPECT_EQ(match.distance, NaiveDistance(pattern, piece.image, match.offset, whole) + penalty(piece, match));
        }
        // The letters after the first put ink to its right, and the raised texts test the penalty
        // with base lines close by and far away.
        for (const int raisedBy : {0, 2, 90, -90}) {
            const CMetricImage piece = RenderPiece(std::string{letter, 'h', 'y'}, 41, raisedBy);
            const CPlacement match = CCacheOpenBoundCompareCode(piece).Distance(pattern);
            // The open-bound window keeps the left margin but drops the top, bottom and right
            // ones. Ink of the next letter that falls into those is ignored.
            const Cvx::CRect closed(0, geometry.marginY, geometry.FullWidth() - geometry.marginX,
                                    geometry.FullHeight() - geometry.marginY);
            EXPECT_EQ(match.distance,
                      NaiveDistance(pattern, piece.image, match.offset, closed) + penalty(piece, match));
        }
    }
}

// The fast sums are switched off by settings, which must change no result.
TEST(UserPatternMatch, TheFastSumsEqualThePlainOnes) {
    const Cvx::CScopeExit reset(&Cvx::ResetSettings);
    std::mt19937 random(4);
    CCache cache;
    for (const double size : {14, 42, 90}) {
        Teach(cache, "aemxRl.", SampleKind::Taught, size);
        Teach(cache, "aex", SampleKind::Taught, size + 3);
    }
    // A stored raster may weigh its cells far more heavily than added samples can, so that its sums need 32 bits.
    std::vector<CCachePattern> patterns(cache.Patterns().begin(), cache.Patterns().end());
    for (const CCachePattern& light : cache.Patterns()) {
        // Only small rasters are taken, since the entries are multiplied by 400 and must still fit
        // 16 bits: 81 * 400 = 32400 does, 82 * 400 = 32800 does not.
        if (light.Item().grapheme != GraphemeByNameA("m") || light.RasterHeight() > 20)
            continue;
        const CBalanceRaster& raster = light.Raster();
        std::vector<int16_t> entries(raster.Entries().begin(), raster.Entries().end());
        for (int16_t& entry : entries)
            entry = static_cast<int16_t>(entry * 400);
        patterns.emplace_back(light.Serial(), light.Item(), light.CaseClass(), light.Geometry(),
                              CBalanceRaster(raster.Width(), raster.Height(), raster.SampleCount(), entries), 100);
        ASSERT_FALSE(patterns.back().Raster().HasShortSums());
    }
    // Fails if no "m" was small enough, as the 32-bit sums would then go untested.
    ASSERT_GT(patterns.size(), cache.Patterns().size());
    std::vector<CMetricImage> pieces;
    for (const double size : {13, 15, 40, 44, 88})
        for (const char* text : {"a", "e", "m", "x", "R", "l", ".", "am", "ex", "Ra", "lx"})
            for (const unsigned oneIn : {1000u, 30u, 8u})
                pieces.push_back(WithNoise(RenderPiece(text, size), oneIn, random));

    using CAnswers = std::vector<std::tuple<int, Cvx::CPoint, int, Cvx::CPoint>>;
    // Builds the comparison objects inside the call, so that the second run works with the
    // switches as they are set by then. An empty placement stands in where a comparison does not
    // apply.
    const auto answers = [&] {
        CAnswers found;
        for (const CMetricImage& piece : pieces) {
            CCacheCompareCode code(piece);
            const CCacheOpenBoundCompareCode openBound(piece);
            for (const CCachePattern& pattern : patterns) {
                const CPlacement closed = code.SizeMatches(pattern) ? code.RasterDistance(pattern) : CPlacement{};
                const CPlacement open = pattern.IsUnscaled() ? openBound.Distance(pattern) : CPlacement{};
                found.emplace_back(closed.distance, closed.offset, open.distance, open.offset);
            }
        }
        return found;
    };
    const CAnswers fast = answers();
    // The reset has to come before the overrides, because it would drop them as well.
    Cvx::ResetSettings();  // the switches are read once and kept until the settings are reset
    Cvx::OverrideSetting("Draveth\\Cache\\CacheUseCompiledCode=0");
    Cvx::OverrideSetting("Draveth\\Cache\\CacheUseOpenBoundCompiledCode=0");
    const CAnswers plain = answers();
    ASSERT_EQ(fast.size(), plain.size());
    int compared = 0;
    for (size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i], plain[i]) << i;
        // Counts the pairs for which both comparisons gave a non-zero distance, so that the test
        // cannot pass on a long list of equal but empty placements.
        compared += std::get<0>(fast[i]) != 0 && std::get<2>(fast[i]) != 0;
    }
    EXPECT_GT(compared, 100);
}

// A raster whose steps total just 16 bits gives a block that covers them a run sum at the very end of that range; one
// more and the sums must be taken in 32 bits.
TEST(UserPatternMatch, RunSumsAtTheEndOfSixteenBitsStayExact) {
    const Cvx::CScopeExit reset(&Cvx::ResetSettings);
    const CMetricImage block = Block(12, 16);
    // Supplies the item and the geometry; its raster is replaced below by hand-made ones of the
    // same size.
    const CCachePattern learnt(1, block, {}, 0);
    const CBalanceRaster& raster = learnt.Raster();
    const int cells = learnt.RasterWidth() * learnt.RasterHeight();
    std::vector<CCachePattern> patterns;
    for (const int total : {INT16_MAX, INT16_MAX + 1}) {
        for (const int sign : {1, -1}) {
            std::vector<int16_t> entries(raster.Entries().size());
            for (int y = 0, cell = 0; y < raster.Height(); ++y) {
                int16_t* row = entries.data() + y * raster.Stride();
                for (int x = 0; x < raster.Width(); ++x) {
                    const bool isUnder = x >= learnt.MarginX() && x < learnt.MarginX() + learnt.RasterWidth() &&
                                         y >= learnt.MarginY() && y < learnt.MarginY() + learnt.RasterHeight();
                    // Spreads the total evenly and gives the remainder to the first cells. With 12
                    // * 16 = 192 cells, 32767 makes 127 steps of 171 and 65 of 170. The counter
                    // advances only for cells under the block, and cells in the margins get no
                    // step.
                    const int step = isUnder ? total / cells + (cell++ < total % cells) : 0;
                    // Entries are running sums along a row, so a cell's weight is the difference
                    // of two neighbours. A row reaches at most 12 * 171 = 2052, which fits 16 bits
                    // even when the total of all rows does not.
                    row[x + 1] = static_cast<int16_t>(row[x] + sign * step);
                }
            }
            patterns.emplace_back(1, learnt.Item(), learnt.CaseClass(), learnt.Geometry(),
                                  CBalanceRaster(raster.Width(), raster.Height(), total, entries), 100);
            EXPECT_EQ(patterns.back().Raster().HasShortSums(), total == INT16_MAX);
        }
    }
    const auto distances = [&] {
        std::vector<CPlacement> found;
        CCacheCompareCode code(block);
        for (const CCachePattern& pattern : patterns)
            found.push_back(code.RasterDistance(pattern));
        return found;
    };
    const std::vector<CPlacement> fast = distances();
    Cvx::ResetSettings();  // the switches are read once and kept until the settings are reset
    Cvx::OverrideSetting("Draveth\\Cache\\CacheUseCompiledCode=0");
    const std::vector<CPlacement> plain = distances();
    for (size_t i = 0; i < patterns.size(); ++i) {
        EXPECT_EQ(fast[i].distance, plain[i].distance) << i;
        EXPECT_EQ(fast[i].offset, plain[i].offset) << i;
    }
    EXPECT_EQ(plain[0].distance, 0);
    // The second raster is the first with its sign turned, so the block disagrees with each
    // weighted cell. The result is 1999 and not 2000 because 1048576000 / 32767 is cut to 32000,
    // which leaves the sum just short of 2000 in fixed point.
    EXPECT_EQ(plain[1].distance, 1999);
}

// A stored raster of 40000 samples may step by 40000 between two cells, beyond 16 bits: the fast open-bound sums
// must still give what the runs give.
TEST(UserPatternMatch, OpenBoundStepsBeyondSixteenBitsStayExact) {
    const Cvx::CScopeExit reset(&Cvx::ResetSettings);
    const CPatternGeometry geometry{.image = {4, 4, 4}, .scaled = {4, 4, 4}, .marginX = 3, .marginY = 3};
    const int stride = geometry.FullWidth() + 1;
    std::vector<int16_t> entries(static_cast<size_t>(stride * geometry.FullHeight()));
    for (int y = geometry.marginY; y < geometry.marginY + geometry.scaled.height; ++y) {
        int16_t* row = entries.data() + y * stride + geometry.marginX;
        // Both running sums fit 16 bits, but the cell between them steps from -20000 to 20000,
        // which is 40000. The cells on either side step by -20000 each, so a row weighs 80000 and
        // sums to zero.
        row[1] = -20000;
        row[2] = 20000;
    }
    CTrainingItem item;
    item.grapheme = GraphemeByNameA("a");
    const CCachePattern pattern(1, item, VariantCase::Small, geometry,
                                CBalanceRaster(geometry.FullWidth(), geometry.FullHeight(), 40000, entries), 100);
    ASSERT_TRUE(pattern.IsUnscaled());
    const CMetricImage block = Block(2, 4);
    const CPlacement fast = CCacheOpenBoundCompareCode(block).Distance(pattern);
    Cvx::ResetSettings();  // the switches are read once and kept until the settings are reset
    Cvx::OverrideSetting("Draveth\\Cache\\CacheUseOpenBoundCompiledCode=0");
    const CPlacement plain = CCacheOpenBoundCompareCode(block).Distance(pattern);
    // At x = 3 the block covers the steps -20000 and 40000, 20000 in all. As the row sums to zero,
    // the agreement is twice that, 40000 out of 80000, which is half and gives 500. One column
    // further right would score the same, and the expected offset is the left one.
    EXPECT_EQ(plain.distance, 500);
    EXPECT_EQ(plain.offset, (Cvx::CPoint{3, 0}));
    EXPECT_EQ(fast.distance, plain.distance);
    EXPECT_EQ(fast.offset, plain.offset);
}

TEST(UserPatternMatch, ReadsTaughtLettersAndNoisyCopiesButNoOthers) {
    std::mt19937 random(2);
    for (const double size : {42, 130}) {
        CCache cache;
        Teach(cache, "aemxR", SampleKind::Taught, size);
        for (const char& letter : std::string_view("aemxR")) {
            const CMetricImage piece = RenderPiece({&letter, 1}, size);
            const CRecVariant exact = BestReading(cache, piece);
            EXPECT_EQ(exact.grapheme, GraphemeByNameA({&letter, 1}));
            EXPECT_EQ(exact.cache.distance, 0);
            EXPECT_EQ(exact.weight, MaxVariantWeight);
            EXPECT_EQ(BestReading(cache, WithNoise(piece, 50, random)).grapheme, exact.grapheme);
            EXPECT_EQ(BestReading(cache, piece, 1).grapheme, 0);
            // The ink is the same as that of the taught letter; only the base line differs, by a
            // third of the size, and that alone has to prevent a reading.
            EXPECT_EQ(BestReading(cache, RenderPiece({&letter, 1}, size, static_cast<int>(size) / 3)).grapheme, 0);
        }
        for (const char& letter : std::string_view("urwTH"))
            EXPECT_EQ(BestReading(cache, RenderPiece({&letter, 1}, size)).grapheme, 0) << letter;
    }
}

TEST(UserPatternMatch, SlidesTheImageToItsPlace) {
    const CMetricImage clean = RenderPiece("a");
    const CCachePattern pattern(1, clean, {}, 0);
    CTextArt art = ArtFromImage(clean.image);
    for (std::string& row : art)
        row.insert(0, ".");
    art.insert(art.begin(), ".");
    // The blank row on top pushes the ink down by one, so the base line has to move with it. The
    // expected offset of one left and one up cancels the padding, and with it the shift of the
    // base line, so the distance is exactly 0.
    const CMetricImage padded = PieceOf(ImageFromArt(art), clean.baseLine + 1);
    const CPlacement match = CCacheCompareCode(padded).RasterDistance(pattern);
    EXPECT_EQ(match.offset, (Cvx::CPoint{pattern.MarginX() - 1, -1}));
    EXPECT_EQ(match.distance, 0);

    EXPECT_EQ(CCacheCompareCode(Block(22, 30)).GeometryDistance({1, Block(20, 30), {}, 0}), 4);
}

TEST(UserPatternMatch, OnlyATrustedPatternEndsTheScanAndMovesToTheFront) {
    CCache cache;
    const CMetricImage piece = RenderPiece("a");
    const auto teach = [&](Grapheme grapheme, SampleKind kind) {
        // Without a reference reading, each call makes its own pattern even though the picture is
        // the same. From the front the order becomes n, a, e.
        cache.AddPattern(piece, {grapheme}, nullptr, kind, 80);
    };
    teach("e"_grapheme, SampleKind::Taught);
    teach("a"_grapheme, SampleKind::Taught);
    teach("n"_grapheme, SampleKind::Strong);

    CRecVariantList list;
    EXPECT_EQ(cache.Recognize(piece, list, "a e n"_graphemes, 0), 1);
    // The scan takes "n", which matches but does not end it, and then "a", a taught pattern at
    // index 1, which does. "e" is not reached, so there are two variants.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].weight, MaxVariantWeight / 2);
    EXPECT_EQ(list[0].percentage, 80);
    EXPECT_EQ(NamesOf(cache), "ane");
    // Now "n" lies at index 1 and is the only grapheme allowed. As it is not trained, the scan
    // goes on to the last pattern, at index 2.
    EXPECT_EQ(cache.Recognize(piece, list, "n"_graphemes, 0), 2);
    EXPECT_EQ(cache.Recognize(piece, list, "m"_graphemes, 0), -1);
}

TEST(UserPatternMatch, OpenBoundFindsTheFirstOfTouchingLetters) {
    CCache cache;
    Teach(cache, "aemxl");
    const auto readStart = [&](const char* text) {
        CRecVariantList list;
        cache.RecognizeOpenBound(RenderPiece(text), list, ValidGraphemes(), 0);
        return list;
    };
    for (const char* text : {"am", "ex", "mh", "xy"}) {
        const CRecVariantList list = readStart(text);
        ASSERT_EQ(list.Count(), 1) << text;
        // The tag holds the address of the matching pattern, so it may only be followed while the
        // cache still has that pattern. Here the cache outlives the list.
        const auto& pattern = *reinterpret_cast<const CCachePattern*>(list[0].tag);
        EXPECT_EQ(pattern.Item().grapheme, GraphemeByNameA({text, 1}));
        EXPECT_EQ(list[0].cache.offsetX, pattern.MarginX());
        // A tall second letter, as in "mh", adds rows above the first and so lowers the base line
        // within the piece. The offset is then negative and lifts the image until both base lines
        // meet.
        EXPECT_EQ(list[0].cache.offsetY, pattern.Geometry().image.base - RenderPiece(text).baseLine);
    }
    EXPECT_TRUE(readStart("la").empty());
    // "T" was not taught, and the taught "a" behind it must not be reported, since only the first
    // letter is asked for.
    EXPECT_TRUE(readStart("Ta").empty());
}

}  // namespace
}  // namespace Draveth::Testing
