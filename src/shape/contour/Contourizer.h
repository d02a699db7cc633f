#pragma once

#include "image/rle/RleImage.h"

#include <vector>

namespace Draveth {

/// Finds the boundaries of an image, and how they nest, in one pass over its runs.
///
/// Above the current row every unfinished boundary is an arch, a piece, with both ends on run boundaries. Arches
/// never cross, so they nest like brackets. Only the horizontal edges of a boundary are stored: the vertical ones
/// follow from them. One tracer can be used again and again, and then allocates nothing.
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

    /// A closed boundary. Its first edge is the one that closed it: the last in reading order.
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
    /// The place of one run boundary, holding the index of the piece that ends there.
    using CSlot = int;

    struct CPiece {
        CChain edges;
        CChain innerLoops;  ///< closed so far under this arch
        CSlot* leftEnd;
        CSlot* rightEnd;
        bool startsAtLeft;
    };

    /// One end of a horizontal edge: a run boundary of the row above, where a piece ends, or of the row below.
    struct CEdgeEnd {
        int x;
        CSlot* slot;
        bool isAbove;
    };

    std::vector<CEdge> edges;
    std::vector<CLoop> loops;
    std::vector<CPiece> pieces;
    std::vector<int> enclosingPieces;  ///< the arches over the current column, outermost first
    std::vector<CSlot> slotsAbove;
    std::vector<CSlot> slotsBelow;
    CChain topLevel;
    int stepCount = 0;

    const CRun* TraceBetweenRows(const CRun* above, const CRun* below, int y);
    void AddEdge(const CEdgeEnd& left, const CEdgeEnd& right, int y, bool hasInkAbove);
    void StartPiece(int edge, CSlot* left, CSlot* right, bool startsAtLeft);
    void ExtendPiece(int edge, CSlot* from, CSlot* to);
    void MoveEnd(CSlot* from, CSlot* to);
    void JoinPieces(int edge, CSlot* left, CSlot* right);
    void ClosePiece(int edge, const CPiece& piece);
    bool IsStart(const CSlot* end) const;
    CChain& EnclosingLoops();
};

}  // namespace Draveth
