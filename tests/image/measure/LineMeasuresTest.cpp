#include <gtest/gtest.h>

#include "image/measure/FloodingAnalyzer.h"
#include "image/measure/GapFinder.h"
#include "image/measure/GridPeriodFinder.h"
#include "image/measure/IntHistogram.h"
#include "image/measure/LeaderFinder.h"
#include "image/rle/RleBound.h"
#include "image/rle/RleRowMeasures.h"
#include "support/RenderedLine.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr std::string_view Sentence = "The quick brown fox jumps over the lazy dog, and then some more";

std::vector<CGridInterval> GapIntervals(const CRenderedLine& line) {
    CGapFinder finder(line.image, line.xHeight);
    finder.FindGaps();
    std::vector<CGridInterval> intervals;
    for (const CGap& gap : finder.Gaps())
        intervals.push_back({gap.start, gap.end, gap.width > line.xHeight});
    return intervals;
}

bool Search(CGridPeriodFinder& finder, int minPeriod, int maxPeriod) {
    finder.minPeriod = minPeriod;
    finder.maxPeriod = maxPeriod;
    return finder.FindPeriod(GridMode::MoreOfBoth);
}

TEST(GridPeriodFinder, FindsTheFractionalPitchOfMonospaceText) {
    for (const double size : {30.7, 42.3, 55.9}) {
        const CRenderedLine line =
            RenderLine(Sentence, {.font = MonoFont, .size = size, .margin = 10, .snapsToPixels = false});
        const auto intervals = GapIntervals(line);
        CGridPeriodFinder finder(intervals, 1, 20, 1);
        ASSERT_TRUE(Search(finder, line.xHeight * 2 / 3, line.xHeight * 3 / 2));
        // Wide gaps admit a few neighbouring periods, of which the largest wins.
        EXPECT_NEAR(finder.BestPeriod().ToDouble(), line.advance / Sentence.size(), 0.15);
        EXPECT_EQ(finder.CellBoundaries().size(), Sentence.size() + 1);
    }
    const auto proportional =
        GapIntervals(RenderLine("millimetre illumination with minimal workmanship", {.size = 42}));
    CGridPeriodFinder finder(proportional, 1, 20, 0);
    EXPECT_FALSE(Search(finder, 14, 30));
}

TEST(GridPeriodFinder, GivesAShiftedSectionItsOwnOrigin) {
    std::vector<CGridInterval> intervals;
    for (int cell = 0; cell <= 24; ++cell) {
        const int x = 20 * cell + (cell > 12 ? 12 : 3);
        intervals.push_back({x, x + (cell == 12 ? 9 : 0), cell == 12});
    }
    CGridPeriodFinder finder(intervals, 1, 1, 0);
    ASSERT_TRUE(Search(finder, 19, 21));
    EXPECT_EQ(finder.BestPeriod(), 20);
    EXPECT_EQ(finder.WholeLineOrigin(), CGridPeriodFinder::NoOrigin);
    EXPECT_EQ(finder.Origins(), (std::vector{3, 12}));
    EXPECT_EQ(finder.CellBoundaries().back(), 492);
}

TEST(GapFinder, FallsBackToTheProjectionOnACrowdedLine) {
    const CRLEImage comb = ImageFromPixels(100, 2, [](int x, int y) { return y == 0 ? x % 2 == 1 : x > 0 && x < 50; });
    CGapFinder finder(comb, 30);
    finder.FindGaps();
    EXPECT_EQ(finder.GapCount(), 27);
    EXPECT_EQ(finder.GetInkWidth(), 74);
    EXPECT_EQ(finder.FindNearestGap(10), 0);
    EXPECT_EQ(finder.FindNearestGap(40), 1);
}

TEST(LeaderFinder, TellsLeadersFromPunctuation) {
    using enum LeaderKind;
    const std::pair<std::string_view, std::vector<LeaderKind>> cases[] = {
        {"Chapter One . . . . . . . . . . . 17", {Dots}},
        {"Wait . . . . and see", {}},
        {"Wait . . . . . and see", {Dots}},
        {"Name ________ age ______", {LowLine, LowLine}},
        {"from ——— to", {Dash}},
        {"a well-known case – or not", {}}};
    for (const auto& [text, expected] : cases) {
        const CRenderedLine line = RenderLine(text, {.size = 42});
        const int width = line.image.Width(), height = line.image.Height();
        std::vector<int16_t> ink(width), tops(width + 1), bottoms(width + 1);
        RleRowsColumnHistogram(line.image.Rows(), ink.data(), width, height, 0);
        CRLEBound(line.image).FillLeftProfile(tops.data());
        CRLEBound(line.image).FillRightProfile(bottoms.data());

        CLeaderFinder finder(width, height, line.baseLine, line.xHeight, ink.data(), tops.data(), bottoms.data());
        finder.Find();
        std::vector<LeaderKind> kinds;
        for (const CLeader& leader : finder.Leaders())
            kinds.push_back(leader.kind);
        EXPECT_EQ(kinds, expected) << text;
    }
}

TEST(FloodingAnalyzer, JoinsDottedStrokesAndLeavesSolidPrintAlone) {
    const CRenderedLine solid = RenderLine(Sentence, {HeavySansFont, 42});
    EXPECT_EQ(CFloodingAnalyzer(solid.image, solid.xHeight, 1, false).Analyze(), FloodingVerdict::Solid);

    const CRLEImage dotted =
        ImageFromPixels(21, 21, [](int x, int y) { return (x + y) % 2 == 0 || x % 20 == 0 || y % 20 == 0; });
    CFloodingAnalyzer analyzer(dotted, 21, {5, 2}, false);
    EXPECT_EQ(analyzer.Analyze(), FloodingVerdict::Dotted);
    EXPECT_EQ(analyzer.RunCount(), 3);
    EXPECT_TRUE(analyzer.Run().IsEqual(ImageFromRects(24, 24, {{0, 0, 24, 24}})));

    const CRLEImage bump = ImageFromArt({"..#..", "#####", "#####"});
    EXPECT_TRUE(CFloodingAnalyzer(bump, 3, 1, true).Run().IsEqual(ImageFromRects(6, 4, {{0, 1, 6, 4}})));
}

TEST(IntHistogram, SearchesPastItsEndsAndReportsMisses) {
    CIntHistogram histogram(-1, 3);
    histogram[0] = histogram[2] = 5;
    histogram[3] = 1;
    EXPECT_EQ(histogram.ArgMax(-9, 9), 0);
    EXPECT_EQ(histogram.FindAbove(4, 9, 0), 10);
    EXPECT_EQ(histogram.FindBelow(2, 9, 1), 4);
    EXPECT_EQ(histogram.FindRise(0, 9, 4), 1);
    EXPECT_EQ(histogram.FindFall(-3, 9, -5), 9);
    EXPECT_EQ(histogram.FindAboveBackward(-3, 9, 5), -4);
    histogram.Accumulate(1, 9);
    EXPECT_EQ(histogram.Sum(-9, 9), 16);
}

}  // namespace
}  // namespace Draveth::Testing
