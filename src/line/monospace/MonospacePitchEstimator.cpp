#include "line/monospace/MonospacePitchEstimator.h"

#include "context/analysis/ContextFragment.h"
#include "context/correction/spaces/OtherWidthLetters.h"
#include "line/LineType.h"
#include "line/monospace/GapsPeriodFinder.h"
#include "platform/tongara/LetterSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Draveth {
namespace {

constexpr auto ClosingBrackets = ") ] br"_letters;
constexpr auto OpeningBrackets = "( [ bl"_letters;

constexpr int Acceptance = 850;
constexpr int StepDivisor = 200;
constexpr int ToleranceDivisor = 30;
const Cvx::rational PreviousPitchBelow(99, 100);
const Cvx::rational PreviousPitchAbove(101, 100);

}  // namespace

// The unit is the main letter height of the word's line: a letter wider than that does not stand in one cell. A word
// is read with a main height of at least 1, so the finder's step is never 0.
MonospacePitchEstimator::MonospacePitchEstimator(const CContextFragment& word)
    : word(word), letters(word.Best()), unit(word.mainHeight) {}

int MonospacePitchEstimator::LetterCount() const {
    return letters.LetterCount();
}

int MonospacePitchEstimator::LetterAt(int position) const {
    return letters.IsReadForward() ? position : LetterCount() - 1 - position;
}

// The columns count from the line's start, so a word of the other direction has its letters walked backwards and
// every extent still runs from left to right.
MonospacePitchEstimator::CExtent MonospacePitchEstimator::ExtentAt(int position) const {
    const Cvx::CRect rect = letters.ReadingRect(LetterAt(position));
    return {rect.left, rect.right};
}

bool MonospacePitchEstimator::HasSeveralReadings(int position) const {
    return letters.CandidateCount(LetterAt(position)) > 1;
}

bool MonospacePitchEstimator::EstimateWordPitch(Cvx::rational& pitch) {
    const Cvx::rational previous = std::exchange(pitch, -1);
    const std::optional<CLetterSpacing> spacing = MeasureLetterSpacing();
    if (!spacing)
        return false;
    CollectRecords();
    finder.emplace(records, unit, StepDivisor, Cvx::RoundHalfUpDiv(unit, ToleranceDivisor));
    finder->acceptance = Acceptance;
    const Cvx::rational low = spacing->mean - spacing->deviation;
    const Cvx::rational high = spacing->mean + spacing->deviation;
    const bool keepsPrevious = previous != -1 && low <= previous && previous <= high &&
                               Search(previous * PreviousPitchBelow, previous * PreviousPitchAbove);
    if (!keepsPrevious && !Search(low, high))
        return false;

    pitch = finder->BestPeriod();
    cellWidth = pitch.RoundHalfUp();
    for (int position = 1; position + 1 < LetterCount(); ++position)
        if (HasSeveralReadings(position) && !FitsCell(position))
            return false;
    return true;
}

