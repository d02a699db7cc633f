#include "image/rle/RleBound.h"

#include "image/rle/RunWriter.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <numeric>
#include <ranges>

namespace Draveth {

namespace {

/// The cut at the right end of the white gap before `run`.
CCutRow CutBefore(const CRun* run) {
    return {run, run->start};
}

void MoveRowTo(CCutRow& row, int x) {
    while (row.run->ScanEnd() <= x && !row.run->IsRowEnd())
        ++row.run;
    row.x = row.run->IsRowEnd() ? RowEnd.start : std::max<int>(x, row.run->start);
}

/// Where the ink left of the cut ends in this row.
int LeftInkEnd(const CCutRow& row) {
    return row.CrossesRun() ? row.x : row.GapStart();
}

template <class Predicate>
bool AnyNeighbours(std::span<const CCutRow> rows, Predicate predicate) {
    return std::ranges::adjacent_find(rows, predicate) != rows.end();
}

/// Whether the ink left of the cut in one row reaches the ink right of it in the other.
bool InkTouches(const CCutRow& a, const CCutRow& b) {
    return (b.x > a.x && b.GapStart() >= a.x) || (b.x < a.x && a.GapStart() >= b.x);
}

bool InkTouchesByCorner(const CCutRow& a, const CCutRow& b) {
    return a.x == b.GapStart() || b.x == a.GapStart();
}

void UpdateEdges(CRLEBoundBody& cut) {
    cut.left = 0;
    cut.right = cut.image.Width();
    cut.crossesInk = false;
    for (const CCutRow& row : cut.Rows()) {
        cut.crossesInk |= row.CrossesRun();
        cut.left = std::max(cut.left, LeftInkEnd(row));
        cut.right = std::min(cut.right, row.x);
    }
    cut.crossesInk = cut.crossesInk || AnyNeighbours(cut.Rows(), InkTouches);
}

/// The first run of the row that starts at or after x, searched for from `run`.
const CRun* FirstRunFrom(const CRun* run, int x) {
    while (!run[-1].IsRowEnd() && run[-1].start >= x)
        --run;
    while (run->start < x && !run->IsRowEnd())
        ++run;
    return run;
}

/// Moves the rows to the leftmost chain of overlapping gaps that all start at or before `left` and end at or after
/// `right`. A gap that has once been passed can serve no later attempt either, so backtracking stays linear.
void FollowWhitePath(std::span<CCutRow> rows, int left, int right) {
    for (CCutRow& row : rows)
        row = CutBefore(FirstRunFrom(row.run, right));
    for (size_t y = 0; y < rows.size();) {
        const CCutRow above = y > 0 ? rows[y - 1] : CutBefore(EmptyRow);
        CCutRow& row = rows[y];
        while (row.x <= above.GapStart())
            row = CutBefore(row.run + 1);
        CVX_ASSERT(row.GapStart() <= left);
        if (row.GapStart() < above.x)
            ++y;
        else
            rows[--y] = CutBefore(above.run + 1);
    }
}

CutOrder CompareRows(std::span<const CCutRow> own, std::span<const CCutRow> other) {
    // Rows are read in pairs: the cut of a shorter image would be read past its last row.
    CVX_ASSERT(own.size() == other.size());
    bool leftSomewhere = false;
    bool rightSomewhere = false;
    for (size_t y = 0; y < own.size(); ++y) {
        leftSomewhere |= own[y].x < other[y].x;
        rightSomewhere |= own[y].x > other[y].x;
    }
    if (leftSomewhere)
        return rightSomewhere ? CutOrder::Crossing : CutOrder::Left;
    return rightSomewhere ? CutOrder::Right : CutOrder::Same;
}

/// Takes the cut out of the runs of which it cuts off no more than n pixels, unless the row below loses more. The
/// backward pass is named for the way its cuts move, back to their run's start, not for the order of the rows: both
/// passes go down the rows, each held by the row below as that row stood before the pass reached it, and differ only
/// in the side of the cut that they measure.
template <class CutOff, class Move>
void LeaveShortEnds(CRLEBoundBody& cut, int n, CutOff cutOff, Move move) {
    const auto rows = cut.Rows();
    for (size_t y = 0; y < rows.size(); ++y) {
        const bool heldFromBelow = y + 1 < rows.size() && rows[y + 1].CrossesRun() && cutOff(rows[y + 1]) > n;
        if (rows[y].CrossesRun() && cutOff(rows[y]) <= n && !heldFromBelow)
            rows[y] = move(rows[y].run);
    }
    UpdateEdges(cut);
}

/// Lets a row that sticks out from both its neighbours jump over a short run towards them.
void SmoothSpikes(CRLEBoundBody& cut, int n) {
    const auto rows = cut.Rows();
    for (size_t y = 1; y + 1 < rows.size(); ++y) {
        CCutRow& row = rows[y];
        if (row.CrossesRun())
            continue;
        if (row.x < std::min(rows[y - 1].x, rows[y + 1].x)) {
            if (row.run->Length() <= n && row.run->end <= cut.left + n)
                row = CutBefore(row.run + 1);
        } else if (row.x > std::max(rows[y - 1].x, rows[y + 1].x)) {
            const CRun* const before = row.run - 1;
            if (!before->IsRowEnd() && before->Length() <= n && before->start >= cut.right - n)
                row = CutBefore(before);
        }
    }
    UpdateEdges(cut);
}

/// Counts for every column the rows, in the order given, from the first in which it is black right of the cut.
template <class Rows>
void FillProfile(Rows&& rows, int width, int16_t* counts) {
    std::fill_n(counts, width + 1, 0);
    CRowUnion covered(width);
    for (const CCutRow& row : rows) {
        covered.Add(row.run);
        for (const CRun* run = covered.Row(); !run->IsRowEnd(); ++run) {
            ++counts[run->start];
            --counts[run->end];
        }
    }
    std::partial_sum(counts, counts + width + 1, counts);
}

}  // namespace

Cvx::CPtr<CRLEBoundBody> CRLEBoundBody::Create(const CRLEImage& image) {
    static_assert(sizeof(CRLEBoundBody) % alignof(CCutRow) == 0);
    const int height = image.Height();
    void* const memory = ::operator new(sizeof(CRLEBoundBody) + static_cast<size_t>(height) * sizeof(CCutRow));
    auto* const body = ::new (memory) CRLEBoundBody;
    body->image = image;
    body->rowCount = height;
    return Cvx::CPtr<CRLEBoundBody>(body);
}

Cvx::CPtr<CRLEBoundBody> CRLEBoundBody::Clone() const {
    auto copy = Create(image);
    copy->left = left;
    copy->right = right;
    copy->crossesInk = crossesInk;
    std::ranges::copy(Rows(), copy->Rows().begin());
    return copy;
}

CRLEBound::CRLEBound(const CRLEImage& image) : body(CRLEBoundBody::Create(image)) {
    const CRun* run = image.Rows();
    for (CCutRow& row : body->Rows()) {
        row = CutBefore(run);
        run = NextRow(run);
    }
}

CRLEBound CRLEBound::Clone() const {
    return CRLEBound(body->Clone());
}

void CRLEBound::AdvanceTo(int x) {
    CVX_ASSERT(x >= Right());
    CRLEBoundBody& cut = *body;
    int left = cut.left;
    int right = cut.image.Width();
    bool crossesRun = false;
    for (CCutRow& row : cut.Rows()) {
        MoveRowTo(row, x);
        crossesRun |= row.CrossesRun();
        left = std::max(left, row.GapStart());
        right = std::min(right, row.x);
    }
    cut.left = crossesRun ? x : left;
    cut.right = right;
    cut.crossesInk = crossesRun || (left == right && AnyNeighbours(cut.Rows(), InkTouchesByCorner));
}

void CRLEBound::SetPositions(std::span<const int> positions) {
    CVX_ASSERT(!positions.empty() && positions.size() == Rows().size());
    CRLEBoundBody& cut = *body;
    for (size_t y = 0; y < positions.size(); ++y)
        MoveRowTo(cut.Rows()[y], positions[y]);
    UpdateEdges(cut);
}

void CRLEBound::SetRange(int left, int right) {
    CVX_ASSERT(right >= Right());
    CRLEBoundBody& cut = *body;
    cut.left = left;
    cut.right = right;
    if (left < right) {
        AdvanceTo(right);
        CVX_ASSERT(cut.left == left && cut.right == right && !cut.crossesInk);
    } else {
        FollowWhitePath(cut.Rows(), left, right);
        cut.crossesInk = false;
    }
}

void CRLEBound::Relax(int n) {
    CVX_ASSERT(n >= 1);
    if (!CrossesInk())
        return;
    CRLEBoundBody& cut = *body;
    const int leftLimit = cut.left + 2 * n;
    const int rightLimit = cut.right - 2 * n;
    int leftBefore = cut.left;
    LeaveShortEnds(
        cut, n, [](const CCutRow& row) { return row.run->end - row.x; },
        [](const CRun* run) { return CutBefore(run + 1); });
    CVX_ASSERT(cut.left <= leftBefore + n);
    int rightBefore = cut.right;
    LeaveShortEnds(
        cut, n, [](const CCutRow& row) { return row.x - row.run->start; }, CutBefore);
    CVX_ASSERT(cut.right >= rightBefore - n);
    leftBefore = cut.left;
    rightBefore = cut.right;
    SmoothSpikes(cut, n);
    CVX_ASSERT(cut.left <= leftBefore + n && cut.right >= rightBefore - n);
    CVX_ASSERT(cut.left <= leftLimit && cut.right >= rightLimit);
}

void CRLEBound::MaxWith(const CRLEBound& other) {
    CVX_ASSERT(Image().SharesBodyWith(other.Image()));
    CRLEBoundBody& cut = *body;
    std::ranges::transform(cut.Rows(), other.Rows(), cut.Rows().begin(),
                           [](const CCutRow& own, const CCutRow& others) { return others.x > own.x ? others : own; });
    UpdateEdges(cut);
}

CutOrder CRLEBound::Compare(const CRLEBound& other) const {
    if (body == other.body)
        return CutOrder::Same;
    if (LiesWhollyLeftOf(other))
        return CutOrder::Left;
    if (other.LiesWhollyLeftOf(*this))
        return CutOrder::Right;
    return CompareRows(Rows(), other.Rows());
}

bool CRLEBound::IsNear(const CRLEBound& other, int tolerance) const {
    CVX_ASSERT(tolerance >= 0 && Image().SharesBodyWith(other.Image()));
    const int width = Image().Width();
    const auto near = [&](int a, int b) { return std::abs(std::min(a, width) - std::min(b, width)) <= tolerance; };
    return near(Left(), other.Left()) && near(Right(), other.Right()) &&
           std::ranges::equal(Rows(), other.Rows(), near, &CCutRow::x, &CCutRow::x);
}

bool CRLEBound::IsLeftOf(int left, int right) const {
    if (std::min(left, right) > std::max(Left(), Right()))
        return true;
    if (std::max(left, right) < std::min(Left(), Right()))
        return false;
    Cvx::CFastArray<CCutRow, 128> path(Rows().begin(), Rows().end());
    FollowWhitePath(path, left, right);
    return CompareRows(Rows(), path) == CutOrder::Left;
}

bool CRLEBound::IsStraight() const {
    const int x = Left();
    if (!CrossesInk() || x != Right())
        return false;
    CVX_ASSERT(x < Image().Width());
    return std::ranges::all_of(Rows(), [x](const CCutRow& row) { return row.CrossesRun() ? row.x == x : row.x >= x; });
}

CRowRange CRLEBound::GetDifferingRows(const CRLEBound& other) const {
    // As in comparing: the rows are read in pairs.
    CVX_ASSERT(RowCount() == other.RowCount());
    const int width = Image().Width();
    const auto isSame = [&](int y) { return std::min(PositionAt(y), width) == std::min(other.PositionAt(y), width); };
    CRowRange range{0, RowCount()};
    while (range.first < range.end && isSame(range.first))
        ++range.first;
    while (range.first < range.end && isSame(range.end - 1))
        --range.end;
    return range;
}

CRLEImage CRLEBound::CutImageBetween(const CRLEBound& rightCut, Cvx::CPoint& origin, bool trimRows) const {
    // The rows are read in pairs; a cut of a shorter image would be read past its last row.
    CVX_ASSERT(RowCount() == rightCut.RowCount());
    const CRowRange range = trimRows ? GetDifferingRows(rightCut) : CRowRange{0, RowCount()};
    const int left = Right();
    origin = {left, range.first};
    if (range.first == range.end)
        return {};

    const CCutRow* const from = Rows().data();
    const CCutRow* const to = rightCut.Rows().data();
    // A winding cut that was then advanced into ink may have ink left of it beyond its left edge: the rows
    // `#######...##`, `####....####`, `##...#######` cut from 7 to 5 and pushed to 6 have L = 6, but the first row's
    // run reaches 7, so ending the piece at L would leave that run outside a piece 6 wide.
    int right = rightCut.Left();
    // One terminator a row, and the runs between the cuts. Only rows where the right cut lies right of the left one
    // are written to; counting the others too would add the negative distance between their run pointers and take
    // room from the written rows: cuts {8, 0} and {0, 8} through two rows `#.#.#.#.` would leave room for 2 words
    // where 6 are written.
    int capacity = range.end - range.first;
    for (int y = range.first; y < range.end; ++y) {
        if (from[y].x < to[y].x) {
            capacity += static_cast<int>(to[y].run - from[y].run) + to[y].CrossesRun();
            right = std::max(right, LeftInkEnd(to[y]));
        }
    }

    // Cuts with no column between them are the caller's mistake: the piece would be 0 wide, or less for a cut and
    // itself (its L less its R), which no image can be.
    CVX_ASSERT(right > left);
    auto piece = CRLEImageData::Create(right - left, range.end - range.first, capacity);
    CRunWriter writer(*piece);
    for (int y = range.first; y < range.end; ++y) {
        for (const CRun* run = from[y].run; run->start < to[y].x; ++run)
            writer.AddRun(std::max<int>(run->start, from[y].x) - left, std::min<int>(run->end, to[y].x) - left);
        writer.EndRow();
    }
    return piece;
}

void CRLEBound::FillLeftProfile(int16_t* counts) const {
    FillProfile(Rows(), Image().Width(), counts);
}

void CRLEBound::FillRightProfile(int16_t* counts) const {
    FillProfile(Rows() | std::views::reverse, Image().Width(), counts);
}

}  // namespace Draveth
