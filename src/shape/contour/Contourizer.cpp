#include "shape/contour/Contourizer.h"

#include "platform/corvix/Assert.h"

#include <algorithm>

namespace Draveth {

namespace {

using CChain = CContourizer::CChain;

constexpr int StepRight = 0;
constexpr int StepDown = 1;
constexpr int StepLeft = 2;
constexpr int StepUp = 3;

/// The starts and ends of a row's runs, from left to right. Past the last one it stays beyond every column.
class CRunBoundaries {
public:
    explicit CRunBoundaries(const CRun* row) : runs(row), x(row->start) {}

    int X() const { return x; }
    /// Whether the row is black just right of the boundary last passed.
    bool IsInRun() const { return index % 2 != 0; }
    bool IsAtRowEnd() const { return x == RowEnd.start; }

    int Take() {
        const int taken = x;
        ++index;
        x = IsInRun() ? runs[index / 2].end : runs[index / 2].start;
        return taken;
    }

private:
    const CRun* runs;
    int x;
    int index = 0;
};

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

void CContourizer::Trace(const CRLEImage& image) {
    cells.clear();
    freeCell = None;
    pieces.clear();
    freePiece = None;
    ends.assign(image.Width() + 1, CEnd{});
    pending = {};
    enclosingPieces.clear();
    edges.clear();
    loops.clear();
    topLevel = {};
    stepCount = 0;

    // One white line below the image closes every piece that is still open.
    const CRun* above = EmptyRow;
    const CRun* below = image.Rows();
    for (int y = 0; y < image.Height(); ++y) {
        TraceLine(above, below, y);
        above = below;
        below = MoveEndsDown(below);
    }
    TraceLine(above, EmptyRow, image.Height());
}

/// Walks line y, between the rows above and below it, over the run boundaries of both rows in turn.
void CContourizer::TraceLine(const CRun* above, const CRun* below, int y) {
    CRunBoundaries upper(above);
    CRunBoundaries lower(below);
    // Where both rows have a boundary at one column, the lower row's comes first.
    const auto takeNext = [&](bool& isFromLower) {
        isFromLower = lower.X() <= upper.X();
        return isFromLower ? lower.Take() : upper.Take();
    };

    bool previousEndedAtCorner = false;
    while (!upper.IsAtRowEnd() || !lower.IsAtRowEnd()) {
        bool isFromLower = false;
        const int x1 = takeNext(isFromLower);
        const bool hasInkAbove = upper.IsInRun();
        const int x2 = takeNext(isFromLower);
        const bool endsAtCorner = isFromLower && upper.X() == x2;
        if (x1 == x2) {
            // The boundary goes straight down here; the scan only passes one end of the piece.
            PassUnder(pending.HasPiece() ? pending.piece : ends[x2].piece);
        } else {
            HandleStretch({x1, x2, hasInkAbove, endsAtCorner}, previousEndedAtCorner, y);
        }
        previousEndedAtCorner = endsAtCorner;
    }
}

void CContourizer::PassUnder(int piece) {
    if (IsOnTop(piece))
        enclosingPieces.pop_back();
    else if (piece != None)
        enclosingPieces.push_back(piece);
}

void CContourizer::HandleStretch(const CStretch& stretch, bool previousEndedAtCorner, int y) {
    const auto [x1, x2, hasInkAbove, endsAtCorner] = stretch;
    CVX_ASSERT(x1 < x2);
    // An end of the upper row set aside at x1 comes before whatever the lower row has put there since.
    CEnd& first = pending.HasPiece() ? pending : ends[x1];
    CEnd& second = ends[x2];
    // At a corner the end of the upper row at x2 is still to come, so it is set aside while x2 takes a new end.
    const bool keepsCornerEnd = hasInkAbove && endsAtCorner;

    if (!first.HasPiece()) {
        if (!second.HasPiece()) {
            CVX_ASSERT(!endsAtCorner);
            pending = second;
            StartPiece(x1, x2, hasInkAbove);
        } else if (keepsCornerEnd) {
            pending = second;
            StartPiece(x1, x2, hasInkAbove);
        } else {
            Extend(second, x2, x1, hasInkAbove);
        }
    } else if (second.HasPiece()) {
        CVX_ASSERT(ends[x1].HasPiece());
        if (keepsCornerEnd) {
            const CEnd cornerEnd = second;
            Extend(first, x1, x2, hasInkAbove);
            pending = cornerEnd;
        } else {
            if (first.piece != second.piece) {
                Join(first, x1, x2);
            } else {
                CVX_ASSERT(hasInkAbove != pieces[first.piece].RunsLeftwards());
                const int piece = first.piece;
                first = {};
                second = {};
                Close(piece, x1, x2, y);
            }
            pending = {};
        }
    } else {
        CVX_ASSERT(!endsAtCorner);
        if (hasInkAbove && previousEndedAtCorner) {
            CVX_ASSERT(!pending.HasPiece());
            StartPiece(x1, x2, hasInkAbove);
        } else {
            Extend(first, x1, x2, hasInkAbove);
        }
    }
}

/// Every run boundary of the lower row now holds a piece end; both ends go down the side of their run.
const CRun* CContourizer::MoveEndsDown(const CRun* below) {
    for (; !below->IsRowEnd(); ++below) {
        const CEnd& start = ends[below->start];
        CVX_ASSERT(start.HasPiece());
        start.isHead ? PrependStep(pieces[start.piece], StepUp) : AppendStep(pieces[start.piece], StepDown);
        const CEnd& end = ends[below->end];
        CVX_ASSERT(end.HasPiece());
        end.isHead ? PrependStep(pieces[end.piece], StepUp) : AppendStep(pieces[end.piece], StepDown);
    }
    return below + 1;
}

void CContourizer::StartPiece(int x1, int x2, bool hasInkAbove) {
    CVX_ASSERT(x1 < x2);
    const int index = NewPiece();
    CPiece& piece = pieces[index];
    const int code = hasInkAbove ? StepLeft : StepRight;
    piece.headX = static_cast<int16_t>(hasInkAbove ? x2 : x1);
    piece.headCell = piece.tailCell = NewCell(code);
    piece.tailX = static_cast<int16_t>(piece.headX + (hasInkAbove ? -1 : 1));
    piece.innerLoops = {};
    if (x2 - x1 > 1)
        AppendSteps(piece, code, x2 - x1 - 1);
    ends[x1] = {piece.headX == x1, index};
    ends[x2] = {piece.headX == x2, index};
}

/// Moves one end of a piece along the stretch, past which the scan then is.
void CContourizer::Extend(CEnd& end, int fromX, int toX, bool hasInkAbove) {
    const CEnd moved = end;
    CPiece& piece = pieces[moved.piece];
    const bool isRightEnd = piece.RunsLeftwards() == moved.isHead;
    const int code = hasInkAbove ? StepLeft : StepRight;
    const int count = toX > fromX ? toX - fromX : fromX - toX;
    moved.isHead ? PrependSteps(piece, code, count) : AppendSteps(piece, code, count);
    // The steps lead along the edge with the ink on their right, which brings the end to the far side.
    CVX_ASSERT((moved.isHead ? piece.headX : piece.tailX) == toX);
    end = {};
    ends[toX] = moved;
    if (isRightEnd) {
        CVX_ASSERT(!enclosingPieces.empty());
        enclosingPieces.pop_back();
    } else {
        enclosingPieces.push_back(moved.piece);
    }
}

/// Joins the piece that ends at x1 to the one that ends at x2 along the stretch between them.
void CContourizer::Join(CEnd& first, int x1, int x2) {
    CVX_ASSERT(x1 < x2);
    const int a = first.piece;
    const int b = ends[x2].piece;
    const bool firstIsHead = first.isHead;
    // The steps of one piece must run on into those of the other.
    CVX_ASSERT(firstIsHead != ends[x2].isHead);
    first = {};
    ends[x2] = {};

    const bool areNested = pieces[a].RunsLeftwards() != pieces[b].RunsLeftwards();
    const bool aIsOuter = pieces[a].Span() > pieces[b].Span();
    CPiece joined;
    if (firstIsHead) {
        PrependSteps(pieces[a], StepLeft, x2 - x1);
        SetNext(pieces[b].tailCell, pieces[a].headCell);
        joined = {pieces[b].headCell, pieces[a].tailCell, pieces[b].headX, pieces[a].tailX, {}};
    } else {
        PrependSteps(pieces[b], StepRight, x2 - x1);
        SetNext(pieces[a].tailCell, pieces[b].headCell);
        joined = {pieces[a].headCell, pieces[b].tailCell, pieces[a].headX, pieces[b].tailX, {}};
    }
    // The free end of the piece that goes is the head or the tail of the joined one, whichever it was before.
    const auto freeEndOf = [&](int piece) { return piece == (firstIsHead ? b : a) ? joined.headX : joined.tailX; };

    if (areNested) {
        // The inner piece opens the space under it to the outside of both.
        const int keeper = aIsOuter ? a : b;
        const int other = aIsOuter ? b : a;
        ends[freeEndOf(other)].piece = keeper;
        joined.innerLoops = pieces[keeper].innerLoops;
        pieces[keeper] = joined;
        if (IsOnTop(other))
            enclosingPieces.pop_back();
        if (IsOnTop(keeper))
            enclosingPieces.pop_back();
        CVX_ASSERT(!IsOnTop(keeper) && !IsOnTop(other));
        EnclosingLoops() = Concatenate(loops, EnclosingLoops(), pieces[other].innerLoops);
        FreePiece(other);
    } else {
        ends[freeEndOf(b)].piece = a;
        joined.innerLoops = Concatenate(loops, pieces[a].innerLoops, pieces[b].innerLoops);
        pieces[a] = joined;
        if (IsOnTop(b))
            enclosingPieces.back() = a;
        FreePiece(b);
    }
}

/// Closes a piece whose two ends lie at x1 and x2, and files the loop under the piece that encloses it.
void CContourizer::Close(int index, int x1, int x2, int y) {
    if (IsOnTop(index))
        enclosingPieces.pop_back();
    CPiece& piece = pieces[index];
    CVX_ASSERT(std::min(piece.headX, piece.tailX) == x1 && std::max(piece.headX, piece.tailX) == x2);
    PrependSteps(piece, piece.RunsLeftwards() ? StepRight : StepLeft, piece.Span());
    SetNext(piece.tailCell, piece.headCell);

    const int loop = LoopCount();
    loops.push_back({EmitEdges(piece, y), piece.innerLoops.first, None});
    EnclosingLoops() = Concatenate(loops, EnclosingLoops(), {loop, loop});
    FreePiece(index);
}

/// Hands out the closed chain of a piece as its horizontal edges, from its head on, and gives its cells back.
int CContourizer::EmitEdges(const CPiece& piece, int y) {
    const int firstEdge = static_cast<int>(edges.size());
    int x = piece.headX;
    int previousCode = StepDown;
    int cell = piece.headCell;
    do {
        const int code = static_cast<int>(cells[cell] & 3);
        const int next = static_cast<int>(cells[cell] >> 2);
        if (code == StepRight || code == StepLeft) {
            if (code != previousCode) {
                if (std::ssize(edges) > firstEdge)
                    edges.back().next = static_cast<int>(edges.size());
                edges.push_back({static_cast<int16_t>(x), static_cast<int16_t>(x), static_cast<int16_t>(y), None});
            }
            x += code == StepRight ? 1 : -1;
            edges.back().to = static_cast<int16_t>(x);
        } else {
            y += code == StepDown ? 1 : -1;
        }
        previousCode = code;
        ++stepCount;
        FreeCell(cell);
        cell = next;
    } while (cell != piece.headCell);
    return firstEdge;
}

int CContourizer::NewPiece() {
    if (freePiece == None) {
        pieces.emplace_back();
        return static_cast<int>(pieces.size()) - 1;
    }
    const int index = freePiece;
    freePiece = pieces[index].headCell;
    return index;
}

void CContourizer::FreePiece(int index) {
    pieces[index].headCell = freePiece;
    freePiece = index;
}

int CContourizer::NewCell(int code) {
    int index = freeCell;
    if (index == None) {
        index = static_cast<int>(cells.size());
        cells.push_back(0);
    } else {
        freeCell = static_cast<int>(cells[index] >> 2) - 1;
    }
    cells[index] = static_cast<uint32_t>(code);
    return index;
}

void CContourizer::FreeCell(int index) {
    cells[index] = static_cast<uint32_t>(freeCell + 1) << 2;
    freeCell = index;
}

void CContourizer::SetNext(int cell, int next) {
    cells[cell] = (static_cast<uint32_t>(next) << 2) | (cells[cell] & 3);
}

void CContourizer::PrependSteps(CPiece& piece, int code, int count) {
    CVX_ASSERT(code == StepRight || code == StepLeft);
    CVX_ASSERT(count >= 1);
    for (int i = 0; i < count; ++i)
        PrependStep(piece, code);
}

void CContourizer::AppendSteps(CPiece& piece, int code, int count) {
    CVX_ASSERT(code == StepRight || code == StepLeft);
    CVX_ASSERT(count >= 1);
    for (int i = 0; i < count; ++i)
        AppendStep(piece, code);
}

// The head moves back against a step put before it; the tail moves with a step put after it. Vertical steps
// leave both on their column.
void CContourizer::PrependStep(CPiece& piece, int code) {
    const int cell = NewCell(code);
    SetNext(cell, piece.headCell);
    piece.headCell = cell;
    if (code == StepRight || code == StepLeft)
        piece.headX = static_cast<int16_t>(piece.headX + (code == StepRight ? -1 : 1));
}

void CContourizer::AppendStep(CPiece& piece, int code) {
    const int cell = NewCell(code);
    SetNext(piece.tailCell, cell);
    piece.tailCell = cell;
    if (code == StepRight || code == StepLeft)
        piece.tailX = static_cast<int16_t>(piece.tailX + (code == StepRight ? 1 : -1));
}

CChain& CContourizer::EnclosingLoops() {
    return enclosingPieces.empty() ? topLevel : pieces[enclosingPieces.back()].innerLoops;
}

}  // namespace Draveth
