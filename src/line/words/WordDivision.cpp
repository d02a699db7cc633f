#include "line/words/WordDivision.h"

#include "line/Line.h"
#include "line/words/NoiseTrimming.h"

#include <algorithm>
#include <cmath>

namespace Draveth {
namespace {

/// 0 for a leader that stands for no character.
Grapheme LeaderGrapheme(LeaderKind kind) {
    switch (kind) {
        case LeaderKind::Dash:
            return "-"_grapheme;
        case LeaderKind::LowLine:
            return "_"_grapheme;
        case LeaderKind::HighLine:
            return 0;
        case LeaderKind::Dots:
            return "."_grapheme;
        case LeaderKind::Candidate:
            break;
    }
    CVX_FAIL();
}

/// Lays intervals along a line from left to right, each beginning where the last one ended.
class CIntervalBuilder {
public:
    explicit CIntervalBuilder(const CLine& line) : line(line), gaps(line.Gaps()), x(gaps.front().end) {}

    /// The first gap that lies ahead; the gap count when an interval ended in ink beyond the last one.
    int NextGap() const { return gapIndex < line.GapCount() && x == gaps[gapIndex].end ? gapIndex + 1 : gapIndex; }
    /// Ends an interval with the marks of `interval` at a column, or before the gap that holds that column. False when
    /// that left nothing to add and the builder stands where it stood.
    bool AddUpTo(int column, CWordInterval interval = {});
    bool AddLeader(const CLeader& leader);
    std::vector<CWordInterval> Finish();

private:
    const CLine& line;
    const std::span<const CGap> gaps;
    int x;
    int gapIndex = 0;
    std::vector<CWordInterval> intervals;

