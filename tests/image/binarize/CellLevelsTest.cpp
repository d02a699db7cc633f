/*
 * Checks how a threshold level is found for each cell of a band, step by step: the curves counted
 * from its pixels, the clusters and their labels, the level taken from these or from the
 * neighbouring cells, and the threshold for every column. The curves are compared with a slow
 * count made straight from their definitions. The later tests skip the pixels and fill in a cell's
 * curves, clusters or level by hand, so each step is tried alone.
 */
#include <gtest/gtest.h>

#include <random>

#include "image/binarize/ThresholdMaps.h"
#include "image/binarize/fit/CellLevels.h"
#include "image/binarize/fit/ClusterLabels.h"
#include "image/binarize/fit/Clusters.h"

namespace Draveth::Testing {
namespace {

/// Adds the pixel at (x, y) to the curves threshold by threshold.
void AddByDefinition(CHistoRow& curves, const CGrayImage& band, int x, int y, int maxFlatStep) {
    // Four greys make one level, so 0 to 255 become 0 to 63. The left, upper and corner neighbours
    // are read too, so x and y must be at least 1.
    const int own = band.Row(y)[x] / 4;
    const int left = band.Row(y)[x - 1] / 4;
    const int upper = band.Row(y - 1)[x] / 4;
    const int corner = band.Row(y - 1)[x - 1] / 4;
    ++curves.levelHist[own];
    for (const int other : {left, upper}) {
        const int step = std::abs(other - own);
        curves.flatHist[own] += step <= maxFlatStep;
        curves.flatHist[other] += step <= maxFlatStep;
        // An edge counts at each threshold that parts its two pixels. Levels 10 and 13 are parted
        // at 11, 12 and 13, and each of these gets one edge and a contrast of 3; equal levels add
        // nothing.
        for (int t = std::min(own, other) + 1; t <= std::max(own, other); ++t) {
            ++curves.edgeCount[t];
            curves.edgeContrast[t] += step;
        }
    }
    for (int t = 0; t <= LevelCount; ++t) {
        // Counts the paper pixels in a square of two by two. One adds 1, three take 1 away, and
        // two that touch only at a corner take 2 away; own and corner lie diagonally, so their
        // being alike tells that case. Over a whole image this sums to four times the Euler number
        // of the paper, with diagonal neighbours taken as joined.
        const int paper = (own < t) + (left < t) + (upper < t) + (corner < t);
        curves.eulerCurve[t] += (paper == 1) - (paper == 3) - 2 * (paper == 2 && (own < t) == (corner < t));
    }
}

TEST(CellCurves, EqualTheirDefinitions) {
    std::mt19937 random(3);
    // The greys go up to 4 * darkest + 3, so darkest is the highest level drawn. From 32 on a step
    // of 4 levels still counts as flat, below that only 3.
    for (const int darkest : {3, 31, 32, 63}) {
        CGrayImage band(50, 30, 300);
        for (int y = 0; y < 30; ++y)
            std::generate_n(band.MutableRow(y), 50, [&] { return random() % (4 * darkest + 4); });
        // One pixel at level 63 must not raise the flat step for the lighter bands. It lies in row
        // 0, which serves only as upper neighbour to the counted pixels.
        band.MutableRow(0)[9] = 255;
        CHistoRow expected;
        for (int y = 1; y < 30; ++y)
            for (int x = 6; x < 45; ++x)
                AddByDefinition(expected, band, x, y, darkest >= 32 ? 4 : 3);
        // Column 5 and row 0 take part only as neighbours, which is why the slow count starts at
        // column 6 and row 1.
        const CHistoRow curves(band, 5, 45);
        EXPECT_EQ(curves.levelHist, expected.levelHist);
        EXPECT_EQ(curves.flatHist, expected.flatHist);
        EXPECT_EQ(curves.edgeCount, expected.edgeCount);
        EXPECT_EQ(curves.edgeContrast, expected.edgeContrast);
        EXPECT_EQ(curves.eulerCurve, expected.eulerCurve);
    }
}

/// A cell with a peak of five levels around each of `peaks`.
CStripDesc CellWithPeaks(std::initializer_list<int> peaks, int normalLevel = NoLevel) {
    CStripDesc cell{.width = 80, .height = 100, .resolution = 300, .normalLevel = normalLevel};
    // Each peak gets 300, 600, 900, 600 and 300 over its five levels, so every peak has the same
    // weight. It must lie at least 2 levels inside the ends of the histogram. With no peaks the
    // cell stays blank.
    for (const int peak : peaks)
        for (int offset = -2; offset <= 2; ++offset)
            cell.curves.flatHist[peak + offset] = 300 * (3 - std::abs(offset));
    FindClusters(cell);
    return cell;
}

TEST(CellLevels, ComeFromTheValleysBesideLabelledClusters) {
    CStripDesc cell = CellWithPeaks({10, 40});
    ASSERT_EQ(cell.clusters.size(), 2);
    cell.clusters[0].label = cell.clusters[1].label = GreyLabel::Paper;
    // With paper alone there is a level only if the last argument allows it: 44, two above the
    // darker peak's end at 42.
    EXPECT_EQ(ThresholdFromLabels(cell, false), NoLevel);
    EXPECT_EQ(ThresholdFromLabels(cell, true), 44);
    cell.clusters[1].label = GreyLabel::Ink;
    // At equal mass the ink decides: 37 is just below the peak that starts at 38. One more unit of
    // mass on the paper moves the level to its side, 14, two above that peak's end at 12.
    EXPECT_EQ(ThresholdFromLabels(cell, false), 37);
    ++cell.clusters[0].mass;
    EXPECT_EQ(ThresholdFromLabels(cell, false), 14);
}

TEST(CellLabels, PaperReachesAsFarAsTheLightestThirdOfThePixels) {
    // One pixel of four at level 0 is below a third, so the paper goes on to the dark pixels at level 10.
    struct CCase {
        int lightest, darker;
        GreyLabel expected;
    };
    // One of three is exactly a third and already enough, so the paper ends at level 0, short of
    // the cluster that begins at 5, and no label is given.
    for (const CCase each : {CCase{1, 3, GreyLabel::Paper}, CCase{1, 2, GreyLabel::None}}) {
        CStripDesc cell{.width = 80, .height = 100, .resolution = 300};
        cell.curves.levelHist[0] = each.lightest;
        cell.curves.levelHist[10] = each.darker;
        cell.clusters.push_back({.lo = 5, .hi = 20, .mean = 15});
        LabelByShade(cell);
        EXPECT_EQ(cell.clusters[0].byShade, each.expected) << each.lightest << " of " << each.lightest + each.darker;
    }
}

TEST(CellLevels, ComeFromNeighboursThatLookAlike) {
    // The neighbours' clusters must recur in the cell, not the cell's in theirs; a blank cell resembles neither.
    CStripDesc withEdges = CellWithPeaks({});
    // Without any cluster, one edge interval is enough for the cell to take the mean of its
    // neighbours.
    withEdges.edgeIntervals.push_back({20, 30});
    struct CCase {
        const char* what;
        CStripDesc cell, left, right;
        int expected;
    };
    // Levels 20 and 26 from two alike neighbours give their mean, 23. At 20 and 30 they are too
    // far apart for a mean and 20 is taken. A blank cell takes 26 and no mean, even between blank
    // neighbours.
    const CCase cases[] = {
        {"alike", CellWithPeaks({10}), CellWithPeaks({10}, 20), CellWithPeaks({10}, 26), 23},
        {"far apart", CellWithPeaks({10}), CellWithPeaks({10}, 20), CellWithPeaks({10}, 30), 20},
        {"left unlike", CellWithPeaks({10}), CellWithPeaks({16}, 20), CellWithPeaks({10}, 26), 26},
        {"cell darker too", CellWithPeaks({10, 40}), CellWithPeaks({10}, 20), CellWithPeaks({10}, 26), 23},
        {"blank cell", CellWithPeaks({}), CellWithPeaks({10}, 20), CellWithPeaks({10}, 26), 26},
        {"all blank", CellWithPeaks({}), CellWithPeaks({}, 20), CellWithPeaks({}, 26), 26},
        {"edges alone", withEdges, CellWithPeaks({}, 20), CellWithPeaks({}, 26), 23},
    };
    for (const CCase& each : cases)
        EXPECT_EQ(FillFromNeighbours(each.cell, &each.left, &each.right, true), each.expected) << each.what;
}

TEST(ThresholdMaps, SlopeBetweenTheMiddleThirdsOfCells) {
    // Levels 20 and 40 are greys 80 and 160. The map is flat up to column 53, the end of the first
    // cell's middle third, and again from column 106, where the second cell's begins. Between them
    // it climbs 80 greys in 53 columns: column 54 gives 80 + 80 / 53 = 81 in whole numbers. The
    // clamp holds both flat ends.
    const std::vector cells{CellWithPeaks({}, 20), CellWithPeaks({}, 40)};
    const std::vector<uint8_t> map = FillStripMaps(cells, 160).normal;
    for (int x = 0; x < 160; ++x)
        EXPECT_EQ(map[x], std::clamp(80 + (x - 53) * 80 / 53, 80, 160)) << x;
}

}  // namespace
}  // namespace Draveth::Testing
