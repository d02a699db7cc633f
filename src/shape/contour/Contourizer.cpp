#include "shape/contour/Contourizer.h"

#include "platform/corvix/Assert.h"

namespace Draveth {

namespace {

using CChain = CContourizer::CChain;

/// The starts and ends of a row's runs, from left to right. Past the last one it stays beyond every column.
class CRunBoundaries {
public:
    explicit CRunBoundaries(const CRun* row) : runs(row), x(row->start) {}

    int X() const { return x; }
    int Index() const { return index; }
    /// Whether the row is black just left of X().
    bool IsInRun() const { return index % 2 != 0; }
    bool IsAtRowEnd() const { return x == RowEnd.start; }
    const CRun* NextRowStart() const { return runs + index / 2 + 1; }

    void Advance() {
        ++index;
        x = IsInRun() ? runs[index / 2].end : runs[index / 2].start;
    }

private:
    const CRun* runs;
    int x;
    int index = 0;
};

/// Where the row after `below` starts, if `below` holds the same runs as `above`; else null.
const CRun* NextRowIfSame(const CRun* above, const CRun* below) {
    for (; *above == *below; ++above, ++below) {
        if (below->IsRowEnd())
            return below + 1;
    }
    return nullptr;
}

template <class Node>
CChain Concatenate(std::vector<Node>& nodes, CChain front, CChain back) {
    if (front.first == CContourizer::None)
        return back;
    if (back.first == CContourizer::None)
        return front;
    nodes[front.last].next = back.first;
    return {front.first, back.last};
}

}  // namespace

// The tracer carries each end of a piece in the slot of its row's run boundary and moves it down row by row; it keeps
// no entry pending between two boundaries and no marks for boundaries that fall on one column, so the checks made on
// those have nothing to test here. What the other checks ask is checked where it arises: every edge runs left to
// right over one column or more, which is also the order of every join and the length of every run of steps added
// to a piece; a piece closes only where both of its ends meet; and a join that takes two nested pieces off the
// enclosing ones leaves neither of them on top.
void CContourizer::Trace(const CRLEImage& image) {
    edges.clear();
    loops.clear();
    pieces.clear();
    enclosingPieces.clear();
    slotsAbove.resize(image.Width() + 1);
    slotsBelow.resize(image.Width() + 1);
    topLevel = {};
    stepCount = 0;

    const CRun* above = EmptyRow;
    const CRun* below = image.Rows();
    const int height = image.Height();
    for (int y = 0; y < height; ++y) {
        // Between two equal rows every end just moves straight down. The ends keep their slots instead, which
        // leaves the slots of the upper row standing for the lower one.
        const CRun* next = NextRowIfSame(above, below);
        if (next != nullptr)
            stepCount += 2 * static_cast<int>(next - 1 - below);
        else
            next = TraceBetweenRows(above, below, y);
        above = below;
        below = next;
    }
    TraceBetweenRows(above, EmptyRow, height);
}

/// Handles the edges where two rows differ, and returns the row after the lower one.
const CRun* CContourizer::TraceBetweenRows(const CRun* above, const CRun* below, int y) {
    CRunBoundaries upper(above);
    CRunBoundaries lower(below);
    const auto take = [&](bool isAbove) {
        CRunBoundaries& row = isAbove ? upper : lower;
        const CEdgeEnd end{row.X(), &(isAbove ? slotsAbove : slotsBelow)[row.Index()], isAbove};
        row.Advance();
        return end;
    };

    while (!upper.IsAtRowEnd() || !lower.IsAtRowEnd()) {
        if (upper.X() == lower.X()) {
            MoveEnd(take(true).slot, take(false).slot);
            continue;
        }
        const CEdgeEnd left = take(upper.X() < lower.X());
        const bool hasInkAbove = upper.IsInRun();
        // Where two pixels touch at a corner, the edge turns so as to keep them in one shape.
        const CEdgeEnd right = take(upper.X() == lower.X() ? !hasInkAbove : upper.X() < lower.X());
        AddEdge(left, right, y, hasInkAbove);
    }

    stepCount += lower.Index();
    slotsAbove.swap(slotsBelow);
    return lower.NextRowStart();
}

void CContourizer::AddEdge(const CEdgeEnd& left, const CEdgeEnd& right, int y, bool hasInkAbove) {
    // Runs are never empty and never touch, so two run boundaries met in turn always lie apart.
    CVX_ASSERT(left.x < right.x);
    const int edge = static_cast<int>(edges.size());
    const auto from = static_cast<int16_t>(hasInkAbove ? right.x : left.x);
    const auto to = static_cast<int16_t>(hasInkAbove ? left.x : right.x);
    edges.push_back({from, to, static_cast<int16_t>(y), None});
    stepCount += right.x - left.x;

    if (!left.isAbove && !right.isAbove)
        StartPiece(edge, left.slot, right.slot, !hasInkAbove);
    else if (!right.isAbove)
        ExtendPiece(edge, left.slot, right.slot);
    else if (!left.isAbove)
        ExtendPiece(edge, right.slot, left.slot);
    else if (*left.slot != *right.slot)
        JoinPieces(edge, left.slot, right.slot);
    else {
        // A piece closes where both of its ends meet.
        CVX_ASSERT(pieces[*left.slot].leftEnd == left.slot && pieces[*left.slot].rightEnd == right.slot);
        ClosePiece(edge, pieces[*left.slot]);
    }
}

void CContourizer::StartPiece(int edge, CSlot* left, CSlot* right, bool startsAtLeft) {
    *left = *right = static_cast<int>(pieces.size());
    pieces.push_back({{edge, edge}, {}, left, right, startsAtLeft});
}

void CContourizer::ExtendPiece(int edge, CSlot* from, CSlot* to) {
    CChain& chain = pieces[*from].edges;
    chain = IsStart(from) ? Concatenate(edges, {edge, edge}, chain) : Concatenate(edges, chain, {edge, edge});
    MoveEnd(from, to);
}

/// Carries an end down to the next row. The scan passes under the arch at its left end and leaves it at its right.
void CContourizer::MoveEnd(CSlot* from, CSlot* to) {
    // Every run boundary of the row above ends a piece.
    CVX_ASSERT(*from >= 0 && *from < std::ssize(pieces));
    CPiece& piece = pieces[*to = *from];
    CVX_ASSERT(piece.leftEnd == from || piece.rightEnd == from);
    if (piece.leftEnd == from) {
        piece.leftEnd = to;
        enclosingPieces.push_back(*to);
    } else {
        piece.rightEnd = to;
        enclosingPieces.pop_back();
    }
}

void CContourizer::JoinPieces(int edge, CSlot* left, CSlot* right) {
    const int firstIndex = *left;
    const int secondIndex = *right;
    CPiece& first = pieces[firstIndex];
    CPiece& second = pieces[secondIndex];
    const auto link = [&](const CPiece& front, const CPiece& back) {
        return Concatenate(edges, Concatenate(edges, front.edges, {edge, edge}), back.edges);
    };
    first.edges = second.edges = IsStart(left) ? link(second, first) : link(first, second);

    // When an arch joins the one around it, the space under it opens to the outside of both.
    const auto release = [&](const CPiece& inner) {
        EnclosingLoops() = Concatenate(loops, EnclosingLoops(), inner.innerLoops);
    };
    if (first.leftEnd == left) {  // the second lies under the first
        first.leftEnd = second.rightEnd;
        *first.leftEnd = firstIndex;
        release(second);
    } else if (second.rightEnd == right) {  // the first lies under the second
        second.rightEnd = first.leftEnd;
        *second.rightEnd = secondIndex;
        enclosingPieces.resize(enclosingPieces.size() - 2);
        CVX_ASSERT(enclosingPieces.empty() ||
                   (enclosingPieces.back() != firstIndex && enclosingPieces.back() != secondIndex));
        release(first);
    } else {  // side by side
        CVX_ASSERT(first.rightEnd == left && second.leftEnd == right);
        first.rightEnd = second.rightEnd;
        *first.rightEnd = firstIndex;
        first.innerLoops = Concatenate(loops, first.innerLoops, second.innerLoops);
    }
}

void CContourizer::ClosePiece(int edge, const CPiece& piece) {
    edges[edge].next = piece.edges.first;
    const int loop = LoopCount();
    loops.push_back({edge, piece.innerLoops.first, None});
    EnclosingLoops() = Concatenate(loops, EnclosingLoops(), {loop, loop});
}

/// Whether the steps of the piece that ends here begin at this end.
bool CContourizer::IsStart(const CSlot* end) const {
    const CPiece& piece = pieces[*end];
    return (piece.leftEnd == end) == piece.startsAtLeft;
}

CChain& CContourizer::EnclosingLoops() {
    return enclosingPieces.empty() ? topLevel : pieces[enclosingPieces.back()].innerLoops;
}

}  // namespace Draveth
