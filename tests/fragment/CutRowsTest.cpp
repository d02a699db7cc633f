#include "fragment/accents/CutRows.h"

#include <gtest/gtest.h>

#include "shape/MetricImage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

/// A body with a stem that runs through the whole line, `scale` times the size of a small letter.
CMetricImage StemThroughBody(int scale) {
    const int rows = 50 * scale;
    const CRLEImage image =
        ImageFromRects(12 * scale, rows, {{5 * scale, 0, 7 * scale, rows}, {0, 14 * scale, 12 * scale, 34 * scale}});
    return {image, {0, 0, image.Width(), rows}, 34 * scale, 20 * scale, 2};
}

// With no blank to cut at, the outline gives cuts through the ink, but only in pieces of up to 1200 rows; a taller
// one keeps its hints.
TEST(CutRows, GoThroughTheInkOfPiecesUpToTwelveHundredRows) {
    const CMetricImage tallest = StemThroughBody(24);
    ASSERT_EQ(tallest.Rows(), 1200);
    const CCutRowFinder finder(tallest, tallest.Rows(), false);
    const CCutRows top = finder.FindTopCuts({}), bottom = finder.FindBottomCuts({});
    EXPECT_TRUE(top.throughInk && bottom.throughInk);
    EXPECT_EQ(top.rows.size(), 2);
    EXPECT_EQ(bottom.rows.size(), 2);

    const CMetricImage taller = StemThroughBody(25);
    const CCutRowFinder tallFinder(taller, taller.Rows(), false);
    const int topHints[] = {100}, bottomHints[] = {1100};
    const CCutRows tallTop = tallFinder.FindTopCuts(topHints), tallBottom = tallFinder.FindBottomCuts(bottomHints);
    EXPECT_FALSE(tallTop.throughInk || tallBottom.throughInk);
    EXPECT_EQ(std::vector(tallTop.rows.begin(), tallTop.rows.end()), (std::vector{0, 100}));
    EXPECT_EQ(std::vector(tallBottom.rows.begin(), tallBottom.rows.end()), (std::vector{1250, 1100}));
}

// A mark of two rows over a blank of two and a body of eight: the blank is no third of the eight rows below it, so
// the cut under the mark stays, where dropping the remainder of 8 / 3 would take the blank for a third.
TEST(CutRows, KeepACutWhoseBlankIsLessThanAThirdOfTheRowsBelow) {
    const CRLEImage image = ImageFromRects(12, 12, {{4, 0, 8, 2}, {0, 4, 12, 12}});
    const CMetricImage piece{image, {0, 1, 12, 13}, 12, 12, 2};
    const CCutRows top = CCutRowFinder(piece, 20, false).FindTopCuts({});
    EXPECT_EQ(std::vector(top.rows.begin(), top.rows.end()), (std::vector{0, 2}));
}

// The best cut has the widest blank within the scan: a blank that begins before the scan's end counts only its rows
// up to there, though it is counted on to its end for the pruning. Here the scan ends at row 10: the blank under the
// first mark has 3 rows, the one under the second 2 of its 6.
TEST(CutRows, ChooseTheBestCutByTheBlankRowsWithinTheScan) {
    const CRLEImage image = ImageFromRects(10, 30, {{0, 0, 10, 3}, {0, 6, 10, 8}, {0, 14, 10, 30}});
    const CMetricImage piece{image, {0, 0, 10, 30}, 30, 30, 2};
    const CCutRows top = CCutRowFinder(piece, 30, true).FindTopCuts({});
    EXPECT_EQ(std::vector(top.rows.begin(), top.rows.end()), (std::vector{0, 3, 8}));
    EXPECT_EQ(top.best, 1);
}

// Blank rows before the first ink, as a piece left uncropped has, cut nothing off: neither end makes a cut of them.
TEST(CutRows, MakeNoCutOfBlankRowsBeforeTheFirstInk) {
    const CRLEImage image = ImageFromRects(10, 32, {{0, 2, 10, 4}, {0, 7, 10, 29}});
    const CMetricImage piece = CMetricImage::Uncropped(image, {0, 0, 10, 32}, 29, 28);
    const CCutRowFinder finder(piece, 40, true);
    const CCutRows top = finder.FindTopCuts({}), bottom = finder.FindBottomCuts({});
    EXPECT_EQ(std::vector(top.rows.begin(), top.rows.end()), (std::vector{0, 4}));
    EXPECT_EQ(top.best, 1);
    EXPECT_EQ(std::vector(bottom.rows.begin(), bottom.rows.end()), (std::vector{32}));
}

}  // namespace
}  // namespace Draveth::Testing