    /// The gaps of a range of intervals, and one more on each side for edges that lie in ink.
    std::span<const CGap> GapsAround(int first, int last) const;
    bool HasSpaceBetween(const CWordInterval& left, const CWordInterval& right) const;
    int WidestInk(const CWordInterval& interval) const;
};

bool CIntervalBuilder::AddUpTo(int column, CWordInterval interval) {
    if (column <= x)
        return false;
    // Only an interval that ends in ink beyond the right margin leaves no gap to start the next from.
    CVX_ASSERT(gapIndex < line.GapCount());
    int lastGap = gapIndex - 1;
    while (lastGap + 1 < line.GapCount() && gaps[lastGap + 1].start <= column)
        ++lastGap;
    // A winding gap ends left of where it starts, so a column at its start lies in it too; taken for ink, it would
    // cut the next interval off straight at that column and lose the ink that the gap winds around.
    const bool endsInGap = lastGap >= gapIndex && (gaps[lastGap].end >= column ||
                                                   (gaps[lastGap].IsInverted() && gaps[lastGap].start == column));
    if (endsInGap && gaps[lastGap].start <= x)
        return false;

    interval.left = x;
    interval.right = endsInGap ? gaps[lastGap].start : column;
    interval.widestInk = interval.Width();
    interval.firstGap = gapIndex;
    interval.lastGap = lastGap;
    if (!line.IsNoiseRange(interval, Surroundings::Close))
        intervals.push_back(interval);
    x = endsInGap ? gaps[lastGap].end : column;
    gapIndex = endsInGap ? lastGap : lastGap + 1;
    return true;
}

bool CIntervalBuilder::AddLeader(const CLeader& leader) {
    const bool reachedLeader = AddUpTo(leader.left);
    const Grapheme grapheme = LeaderGrapheme(leader.kind);
    if (grapheme == 0 || line.MayRead(grapheme))
        return AddUpTo(leader.right, {.leaderRun = {leader.left, leader.right, leader.pieces},
                                      .isLeader = true,
                                      .leaderGrapheme = grapheme}) ||
               reachedLeader;
    return AddUpTo(leader.right) || reachedLeader;
}

std::vector<CWordInterval> CIntervalBuilder::Finish() {
    for (size_t i = 0; i + 1 < intervals.size(); ++i) {
        const CWordInterval& next = intervals[i + 1];
        const bool nextIsMute = next.isLeader && next.leaderGrapheme == 0;
        intervals[i].wordContinues = !nextIsMute && !HasSpaceBetween(intervals[i], next);
        intervals[i].widestInk = WidestInk(intervals[i]);
    }
    if (!intervals.empty())
        intervals.back().wordContinues = line.Description().flags.Has(LineFlag::WordContinues);
    return std::move(intervals);
}

std::span<const CGap> CIntervalBuilder::GapsAround(int first, int last) const {
    return {gaps.begin() + std::max(first - 1, 0), gaps.begin() + std::min(last + 2, line.GapCount())};
}

bool CIntervalBuilder::HasSpaceBetween(const CWordInterval& left, const CWordInterval& right) const {
    return std::ranges::any_of(GapsAround(left.lastGap, right.firstGap), [&](const CGap& gap) {
        return gap.width >= 1 && gap.start >= left.right && gap.end <= right.left &&
               (gap.kind == GapKind::WordSpace || gap.width >= line.WideSpace());
    });
}

int CIntervalBuilder::WidestInk(const CWordInterval& interval) const {
    const std::span<const CGap> around = GapsAround(interval.firstGap, interval.lastGap);
    int widest = 0;
    for (size_t i = 1; i < around.size(); ++i)
        widest = std::max(
            widest, std::min<int>(interval.right, around[i].start) - std::max<int>(interval.left, around[i - 1].end));
    CVX_ASSERT(widest >= 1);
    return widest;
}

}  // namespace

std::vector<CWordInterval> DivideIntoWords(const CLine& line, std::span<const CLeader> leaders,
                                           std::span<const int> breaks) {
    const int meanSpace = static_cast<int>(std::sqrt(static_cast<double>(line.NarrowSpace()) * line.WideSpace()));
    const int widestNarrowGap = std::max(meanSpace, 2 * line.Height() / 5);
    CIntervalBuilder builder(line);
    // Where the search for the next word space may start at the earliest: past a space that ended no interval. With
    // gaps that overlap, the next one starting at or before the end of the gap the builder stands at, the interval up
    // to that space's start is empty and the builder stays; searched again from its place, the same space would be
    // found for ever.
    int searchFrom = 0;
    for (;;) {
        int space = std::max(builder.NextGap(), searchFrom);
        while (space < line.GapCount() && line.GetGap(space).kind != GapKind::WordSpace)
            ++space;
        if (space == line.GapCount())
            break;
        const CGap& gap = line.GetGap(space);
        const int leaderStart = leaders.empty() ? INT_MAX : leaders.front().left;
        const int breakColumn = breaks.empty() ? INT_MAX : breaks.front();
        const bool isNarrow = !breaks.empty() && gap.width <= widestNarrowGap;
        if (std::min(leaderStart, breakColumn) >= gap.start) {
            searchFrom = builder.AddUpTo(gap.start, {.endsAtNarrowGap = isNarrow}) ? 0 : space + 1;
        } else if (breakColumn <= leaderStart) {
            if (builder.AddUpTo(breakColumn, {.endsAtNarrowGap = isNarrow}))
                searchFrom = 0;
            breaks = breaks.subspan(1);
        } else {
            if (builder.AddLeader(leaders.front()))
                searchFrom = 0;
            leaders = leaders.subspan(1);
        }
    }
    return builder.Finish();
}

std::vector<CWordInterval> TakeAsOneWord(const CLine& line) {
    CIntervalBuilder builder(line);
    builder.AddUpTo(line.Gaps().back().start);
    return builder.Finish();
}

void JoinWordIntervals(std::vector<CWordInterval>& intervals) {
    if (intervals.empty())
        return;
    CWordInterval whole = intervals.front();
    whole.right = intervals.back().right;
    whole.lastGap = intervals.back().lastGap;
    whole.wordContinues = false;
    for (const CWordInterval& interval : intervals) {
        whole.isLeader = whole.isLeader && interval.isLeader && interval.leaderGrapheme == whole.leaderGrapheme;
        whole.widestInk = std::max(whole.widestInk, interval.widestInk);
    }
    intervals = {whole};
}

}  // namespace Draveth
