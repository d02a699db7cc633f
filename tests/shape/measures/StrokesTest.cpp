#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "TestImages.h"
#include "platform/corvix/Errors.h"
#include "shape/arcs/ImageArc.h"
#include "shape/arcs/StrokeRegion.h"
#include "shape/edits/PlacedImage.h"
#include "shape/sticks/BandRows.h"
#include "shape/sticks/StickExtractor.h"

namespace Draveth::Testing {
namespace {

constexpr double Degree = std::numbers::pi / 180;

/// 61 pixels long and 7 wide, about (50, 50).
CImage Bar(int angle) {
    const double c = std::cos(angle * Degree), s = std::sin(angle * Degree);
    return Drawn([=](int x, int y) {
        return std::abs((x - 50) * c + (y - 50) * s) < 30.5 && std::abs((y - 50) * c - (x - 50) * s) < 3.5;
    });
}

CImage Rects(const std::vector<Cvx::CRect>& rects) {
    return Place(ImageFromRects(100, 100, rects));
}

TEST(Sticks, BarsGiveTheirAngleLengthAndWidth) {
    for (const int angle : {0, 30, 60, 90, 120, 180, -30, -60, -90, -150, -180, -360}) {
        SCOPED_TRACE(angle);
        const CImage bar = Bar(angle);
        const CImageStick stick = FindStick(bar, {.direction = angle, .startPoint = {50, 50}});
        ASSERT_TRUE(stick);
        EXPECT_EQ(AngleDifference(angle, stick.Angle()), 0);
        EXPECT_NEAR(stick.X(), 50, 1.5);
        EXPECT_NEAR(stick.Y(), 50, 1.5);
        // A slanted stick is measured along the rows and columns.
        const double squeeze = std::max(std::abs(std::cos(angle * Degree)), std::abs(std::sin(angle * Degree)));
        EXPECT_NEAR(stick.Length(), 60 * squeeze, 3);
        EXPECT_NEAR(stick.Width(), 7 / squeeze, 0.5);
        EXPECT_NEAR(stick.MaxWidth(), 7 / squeeze, 1);
        EXPECT_EQ(BlackPixels(*stick.Source()), BlackPixels(*bar));
    }
}

TEST(Sticks, ABandKeptOfABarIsAsWideWhicheverWayItsLineIsWritten) {
    for (const int line : {10, 30, 60, 170}) {
        const CImage bar = Bar(line);
        std::vector<int> widths;
        for (const int angle : {line, line - 180, line + 180, line - 360, line + 360}) {
            const Cvx::CPtr<CRecognizerImage> ink = bar->CreateCopy();
            widths.push_back(ink->KeepStickBand({.x = 50, .y = 50, .angle = angle, .bandWidth = 8, .length = 60}));
        }
        EXPECT_THAT(widths, testing::Each(widths.front())) << line;
        const double squeeze = std::max(std::abs(std::cos(line * Degree)), std::abs(std::sin(line * Degree)));
        EXPECT_NEAR(widths.front(), 7 / squeeze, 1.5) << line;
    }
}

TEST(Sticks, TheSearchTurnsTowardsTheStrokeWhichPointsAsAsked) {
    EXPECT_NEAR(FindStick(Bar(72), {.direction = 90, .dif = 20, .startPoint = {50, 50}}).Angle(), 72, 3);
    // A wide search settles on the bar's line pointing up, more than a right angle from the direction asked for; the
    // stick still points the way asked.
    for (const auto& [direction, line] : {std::pair{20, 90}, {0, 80}}) {
        const CImageStick stick = FindStick(Bar(line), {.direction = direction, .dif = 180, .startPoint = {50, 50}});
        ASSERT_TRUE(stick) << direction;
        EXPECT_NEAR(stick.Angle(), line, 2) << direction;
    }
}

// Ragged strokes whose best direction scores less than one unit above the one asked for: the search keeps the
// direction it has, so the stick is upright.
TEST(Sticks, TheSearchKeepsItsDirectionAgainstOneScoringLessThanAUnitMore) {
    const CTextArt ragged = {
        "..#.#.#.##.##..", "##..#.....#.#..", "#.#####.....#.#", "...###..#....#.",
        "##.####.##...#.", ".#.######..###.", "##..###...#.###", "##.##..###..#.#",
        ".#####..###.###", ".#..#....#...##", "#.#.#..#.#.#.#.", "#...#...#.#.##.",
    };
    const CImageStick stick = FindStick(Place(ImageFromArt(ragged)), {.direction = 90, .dif = 6, .startPoint = {4, 5}});
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick.Angle(), 90);
}

TEST(Sticks, MustLieAsAsked) {
    const CImage bar = Bar(90);
    EXPECT_TRUE(FindStick(bar, {.direction = 90, .startPoint = {50, 21}, .side = false, .end = true}));
    const CImageStick none = FindStick(bar, {.direction = 90, .startPoint = {50, 50}, .side = false, .end = true});
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.Source()->IsEmpty());
    EXPECT_THROW(none.Length(), Cvx::CException);
    EXPECT_FALSE(FindStick(none.Source(), {}));
    EXPECT_THROW(FindStick(bar, {}), Cvx::CException);

