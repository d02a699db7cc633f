/*
 * Checks contour tracing against answers worked out pixel by pixel from the drawn art. Random
 * images, some with deep nesting, are turned into run-length images and traced, and then areas,
 * containment, nesting, step counts and side look-ups are compared with the art itself. Small
 * fixed shapes pin down exact measures, the order of contours and the cases that must throw.
 * Several tests place the image away from the origin, since contours carry the coordinates of the
 * page and not of the art.
 */
#include "shape/contour/ContourImage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "shape/contour/Contourizer.h"
#include "support/TextArt.h"

namespace Draveth {
namespace {

using Testing::AddRows;
using Testing::CTextArt;
using Testing::ImageFromArt;

constexpr auto Point = CImagePoint::Make;

/// Noise, with concentric rings under it in every other image so that contours nest deeply.
CTextArt RandomArt(unsigned seed) {
    Cvx::CRandom random(seed);
    const int width = random.Between(1, 24);
    const int height = random.Between(1, 24);
    // The seed alone decides the image, so a failing seed reported by the trace can be run again.
    // Even seeds get rings with light noise, odd ones heavier noise alone.
    const bool hasRings = seed % 2 == 0;
    const double noise = hasRings ? random.Uniform(0, 0.12) : random.Uniform(0.2, 0.8);
    CTextArt art(height, std::string(width, '.'));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance to the nearest border, modulo 4, gives rings two pixels thick with two
            // white pixels between them: distances 0 and 1 are ink, 2 and 3 white, 4 and 5 ink
            // again.
            const bool isOnRing = hasRings && std::min({x, y, width - 1 - x, height - 1 - y}) % 4 < 2;
            // Noise flips the pixel: it makes a hole in a ring and a speck on white ground.
            if (isOnRing != random.Chance(noise))
                art[y][x] = '#';
        }
    }
    return art;
}

// Anything outside the art is white, so ink at the border has an exposed side there. The range
// tests must come before the indexing.
bool IsBlack(const CTextArt& art, int x, int y) {
    return y >= 0 && y < std::ssize(art) && x >= 0 && x < std::ssize(art[y]) && art[y][x] == '#';
}

/// A pixel just inside the contour.
CImagePoint InnerPixel(const CContour& contour) {
    // An outer contour starts at the lower right corner of an ink pixel, a hole at the lower left
    // corner of a white one. For a lone pixel the start (1,1) gives pixel (0,0); for the hole in a
    // ring of eight the start (1,2) gives (1,1).
    const CImagePoint corner = contour.StartVertex();
    return Point(corner.x - (contour.IsOuter() ? 1 : 0), corner.y - 1);
}

TEST(ContourImage, RandomImagesAreEnclosedExactlyAndNestProperly) {
    for (unsigned seed = 0; seed < 600; ++seed) {
        SCOPED_TRACE(seed);
        const CTextArt art = RandomArt(seed);
        const CRLEImage pixels = ImageFromArt(art);
        const CContourImage image(pixels, ContourPixels::Build);
        // Holes have negative area, so the sum is the ink alone: a ring of eight pixels is 9 - 1.
        ASSERT_EQ(image.Area(), pixels.GetInkArea());

        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                // Each outer contour adds a level and each hole another, so ink lies at odd depth
                // and white at even depth. In a plain ring the ink has depth 1 and the hole depth
                // 2.
                const auto depth = std::ranges::count_if(
                    image.AllContours(), [&](const CContour& contour) { return contour.ContainsPixel(Point(x, y)); });
                ASSERT_EQ(depth % 2 == 1, IsBlack(art, x, y));
            }
        }
        for (const CContour& outer : image.AllContours()) {
            for (const CContour& inner : image.AllContours()) {
                // The strict comparison of areas keeps a contour, which contains its own inner
                // pixel, from counting as its own descendant.
                const bool encloses = Abs(outer.Area()) > Abs(inner.Area()) && outer.ContainsPixel(InnerPixel(inner));
                ASSERT_EQ(outer.HasDescendant(inner), encloses);
            }
            for (const CContour& child : outer.Children())
                ASSERT_NE(child.IsOuter(), outer.IsOuter());
        }
    }
}

