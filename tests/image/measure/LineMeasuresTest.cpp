/*
 * Checks what is measured on the image of a text line: gaps in the ink, the period and origins of
 * a character grid, leaders and flooding, and also an integer histogram. The input is rendered
 * text, drawn patterns or random data from a fixed seed. Gaps found on a rendered line feed the
 * period search, while the trial grid is held against a slow, separate fit written out here. The
 * gap, period and leader finders have to be run before their results are read.
 */
#include <gtest/gtest.h>

#include "image/measure/FloodingAnalyzer.h"
#include "image/measure/GapFinder.h"
#include "image/measure/GridPeriodFinder.h"
#include "image/measure/IntHistogram.h"
#include "image/measure/LeaderFinder.h"
#include "image/measure/TrialGrid.h"
#include "image/rle/RleBound.h"
#include "image/rle/RleRowMeasures.h"
#include "platform/corvix/Errors.h"
#include "support/RenderedLine.h"
#include "support/TextArt.h"

#include <algorithm>
#include <random>
#include <ranges>

namespace Draveth::Testing {
namespace {

constexpr std::string_view Sentence = "The quick brown fox jumps over the lazy dog, and then some more";

// The third field of an interval is set when its gap is wider than the x-height; a gap of exactly
// that width leaves it unset.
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

/// A grid fitted the slow way: the ruler written out mark by mark, and every mark looked for by a walk along it.
CGridFit FitByWrittenRuler(std::span<const CGridInterval> intervals, int tolerance, Cvx::rational period, int first,
                           int last, GridMode mode) {
    CGridFit fit;
    const bool isWholeLine = first == 0 && last == std::ssize(intervals) - 1;
    // Counts the intervals strictly between the two ends. A whole line needs 3 of them and a
    // section 4; with fewer, the fit stays as constructed. Past this point first is less than
    // last, so the lookups of neighbours below stay within the span.
    if (last - first - 1 < (isWholeLine ? 3 : 4))
        return fit;
    const int lineLength = intervals.back().end + tolerance + 1;
    // The ruler has at least 16 steps, and its length is rounded before the marks are spread over
    // it, so a step can differ slightly from the period: 10.3 over 16 steps gives a length of 165
    // and marks at 0, 10, 21, 31.
    const int n = std::max((Cvx::rational(lineLength) / period).RoundHalfUp() + 2, 16);
    const int64_t length = (period * n).RoundHalfUp();
    std::vector<int> ruler;
    for (int64_t k = 0; k <= n; ++k)
        ruler.push_back(static_cast<int>(Cvx::FloorDiv(k * length + n / 2, int64_t{n})));
    const auto markAt = [&](int x) { return static_cast<int>(std::ranges::upper_bound(ruler, x) - ruler.begin()) - 1; };
    // An interval reaches out by the tolerance, but not past the middle of the space to its
    // neighbour, so no position belongs to two intervals. With an end at 10, the next start at 14
    // and tolerance 4, one reaches 12 and the other begins at 13.
    const auto left = [&](int i) {
        return std::max(intervals[i].start - tolerance, (intervals[i - 1].end + intervals[i].start) / 2 + 1);
    };
    const auto right = [&](int i) {
        return std::min(intervals[i].end + tolerance, (intervals[i].end + intervals[i + 1].start) / 2);
    };
    const int p = period.RoundHalfUp();
    // Entry j collects the hits scored when the whole ruler is moved right by j, for j from 0 to
    // the rounded period.
    std::vector<int> counts(p + 2);
    const auto add = [&](int from, int to, int amount) {
        for (int j = std::max(from, 0); j <= std::min(to, p); ++j)
            counts[j] += amount;
    };
    // The end intervals are open outwards, so only their inner edges matter. With a right reach of
    // 12 and marks at 0 and 10, offsets 0 to 2 score for the first interval.
    add(0, right(first) - ruler[markAt(right(first))], 1);
    add(left(last) - ruler[markAt(left(last))], p, 1);
    int excess = 0;
    for (int i = first + 1; i < last; ++i) {
        const int a = markAt(left(i));
        const int b = markAt(right(i));
        const int lo = left(i) - ruler[a];
        const int hi = right(i) - ruler[b] + 1;
        // Moved by j, the ruler has m marks in the interval, one more once j reaches lo and one
        // fewer once it reaches hi. For a reach of 13 to 17 and marks at 10 and 20, m is 0, lo 3
        // and hi 8, so offsets 3 to 7 score one.
        const int m = b - a;
        // An interval scores at most two. The surplus, summed over the offsets, goes to the
        // excess: a reach of 5 to 47 with a mark every 10 gives 20 - 5 + 8 = 23, on average 2.3
        // marks for an offset.
        if ((lo < hi && m >= 2) || m >= 3) {
            add(0, p, 2);
            excess += (m - 2) * p - lo + hi;
        } else {
            add(0, p, m);
            if (lo <= hi)
                add(lo, hi - 1, 1);
            else
                add(hi, lo - 1, -1);
        }
    }
    const auto linesUpTo = [&](int x) {
        return static_cast<int>(std::ranges::count_if(ruler, [x](int r) { return r <= x; }));
    };
    int fewestLines = 0;
    for (int j = 0; j <= p; ++j) {
        // Moving the ruler right by j is the same as moving both edges left by j, so the ruler
        // itself stays as it is.
        const int lines = linesUpTo(left(last) - j) - linesUpTo(right(first) - j) + 2;
        // More hits win, then fewer lines, then the smaller offset, since the comparison is
        // strict. The NoOrigin test lets the first offset be taken even if it only equals the
        // initial hits.
        if (counts[j] > fit.hits ||
            (counts[j] == fit.hits && (fit.origin == CGridFit::NoOrigin || lines < fewestLines))) {
            fit.hits = counts[j];
            fit.origin = j;
            fewestLines = lines;
        }
    }
    // Takes the average surplus of the wide intervals off the line count, which would otherwise
    // include marks that no hit can answer.
    const int expected = std::max(fewestLines - Cvx::RoundHalfUpDiv(excess, p), 1);
    const int intervalCount = last - first + 1;
    fit.expected = mode == GridMode::FewerOfBoth  ? std::min(expected, intervalCount)
                   : mode == GridMode::MoreOfBoth ? std::max(expected, intervalCount)
                   : mode == GridMode::GridLines  ? expected
                                                  : intervalCount;
    return fit;
}

TEST(TrialGrid, FitsAsTheRulerWrittenOutMarkByMarkDoes) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<CGridInterval> intervals;
        const int count = std::uniform_int_distribution(2, 14)(random);
        // Spaces of at least 1 keep the intervals in order and apart; widths may be zero.
        for (int x = std::uniform_int_distribution(0, 9)(random); std::ssize(intervals) < count;) {
            const int width = std::uniform_int_distribution(0, 12)(random);
            intervals.push_back({x, x + width});
            x += width + std::uniform_int_distribution(1, 40)(random);
        }
        const int tolerance = std::uniform_int_distribution(0, 4)(random);
        const Cvx::rational period(std::uniform_int_distribution(20, 400)(random), 10);
        const auto mode = static_cast<GridMode>(trial % 4);
        CTrialGrid grid(intervals, tolerance, mode);
        grid.SetPeriod(period);
        const int last = count - 1;
        const int middle = std::uniform_int_distribution(0, last)(random);
        // One grid serves all three spans after a single SetPeriod. When middle is 0 or last, one
        // span is a single interval, too short to fit, and another repeats the whole line.
        for (const auto& [first, end] : {std::pair(0, last), std::pair(0, middle), std::pair(middle, last)}) {
            const CGridFit fit = grid.Fit(first, end);
            const CGridFit expected = FitByWrittenRuler(intervals, tolerance, period, first, end, mode);
            EXPECT_EQ(std::tuple(fit.hits, fit.expected, fit.origin),
                      std::tuple(expected.hits, expected.expected, expected.origin))
                << trial << " " << first << ".." << end;
        }
    }
}

