#pragma once

#include "fragment/graph/GLDArc.h"

#include <cstdint>
#include <vector>

namespace Draveth {

class CGLD;

/// How far the walk has taken a vertex. It only grows, except when a rollback passes.
enum class VertexState : std::uint8_t { Created, Generated, Sorted, Completed };

/// Unwinds the walk from the vertex that wants an earlier decision revisited.
struct CGLDRollbackException {
    CGLDVertex* vertex;
};

/// The arcs of a vertex seen as their concrete class. Goes by index, so arcs may be added during a loop; the loop
/// visits those that were there when it began.
template <class Arc>
class CArcRange {
public:
    using Storage = std::vector<std::unique_ptr<CGLDArc>>;

    struct CIterator {
        const Storage* arcs;
        std::size_t index;

        Arc& operator*() const { return static_cast<Arc&>(*(*arcs)[index]); }
        void operator++() { ++index; }
        bool operator==(const CIterator&) const = default;
    };

    explicit CArcRange(const Storage& storage) : arcs(&storage) {}
    CIterator begin() const { return {arcs, 0}; }
    CIterator end() const { return {arcs, arcs->size()}; }

    /// The first arc that satisfies the predicate, or null.
    template <class Predicate>
    Arc* Find(Predicate matches) const {
        for (Arc& arc : *this)
            if (matches(arc))
                return &arc;
        return nullptr;
    }

private:
    const Storage* arcs;
};

/// The vertices that stand at alternative places of one division point: the first of them in the graph's order, and
/// how many there are. A vertex that no one has grouped has no first member.
struct CVertexGroup {
    const CGLDVertex* first = nullptr;
    int count = 0;
};

/// A division point of the line-division graph. When first reached it generates its arcs, sorts them best first and
/// accepts or rejects each in turn, completing everything behind an accepted arc before it looks at the next one.
class CGLDVertex {
public:
    CGLDVertex() = default;
    CGLDVertex(const CGLDVertex&) = delete;
    CGLDVertex& operator=(const CGLDVertex&) = delete;
    virtual ~CGLDVertex() = default;

    /// The graph the vertex is in, or null.
    CGLD* Graph() const { return graph; }
    CGLDVertex* Prev() const { return prev; }
    CGLDVertex* Next() const { return next; }

    /// An end vertex closes the stretch and never has arcs.
    bool IsEnd() const { return end; }
    /// No path leads on from here.
    bool IsDeadEnd() const { return !end && arcs.empty(); }
    void MakeEnd();
    void MakeOrdinary() { end = false; }

    /// The vertices at alternatives of this one's division point, this one among them; a vertex starts alone.
    CVertexGroup group{.first = this, .count = 1};
    /// No other vertex of the graph stands in for this one.
    bool IsAloneInGroup() const { return group.first == this && group.count == 1; }

    VertexState State() const { return state; }
    void SetState(VertexState value) { state = value; }
    /// Brings the vertex at least to the given state; completing it walks everything behind it.
    void EnsureState(VertexState wanted);
    [[noreturn]] void ThrowRollback();

    int ArcCount() const { return static_cast<int>(arcs.size()); }
    bool HasArcs() const { return !arcs.empty(); }
    CGLDArc& Arc(int index) const { return *arcs[static_cast<std::size_t>(index)]; }
    template <class ArcType = CGLDArc>
    CArcRange<ArcType> Arcs() const {
        return CArcRange<ArcType>(arcs);
    }
    /// Takes the arc over and leads it to `target`.
    template <class ArcType>
    ArcType& AddArc(std::unique_ptr<ArcType> arc, CGLDVertex& target) {
        return static_cast<ArcType&>(Attach(std::move(arc), target));
    }
    /// An arc that this vertex holds already: it must lead to `target`, and nothing changes.
    void AddArc(const CGLDArc& held, const CGLDVertex& target) const;
    template <class Predicate>
    void DeleteArcsIf(Predicate doomed) {
        std::erase_if(arcs, [&](const std::unique_ptr<CGLDArc>& arc) { return doomed(*arc); });
    }
    void DeleteArcs() { arcs.clear(); }

    /// Takes over copies of the arcs of another vertex at the same division point.
    virtual void MergeArcs(const CGLDVertex& other);
    virtual bool HasEquivalentArc(const CGLDArc& /*arc*/, const CGLDVertex& /*target*/) const { return false; }
    /// Orders the arcs best first; equals keep their order.
    virtual void SortArcs();

protected:
    /// Creates the outgoing arcs, or makes this an end vertex.
    virtual void GenerateArcs() = 0;
    /// Adds and returns an arc for a vertex that has none; null leaves a dead end.
    virtual CGLDArc* MakeFallbackArc() { return nullptr; }
    /// Whether the piece is plausible enough to go on behind it.
    virtual bool AcceptArc(CGLDArc& arc) = 0;
    /// Called once the target of an accepted arc is complete.
    virtual void OnArcAccepted(CGLDArc& /*arc*/) {}
    /// Called once the vertex is in the graph.
    virtual void OnInsert() {}
    /// Called as a rollback passes; true stops it here, and the vertex is walked again.
    virtual bool ResetToGenerated(const CGLDRollbackException& rollback);
    /// Accepts or rejects every open arc; returns how many were accepted.
    virtual int ProcessArcs();

private:
    friend class CGLD;

    CGLD* graph = nullptr;
    CGLDVertex* prev = nullptr;
    CGLDVertex* next = nullptr;
    std::vector<std::unique_ptr<CGLDArc>> arcs;
    VertexState state = VertexState::Created;
    bool end = false;
    bool reachable = false;

    CGLDArc& Attach(std::unique_ptr<CGLDArc> arc, CGLDVertex& target);
    CGLDArc& Append(std::unique_ptr<CGLDArc> arc, CGLDVertex& target);
    void Complete();
    void GoOnWithoutAcceptedArc();
};

}  // namespace Draveth