TEST(ContourImage, RowsRepeatedDownTheImageAreTracedLikeAnyOthers) {
    // Equal rows in a row are where the tracer takes its short way; every exposed side is still one step.
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        Cvx::CRandom random(seed + 1000);
        CTextArt art;
        for (const std::string& line : RandomArt(seed))
            AddRows(art, random.Between(1, 5), line);
        const CRLEImage pixels = ImageFromArt(art);

        // Counted from the art without the tracer: a lone pixel has four exposed sides, and two
        // side by side have six.
        int exposedSides = 0;
        for (int y = 0; y < std::ssize(art); ++y) {
            for (int x = 0; x < std::ssize(art[y]); ++x) {
                if (IsBlack(art, x, y))
                    exposedSides += !IsBlack(art, x + 1, y) + !IsBlack(art, x - 1, y) + !IsBlack(art, x, y + 1) +
                                    !IsBlack(art, x, y - 1);
            }
        }
        CContourizer tracer;
        tracer.Trace(pixels);
        ASSERT_EQ(tracer.StepCount(), exposedSides);

        const CContourImage image(pixels, ContourPixels::Build);
        ASSERT_EQ(image.Area(), pixels.GetInkArea());
        size_t steps = 0;
        for (const CContour& contour : image.AllContours())
            steps += contour.Steps().size();
        ASSERT_EQ(steps, static_cast<size_t>(exposedSides));
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                const auto depth = std::ranges::count_if(
                    image.AllContours(), [&](const CContour& contour) { return contour.ContainsPixel(Point(x, y)); });
                ASSERT_EQ(depth % 2 == 1, IsBlack(art, x, y));
            }
        }
    }
}

TEST(ContourImage, EveryExposedSideLeadsToItsPixelInAChainOfNeighbours) {
    // A large column and a negative row make sure that the look-up works with shifted coordinates;
    // with the margin below, rows run from -8.
    constexpr int Left = 3000;
    constexpr int Top = -7;
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        const CTextArt art = RandomArt(seed);
        const CContourImage image(ImageFromArt(art), ContourPixels::Build, Left, Top);

        // The scan goes one pixel beyond the art on each side, where a look-up must find nothing.
        for (int y = -1; y <= std::ssize(art); ++y) {
            for (int x = -1; x <= std::ssize(art[0]); ++x) {
                for (int side = 0; side < 4; ++side) {
                    // The same number is used as a step and as a side, so both enumerations must
                    // number the four directions alike.
                    const CImageVector out = StepVector(static_cast<ContourStep>(side));
                    const CImagePoint pixel = Point(Left + x, Top + y);
                    const CContourPosition found = image.FindContourAt(pixel, static_cast<PixelSide>(side));
                    ASSERT_EQ(static_cast<bool>(found), IsBlack(art, x, y) && !IsBlack(art, x + out.dx, y + out.dy));
                    ASSERT_TRUE(!found || found.contour->Pixels()[found.pixelIndex] == pixel);
                }
            }
        }
        for (const CContour& contour : image.AllContours()) {
            CImageRect box;
            // Starting from the last pixel makes the loop check the closing link of the chain as
            // well.
            CImagePoint previous = contour.Pixels().back();
            for (const CImagePoint pixel : contour.Pixels()) {
                // The larger of the two differences is 1 for straight and diagonal neighbours
                // alike. A chain of one pixel is its own neighbour, at distance 0.
                ASSERT_EQ(Max(Abs(pixel.x - previous.x), Abs(pixel.y - previous.y)), contour.PixelCount() > 1 ? 1 : 0);
                box.Unite(CImageRect::FromPoint(previous = pixel));
            }
            ASSERT_EQ(contour.GetPixelRect(), box);
        }
    }
}

TEST(ContourImage, KeepsTheOneMapItsLookUpsBuild) {
    const CRLEImage ring = ImageFromArt({"###", "#.#", "###"});
    const CContourImage image(ring, ContourPixels::Build, 4, 2);
    // Pixel (5,2) is the top middle of the ring, so its north side lies on the outer contour and
    // its south side on the hole.
    ASSERT_TRUE(image.FindContourAt(Point(5, 2), PixelSide::North));
    EXPECT_TRUE(image.FindContourAt(Point(5, 2), PixelSide::South));  // the same map, not a second one
    EXPECT_THROW(CRasterToContourMap{image}, Cvx::CAssertionFailure);

    const CContourImage unmapped(ring, ContourPixels::Build);
    // The other way round: once a separate map has been built, the image refuses to build one for
    // its own look-ups.
    const CRasterToContourMap aside(unmapped);
    EXPECT_TRUE(aside.Find(Point(0, 1), PixelSide::East));
    EXPECT_THROW(unmapped.FindContourAt(Point(1, 0), PixelSide::North), Cvx::CAssertionFailure);
}

