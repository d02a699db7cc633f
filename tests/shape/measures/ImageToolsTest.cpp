/*
 * Checks the ray, contour and ink measures of CRasterAndContourTools against answers worked out
 * independently from sets of black pixels or from shapes with known geometry. The glyph tests
 * place each glyph away from the page's origin, collect its ink once and repeat each measure by
 * plain walking or counting. The ring and bar tests use drawn shapes whose edges follow from their
 * formulas. The remaining tests cover rectangles and images without ink, where a measure gives a
 * fallback, an undefined result or an exception. Points are in page coordinates, with rows growing
 * downwards, so direction 90 points down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestImages.h"
#include "platform/corvix/Errors.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth::Testing {
namespace {

// Turns a miss into the undefined point, so that it compares equal to an entry or exit that the
// reference walk never set.
CImagePoint PointOrUndefined(const CContourPixel& pixel) {
    return pixel ? pixel.Point() : CImagePoint{};
}

TEST(ImageTools, AxisRaysAgreeWithAWalkOverThePixels) {
    for (const CRLEImage& glyph : Glyphs()) {
        const CRasterAndContourTools tools(Place(glyph, 300, 20));
        const CPixelSet ink = BlackPixels(*tools.Image());
        const CImageRect rect = tools.ImageRect();
        // Samples every seventh position, row by row, so origins fall on ink as well as on white.
        for (int i = 0; i < rect.Area(); i += 7) {
            const auto origin =
                CImagePoint::Make(rect.left + i % (rect.Width() + 1), rect.top + i / (rect.Width() + 1));
            ASSERT_EQ(tools.IsBlackAt(origin), ink.contains({origin.x, origin.y}));
            // Sines and cosines are scaled by 1024, so on the axes the division leaves exactly -1,
            // 0 or 1. Both -90 and 270 point up and must agree.
            for (const int direction : {0, 90, 180, -90, 270}) {
                const int dx = CosineByDegree(direction) / 1024, dy = SineByDegree(direction) / 1024;
                CImagePoint entry, exit;
                int crossings = 0;
                // Compares each pixel with the next one along the ray for 100 steps. Ink farther
                // away than that would be missed here, so the glyphs must stay smaller.
                for (int x = origin.x, y = origin.y, left = 100; left > 0; x += dx, y += dy, --left) {
                    const bool isBlack = ink.contains({x, y});
                    if (isBlack == ink.contains({x + dx, y + dy}))
                        continue;
                    ++crossings;
                    // Both points lie on ink: the entry is the first black pixel after white, the
                    // exit the last black one before white. With ink in columns 3 to 5, a walk
                    // right from column 0 gives entry 3, exit 5 and two crossings; from column 4
                    // it gives exit 5, no entry and one crossing. Later crossings add to the count
                    // but leave the points as they are.
                    if (CImagePoint& first = isBlack ? exit : entry; !first.IsDefined())
                        first = isBlack ? CImagePoint::Make(x, y) : CImagePoint::Make(x + dx, y + dy);
                }
                ASSERT_EQ(PointOrUndefined(tools.CastRayToInk({origin, direction})), entry);
                ASSERT_EQ(PointOrUndefined(tools.CastRayOutOfInk({origin, direction})), exit);
                ASSERT_EQ(tools.RayCrossings({origin, direction}), crossings);
                // On ink the nearby contour pixel is where the ray leaves the stroke; from a white
                // origin there is none.
                ASSERT_EQ(PointOrUndefined(tools.ContourPixelNear(origin, direction)),
                          tools.IsBlackAt(origin) ? exit : CImagePoint{});
            }
        }
    }
}

TEST(ImageTools, SlantedRaysAndStrokesOfARing) {
    // Ink lies between radius 29 and 37, both excluded, which makes the stroke about 8 wide. Along
    // the axes the black pixels are 30 to 36 away from the centre.
    const CRasterAndContourTools ring(
        Drawn([](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 33) < 4; }));
    const CImagePoint centre = CImagePoint::Make(50, 50);
    for (int direction = -130; direction <= 180; direction += 10) {
        const CContourPixel entry = ring.CastRayToInk({centre, direction});
        const CContourPixel exit = ring.CastRayOutOfInk({centre, direction});
        EXPECT_NEAR(AngleDifference(direction, PointDirection(centre, exit.Point())), 0, 3) << direction;
        // From the centre the ray enters through the hole's contour and leaves through the outer
        // one.
        EXPECT_FALSE(entry.SameContour(exit));
        // At the outer edge the normal points back across the stroke, towards the centre.
        EXPECT_NEAR(AngleDifference(direction + 180, ring.StrokeNormalAt(exit)), 0, 30) << direction;
        EXPECT_NEAR(FixedToDouble(ring.StrokeWidthAt(exit)), 8, 2.5) << direction;
    }
    EXPECT_NEAR(FixedToDouble(ring.PenWidthInRect(ring.ImageRect())), 8, 1);

    // From the left a ray starts at the edge of the image, or misses it. The undefined point lies left of all.
    for (const CImagePoint left : {CImagePoint::Make(-500, 50), CImagePoint{CImagePoint::UndefinedX, 50}}) {
        // The outermost black column on the left is 50 - 36 = 14.
        EXPECT_EQ(ring.CastRayToInk({left, 0}).Point(), CImagePoint::Make(14, 50));
        EXPECT_FALSE(ring.CastRayToInk({left, 90}));
    }
    // The outer edge at 86 is two pixels away at direction 0, inside the sector. The inner edge at
    // 80 lies at direction 180, outside it.
    EXPECT_EQ(ring.NearestContourPixelInSector(CImagePoint::Make(84, 50), -20, 100).Point(), CImagePoint::Make(86, 50));
    // The white centre gives nothing, although the ring passes through this sector.
    EXPECT_FALSE(ring.NearestContourPixelInSector(centre, -20, 100));
    EXPECT_THROW(ring.NearestContourPixelInSector(CImagePoint{}, -20, 100), Cvx::CException);
}

TEST(ImageTools, ASectorBoundOfTheUndefinedMarkerIsAnAngleLikeAnyOther) {
    // A long bar: from near its left end the walk to the right leaves it far off, and the search goes back round the
    // contour, through the sector from 0 to -32768 (352), to the left side next to the point.
    const CRasterAndContourTools bar(Drawn([](int x, int y) { return x >= 10 && x < 30 && y >= 20 && y < 25; }));
    // The left edge is one pixel from the point, the top and bottom edges are two, and the right
    // edge at 29 is 18 away.
    EXPECT_EQ(bar.NearestContourPixelInSector(CImagePoint::Make(11, 22), 0, UndefinedDirection).Point(),
              CImagePoint::Make(10, 22));
}

TEST(ImageTools, InkMeasuresAgreeWithCounting) {
    for (const CRLEImage& glyph : Glyphs()) {
        const CRasterAndContourTools tools(Place(glyph, 300, 20));
        const CPixelSet all = BlackPixels(*tools.Image());
        const CImageRect whole = tools.ImageRect();
        // The density is taken over the box around the ink, not over a larger frame.
        EXPECT_EQ(tools.InkDensity(), IntDivideToFixed(static_cast<int>(all.size()), BoxOf(all).Area()));
        for (const CImageRect rect : {whole, whole.LeftHalf(), whole.BottomHalf()}) {
            const CPixelSet ink = Where(all, [&](CImagePoint point) { return rect.Contains(point); });
            double meanX = 0, meanY = 0;
            for (const auto& [x, y] : ink) {
                meanX += x / static_cast<double>(ink.size());
                meanY += y / static_cast<double>(ink.size());
            }
            EXPECT_EQ(tools.BlackPixelCount(rect), std::ssize(ink));
            EXPECT_NEAR(FixedToDouble(tools.InkCentreX(rect)), meanX, 0.002);
            EXPECT_NEAR(FixedToDouble(tools.InkCentreY(rect)), meanY, 0.002);
            // This centre is a whole pixel, so it may differ from the mean by half a pixel, plus a
            // little for the fixed-point arithmetic.
            EXPECT_NEAR(tools.InkCentre(rect).y, meanY, 0.501);
        }
        EXPECT_EQ(tools.ExtremePixel(whole.LeftHalf(), 180).X(), BoxOf(all).left);
        EXPECT_EQ(tools.ExtremePixelInImage(90).Y(), BoxOf(all).bottom);

        const CImageRect margin = CImageRect::Make(whole.left - 3, whole.top, whole.left, whole.top + 4);
        // InkCentreX gives 2 here, which is not a page column, while InkCentre below still gives a
        // point on the page. Callers cannot treat the two alike when the rectangle has no ink to
        // average.
        EXPECT_EQ(tools.InkCentreX(margin), FixedFromInt(2));
        EXPECT_EQ(tools.InkCentre(margin), CImagePoint::Make(whole.left, whole.top + 2));
        // The rectangle is far from the glyph's place near (300, 20), so there is no shared strip
        // to take a middle of.
        EXPECT_THROW(tools.InkCentre(CImageRect::Make(0, 0, 5, 5)), Cvx::CException);
    }
}

TEST(ImageTools, WithoutInkTheMiddleRoundsDownLeftOfThePageAsElsewhere) {
    // A frame that reaches left of the page's first column and above its top, with no ink in its first columns.
    const CImage image = Place(ImageFromRects(6, 5, {{0, 0, 6, 5}}), -11, -3);
    // Clearing keeps the frame at columns -11 to -6 and rows -3 to 1, though the ink now starts at
    // column -8.
    image->ClearRectInFrame(CImageRect::Make(-11, -3, -9, 1));
    const CRasterAndContourTools tools(image);
    // A single pixel must be its own middle. Halving -21 with truncation towards zero would give
    // -10 instead of -11.
    EXPECT_EQ(tools.InkCentre(CImageRect::Make(-11, -3, -11, -3)), CImagePoint::Make(-11, -3));
    // The middle of columns -11 and -10 is -10.5, which goes to -10; rows -3 to 1 have their
    // middle at -1.
    EXPECT_EQ(tools.InkCentre(CImageRect::Make(-11, -3, -10, 1)), CImagePoint::Make(-10, -1));
    // Beside the frame: the middle of the strip it shares with the frame grown by a pixel.
    EXPECT_EQ(tools.InkCentre(CImageRect::Make(-13, -3, -12, -3)), CImagePoint::Make(-12, -3));
}

TEST(ImageTools, ALargeContourIsLongerThanAFifthOfTheRectangle) {
    // A rectangle 50 pixels high makes the limit 10 pixels, which a contour must exceed.
    const CImageRect rect = CImageRect::Make(0, 0, 20, 50);
    // The length is an extent, not a count of contour pixels: this square has 36 pixels along its
    // edge, yet its side of 10 does not exceed the limit.
    EXPECT_TRUE(Place(ImageFromRects(10, 10, {{0, 0, 10, 10}}))->HasNoLargeContour(rect));
    EXPECT_FALSE(Place(ImageFromRects(11, 3, {{0, 0, 11, 3}}))->HasNoLargeContour(rect));
}

TEST(ImageTools, AnImageWithoutInkHasNothingToFind) {
    const CImage white = Place(Glyphs().front());
    const CImageRect frame = white->Rect();
    white->ClearRectInFrame(frame);
    // One image keeps its frame but has only white in it; the other has no pixels at all. Both
    // must give the same answers.
    for (const CImage& image : {white, white->CreateEmptyLike()}) {
        const CRasterAndContourTools tools(image);
        EXPECT_FALSE(tools.ImageRect().IsDefined());
        EXPECT_FALSE(tools.ExtremePixel(frame, 0));
        EXPECT_FALSE(tools.CastRayToInk({frame.Center(), 30}));
        // None of the three counts can be negative, so a sum of 0 means that each is 0.
        EXPECT_EQ(tools.RayCrossings({frame.Center(), 0}) + tools.BlackPixelCount(frame) + tools.CountContours(0_fx),
                  0);
        EXPECT_TRUE(image->HasNoLargeContour(frame));
    }
    EXPECT_THROW(CRasterAndContourTools(white->CreateEmptyLike()).InkDensity(), Cvx::CException);

    // The measures that read the ink's rows have none to read: a mistake of the caller, not an answer.
    const CRasterAndContourTools empty(white->CreateEmptyLike());
    const CImageRect corner = CImageRect::Make(0, 0, 0, 0);
    EXPECT_THROW(empty.InkCentre(corner), Cvx::CAssertionFailure);
    EXPECT_THROW(empty.InkCentreX(corner), Cvx::CAssertionFailure);
    EXPECT_THROW(empty.InkCentreY(corner), Cvx::CAssertionFailure);
    EXPECT_THROW(empty.PenWidthInRect(corner), Cvx::CAssertionFailure);
}

}  // namespace
}  // namespace Draveth::Testing
