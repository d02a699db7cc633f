#pragma once

#include "fragment/graph/GLDVertex.h"

namespace Draveth {

/// The vertices of a graph from left to right, seen as their concrete class.
template <class Vertex>
class CVertexRange {
public:
    struct CIterator {
        CGLDVertex* vertex;

        Vertex& operator*() const { return static_cast<Vertex&>(*vertex); }
        void operator++() { vertex = vertex->Next(); }
        bool operator==(const CIterator&) const = default;
    };

    /// The vertices from `from` up to, but not including, `to`.
    explicit CVertexRange(CGLDVertex* from, CGLDVertex* to = nullptr) : first(from), stop(to) {}
    CIterator begin() const { return {first}; }
    CIterator end() const { return {stop}; }

private:
    CGLDVertex* first;
    CGLDVertex* stop;
};

/// The line-division graph: divides a stretch of a line into characters, or a row of characters into words. It is
/// grown lazily and depth-first from its first vertex, and owns its vertices, which it keeps in left-to-right order.
class CGLD {
public:
    CGLD() = default;
    CGLD(const CGLD&) = delete;
    CGLD& operator=(const CGLD&) = delete;
    virtual ~CGLD() { DeleteVertices(); }

    bool IsEmpty() const { return first == nullptr; }
    CGLDVertex* First() const { return first; }
    CGLDVertex* Last() const { return last; }
    template <class Vertex = CGLDVertex>
    CVertexRange<Vertex> Vertices() const {
        return CVertexRange<Vertex>(first);
    }
    /// Whether the walk has reached an end vertex.
    bool IsFinished() const { return finished; }

    /// Walks an empty graph from the given vertex until everything reachable over accepted arcs is complete.
    void Start(std::unique_ptr<CGLDVertex> vertex);
    /// Walks a started graph on after its owner opened arcs again or set vertices back: every vertex that open arcs
    /// reach from the first one is completed.
    void CompleteWalk();
    /// Puts the vertex in front of `before` (null: at the end) and calls its OnInsert.
    template <class Vertex>
    Vertex& Insert(std::unique_ptr<Vertex> vertex, CGLDVertex* before = nullptr) {
        return static_cast<Vertex&>(Link(std::move(vertex), before));
    }
    /// No arc may lead to the vertex any more.
    void DeleteVertex(CGLDVertex& vertex);
    void DeleteVertices();
    /// Leaves only open arcs and the vertices on some path from the first vertex to an end vertex.
    void PruneGraph();

private:
    friend class CGLDVertex;

    CGLDVertex* first = nullptr;
    CGLDVertex* last = nullptr;
    bool finished = false;

    CGLDVertex& Link(std::unique_ptr<CGLDVertex> vertex, CGLDVertex* before);
};

}  // namespace Draveth