TEST(ContourImage, LaysOutPixelChainsOnlyWhenAsked) {
    const CRLEImage frame = ImageFromArt({"######", "#....#", "#.#..#", "######"});
    const CContourImage built(frame, ContourPixels::Build, 5, 7);
    const CContourImage bare(frame, ContourPixels::Skip, 5, 7);
    ASSERT_EQ(bare.AllContours().size(), built.AllContours().size());
    // Contours are paired by index, so both ways of building must give them in the same order.
    for (size_t i = 0; i < built.AllContours().size(); ++i) {
        const CContour& with = built.AllContours()[i];
        const CContour& without = bare.AllContours()[i];
        EXPECT_EQ(without.StartVertex(), with.StartVertex());
        EXPECT_TRUE(std::ranges::equal(without.Steps(), with.Steps()));
        EXPECT_EQ(without.Area(), with.Area());
        EXPECT_EQ(without.Children().Count(), with.Children().Count());
        EXPECT_GT(with.PixelCount(), 0);
        EXPECT_EQ(without.PixelCount(), 0);
    }
    // What walks the chains does not take an empty one for a short contour.
    EXPECT_THROW(bare.GetPenWidth(), Cvx::CAssertionFailure);
    EXPECT_THROW(bare.FindContourAt(Point(5, 7), PixelSide::North), Cvx::CAssertionFailure);
    EXPECT_NO_THROW(built.GetPenWidth());
}

TEST(ContourImage, SmallShapes) {
    // Pen widths are compared as raw values, where 1024 stands for one pixel: solid squares of
    // side 1, 2 and 3 give 1024, 2048 and 3072. White pixels that touch at a corner remain two
    // holes of area -1, while ink that touches so is one contour of area 2.
    const struct {
        CTextArt art;
        std::vector<int> areas;
        CFixedNumber penWidth;
    } cases[] = {
        {{"."}, {}, 0_fx},
        {{"#"}, {1}, 1024_fx},
        {{"##", "##"}, {4}, 2048_fx},
        {{"###", "###", "###"}, {9}, 3072_fx},
        {{"###", "#.#", "###"}, {9, -1}, 1024_fx},
        {{"#.", ".#"}, {2}, 736_fx},
        {{".#", "#."}, {2}, 736_fx},
        {{"####", "#.##", "##.#", "####"}, {16, -1, -1}, 1110_fx},
        {{"#.##", "#...", "#..."}, {2, 3}, 1415_fx},  // in the order in which they end
    };
    for (const auto& [art, areas, penWidth] : cases) {
        const CContourImage image(ImageFromArt(art), ContourPixels::Build);
        std::vector<int> found;
        for (const CContour& contour : image.AllContours())
            found.push_back(contour.Area());
        EXPECT_EQ(found, areas) << art[0];
        EXPECT_EQ(image.GetPenWidth().Raw(), penWidth.Raw()) << art[0];
    }
}

TEST(Contour, MeasuresOfAFrameDoNotDependOnItsPlace) {
    for (const int shift : {0, 3000}) {
        const CContourImage image(ImageFromArt({"######", "#....#", "#....#", "######"}), ContourPixels::Build, shift,
                                  shift);
        const auto at = [&](int x, int y) { return Point(shift + x, shift + y); };
        const CContour& frame = *image.Children().begin();
        const CContour& hole = *frame.Children().begin();

        // The chain runs clockwise from the lower right corner: lower left 5, upper left 8, upper right 13.
        ASSERT_EQ(frame.PixelCount(), 16);
        EXPECT_EQ(frame.Pixels()[0], at(5, 3));
        EXPECT_EQ(frame.Pixels()[8], at(0, 0));
        EXPECT_EQ(hole.StartVertex(), at(1, 3));
        EXPECT_EQ(frame.GetPerimeter(true), 16 + 14);
        // Going from 13 to 5 wraps past the end of the chain: three steps to index 0 and five
        // more.
        EXPECT_EQ(frame.GetArcLength(13, 5), 8);
        EXPECT_EQ(frame.GetDiameter(), CImageSegment::FromPoints(at(0, 0), at(5, 3)));
        // Each half of the chain is eight steps long over the same chord, so both must measure
        // alike, although the second one wraps.
        EXPECT_EQ(frame.MeasureSegment(0, 8), FixedFromInt(12));
        EXPECT_EQ(frame.MeasureSegment(8, 0), FixedFromInt(12));
        // Neighbours along the bottom edge: their path is their chord.
        EXPECT_EQ(frame.MeasureSegment(0, 1), 0_fx);
        EXPECT_EQ(frame.MeasureSegment(1, 0), FixedFromInt(24));
        // The hole is four wide and two high; it passes a limit of 3 but not one of 4.
        EXPECT_EQ(frame.CountChildrenLargerThan(FixedFromInt(3)), 1);
        EXPECT_FALSE(frame.HasChildLargerThan(FixedFromInt(4)));
        // Each contour enters, turns and leaves, but the hole leaves by its last step, which does not count.
        EXPECT_EQ(image.SumOverContours(CImageRect::FromPoints(at(0, 0), at(2, 2))), 5);
    }
}

}  // namespace
}  // namespace Draveth
