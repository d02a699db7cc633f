#include "line/monospace/MonospacePitchEstimator.h"

#include "platform/tongara/LetterSet.h"

#include <algorithm>
#include <cmath>

namespace Draveth {
namespace {

constexpr auto ClosingBrackets = ") ] br"_letters;
constexpr auto OpeningBrackets = "( [ bl"_letters;

}  // namespace

MonospacePitchEstimator::MonospacePitchEstimator(std::span<const CLetterGap> gaps, int letterHeight,
                                                 CLineTypeFlags type)
    : gaps(gaps),
      unit(letterHeight),
      type(type),
      finder(records, std::max(unit, 1), 200, Cvx::RoundHalfUpDiv(unit, 30)) {
    finder.acceptance = 850;
}

bool MonospacePitchEstimator::EstimateWordPitch(Cvx::rational& pitch) {
    const Cvx::rational previous = std::exchange(pitch, -1);
    const std::optional<CPitchRange> range = MeasureLetterSpacing();
    if (!range)
        return false;
    CollectRecords();
    const bool keepsPitch =
        range->Contains(previous) && Search({previous * Cvx::rational(99, 100), previous * Cvx::rational(101, 100)});
    if (!keepsPitch && !Search(*range))
        return false;

    pitch = finder.BestPeriod();
    for (int i = 1; i + 1 < std::ssize(gaps); ++i) {
        if (gaps[i].betweenWords && !FitsGrid(i))
            return false;
    }
    return true;
}

/// The distance between the centres of neighbouring letters, give or take its deviation; nothing when it is uneven.
std::optional<CPitchRange> MonospacePitchEstimator::MeasureLetterSpacing() const {
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (size_t i = 1; i + 1 < gaps.size(); ++i) {
        const int width = gaps[i].right - gaps[i].left;
        if (gaps[i].betweenWords || width > unit)
            continue;
        const double distance = (gaps[i + 1].left - gaps[i - 1].right + width) / 2.0;
        sum += distance;
        squares += distance * distance;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    const Cvx::rational mean(std::llround(sum), count);
    const double variance = std::max(0.0, (squares - sum * sum / count) / count);
    const Cvx::rational deviation = std::max(Cvx::rational(std::llround(std::sqrt(variance)), 1), mean / 100);
    if (deviation * 10 >= mean)
        return std::nullopt;
    return CPitchRange{mean - deviation, mean + deviation};
}

void MonospacePitchEstimator::CollectRecords() {
    records.clear();
    for (size_t i = 1; i + 1 < gaps.size(); ++i) {
        const auto [start, end] = std::minmax(gaps[i].left, gaps[i].right);
        if (start >= 0)
            records.push_back({start, end, gaps[i].betweenWords && end - start > unit});
    }
    RemoveOverlappingIntervals(records);
}

void RemoveOverlappingIntervals(std::vector<CGridInterval>& intervals) {
    // From the end first: an interval that begins inside its original neighbour goes, even where that neighbour
    // goes too.
    for (size_t i = intervals.size(); i-- > 1;)
        if (intervals[i].start < intervals[i - 1].end)
            intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(i));
    size_t kept = 0;
    for (const CGridInterval& interval : intervals)
        if (kept == 0 || interval.start >= intervals[kept - 1].end)
            intervals[kept++] = interval;
    intervals.resize(kept);
}

bool MonospacePitchEstimator::Search(CPitchRange range) {
    finder.minPeriod = range.min;
    finder.maxPeriod = range.max;
    return finder.FindPeriod(GridMode::MoreOfBoth);
}

int MonospacePitchEstimator::CellAtOrAfter(int x) const {
    const std::vector<int>& measured = finder.CellBoundaries();
    int cell = static_cast<int>(std::ranges::lower_bound(measured, x) - measured.begin());
    while (GetCellPosition(finder, cell) < x)
        ++cell;
    return cell;
}

int MonospacePitchEstimator::Tolerance() const {
    return std::max(1, (finder.BestPeriod() / 8).RoundHalfUp());
}

/// A space must hold an empty cell and a glued joint must not, and the letters beside it must keep to their cells.
bool MonospacePitchEstimator::FitsGrid(int gapIndex) const {
    const CLetterGap& gap = gaps[gapIndex];
    if (!HoldsBoundaries(gap, 1) || HoldsBoundaries(gap, 2) == gap.isGlued)
        return false;
    if (!type.HasAny(CellPrintTypes) && (IsLetterOffCentre(gapIndex - 1) || IsLetterOffCentre(gapIndex)))
        return false;
    return gapIndex + 2 == std::ssize(gaps) || HoldsBoundaries(gaps[gapIndex + 1], 1);
}

/// A narrow bracket leans towards the text that it encloses, so only the other half of its cell is wrong for it.
bool MonospacePitchEstimator::IsLetterOffCentre(int gapBefore) const {
    const int left = gaps[gapBefore].right;
    const int right = gaps[gapBefore + 1].left;
    const int middle = (left + right) / 2;
    const int cell = std::max(CellAtOrAfter(middle + 1), 1);
    const int cellLeft = GetCellPosition(finder, cell - 1);
    const int cellRight = GetCellPosition(finder, cell);
    const int cellWidth = cellRight - cellLeft;
    const int shift = middle - (cellLeft + cellRight) / 2;
    if (right - left <= cellWidth / 2) {
        if (ClosingBrackets.Has(gaps[gapBefore].letterAfter))
            return shift > 0;
        if (OpeningBrackets.Has(gaps[gapBefore].letterAfter))
            return shift < 0;
    }
    return 5 * std::abs(shift) - 5 > cellWidth;
}

bool MonospacePitchEstimator::HoldsBoundaries(const CLetterGap& gap, int count) const {
    return GetCellPosition(finder, CellAtOrAfter(gap.left - Tolerance()) + count - 1) <= gap.right + Tolerance();
}

}  // namespace Draveth