/// Each letter that surely stands in one cell of its own measures the cell: half the stretch from the end of the
/// letter before it to the start of the letter after it, and its own width.
std::optional<MonospacePitchEstimator::CLetterSpacing> MonospacePitchEstimator::MeasureLetterSpacing() const {
    int64_t doubledSum = 0;
    double squares = 0;
    int count = 0;
    for (int position = 1; position + 1 < LetterCount(); ++position) {
        const CExtent extent = ExtentAt(position);
        const CContextLetter& letter = letters[LetterAt(position)];
        const int width = extent.right - extent.left;
        if (HasSeveralReadings(position) || width > unit ||
            OtherWidthLetters(word.context.language, letter.position).Has(letter.grapheme))
            continue;
        const int doubled = ExtentAt(position + 1).left - ExtentAt(position - 1).right + width;
        doubledSum += doubled;
        squares += doubled / 2.0 * (doubled / 2.0);
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    const Cvx::rational mean(static_cast<int>(Cvx::RoundDiv(doubledSum, int64_t{2})), count);
    const double average = static_cast<double>(doubledSum) / 2.0 / count;
    const double variance = std::max(0.0, squares / count - average * average);
    const Cvx::rational deviation =
        std::max(Cvx::rational(static_cast<int>(std::llround(std::sqrt(variance))), 1), mean / 100);
    if (deviation * 10 >= mean)
        return std::nullopt;
    return CLetterSpacing{mean, deviation};
}

/// A letter in doubt that is wider than one cell may be two, so the grid may start afresh after it.
void MonospacePitchEstimator::CollectRecords() {
    records.clear();
    for (int position = 1; position + 1 < LetterCount(); ++position) {
        const CExtent extent = ExtentAt(position);
        records.push_back(
            {extent.left, extent.right, HasSeveralReadings(position) && extent.right - extent.left > unit});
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

bool MonospacePitchEstimator::Search(Cvx::rational min, Cvx::rational max) {
    finder->minPeriod = min;
    finder->maxPeriod = max;
    searchStart = INT_MIN;
    return finder->FindPeriod(GridMode::MoreOfBoth);
}

int MonospacePitchEstimator::CellPosition(int cell) const {
    return GetCellPosition(*finder, cell);
}

/// Letters are looked at from left to right, so a search mostly starts where the one before it ended.
int MonospacePitchEstimator::CellAtOrAfter(int x) const {
    int cell = 0;
    if (searchStart != INT_MIN && CellPosition(searchStart) <= x) {
        cell = searchStart;
    } else {
        const std::vector<int>& measured = finder->CellBoundaries();
        cell = static_cast<int>(std::ranges::lower_bound(measured, x) - measured.begin());
    }
    while (CellPosition(cell) < x)
        ++cell;
    searchStart = cell;
    return cell;
}

int MonospacePitchEstimator::BoundaryTolerance() const {
    return std::max(1, (finder->BestPeriod() / 8).RoundHalfUp());
}

// The finder's lines fall into the letters, as early in them as the other letters allow, so they stand for the edges of
// the letters' cells: a cell holds one letter, and the gap between two letters lies at the edge of a cell.

/// Whether the gap after the letter at `position` lies where one cell ends and the next begins: its middle keeps away
/// from the middle of the cell around it. A narrow gap beside a bracket is judged by the bracket instead, which leans
/// towards the text that it encloses: one in the outer half of its cell leaves the gap at the cells' edge.
bool MonospacePitchEstimator::IsCellEdge(int position) const {
    const CGapInCell gap = PlaceGapInCell(*finder, ExtentAt(position).right, ExtentAt(position + 1).left);
    if (gap.isWide)
        return gap.isOffCentre;

    const auto bracketOffset = [&](int bracket) {
        const CExtent extent = ExtentAt(bracket);
        const int centre2 = extent.left + extent.right;
        // As for a gap, a bracket before the first boundary lies in the cell that ends at it.
        const int bracketCell = CellAtOrAfter(Cvx::FloorDiv(centre2, 2) + 1);
        return centre2 - CellPosition(bracketCell - 1) - CellPosition(bracketCell);
    };
    if (ClosingBrackets.Has(letters.FirstCandidate(LetterAt(position))))
        return bracketOffset(position) > 0;
    if (OpeningBrackets.Has(letters.FirstCandidate(LetterAt(position + 1))))
        return bracketOffset(position + 1) < 0;
    return gap.isOffCentre;
}

CGapInCell PlaceGapInCell(const CGridPeriodFinder& grid, int left, int right) {
    // Doubled columns keep the middles exact.
    const int middle2 = left + right;
    const std::vector<int>& measured = grid.CellBoundaries();
    int cell = static_cast<int>(std::ranges::upper_bound(measured, Cvx::FloorDiv(middle2, 2)) - measured.begin());
    while (GetCellPosition(grid, cell) <= Cvx::FloorDiv(middle2, 2))
        ++cell;
    // Before the first boundary the grid goes on by its period, so a gap there lies in the cell that ends at it.
    const int cellLeft = GetCellPosition(grid, cell - 1);
    const int cellRight = GetCellPosition(grid, cell);
    const int cellWidth = cellRight - cellLeft;
    return {.isWide = 2 * (right - left) > cellWidth,
            .isOffCentre = 5 * std::abs(middle2 - cellLeft - cellRight) - 10 > 2 * cellWidth};
}

bool MonospacePitchEstimator::HoldsBoundary(int start, int end) const {
    const int tolerance = BoundaryTolerance();
    return CellPosition(CellAtOrAfter(start - tolerance)) <= end + tolerance;
}

/// A letter that is still in doubt agrees with the grid when it keeps to the cell that it starts in, give or take a
/// quarter of the rounded pitch, since the grid's lines may run anywhere through the letters; the gaps on both sides
/// of it lie at the edges of cells, which is not asked of cell print, whose letters keep to their cells anyway; and
/// the next cell starts in the gap after it.
bool MonospacePitchEstimator::FitsCell(int position) const {
    const CExtent extent = ExtentAt(position);
    const int slack = cellWidth / 4;
    const int nextEdge = CellAtOrAfter(extent.left + slack + 1);
    if (nextEdge == 0 || extent.right > CellPosition(nextEdge) + slack)
        return false;
    if (!word.LineFlags().HasAny(CellPrintTypes) && !(IsCellEdge(position - 1) && IsCellEdge(position)))
        return false;
    return position + 1 >= LetterCount() || HoldsBoundary(extent.right, ExtentAt(position + 1).left);
}

}  // namespace Draveth