    const CStickBand level{.x = 10, .y = 5, .angle = 0, .bandWidth = 2, .length = 6};
    EXPECT_EQ(level.RowSpan(4), CRun(7, 14));
    EXPECT_EQ(level.RowSpan(7), RowEnd);
}

// A rule may give a band any width and length. Only a width whose allowance would divide by zero ends the rule, and a
// length that would walk rows without end.
TEST(Sticks, TakeAnyGivenSizeThatCanBeMeasured) {
    const CImage bar = Bar(90);
    const auto find = [&](CStickExtractionParams params) {
        params.direction = 90;
        params.startPoint = {50, 50};
        return FindStick(bar, params);
    };
    for (const double width : {-1.0, -2.0})
        EXPECT_THROW(find({.width = width}), Cvx::CException) << width;
    EXPECT_THROW(find({.width = -2.0, .hf = true}), Cvx::CException);
    EXPECT_THROW(find({.height = 1e10}), Cvx::CException);
    for (const double width : {-3.0, -7.5, 0.0})
        EXPECT_NO_THROW(find({.width = width})) << width;
    // The stricter test of the ink divides by nothing, and the core compared rounds to 0.
    EXPECT_NO_THROW(find({.width = -0.7, .hf = true}));
    EXPECT_NO_THROW(find({.height = 40000}));
}

// A band of a given negative width reaches fewer rows than its length: its area is counted over those rows, and its
// ink over the whole picture. Counted over the same rows, the bar's 21 rows would give 16 for both.
TEST(Sticks, ABandCountsItsAreaOverTheRowsItReachesAndItsInkOverThePicture) {
    const CImage bar = Place(ImageFromRects(100, 61, {{47, 20, 54, 41}}));
    const CImageStick stick = FindStick(
        bar, {.direction = 90, .startPoint = {50, 30}, .side = false, .width = -15, .height = 20, .hf = true});
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick.Y(), 30);
}

/// A band's row as its definition gives it, step by step in plain integers.
CRun DefinedRowSpan(const CStickBand& band, int row) {
    const int64_t s = SineByDegree(band.angle);
    const int64_t c = CosineByDegree(band.angle);
    const int64_t x = TruncateDouble(band.x);
    const int64_t length = TruncateDouble(band.length);
    int64_t lo = INT32_MIN;
    int64_t hi = INT32_MAX;
    if (s != 0) {
        const int64_t q = 1048576 / s;
        const int64_t n = TruncateDouble(band.y) * c - x * s - row * c;
        const int64_t h = TruncateDouble(band.bandWidth * 0.5);
        const auto side = [&](int64_t offset) {
            const auto product = static_cast<int32_t>((q * (offset - n)) >> 10);
            return (int64_t{product} + 512) >> 10;
        };
        lo = std::min(side(-h * 1024), side(h * 1024));
        hi = std::max(side(-h * 1024), side(h * 1024));
    } else if (std::abs(band.y - row) > band.bandWidth * 0.5) {
        return RowEnd;
    }
    if (std::abs(c) <= std::abs(s)) {
        if (int64_t{TruncateDouble(std::abs(row - band.y))} * 1024 - length * std::abs(s) / 2 >= 512)
            return RowEnd;
    } else {
        const int64_t oneEnd = ((x << 10) + (-length * c) / 2 + 512) >> 10;
        const int64_t otherEnd = ((x << 10) + (length * c) / 2 + 512) >> 10;
        lo = std::max(lo, std::min(oneEnd, otherEnd));
        hi = std::min(hi, std::max(oneEnd, otherEnd));
    }
    return lo <= hi ? CRun(static_cast<int>(lo), static_cast<int>(hi + 1)) : RowEnd;
}

