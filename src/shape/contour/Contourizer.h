#pragma once

#include "image/rle/RleImage.h"

#include <cstdint>
#include <vector>

namespace Draveth {

/// Finds the boundaries of an image, and how they nest, in one pass over its runs.
///
/// Above the current boundary line every unfinished boundary is an open piece, a chain of unit steps whose two ends
/// sit on run boundaries of the line. Pieces never cross, so they nest like brackets; the scan along a line keeps a
/// stack of the pieces it is under. Row by row the pieces are started, extended, joined and closed. A closed piece is
/// handed out as its horizontal edges. One tracer can be used again and again, and then allocates nothing.
class CContourizer {
public:
    static constexpr int None = -1;

    /// A horizontal edge from vertex (from, y) to (to, y).
    struct CEdge {
        int16_t from;
        int16_t to;
        int16_t y;
        int next;  ///< along the boundary
    };

    /// A singly linked list of edges or of loops, by their indexes.
    struct CChain {
        int first = None;
        int last = None;
    };

    /// A closed boundary. It starts where its first edge does, and its edges lead round it from there.
    struct CLoop {
        int firstEdge;
        int firstChild;
        int next;  ///< sibling
    };

    /// Replaces the results with those for this image. Ink is 8-connected.
    void Trace(const CRLEImage& image);

    int FirstTopLevelLoop() const { return topLevel.first; }
    int LoopCount() const { return static_cast<int>(loops.size()); }
    const CLoop& Loop(int index) const { return loops[index]; }
    const CEdge& Edge(int index) const { return edges[index]; }
    /// The unit steps of all loops together.
    int StepCount() const { return stepCount; }

private:
    /// An unfinished boundary: its steps from head to tail, where its two ends lie on the current line, and the
    /// loops that have closed inside it so far.
    struct CPiece {
        int headCell;
        int tailCell;
        int16_t headX;
        int16_t tailX;
        CChain innerLoops;

        /// Whether the steps run from right to left along the line, which is so for the arch over a hole.
        bool RunsLeftwards() const { return headX > tailX; }
        int Span() const { return headX > tailX ? headX - tailX : tailX - headX; }
    };

    /// Which end of which piece lies at a place on the line.
    struct CEnd {
        bool isHead = false;
        int piece = None;

        bool HasPiece() const { return piece != None; }
    };

    /// One stretch of a line where the pixels above and below differ.
    struct CStretch {
        int x1;
        int x2;
        bool hasInkAbove;
        /// The stretch ends on a run boundary of the lower row where the upper row has one too: two pixels touch
        /// only at that corner.
        bool endsAtCorner;
    };

    // A cell is one step: the index of the next cell, with the step code in the two lowest bits.
    std::vector<uint32_t> cells;
    int freeCell = None;
    std::vector<CPiece> pieces;
    int freePiece = None;

    std::vector<CEnd> ends;  ///< by column, for the run boundaries of the current line
    CEnd pending;            ///< an end of the upper row held aside while its column names one of the lower row
    std::vector<int> enclosingPieces;  ///< the pieces over the scan, outermost first

    std::vector<CEdge> edges;
    std::vector<CLoop> loops;
    CChain topLevel;
    int stepCount = 0;

    void TraceLine(const CRun* above, const CRun* below, int y);
    void PassUnder(int piece);
    void HandleStretch(const CStretch& stretch, bool previousEndedAtCorner, int y);
    /// Returns the row after this one.
    const CRun* MoveEndsDown(const CRun* below);

    void StartPiece(int x1, int x2, bool hasInkAbove);
    void Extend(CEnd& end, int fromX, int toX, bool hasInkAbove);
    void Join(CEnd& first, int x1, int x2);
    void Close(int piece, int x1, int x2, int y);

    int NewPiece();
    void FreePiece(int piece);
    int NewCell(int code);
    void FreeCell(int cell);
    void SetNext(int cell, int next);
    void PrependSteps(CPiece& piece, int code, int count);
    void AppendSteps(CPiece& piece, int code, int count);
    void PrependStep(CPiece& piece, int code);
    void AppendStep(CPiece& piece, int code);
    int EmitEdges(const CPiece& piece, int y);

    CChain& EnclosingLoops();
    bool IsOnTop(int piece) const { return !enclosingPieces.empty() && enclosingPieces.back() == piece; }
};

}  // namespace Draveth
