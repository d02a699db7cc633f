#include "fragment/graph/GLD.h"

#include "platform/corvix/Assert.h"

#include <utility>

namespace Draveth {

void CGLD::Start(std::unique_ptr<CGLDVertex> vertex) {
    CVX_ASSERT(IsEmpty());
    try {
        Insert(std::move(vertex)).EnsureState(VertexState::Completed);
    } catch (const CGLDRollbackException&) {
        CVX_FAIL();  // Some vertex must stop every rollback.
    }
}

// An arc opened again leads on as the best arc of a vertex that accepted none does: its target is completed, and its
// owner is not told, since the owner's choice stands.
void CGLD::CompleteWalk() {
    CVX_ASSERT(!IsEmpty());
    for (CGLDVertex* vertex = first; vertex; vertex = vertex->next)
        vertex->reachable = vertex == first;
    try {
        // Arcs lead rightwards, so a vertex is reached before the list comes to it; one that completing a vertex puts
        // in is to its right.
        for (CGLDVertex* vertex = first; vertex; vertex = vertex->next) {
            if (!vertex->reachable)
                continue;
            vertex->EnsureState(VertexState::Completed);
            for (const CGLDArc& arc : vertex->Arcs())
                if (arc.IsOpen())
                    arc.Target()->reachable = true;
        }
    } catch (const CGLDRollbackException&) {
        CVX_FAIL();  // Some vertex must stop every rollback.
    }
}

CGLDVertex& CGLD::Link(std::unique_ptr<CGLDVertex> owned, CGLDVertex* before) {
    CVX_ASSERT(before == nullptr || before->graph == this);
    CGLDVertex* const vertex = owned.release();
    vertex->graph = this;
    vertex->next = before;
    vertex->prev = before ? before->prev : last;
    (vertex->prev ? vertex->prev->next : first) = vertex;
    (before ? before->prev : last) = vertex;
    vertex->OnInsert();
    return *vertex;
}

void CGLD::DeleteVertex(CGLDVertex& vertex) {
    CVX_ASSERT(vertex.graph == this);
    (vertex.prev ? vertex.prev->next : first) = vertex.next;
    (vertex.next ? vertex.next->prev : last) = vertex.prev;
    delete &vertex;
}

void CGLD::DeleteVertices() {
    last = nullptr;
    while (first)
        delete std::exchange(first, first->next);
}

void CGLD::PruneGraph() {
    // From the right, so that a vertex that loses all its arcs is a dead end by the time its predecessors are asked.
    for (CGLDVertex* vertex = last; vertex; vertex = vertex->prev) {
        vertex->DeleteArcsIf([](const CGLDArc& arc) { return arc.IsSettled() || arc.Target()->IsDeadEnd(); });
        vertex->reachable = vertex == first;
    }
    for (CGLDVertex* next = first; next;) {
        CGLDVertex& vertex = *std::exchange(next, next->next);
        if (!vertex.reachable || vertex.IsDeadEnd()) {
            DeleteVertex(vertex);
            continue;
        }
        for (const CGLDArc& arc : vertex.Arcs())
            arc.Target()->reachable = true;
    }
}

}  // namespace Draveth