TEST(Sticks, BandRowsFollowTheirDefinition) {
    // Steep, flat and level bands, thin and wide, short and long, off the pixel grid; the row spans of two bands are
    // asked for by turns, and a band's terms are worked out once for all its rows.
    for (int angle = -180; angle <= 180; angle += 7) {
        for (const double width : {0.0, 0.4, 2.6, 7.0}) {
            for (const double length : {0.0, 1.5, 6.0, 41.7}) {
                const CStickBand band{.x = 50.6, .y = -3.3, .angle = angle, .bandWidth = width, .length = length};
                const CStickBand other{.x = 8, .y = 20, .angle = angle + 90, .bandWidth = width + 1, .length = 30};
                const CBandRows rows(band);
                for (int row = -40; row <= 40; ++row) {
                    ASSERT_EQ(band.RowSpan(row), DefinedRowSpan(band, row)) << angle << " " << width << " " << row;
                    ASSERT_EQ(other.RowSpan(row), DefinedRowSpan(other, row)) << angle << " " << width << " " << row;
                    ASSERT_EQ(rows.Span(row), DefinedRowSpan(band, row)) << angle << " " << width << " " << row;
                }
            }
        }
    }
    EXPECT_THROW(CStickBand{}.RowSpan(0), Cvx::CException);
}

TEST(Sticks, TellHowTheyMeet) {
    const Cvx::CRect stem(47, 10, 54, 90);
    const struct {
        Cvx::CRect arm;
        StickRelation relation;
    } cases[] = {{{47, 83, 99, 90}, StickRelation::BothPresent},
                 {{47, 47, 99, 54}, StickRelation::SecondOnly},
                 {{10, 10, 90, 17}, StickRelation::FirstOnly},
                 {{10, 47, 90, 54}, StickRelation::Neither},
                 {{64, 47, 99, 54}, StickRelation::Apart}};
    for (const auto& [arm, relation] : cases) {
        const CImage image = Rects({stem, arm});
        const CImageStick a = FindStick(image, {.direction = 90, .startPoint = {47, 30}});
        const CImageStick b = FindStick(image, {.direction = 0, .startPoint = CImagePoint::Make(75, arm.top)});
        EXPECT_EQ(a.Source()->Rect(), CImageRect::Make(47, 10, 53, 89));
        EXPECT_EQ(a.PairRelation(b), relation);
        EXPECT_EQ(a.PairRelation(a), StickRelation::Overlapping);
    }
}

TEST(Arcs, AHalfRingGivesItsThicknessAndTurn) {
    const auto isInRing = [](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 30) < 3.5; };
    const CImage ring = Drawn(isInRing);
    const CImage half = Drawn([&](int x, int y) { return x >= 50 && isInRing(x, y); });
    for (const CImage& image : {half, ring}) {
        const CConnectedContour outline = image->OuterContours().LargestContour();
        const CSingleContourPart back(outline.NearestPixel({50, 0}), outline.NearestPixel({50, 99}));
        const CImageArc arc = CImageArc::FromPart(image, back);
        ASSERT_TRUE(arc && arc.valid);
        EXPECT_NEAR(arc.thickness, 6, 0.7);  // between the centres of the edge pixels
        EXPECT_NEAR(arc.maxThickness, 6, 0.7);
        EXPECT_NEAR(arc.length, 30 * std::numbers::pi, 15);
        // The directions are taken about a fifth of the way in from each end.
        EXPECT_NEAR(arc.startDirection, 34, 10);
        EXPECT_NEAR(arc.endDirection, 146, 10);
        EXPECT_NEAR(arc.turn, 112, 15);
        EXPECT_LE(arc.side1.length, arc.side2.length);
        EXPECT_NEAR(arc.owner->Descriptor().InkTotal(), half->Descriptor().InkTotal(), 60);
        EXPECT_FALSE(image->ArcsOfContour(back).ContainsPixel(back.PixelAt(20)));
    }
}

