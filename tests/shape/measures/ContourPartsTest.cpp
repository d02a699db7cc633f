/*
 * Checks the measurements taken on contour stretches, whole contours, sets of them and the image
 * tools, mostly by comparing each answer with a slow, plain computation over the same pixels. The
 * helpers supply both sides: one cuts test stretches out of an image's contours, others project
 * points, scan for valleys or wrap a hull. Other tests use tiny drawn shapes whose answers can be
 * counted by hand, or ask the same question in two ways and demand equal results. Directions are
 * in degrees with y growing downwards, so 0 points right and 90 points down, and an outer contour
 * runs clockwise on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <tuple>

#include "TestImages.h"
#include "platform/corvix/Errors.h"
#include "shape/parts/ConcavityProfile.h"
#include "shape/parts/ExtremePixelSearch.h"
#include "shape/parts/MultipleContourParts.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth::Testing {
namespace {

CImagePoint At(int x, int y) {
    return CImagePoint::Make(x, y);
}

// Projects the point on the unit vector of the direction, so a larger value lies further that way.
// At(3, 4) reaches 3 in direction 0, 4 in direction 90 and -4 in direction -90.
double Reach(CImagePoint point, int direction) {
    const double angle = direction * std::numbers::pi / 180;
    return point.x * std::cos(angle) + point.y * std::sin(angle);
}

// Copies the points in chain order from the first to the last, both ends included. A pixel that
// the chain passes twice appears twice, and the valley scan depends on this order.
std::vector<CImagePoint> PointsOf(const CSingleContourPart& stretch) {
    std::vector<CImagePoint> points;
    for (int i = 0; i < stretch.PixelCount(); ++i)
        points.push_back(stretch.PointAt(i));
    return points;
}

/// Stretches of every contour, some of them round the end of the chain.
std::vector<CSingleContourPart> Stretches(const CRecognizerImage& image) {
    std::vector<CSingleContourPart> stretches;
    for (const CContour& contour : image.ContourImage().AllContours()) {
        // Three stretches start at 0, a third and two thirds of the chain, and each spans half of
        // it. With 12 pixels they are 0 to 6, 4 to 10 and 8 to 2, so the last one wraps. Contours
        // of six pixels or fewer give none, which keeps the stretches from shrinking to almost
        // nothing.
        const int count = contour.PixelCount();
        for (int third = 0; third < 3 && count > 6; ++third)
            stretches.emplace_back(contour, third * count / 3, (third * count / 3 + count / 2) % count);
    }
    return stretches;
}

/// The largest min(highest before, highest after) - height.
double DeepestValley(const std::vector<CImagePoint>& points, int direction) {
    // Height is measured against the direction, so a valley's floor is the point that reaches
    // furthest along it. For direction 90 a floor at row 5 between rims at rows 0 and 1 has height
    // -5 against 0 and -1. The lower rim counts, which gives a depth of 4.
    std::vector<double> heights;
    for (const CImagePoint point : points)
        heights.push_back(-Reach(point, direction));
    double deepest = 0;
    for (auto at = heights.begin(); at != heights.end(); ++at) {
        // Both ranges include the point itself, so the rim is never below it and the difference
        // never negative. A slope that only rises or only falls therefore has depth 0.
        const double rim = std::min(*std::max_element(heights.begin(), at + 1), *std::max_element(at, heights.end()));
        deepest = std::max(deepest, rim - *at);
    }
    return deepest;
}

/// The largest distance of a point from the hull edge above it, by wrapping the shape like a gift.
double DeepestDent(std::span<const CImagePoint> chain) {
    const int count = static_cast<int>(chain.size());
    // The cross product of the edge and the way to the point, divided by the edge's length, is the
    // signed distance from the edge's line. On a chain that runs clockwise on the screen it is
    // positive inside: for an edge to the right, a point one row below gives 1.
    const auto inwards = [&](int a, int b, CImagePoint point) {
        const CImageVector edge = chain[b] - chain[a], way = point - chain[a];
        return (edge.dx * way.dy - edge.dy * way.dx) / std::hypot(edge.dx, edge.dy);
    };
    double deepest = 0;
    for (int a = 0; a < count; ++a) {
        // Looks for the hull edge that leaves a: the first later point b for which no point of the
        // chain lies outside the line from a to b. If a is not a corner or border point of the
        // hull, no b qualifies and a adds nothing.
        for (int b = (a + 1) % count; b != a; b = (b + 1) % count) {
            // A chain can pass the same place twice, and two equal points give no edge direction
            // to measure against, so such a pair is skipped before the scan.
            if (chain[a] == chain[b] || !std::ranges::all_of(chain, [&](auto p) { return inwards(a, b, p) >= 0; }))
                continue;
            // Only the points between a and b along the chain belong to the dent under this edge.
            // Points elsewhere may lie far from its line without being a dent of it.
            for (int i = a; i != b; i = (i + 1) % count)
                deepest = std::max(deepest, inwards(a, b, chain[i]));
            break;
        }
    }
    return deepest;
}

// Runs each measure of a stretch beside a brute-force scan of the same points. The tolerances
// allow for the rounding of the fixed numbers and of oblique directions, while the choice of
// nearest pixel and the least gap must match exactly.
TEST(ContourParts, AgreeWithPlainScansOfTheirPoints) {
    for (const CRLEImage& glyph : Glyphs()) {
        const std::vector<CSingleContourPart> stretches = Stretches(*Place(glyph));
        for (const CSingleContourPart& stretch : stretches) {
            const std::vector<CImagePoint> points = PointsOf(stretch);
            // The range goes beyond -180 to 180 on both sides, so these measures must also accept
            // directions that are not yet brought round, such as -240 or 330.
            for (int direction = -240; direction < 360; direction += 30) {
                const auto [back, front] = std::ranges::minmax(points, {}, [&](auto p) { return Reach(p, direction); });
                // The reach is compared rather than the pixel, because several pixels can lie
                // equally far along a direction and either choice would be right.
                EXPECT_NEAR(Reach(stretch.ExtremePixel(direction).Point(), direction), Reach(front, direction), 0.05);
                EXPECT_NEAR(FixedToDouble(stretch.ExtentAlong(direction)),
                            Reach(front, direction) - Reach(back, direction), 0.6);
                // Along the axes the heights are whole pixels, so the depth must agree exactly. At
                // other angles up to one pixel of rounding is accepted.
                EXPECT_NEAR(FixedToDouble(stretch.MaxConcavityDepth(direction)), DeepestValley(points, direction),
                            direction % 90 == 0 ? 1e-6 : 1.0);
                for (const Bend bend : {Bend::Left, Bend::Right}) {
                    // The depth for one bend can never exceed the depth taken over both, and a
                    // pixel is reported exactly when that bend's depth is above zero. Callers can
                    // thus test the pixel instead of the depth.
                    const CFixedNumber depth = stretch.ConcavityDepth(direction, bend);
                    EXPECT_LE(depth.Raw(), stretch.MaxConcavityDepth(direction).Raw());
                    EXPECT_EQ(stretch.ConcavityPixel(direction, bend).IsDefined(), depth > 0_fx);
                }
            }

            const CImagePoint probe = At(12, 25);
            // Among equally near points the plain scan returns the first in chain order. As the
            // test compares points and not distances, the stretch has to settle ties the same way.
            const CImagePoint nearest = std::ranges::min(points, {}, [&](auto p) { return SquaredDistance(p, probe); });
            EXPECT_EQ(stretch.NearestPixel(probe).Point(), nearest);
            EXPECT_NEAR(FixedToDouble(stretch.DistanceToPoint(probe)), std::sqrt(SquaredDistance(nearest, probe)), 0.8);

            // Tries every pair of points between this stretch and the last one. Only the squared
            // length is compared, since different pairs may be equally close; when the last
            // stretch meets itself the least is 0.
            int least = INT32_MAX;
            for (const CImagePoint from : points) {
                for (const CImagePoint to : PointsOf(stretches.back()))
                    least = Min(least, SquaredDistance(from, to));
            }
            const CImageSegment gap = stretch.DistanceTo(stretches.back());
            EXPECT_EQ(SquaredDistance(gap.start, gap.end), least);
        }
    }
}

// Compares the hull deviation of an outer contour with the gift-wrapped one, on letters with deep
// bays, a round one and small drawings whose chains touch themselves.
TEST(ContourParts, HullDeviationIsTheDeepestDent) {
    for (const char* letter : {"C", "E", "k", "o", "S", "V"}) {
        const CImage image = Place(RenderLine(letter, {.font = HeavySansFont, .size = 36}).image);
        const CConnectedContour outline = image->OuterContours().LargestContour();
        EXPECT_NEAR(FixedToDouble(outline.HullDeviation()), DeepestDent(outline.Contour().Pixels()), 0.6) << letter;
    }
    // Their chains pass the rightmost pixel twice, beside a hole.
    for (const CTextArt& art :
         {CTextArt{"##..#", "#.#.#", ".###.", "..###", ".###."}, CTextArt{"..#.#", "###.#", ".#.##", "####."}}) {
        const CImage image = Place(ImageFromArt(art));
        const CConnectedContour outline = image->OuterContours().LargestContour();
        EXPECT_NEAR(FixedToDouble(outline.HullDeviation()), DeepestDent(outline.Contour().Pixels()), 0.6) << art[0];
    }
}

TEST(ContourParts, MovingTheFrameOnlyMovesTheAnswers) {
    // Measures one glyph placed at a given offset and returns the answers as plain integers.
    // Positions are noted relative to the offset, while widths, counts and angles go in as they
    // are, so two placements must yield identical lists.
    const auto measure = [](const CRLEImage& glyph, int left, int top) {
        const CImage image = Place(glyph, left, top);
        const CRasterAndContourTools tools(image);
        std::vector<int> answers;
        const auto note = [&](std::initializer_list<int> values) { answers.insert(answers.end(), values); };
        const auto notePoint = [&](CImagePoint point) { note({point.x - left, point.y - top}); };
        // An undefined pixel leaves a single -1 where a defined one leaves two numbers. If a
        // search succeeds in one frame only, the lists differ in length and the comparison fails.
        const auto notePixel = [&](const CContourPixel& pixel) { pixel ? notePoint(pixel.Point()) : note({-1}); };

        const CImagePoint centre = tools.ImageRect().Center();
        notePoint(tools.InkCentre(tools.ImageRect().LeftHalf()));
        // Pen width and density do not depend on the place and are noted raw. The two ink centres
        // are positions in fixed numbers, so the offset has to be converted before it is taken
        // off.
        note({tools.PenWidthInRect(tools.ImageRect().TopHalf()).Raw(), tools.InkDensity().Raw(),
              (tools.InkCentreX(tools.ImageRect().TopHalf()) - FixedFromInt(left)).Raw(),
              (tools.InkCentreY(tools.ImageRect().RightHalf()) - FixedFromInt(top)).Raw()});
        for (int direction = -150; direction <= 180; direction += 30) {
            const CContourPixel extreme = tools.ExtremePixelInImage(direction);
            notePixel(extreme);
            notePixel(tools.CastRayToInk({centre, direction}));
            notePixel(tools.CastRayOutOfInk({centre, direction}));
            // Adding to the direction leaves the range of -180 to 180 on purpose: at 180 this call
            // gets 360, and the sector below gets 300 and 60.
            notePixel(tools.ContourPixelNear(extreme.Point(), direction + 180));
            notePixel(tools.NearestContourPixelInSector(extreme.Point(), direction + 120, direction - 120));
            note({tools.RayCrossings({centre, direction}), tools.StrokeWidthAt(extreme).Raw(),
                  tools.StrokeNormalAt(extreme)});
            for (const CSingleContourPart& stretch : Stretches(*image)) {
                notePixel(stretch.ConcavityPixel(direction, Bend::Left));
                notePixel(stretch.PixelTowards(centre, direction));
                notePixel(stretch.PixelInSector(centre, direction, direction + 40));
                notePixel(stretch.NearestPixelWithDirection(centre, direction));
                note({stretch.ConcavityCount(direction, 1024_fx, Bend::Right), stretch.ExtentAlong(direction).Raw()});
            }
        }
        for (const CSingleContourPart& stretch : Stretches(*image)) {
            // The origin of the fitted line is a position and is noted relative to the frame. The
            // line's direction is covered by the stretch's own direction in the next entry.
            notePoint(stretch.FittedLine().origin);
            note({stretch.Direction(), stretch.HullDeviation(Bend::Right, 512_fx).Raw(),
                  stretch.ChordDeviationPos().Raw(), stretch.MaxConcavityOpening(90),
                  stretch.ConcavityOpening(0, Bend::Left)});
        }
        return answers;
    };
    // The lists are compared exactly, without tolerance. A measure whose rounding depends on the
    // size of the coordinates would differ between the origin and an offset of (3000, 2000).
    for (const CRLEImage& glyph : Glyphs())
        EXPECT_EQ(measure(glyph, 0, 0), measure(glyph, 3000, 2000));
}

TEST(ContourParts, MeasureTheBaysOfAComb) {
    const CImage comb = Place(ImageFromArt({
        "##..............",  //
        "##.....##....###",  //
        "##.....##....###",  //
        "##.....#########",  //
        "##.....#########",  //
        "################",  //
        "################",  //
    }));
    const CConnectedContour outline = comb->OuterContours().TopmostContour();
    // The stretch runs along the top of the comb from left to right: down into the wide bay, over
    // the middle tooth, through the shallow bay and up the right tooth.
    const CSingleContourPart teeth =
        MakeSingleContourPart(outline.NearestPixel(At(0, 0)), outline.NearestPixel(At(15, 1)));

    // The wide bay has its floor at row 5. Its left rim is at row 0 and its right rim, the middle
    // tooth, at row 1; the lower rim decides, so the depth is 5 - 1 = 4.
    EXPECT_EQ(teeth.MaxConcavityDepth(90), FixedFromInt(4));
    EXPECT_EQ(teeth.ConcavityDepth(90, Bend::Left), FixedFromInt(4));
    EXPECT_EQ(teeth.ConcavityDepth(90, Bend::Right), 0_fx);
    // Seen upwards, the teeth become the valleys. The middle tooth tops out at row 1 between
    // floors at rows 5 and 3, and the nearer floor gives 3 - 1 = 2.
    EXPECT_EQ(teeth.ConcavityDepth(-90, Bend::Right), FixedFromInt(2));  // the middle tooth
    // The floor of the wide bay spans columns 2 to 6 at one depth, and the answer is its middle
    // pixel, not its first.
    EXPECT_EQ(teeth.ConcavityPixel(90, Bend::Left).Point(), At(4, 5));
    // Fixed numbers hold 1024 to a pixel, so the thresholds are one, two and four pixels. The bays
    // are 4 and 2 deep and must be deeper than the threshold to count: both pass 1, only the wide
    // one passes 2, and neither passes 4.
    EXPECT_EQ(teeth.ConcavityCount(90, 1024_fx, Bend::Left), 2);
    EXPECT_EQ(teeth.ConcavityCount(90, 2048_fx, Bend::Left), 1);
    EXPECT_EQ(teeth.ConcavityCount(90, 4096_fx, Bend::Left), 0);
    EXPECT_EQ(teeth.MaxConcavityOpening(90), 6);  // five white columns, and the left wall runs on
    EXPECT_EQ(teeth.ConcavityOpening(90, Bend::Left), 6);
    // Openings are measured only along the axes; an oblique direction is refused with an exception
    // instead of being rounded to the nearest axis.
    EXPECT_THROW(teeth.MaxConcavityOpening(45), Cvx::CException);
    // The chord goes from (0, 0) to (15, 1), and the furthest point is the left end of the wide
    // bay's floor at (2, 5). Its distance is (15 * 5 - 1 * 2) / sqrt(226) = 73 / 15.03, about
    // 4.86.
    EXPECT_NEAR(FixedToDouble(teeth.ChordDeviationPos()), 4.86, 0.15);
    EXPECT_THROW(teeth.ChordArea(), Cvx::CException);
    // Row 2 crosses three separate runs of ink, and the outline is met on entering and on leaving
    // each, hence 6.
    EXPECT_EQ(outline.CountLineCrossings({At(0, 2), 0}), 6);
    EXPECT_THROW(CRasterAndContourTools::ContourLineCrossings(outline.Contour(), {At(0, 2), 45}), Cvx::CException);

    // The two walls of the wide bay follow the order of the chain: the left one is walked
    // downwards, the right one upwards. This order gives them opposite directions.
    const CSingleContourPart leftWall(outline.NearestPixel(At(1, 1)), outline.NearestPixel(At(1, 4)));
    const CSingleContourPart rightWall(outline.NearestPixel(At(7, 4)), outline.NearestPixel(At(7, 1)));
    // The line passes through column 1, but its origin lies at row 0 although the stretch starts
    // at row 1. Comparing lines for equality relies on such a fixed choice of origin.
    EXPECT_EQ(leftWall.FittedLine(), (CImageLine{At(1, 0), 90}));
    EXPECT_EQ(rightWall.Direction(), -90);
    // The tangent is reported as 90 even though this wall is walked at -90, so it does not tell
    // which way the chain runs.
    EXPECT_EQ(rightWall.VerticalTangent(1024_fx), (CImageLine{At(7, 0), 90}));
    EXPECT_FALSE(teeth.HorizontalTangent(900_fx).IsDefined());
    // The gap is made of the white pixels between the walls: with ink at columns 1 and 7 it runs
    // from column 2 to column 6.
    const CImageSegment gap = leftWall.ArcsBetween(rightWall);
    EXPECT_EQ(std::pair(gap.start.X(), gap.end.X()), std::pair(2, 6));
}

TEST(ContourParts, NoValleyIsMadeUpAtTheFarEndOfALongSlant) {
    // A triangle 1500 pixels across with one pixel jutting out at its far corner. Seen at 45 degrees, the stretch
    // from that corner starts more than 32768 subpixels below its middle: it is walled in there by its own first
    // pixels, not by a floor at the edge of 16 bits, which would make a valley 16 pixels deep.
    const CImage triangle = Place(
        ImageFromPixels(1502, 1501, [](int x, int y) { return (y <= x && x <= 1500) || (x == 1501 && y == 1500); }));
    const CConnectedContour outline = triangle->OuterContours().LargestContour();
    const CContourPixel spur = outline.NearestPixel(At(1501, 1500));
    // Starting one pixel before the spur keeps the spur inside the stretch as a small real valley.
    // Along 45 degrees (1500, 1499) and (1501, 1500) differ by 2 / sqrt(2), about 1.41.
    const CSingleContourPart stretch(spur.Prev(1), outline.NearestPixel(At(0, 0)));
    const double dent = DeepestValley(PointsOf(stretch), 45);
    // Confirms first that the plain scan finds only this tiny dent. Without it the comparisons
    // below would prove little, since they only set an upper limit.
    ASSERT_LT(dent, 1.5);
    EXPECT_LE(FixedToDouble(stretch.MaxConcavityDepth(45)), dent);
    for (const Bend bend : {Bend::Left, Bend::Right})
        EXPECT_LE(FixedToDouble(stretch.ConcavityDepth(45, bend)), dent);
}

TEST(ContourParts, AnExtremePointPassedTwiceIsTakenOnTheSideThatFaces) {
    const CImage hairline = Place(ImageFromArt({"#", "#", "#", "#", "#"}));
    // Rectangle bounds are inclusive, so this one holds the single pixel (0, 2). The chain passes
    // it once going down and once coming back up, and the tangent tells which pass was chosen.
    const CImageRect middle = CImageRect::Make(0, 2, 0, 2);
    const CConnectedContour outline = hairline->OuterContours().LargestContour();
    // The pass going down at 90 has the right side as its outside, and the pass going up at -90
    // the left side. The direction asked for must pick the pass that faces it, even when it is
    // oblique, as 170 is.
    EXPECT_EQ(outline.ExtremePixelInRect(0, middle).TangentDirection(), 90);
    EXPECT_EQ(outline.ExtremePixelInRect(180, middle).TangentDirection(), -90);
    EXPECT_EQ(CRasterAndContourTools(hairline).ExtremePixel(middle, 170).TangentDirection(), -90);
    // Below the middle pixel lies ink, so the second side is asked: the image's search brings a direction round
    // first, a stretch's refuses one that is not.
    const CContourPixel right = outline.ExtremePixelInRect(90, middle);
    EXPECT_EQ(right, outline.ExtremePixelInRect(0, middle));
    // 450 is one full turn beyond 90, so the image's search must return the same pass as for 90.
    EXPECT_EQ(CRasterAndContourTools(hairline).ExtremePixel(middle, 450), right);
    EXPECT_THROW(outline.ExtremePixelInRect(450, middle), Cvx::CAssertionFailure);
    EXPECT_EQ(outline.ExtremePixelInRect(-180, middle), outline.ExtremePixelInRect(180, middle));

    const CContourPixel top = outline.ExtremePixel(-90);
    // The chain of this hairline has 8 entries: two ends and three inner pixels passed twice.
    // Steps count modulo 8 with either sign, so -11 forwards equals 3 backwards, and -9 backwards
    // equals 1 forwards.
    EXPECT_EQ(top.Next(-11), top.Prev(3));
    EXPECT_EQ(top.Prev(-9), top.Next(1));
}

/// The text of the failed check that the action ends in, or "" when it ends otherwise.
template <class Action>
std::string FailedCheck(Action action) {
    // Only the assertion failure is turned into text. Another kind of exception passes through and
    // ends the calling test.
    try {
        action();
    } catch (const Cvx::CAssertionFailure& failure) {
        return failure.what();
    }
    return "";
}

// Each check that names its condition fails at its own place, and its report is that place alone, as for a check that
// names nothing.
TEST(ContourParts, AFailedCheckReportsItsPlace) {
    const CRasterAndContourTools tools(Place(ImageFromArt({"##", "##"})));
    // Each case pairs an action that must fail a check with a part of the file name expected in
    // its report. The division results are cast to void because only the check inside the operator
    // matters.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { CSingleContourPart().ExtremePixelInRect(0, CImageRect::Make(0, 0, 5, 5)); }, "SingleContourPart.cpp"},
        {[] { CConnectedContour().ExtremePixel(90); }, ".cpp"},
        {[&] { tools.NearestContourPixelInSector(CImagePoint(), 0, 90); }, "Rays.cpp"},
        {[&] { tools.StrokeNormalAt(CContourPixel()); }, "Rays.cpp"},
        {[] { static_cast<void>(IntDivideToFixed(3, 0)); }, "FixedNumber.h"},
        {[] { static_cast<void>(1024_fx / 0_fx); }, "FixedNumber.h"},
    };
    for (const auto& [action, file] : cases) {
        const std::string text = FailedCheck(action);
        // A report must open with the internal error prefix and name the right file. It must not
        // contain the word for the failed condition, or it would carry more than its place.
        EXPECT_TRUE(text.starts_with("Internal error in ")) << text;
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_EQ(text.find("undefined"), std::string::npos) << text;
    }
}

/// The pixel that a search offered each pixel in turn settles on; a point passed twice is only known by its point.
void ExpectFoundBy(const CContourPixel& found, const CExtremePixelSearch& plain) {
    // Both searches must agree on whether there is a result before its point is read. A failed
    // assertion here leaves only this helper, so the calling loop carries on.
    ASSERT_EQ(found.IsDefined(), static_cast<bool>(plain.Best()));
    if (!found)
        return;
    ASSERT_EQ(found.Point(), plain.BestPoint());
    // With a single pass the contour and index must match as well. With two passes the caller may
    // rightly settle on the other one, so the point alone is compared.
    if (!plain.IsPassedTwice()) {
        ASSERT_EQ(found, CContourPixel(plain.Best()));
    }
}

TEST(ContourParts, AnExtremeSearchOverARunMatchesOneOverEachPixel) {
    // Hairlines pass their extreme points twice; lone pixels are contours of one pixel; rectangles cut contours; a
    // run split in pieces is a stretch round the start of its contour.
    std::vector<CImage> images{
        Drawn([](int x, int y) { return (x == 30 && y > 20 && y < 70) || (y == 50 && x > 20); }),
        Drawn([](int x, int y) { return (x == 10 && y == 10) || (x == 40 && y == 40) || (x == 60 && y > 38); })};
    for (const CRLEImage& glyph : Glyphs())
        images.push_back(Place(glyph, 300, 20));
    for (const CImage& image : images) {
        const CImageRect box = image->ContourImage().VertexRect();
        // The rectangles ask for different cuts: the whole image, its left half, and a band of
        // eleven rows that also leaves out three columns at each side.
        const CImageRect half = CImageRect::Make(box.left, box.top, (box.left + box.right) / 2, box.bottom);
        const CImageRect middle = CImageRect::Make(box.left + 3, (box.top + box.bottom) / 2 - 5, box.right - 3,
                                                   (box.top + box.bottom) / 2 + 5);
        for (const CImageRect rect : {box, half, middle}) {
            // Directions brought round, as a stretch takes them: -180 could meet the second side's refusal.
            for (int direction = -165; direction <= 180; direction += 15) {
                // Both searches live across all contours of the image, so a later contour has to
                // beat or tie the best found so far, exactly as it does in the pixel-by-pixel
                // search.
                CExtremePixelSearch eachPixel(direction, rect), eachRun(direction, rect);
                for (const CContour& contour : image->ContourImage().AllContours()) {
                    const std::span<const CImagePoint> pixels = contour.Pixels();
                    for (int i = 0; i < contour.PixelCount(); ++i)
                        eachPixel.Offer(contour, i, pixels[i]);
                    // Three runs, so that a later run often reaches only as far as the best so far.
                    const int n = contour.PixelCount();
                    // The cuts divide the chain without overlap or gap. A contour of one pixel
                    // gives 0, 0, 0, 1, so the first two runs are empty and must leave the search
                    // unchanged.
                    const int cuts[] = {0, n / 3, n / 2, n};
                    for (int k = 0; k < 3; ++k)
                        eachRun.OfferRun(contour, cuts[k], pixels.subspan(cuts[k], cuts[k + 1] - cuts[k]));
                }
                // Contour, index and the mark for a second pass must all agree, not just the
                // point, so that ties are settled alike by both ways of offering.
                ASSERT_EQ(eachRun.Best().contour, eachPixel.Best().contour) << direction;
                ASSERT_EQ(eachRun.Best().pixelIndex, eachPixel.Best().pixelIndex) << direction;
                ASSERT_EQ(eachRun.IsPassedTwice(), eachPixel.IsPassedTwice()) << direction;

                // The callers: the outer contours of the image, and stretches, some of them round the chain's end.
                CExtremePixelSearch outer(direction, rect);
                // Mirrors the image's search: only outer contours are offered, so holes never win,
                // and one whose rectangle misses the wanted one is left out entirely.
                for (const CContour& contour : image->ContourImage().Children()) {
                    for (int i = 0; contour.GetPixelRect().Overlaps(rect) && i < contour.PixelCount(); ++i)
                        outer.Offer(contour, i, contour.Pixels()[i]);
                }
                ExpectFoundBy(CRasterAndContourTools(image).ExtremePixel(rect, direction), outer);
                for (const CSingleContourPart& stretch : Stretches(*image)) {
                    // The index handed on is the one in the whole contour, not the position within
                    // the stretch. A wrapped stretch thus offers its pixels under the same indices
                    // as the contour does.
                    CExtremePixelSearch plain(direction, rect);
                    stretch.ForEachPoint(
                        [&](CImagePoint point, int index) { plain.Offer(stretch.Contour(), index, point); });
                    ExpectFoundBy(stretch.ExtremePixelInRect(direction, rect), plain);
                }
            }
        }
    }
}

TEST(ContourParts, SmallShapesGiveExactValues) {
    const CImage square = Place(ImageFromRects(11, 11, {{0, 0, 11, 11}}));
    const CConnectedContour outline = square->OuterContours().LargestContour();
    const CContour& chain = outline.Contour();
    const CContourPixel topRight = outline.NearestPixel(At(10, 0));
    // At the corner the chain turns from going right (0) to going down (90), and the tangent lies
    // halfway at 45. Two pixels earlier the corner no longer has an influence and the tangent is
    // 0.
    EXPECT_EQ(topRight.TangentDirection(), 45);
    EXPECT_EQ(topRight.Prev(2).TangentDirection(), 0);
    EXPECT_EQ(outline.NearestPixel(At(5, 10)).TangentDirection(), 180);
    // The outer rectangle lies one pixel outside the ink on each side: ink from 0 to 10 gives -1
    // to 11.
    EXPECT_EQ(outline.OuterRect(), CImageRect::Make(-1, -1, 11, 11));

    // A stretch of one pixel has no length but claims its whole contour.
    const CSingleContourPart dot(chain, 5, 5);
    EXPECT_EQ(dot.Length(), 0);
    for (int index = 0; index < chain.PixelCount(); ++index)
        EXPECT_TRUE(dot.ContainsPixel({chain, index}));
    EXPECT_EQ(dot.DistanceToPoint(At(dot.FirstPoint().x + 3, dot.FirstPoint().y)), 3072_fx);

    // The chord orients the fitted direction.
    EXPECT_EQ(CSingleContourPart(outline.NearestPixel(At(1, 0)), outline.NearestPixel(At(8, 0))).Direction(), 0);
    EXPECT_EQ(CSingleContourPart(outline.NearestPixel(At(8, 10)), outline.NearestPixel(At(1, 10))).Direction(), 180);

    // A hairline's chain passes its inner pixels twice: a stretch there and back is closed.
    const CImage hairline = Place(ImageFromArt({"#", "#", "#", "#", "#"}));
    const CConnectedContour stroke = hairline->OuterContours().LargestContour();
    const CContourPixel bottom = stroke.ExtremePixel(90);
    // Three steps before and three after the bottom pixel both land on row 1, once on the way down
    // and once on the way up. The length counts the 6 steps walked, and as the chord has no
    // length, both deviations become the distance from its point to the bottom, 3 pixels.
    const CSingleContourPart loop(bottom.Prev(3), bottom.Next(3));
    EXPECT_EQ(loop.FirstPoint(), loop.LastPoint());
    EXPECT_EQ(loop.Length(), 6);
    EXPECT_EQ(loop.ChordDeviationPos(), 3072_fx);
    EXPECT_EQ(loop.ChordDeviationNeg(), 3072_fx);

    // From inside a ring a ray meets the hole's contour first, and never behind its origin.
    const CImage ring = Drawn([](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 33) < 4; });
    const CConnectedContour hole = ring->OuterContours().LargestContour().HolesAsSet().Contours().front();
    const CRasterAndContourTools tools(ring);
    for (const int direction : {0, 90, 180, -90, 45, -135}) {
        EXPECT_EQ(hole.PixelTowards(At(50, 50), direction).Point(), tools.CastRayToInk({At(50, 50), direction}).Point())
            << direction;
    }
}

TEST(ContourParts, TheStrokeWidthOfALongBarIsHalfAPixelEvenPastWhat32BitsHold) {
    // Its outline is 46400 long and its area 46400: the discriminant passes 2^31.
    const CImage bar = Place(ImageFromRects(23200, 2, {{0, 0, 23200, 2}}));
    const CConnectedContour outline = bar->OuterContours().LargestContour();
    // The outline has 2 * 23199 + 2 * 1 = 46400 steps and the area is 23200 * 2 = 46400. Squared,
    // 46400 is 2152960000, just beyond 2147483648, so the width needs wider arithmetic to come out
    // as half a pixel.
    EXPECT_EQ(outline.Contour().GetSubtreePerimeter(), 46400);
    EXPECT_EQ(outline.Contour().GetSubtreeArea(), 46400);
    EXPECT_EQ(outline.StrokeWidth(), 512_fx);
}

TEST(ContourParts, UndefinedOnesFailTheCheckOrFindNothing) {
    const CSingleContourPart none = MakeSingleContourPart({}, {});
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.NearestPixel(At(0, 0)));
    // Not every undefined part throws: the stroke width answers -1 pixel, and searches such as the
    // nearest pixel or the largest contour return something undefined that the caller can test.
    // Measures with no such answer fail the check.
    EXPECT_EQ(CConnectedContour().StrokeWidth(), -1024_fx);
    EXPECT_FALSE(CMultipleContourParts().LargestContour());
    EXPECT_THROW(none.MaxConcavityDepth(0), Cvx::CException);
    EXPECT_THROW(none.BoundingRect(), Cvx::CException);
    EXPECT_THROW(CContourPixel().Point(), Cvx::CException);
    EXPECT_THROW(CMultipleContourParts().NearestPixel(At(0, 0)), Cvx::CException);

    // Lying on no contour, an undefined stretch holds the undefined pixel and meets another undefined stretch, but no
    // defined pixel or stretch; an undefined whole contour fails the check.
    const CImage square = Place(ImageFromRects(5, 5, {{0, 0, 5, 5}}));
    const CSingleContourPart side =
        CSingleContourPart::WholeContour(square->OuterContours().LargestContour().Contour());
    EXPECT_TRUE(none.ContainsPixel({}));
    EXPECT_TRUE(none.Overlaps(MakeSingleContourPart({}, {})));
    EXPECT_FALSE(none.ContainsPixel(side.FirstPixel()));
    EXPECT_FALSE(none.Overlaps(side));
    EXPECT_FALSE(side.Overlaps(none));
    EXPECT_FALSE(side.ContainsPixel({}));
    EXPECT_THROW(CConnectedContour().ContainsPixel({}), Cvx::CException);

    // An undefined whole contour added takes the undefined stretches out before it fails the check.
    CMultipleContourParts merged;
    merged.MergePart(MakeSingleContourPart({}, {}));
    // The undefined stretch really is held as an element at this point, which is what makes the
    // empty sets after the exception meaningful.
    ASSERT_EQ(merged.Parts().size(), 1u);
    EXPECT_THROW(merged.AddContour(CConnectedContour()), Cvx::CException);
    EXPECT_TRUE(merged.Parts().empty());
    EXPECT_TRUE(merged.Contours().empty());
}

TEST(ContourSets, MergeAndCutStretches) {
    using CSpans = std::vector<std::pair<int, int>>;
    const CImage square = Place(ImageFromRects(11, 11, {{0, 0, 11, 11}}));  // a chain of 40 pixels
    const CContour& contour = square->ContourImage().AllContours().front();
    // Spans are start and end indices on the 40-pixel chain, and a start above the end wraps. For
    // example, 38 to 9 joins 2 to 5 and 8 to 12 into 38 to 12, while spans that together cover the
    // chain become one whole contour and leave no stretch behind.
    const struct {
        CSpans merged, cut, expected;
        int wholeContours = 0;
    } cases[] = {
        {{{15, 30}, {10, 20}}, {}, {{10, 30}}},
        {{{10, 20}, {12, 18}}, {}, {{10, 20}}},
        {{{2, 5}, {8, 12}, {30, 33}, {38, 9}}, {}, {{30, 33}, {38, 12}}},
        {{{10, 30}, {25, 15}, {1, 2}}, {}, {}, 1},
        {{{10, 30}, {25, 15}}, {{5, 9}}, {{9, 5}}},
        {{{0, 30}}, {{10, 20}}, {{0, 10}, {20, 30}}},
        {{{0, 8}, {12, 14}, {18, 30}}, {{5, 20}}, {{20, 30}, {0, 5}}},
        {{{10, 30}}, {{25, 15}}, {{15, 25}}},
    };
    for (const auto& [merged, cut, expected, wholeContours] : cases) {
        CMultipleContourParts set;
        for (const auto& [start, end] : merged)
            set.MergePart({contour, start, end});
        // A cut keeps its own end pixels in what remains: taking 10 to 20 from 0 to 30 leaves 0 to
        // 10 and 20 to 30. Cutting 5 to 9 from a whole contour turns it back into the stretch 9 to
        // 5.
        for (const auto& [start, end] : cut)
            set.RemovePart({contour, start, end});
        CSpans spans;
        for (const CSingleContourPart& stretch : set.Parts())
            spans.emplace_back(stretch.StartIndex(), stretch.EndIndex());
        // The order of the stretches is checked too, since a set appends the pieces it changes:
        // after the cut 5 to 20 the span 20 to 30 comes before 0 to 5.
        EXPECT_EQ(spans, expected);
        EXPECT_EQ(std::ssize(set.Contours()), wholeContours);
    }

    // The copy has the same shape, but its contours belong to another image. A set refuses to mix
    // stretches of different images, however alike they are.
    const CSingleContourPart foreign = square->CreateCopy()->OuterContours().LargestContour().AsStretch();
    EXPECT_THROW(square->OuterContours().MergePart(foreign), Cvx::CException);
}

// Added to itself, a set keeps what it holds, each element taken out and put back at its end, so that the first of
// two that tie becomes the second; taken from itself, it is left empty.
TEST(ContourSets, ASetGivenItselfTurnsItsOrderOrEmpties) {
    const CImage image = Place(ImageFromArt({"###.###.###.###", "###.###.###.###", "###.###.###.###"}));
    const std::span<const CContour> blobs = image->ContourImage().AllContours();
    ASSERT_EQ(blobs.size(), 4u);
    CMultipleContourParts set;
    set.AddContour(CConnectedContour(blobs[0]));
    set.AddContour(CConnectedContour(blobs[1]));
    set.MergePart({blobs[2], 1, 4});
    set.MergePart({blobs[3], 1, 4});
    set.AddAll(set);

    // Contours are compared by address, because the blobs have equal shapes and only their
    // identity shows that the order was turned.
    std::vector<const CContour*> contours;
    for (const CConnectedContour& contour : set.Contours())
        contours.push_back(&contour.Contour());
    EXPECT_EQ(contours, (std::vector<const CContour*>{&blobs[1], &blobs[0]}));
    std::vector<std::tuple<const CContour*, int, int>> stretches;
    for (const CSingleContourPart& stretch : set.Parts())
        stretches.emplace_back(&stretch.Contour(), stretch.StartIndex(), stretch.EndIndex());
    EXPECT_EQ(stretches, (std::vector<std::tuple<const CContour*, int, int>>{{&blobs[3], 1, 4}, {&blobs[2], 1, 4}}));
    // Both stretches have the same length, and the first in the set wins the tie. After the turn
    // that is the one on the last blob.
    EXPECT_EQ(&set.LongestPart().Contour(), &blobs[3]);

    set.RemoveAll(set);
    EXPECT_FALSE(set);
}

// The far end is looked for against the direction brought round first, so that a thin stroke, whose extremes are
// found by the side that faces second best, is measured at every direction.
TEST(ContourSets, MeasureThinStrokesAlongEveryDirection) {
    const CImage bar = Place(ImageFromArt({"#######"}));
    // Seven pixels in a row have an extent of 6, as it is measured between the first and the last
    // pixel rather than across their outer edges.
    EXPECT_EQ(bar->OuterContours().ExtentAlong(0), 6 * 1024_fx);
    const CImage diagonal = Place(ImageFromArt({"#....", ".#...", "..#..", "...#.", "....#"}));
    for (const CImage& image : {bar, diagonal}) {
        const CContour& contour = image->ContourImage().AllContours().front();
        const int count = contour.PixelCount();
        // Trying each start places the ends of the half-length stretch everywhere along the thin
        // chain, including stretches that turn round a tip and those that wrap.
        for (int start = 0; start < count; ++start) {
            const CMultipleContourParts set =
                CMultipleContourParts::FromPart({contour, start, (start + count / 2) % count});
            for (int direction = 1; direction <= 180; ++direction) {
                // The expected extent is the straight distance between the two extreme pixels as a
                // whole number, not its projection on the direction. Where pixels reach equally
                // far, the result depends on which one each search settles on, so both must choose
                // as the extent does.
                const int length =
                    PointDistance(set.ExtremePixel(direction - 180).Point(), set.ExtremePixel(direction).Point());
                EXPECT_EQ(set.ExtentAlong(direction), FixedFromInt(length)) << start << " " << direction;
            }
        }
    }
}

TEST(ContourSets, FollowTheNestingOfContours) {
    const CImage image = Place(ImageFromArt({
        "#########...",  //
        "#.....#.#..#",  //
        "#.###.###..#",  //
        "#.....###...",  //
        "#########...",  //
    }));
    const CConnectedContour frame = image->OuterContours().LargestAreaContour();
    // The five are the frame, its large hole, the one-pixel hole at (7, 1), the bar inside the
    // large hole and the separate bar at column 11.
    EXPECT_EQ(image->AllContours().Count(), 5);
    EXPECT_EQ(frame.HolesAsSet().Count(), 2);
    EXPECT_EQ(frame.HoleCount(1024_fx), 1);
    EXPECT_TRUE(frame.DescendantsAsSet().LargestContour().IsInside(frame));
    // Holes have negative areas. The large one spans 5 columns and 3 rows and counts -15, with the
    // three ink pixels inside it not taken off.
    EXPECT_EQ(frame.LargestChildContourInRect(image->Rect()).ContourArea(), -15);
    // This rectangle starts at column 5 and so only cuts the large hole. A child has to lie within
    // the rectangle to be considered, which leaves the one-pixel hole.
    EXPECT_EQ(frame.LargestChildContourInRect(CImageRect::Make(5, 0, 11, 4)).ContourArea(), -1);

    CMultipleContourParts others = ContoursWithoutContourOf(frame);
    // Both filters change the set in place, so a copy is taken first to let each start from the
    // same four contours. Inner ones are the two holes and the enclosed bar; the outer one is the
    // bar at column 11.
    CMultipleContourParts inner = others;
    inner.KeepInnerContours();
    EXPECT_EQ(inner.Count(), 3);
    others.KeepOuterContours();
    EXPECT_EQ(others.BoundingRect(), CImageRect::Make(11, 1, 11, 2));
    // The distance runs from pixel to pixel, from column 8 to column 11, and so is 3 although only
    // two white columns lie between.
    EXPECT_EQ(frame.DistanceToWholeContour(others.RightmostContour()).Length(), 3);
    EXPECT_EQ(image->OuterContours().ExtremePixel(0).X(), 11);

    // Taking a contour out removes its whole element; an undefined part lies on none and takes nothing out.
    CMultipleContourParts all = image->AllContours();
    all.RemoveContour(CConnectedContour());
    EXPECT_EQ(all.Count(), 5);
    all.RemoveContour(frame);
    // Only the frame's own contour goes. Its holes and the bar within them are separate elements
    // and stay in the set.
    EXPECT_EQ(all.Count(), 4);
    EXPECT_FALSE(all.ContainsPixel(frame.ExtremePixel(0)));
    CMultipleContourParts stretches;
    stretches.MergePart({frame.Contour(), 2, 9});
    stretches.MergePart({frame.Contour(), 14, 20});
    stretches.RemoveContour(CConnectedContour());
    EXPECT_EQ(stretches.Count(), 2);
    // Both stretches lie on the frame's contour, so one call with the whole contour removes them
    // together, though neither covers it.
    stretches.RemoveContour(frame);
    EXPECT_FALSE(stretches);

    // An undefined stretch merged into an empty set lies on no contour but the undefined one.
    CMultipleContourParts undefined;
    undefined.MergePart(CSingleContourPart());
    undefined.RemoveContour(frame);
    EXPECT_EQ(undefined.Count(), 1);
    undefined.RemoveContour(CConnectedContour());
    EXPECT_EQ(undefined.Count(), 0);
}

}  // namespace
}  // namespace Draveth::Testing
