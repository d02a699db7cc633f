#include "fragment/graph/GLDVertex.h"

#include "fragment/graph/GLD.h"
#include "platform/corvix/Assert.h"

#include <utility>

namespace Draveth {

void CGLDVertex::MakeEnd() {
    CVX_ASSERT(arcs.empty());
    end = true;
}

void CGLDVertex::EnsureState(VertexState wanted) {
    if (state >= wanted)
        return;
    if (state < VertexState::Generated) {
        GenerateArcs();
        state = VertexState::Generated;
    }
    if (state < wanted && state < VertexState::Sorted) {
        SortArcs();
        state = VertexState::Sorted;
    }
    if (state < wanted) {
        Complete();
        state = VertexState::Completed;
    }
}

void CGLDVertex::Complete() {
    if (end) {
        CVX_ASSERT(arcs.empty());
        graph->finished = true;
        return;
    }
    try {
        if (ProcessArcs() > 0)
            return;
    } catch (const CGLDRollbackException& rollback) {
        if (ResetToGenerated(rollback)) {
            EnsureState(VertexState::Completed);
            return;
        }
        CVX_ASSERT(prev != nullptr);
        throw;
    }
    GoOnWithoutAcceptedArc();
}

// The stretch has to be divided somehow: the best of the rejected pieces will do, or else one made for the purpose.
void CGLDVertex::GoOnWithoutAcceptedArc() {
    if (!arcs.empty()) {
        CGLDArc& best = Arc(0);
        CVX_ASSERT(best.IsSettled());
        best.Reopen();
        best.target->EnsureState(VertexState::Completed);
    } else if (CGLDArc* fallback = MakeFallbackArc()) {
        fallback->fallback = true;
        CVX_ASSERT(fallback->IsOpen());
        fallback->target->EnsureState(VertexState::Completed);
    }
}

int CGLDVertex::ProcessArcs() {
    int accepted = 0;
    // Judging an arc may add further ones, which get their turn too.
    for (int i = 0; i < ArcCount(); ++i) {
        CGLDArc& arc = Arc(i);
        if (arc.IsSettled())
            continue;
        if (!AcceptArc(arc)) {
            arc.Reject();
            continue;
        }
        arc.target->EnsureState(VertexState::Completed);
        OnArcAccepted(arc);
        ++accepted;
    }
    return accepted;
}

// An insertion sort: there are few arcs, and it is stable whatever a subclass's comparison answers for equals.
void CGLDVertex::SortArcs() {
    for (std::size_t sorted = 1; sorted < arcs.size(); ++sorted)
        for (std::size_t i = sorted; i > 0 && CompareArcs(*arcs[i - 1], *arcs[i]) > 0; --i)
            std::swap(arcs[i - 1], arcs[i]);
}

void CGLDVertex::AddArc(const CGLDArc& held, const CGLDVertex& target) const {
    CVX_ASSERT(graph != nullptr && target.graph != nullptr);
    CVX_ASSERT(!end);
    // An arc is owned where it is held, so one of another vertex cannot be taken over by reference; that would leave
    // it held twice.
    CVX_ASSERT(held.owner == this);
    CVX_ASSERT(held.target == &target);
}

CGLDArc& CGLDVertex::Attach(std::unique_ptr<CGLDArc> arc, CGLDVertex& target) {
    arc->index = ArcCount();
    return Append(std::move(arc), target);
}

CGLDArc& CGLDVertex::Append(std::unique_ptr<CGLDArc> arc, CGLDVertex& target) {
    CVX_ASSERT(graph != nullptr && target.graph != nullptr);
    CVX_ASSERT(!end);
    // A new arc belongs to no vertex; one that this vertex holds is offered again through the form above.
    CVX_ASSERT(arc->owner == nullptr);
    constexpr std::size_t UsualArcCount = 8;
    if (arcs.empty())
        arcs.reserve(UsualArcCount);
    arc->owner = this;
    arc->target = &target;
    return *arcs.emplace_back(std::move(arc));
}

void CGLDVertex::MergeArcs(const CGLDVertex& other) {
    if (other.end) {
        arcs.clear();
        end = true;
    } else if (end) {
        CVX_ASSERT(arcs.empty());
    } else {
        // The copies are appended as they are, not numbered again: each keeps the original's index and settlement, so
        // that an arc the other vertex rejected is not offered again here.
        for (const CGLDArc& arc : other.Arcs()) {
            if (HasEquivalentArc(arc, *arc.target))
                continue;
            std::unique_ptr<CGLDArc> copy = arc.Clone();
            copy->index = arc.index;
            copy->rejected = arc.rejected;
            copy->fallback = arc.fallback;
            Append(std::move(copy), *arc.target);
        }
    }
}

void CGLDVertex::ThrowRollback() {
    CVX_ASSERT(prev != nullptr);
    throw CGLDRollbackException{this};
}

bool CGLDVertex::ResetToGenerated(const CGLDRollbackException&) {
    state = VertexState::Generated;
    return false;
}

}  // namespace Draveth