TEST(Arcs, SeekTheOtherSideNoFartherThanTheLastMatch) {
    // From (0, 80) the corner of a far hook at (70, 150) is just nearer than its tip at (99, 80). One pixel on, the
    // tip is nearer, but it lies beyond the 70 rows and columns of the last match, and so it is not seen.
    const CImage image = Place(ImageFromPixels(140, 220, [](int x, int y) {
        const bool isBlock = x < 5 && y >= 80 && y < 83;
        const bool isHook = (x >= 70 && x <= 130 && y == x + 80) || (x == 130 && y >= 80) || (x >= 99 && y == 80);
        return isBlock || (isHook && y <= 210);
    }));
    const CMultipleContourParts outlines = image->OuterContours();
    ASSERT_EQ(outlines.Count(), 2);
    const bool isBlockFirst = outlines.Contours()[0].BoundingRect().left == 0;
    const CConnectedContour block = outlines.Contours()[isBlockFirst ? 0 : 1];
    const CConnectedContour hook = outlines.Contours()[isBlockFirst ? 1 : 0];
    const CSingleContourPart edge(block.NearestPixel({0, 80}), block.NearestPixel({1, 80}));
    ASSERT_EQ(edge.PixelCount(), 2);

    const CImageArc arc = CImageArc::FromPartWithHint(image, edge, CMultipleContourParts::FromPartSecond(hook));
    ASSERT_TRUE(arc);
    EXPECT_DOUBLE_EQ(arc.maxThickness, std::sqrt(70.0 * 70 + 70 * 70));
    // The mean of the two squares, 9730.5, not its whole part.
    EXPECT_DOUBLE_EQ(arc.thickness, std::sqrt(9730.5));
}

TEST(Arcs, TheColumnTableFindsTheSamePixelAsTheIndex) {
    // A ring has many equally near pixels; a one-pixel line is passed twice by its contour; a part of a contour
    // leaves columns and rows open.
    const CImage ring = Drawn([](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 20) < 2.5; });
    const CImage line =
        Place(ImageFromPixels(60, 60, [](int x, int y) { return x >= 10 && x < 50 && y == x / 3 + 10; }));
    const CImage bar = Bar(30);
    for (const CImage& image : {ring, line, bar}) {
        const CSingleContourPart whole = image->OuterContours().LargestContour().AsStretch();
        for (const CSingleContourPart& stretch :
             {whole, CSingleContourPart(whole.PixelAt(3), whole.PixelAt(whole.PixelCount() / 3))}) {
            const Cvx::CRect area = ExclusiveRect(stretch.BoundingRect()).Inflated(7, 5);
            const CPointIndex index(stretch);
            const CNearestInColumns table(stretch, area);
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    const CImagePoint point = CImagePoint::Make(x, y);
                    const CPointIndex::CMatch expected = index.Nearest(point), found = table.Nearest(point);
                    ASSERT_EQ(found.position, expected.position) << x << ", " << y;
                    ASSERT_EQ(found.squaredDistance, expected.squaredDistance);
                    ASSERT_EQ(found.pixel, expected.pixel);
                }
            }
        }
    }
}

TEST(Arcs, NeedInkAndLength) {
    const CImage dash = Rects({{10, 10, 16, 12}});
    const CConnectedContour outline = dash->OuterContours().LargestContour();
    const CSingleContourPart top(outline.NearestPixel({10, 10}), outline.NearestPixel({15, 10}));
    const CImageArc arc = CImageArc::FromPart(dash, top);
    EXPECT_TRUE(arc);
    EXPECT_FALSE(arc.valid);
    EXPECT_EQ(arc.maxThickness, 1);
    EXPECT_FALSE(CImageArc::FromPart(dash->CreateEmptyLike(), top));
    EXPECT_FALSE(CImageArc::FromPartWithHint(dash, top, {}));
    // A stretch without a contour has no pixels to tell the stroke by: on an image with ink that ends the rule, on one
    // without it the arc is undefined.
    EXPECT_THROW(CImageArc::FromPartWithHint(dash, {}, CMultipleContourParts::FromPart(top)), Cvx::CException);
    EXPECT_FALSE(CImageArc::FromPartWithHint(dash->CreateEmptyLike(), {}, CMultipleContourParts::FromPart(top)));
    EXPECT_THROW(CImageArc::FromPart(dash, {}), Cvx::CException);
}

}  // namespace
}  // namespace Draveth::Testing