TEST(GridPeriodFinder, FindsTheFractionalPitchOfMonospaceText) {
    for (const double size : {30.7, 42.3, 55.9}) {
        const CRenderedLine line =
            RenderLine(Sentence, {.font = MonoFont, .size = size, .margin = 10, .snapsToPixels = false});
        const auto intervals = GapIntervals(line);
        // The step is 1/20 of a pixel, so the error of 0.15 allowed below is three steps.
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
        // Cells up to 12 start 3 past a multiple of 20, later ones 12 past. The wide interval of
        // cell 12 runs from 243 to 252 and so touches both grids. The last boundary is 20 * 24 +
        // 12 = 492.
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

// The numerator is to be at least 1 as given, even where the denominator's sign would make the step positive; and a
// negative denominator would turn the step back and never end the scan.
TEST(GridPeriodFinder, RefusesAStepOfANumeratorBelowOneOrThatTurnsBack) {
    const std::vector<CGridInterval> intervals{{0, 2, false}, {20, 22, false}};
    EXPECT_NO_THROW((void)CGridPeriodFinder(intervals, 1, 2000, 0));
    // In the last case the step is valid and only the negative tolerance is refused.
    for (const auto& [numerator, denominator, tolerance] :
         {std::tuple{-1, -2000, 0}, {0, 1, 0}, {1, -2000, 0}, {1, 20, -1}})
        EXPECT_THROW((void)CGridPeriodFinder(intervals, numerator, denominator, tolerance), Cvx::CAssertionFailure)
            << numerator << "/" << denominator << " " << tolerance;
}

// The top row has ink in the odd columns, the lower one in columns 1 to 49. Columns clear in both
// rows are 0 and the 25 even ones from 50 to 98; with the right margin they make 27 gaps, and 49 +
// 25 inked columns make 74.
TEST(GapFinder, FallsBackToTheProjectionOnACrowdedLine) {
    const CRLEImage comb = ImageFromPixels(100, 2, [](int x, int y) { return y == 0 ? x % 2 == 1 : x > 0 && x < 50; });
    CGapFinder finder(comb, 30);
    finder.FindGaps();
    EXPECT_EQ(finder.GapCount(), 27);
    EXPECT_EQ(finder.GetInkWidth(), 74);
    EXPECT_EQ(finder.FindNearestGap(10), 0);
    EXPECT_EQ(finder.FindNearestGap(40), 1);
}

TEST(GapFinder, MeasuresAChannelThatWindsThroughASlotByTheSlotsHeight) {
    // A block, then a letter whose right leg hangs apart, three rows below its roof and a column beyond it; the left
    // leg is a column wider where it meets the roof. The channel from the right margin comes down beside the roof,
    // winds under it and goes on down between the legs; between two leaning strokes, a channel that drifts a column
    // every few rows keeps the width of its rows.
    CTextArt hooked;
    const std::string block = "######......";
    AddRows(hooked, 6, block + "############################............");
    AddRows(hooked, 1, block + "######..................................");
    AddRows(hooked, 2, block + "#####...................................");
    AddRows(hooked, 21, block + "#####...................#####...........");
    CTextArt leaning;
    for (int y = 0; y < 30; ++y)
        leaning.push_back(std::string(y / 3, '.') + "####......####" + std::string(12 - y / 3, '.'));

    // The triples are start, end and width. Start is where the ink left of the channel reaches
    // furthest right, end where the ink right of it reaches furthest left, so a winding channel
    // starts beyond its end: 40 at the roof, 36 at the leg.
    for (const auto& [art, expected] :
         {std::pair(hooked, std::vector<std::tuple<int, int, int>>{{0, 0, 1}, {6, 12, 6}, {40, 36, 3}}),
          std::pair(leaning, std::vector<std::tuple<int, int, int>>{{0, 0, 1}, {13, 10, 5}})}) {
        CGapFinder finder(ImageFromArt(art), 30);
        finder.FindGaps();
        std::vector<std::tuple<int, int, int>> gaps;
        for (const CGap& gap : finder.Gaps() | std::views::take(finder.GapCount() - 1))
            gaps.emplace_back(gap.start, gap.end, gap.width);
        EXPECT_EQ(gaps, expected);
    }
}

TEST(GapFinder, KeepsTheLegOfAHebrewHeWithinItsWord) {
    // This face's he has a leg apart under its roof; the white that winds under the roof between its legs is a
    // passage a few rows tall, no wider than the white between the letters of the word, where it once counted as wide
    // as the white between the legs.
    for (const double size : {57.0, 70.0, 88.0}) {
        const CRenderedLine line = RenderLine("הקטנה", {.font = "culmus/HadasimCLM-Regular.ttf", .size = size});
        CGapFinder finder(line.image, line.xHeight);
        finder.FindGaps();
        // The first and last gaps are the margins and would distort the comparison.
        const auto interior = finder.Gaps() | std::views::drop(1) | std::views::take(finder.GapCount() - 2);
        int widestStraight = 0;
        int widestWinding = 0;
        for (const CGap& gap : interior) {
            int& widest = gap.IsInverted() ? widestWinding : widestStraight;
            widest = std::max<int>(widest, gap.width);
        }
        // Without any winding gap the next check would hold with nothing measured.
        EXPECT_GT(widestWinding, 0) << size;
        EXPECT_LE(widestWinding, widestStraight) << size;
    }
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
        // The profiles hold, for each column, the distance from its topmost ink to the bottom edge
        // and from its lowest ink to the top edge, or 0 without ink. They need one entry more than
        // the width.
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

    // Inside a solid frame the pixels of the checkerboard touch only by their corners. The three
    // runs leave a full square, grown from 21 to 24 each way.
    const CRLEImage dotted =
        ImageFromPixels(21, 21, [](int x, int y) { return (x + y) % 2 == 0 || x % 20 == 0 || y % 20 == 0; });
    CFloodingAnalyzer analyzer(dotted, 21, {5, 2}, false);
    EXPECT_EQ(analyzer.Analyze(), FloodingVerdict::Dotted);
    EXPECT_EQ(analyzer.RunCount(), 3);
    EXPECT_TRUE(analyzer.Run().IsEqual(ImageFromRects(24, 24, {{0, 0, 24, 24}})));

    // The lone pixel on top vanishes, while the body of 5 by 2 becomes 6 by 3.
    const CRLEImage bump = ImageFromArt({"..#..", "#####", "#####"});
    EXPECT_TRUE(CFloodingAnalyzer(bump, 3, 1, true).Run().IsEqual(ImageFromRects(6, 4, {{0, 1, 6, 4}})));
}

TEST(IntHistogram, SearchesPastItsEndsAndReportsMisses) {
    CIntHistogram histogram(-1, 3);
    histogram[0] = histogram[2] = 5;
    histogram[3] = 1;
    // Of equal maxima the first wins, 0 before 2.
    EXPECT_EQ(histogram.ArgMax(-9, 9), 0);
    // A miss gives the position one past the range, or one before it when searching backward, as
    // with -4 below.
    EXPECT_EQ(histogram.FindAbove(4, 9, 0), 10);
    // Cells 2 and 3 hold 5 and 1, neither below 1; cell 4 lies outside the histogram and counts as
    // zero.
    EXPECT_EQ(histogram.FindBelow(2, 9, 1), 4);
    EXPECT_EQ(histogram.FindRise(0, 9, 4), 1);
    // The steepest fall, from 5 to 0, is exactly -5 and does not pass the limit.
    EXPECT_EQ(histogram.FindFall(-3, 9, -5), 9);
    EXPECT_EQ(histogram.FindAboveBackward(-3, 9, 5), -4);
    // The running sum starts afresh at cell 1, making cells 1 to 3 hold 0, 5 and 6; with the 5 in
    // cell 0 that is 16.
    histogram.Accumulate(1, 9);
    EXPECT_EQ(histogram.Sum(-9, 9), 16);
}

}  // namespace
}  // namespace Draveth::Testing
