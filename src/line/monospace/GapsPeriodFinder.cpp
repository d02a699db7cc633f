#include "line/monospace/GapsPeriodFinder.h"

#include <algorithm>

namespace Draveth {
namespace {

std::vector<CGridInterval> CollectRecords(std::span<const CGap> gaps, int minGap) {
    CVX_ASSERT(minGap >= 0);
    std::vector<CGridInterval> records;
    if (gaps.size() < 3)
        return records;
    for (const CGap& gap : gaps) {
        const bool isMargin = &gap == &gaps.front() || &gap == &gaps.back();
        if (!isMargin && gap.width < minGap)
            continue;
        if (!records.empty() && gap.start - records.back().end < minGap)
            records.back().end = gap.end;
        else
            records.push_back({gap.start, gap.end});
    }
    return records;
}

}  // namespace

int GetCellPosition(const CGridPeriodFinder& grid, int cell) {
    if (cell < 0)
        return (grid.BestPeriod() * cell + grid.Origins().front()).RoundHalfUp();
    if (cell < std::ssize(grid.CellBoundaries()))
        return grid.CellBoundaries()[cell];
    return (grid.BestPeriod() * cell + grid.Origins().back()).RoundHalfUp();
}

CGapsPeriodFinder::CGapsPeriodFinder(std::span<const CGap> gaps, int minGap, Cvx::rational resolution)
    : resolution(resolution),
      records(CollectRecords(gaps, minGap)),
      finder(records, resolution.Numerator(), 2000 * resolution.Denominator(), (resolution / 300).RoundHalfUp()) {}

void CGapsPeriodFinder::SetPitchRange(CPitchRange inches) {
    SetPitchRangeInPixels({inches.min * resolution, inches.max * resolution});
}

void CGapsPeriodFinder::SetPitchRangeInPixels(CPitchRange pixels) {
    const int narrowestCell = pixels.min.Floor();
    for (CGridInterval& record : records)
        record.wide = record.end - record.start > narrowestCell;
    finder.minPeriod = pixels.min;
    finder.maxPeriod = pixels.max;
}

void CGapsPeriodFinder::SetPitchRangeAround(Cvx::rational inches) {
    constexpr Cvx::rational Leeway{1, 1000};
    SetPitchRange({inches - Leeway, inches + Leeway});
}

bool CGapsPeriodFinder::Find(GridMode mode) {
    boundaries.clear();
    // Without a gap between its margins a line has nothing to find a grid in, and the search fails, as it does with
    // one gap. Taken for a success with no cells, it would leave the pitch at its "none" of -1: an OCR-A or draft line
    // struck through by a rule, with no white column between its characters, then stops on an internal error when it
    // sets its spaces from that pitch.
    if (!finder.FindPeriod(mode))
        return false;
    for (int x = GetCellPosition(0); x <= records.back().end; x = GetCellPosition(CellCount()))
        boundaries.push_back(x);
    return true;
}

int CGapsPeriodFinder::CellAtOrAfter(int x) const {
    const auto cell = std::ranges::lower_bound(boundaries, x);
    return cell == boundaries.end() ? -1 : static_cast<int>(cell - boundaries.begin());
}

int CGapsPeriodFinder::CellAtOrBefore(int x) const {
    return static_cast<int>(std::ranges::upper_bound(boundaries, x) - boundaries.begin()) - 1;
}

int CGapsPeriodFinder::AverageRecordSpacing() const {
    return records.empty() ? 0 : (records.back().start - records.front().end) / static_cast<int>(records.size());
}

}  // namespace Draveth
