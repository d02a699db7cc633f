/*
 * Runs the walk, pruning, rollback and arc merging of CGLD on toy graphs whose vertices are single
 * letters. A test fills `arcs` and calls Walk; each vertex then creates its successors when it is
 * generated, and the overrides write what happens into `log`. The order of the walk can thus be
 * compared as one string, and Names shows which vertices are left.
 */
#include <gtest/gtest.h>

#include <map>

#include "fragment/graph/GLD.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

struct CToyArc : CGLDArc {
    int weight;

    explicit CToyArc(int weight) : weight(weight) {}
    // The arc with the greater weight is the better one. The cast holds because toy vertices add
    // no other kind of arc.
    bool IsWorseThan(const CGLDArc& other) const override { return weight < static_cast<const CToyArc&>(other).weight; }
    std::unique_ptr<CGLDArc> Clone() const override { return std::make_unique<CToyArc>(*this); }
};

/// Vertices are letters and 'z' is the end. Arcs of negative weight are refused.
struct CToyGraph : CGLD {
    std::map<char, std::vector<std::pair<char, int>>> arcs;
    /// Every vertex as it is generated, and in capitals every target whose arc has been accepted.
    std::string log;
    char throwsRollback = 0;
    // The vertex at which a rollback ends. The default 0 is no vertex's name, so then none stops
    // it.
    char stopsRollback = 0;

    void Walk();
    std::string Names() const;
};

struct CToyVertex : CGLDVertex {
    char name;

    explicit CToyVertex(char name) : name(name) {}
    CToyGraph& Toy() const { return static_cast<CToyGraph&>(*Graph()); }

    // Finds the vertex `wanted` or inserts it in alphabetical order: with a, b, z in the list, b
    // asking for c gets a new vertex before z. The search starts behind this vertex, so arcs must
    // lead to later letters; an earlier one would be inserted out of order.
    CGLDVertex& Successor(char wanted) {
        auto* next = static_cast<CToyVertex*>(Next());
        while (next && next->name < wanted)
            next = static_cast<CToyVertex*>(next->Next());
        return next && next->name == wanted ? *next : Toy().Insert(std::make_unique<CToyVertex>(wanted), next);
    }
    void GenerateArcs() override {
        Toy().log += name;
        if (name == 'z')
            MakeEnd();
        // A letter without an entry gets an empty list from operator[], so dead ends and 'z' need
        // none in the test data.
        for (const auto& [target, weight] : Toy().arcs[name])
            AddArc(std::make_unique<CToyArc>(weight), Successor(target));
    }
    void SortArcs() override {
        CGLDVertex::SortArcs();
        if (Toy().throwsRollback == name) {
            // Cleared before the throw, or sorting the arcs again after the rollback would throw
            // once more.
            Toy().throwsRollback = 0;
            ThrowRollback();
        }
    }
    bool AcceptArc(CGLDArc& arc) override { return static_cast<CToyArc&>(arc).weight >= 0; }
    void OnArcAccepted(CGLDArc& arc) override {
        Toy().log += static_cast<char>(std::toupper(static_cast<CToyVertex*>(arc.Target())->name));
    }
    bool ResetToGenerated(const CGLDRollbackException& rollback) override {
        CGLDVertex::ResetToGenerated(rollback);
        Toy().log += '<';
        return name == Toy().stopsRollback;
    }
};

void CToyGraph::Walk() {
    Start(std::make_unique<CToyVertex>('a'));
}

std::string CToyGraph::Names() const {
    std::string names;
    for (const CToyVertex& vertex : Vertices<CToyVertex>())
        names += vertex.name;
    return names;
}

TEST(Graph, WalksBestFirstAndPrunesWhatLeadsNowhere) {
    // An arc is logged as accepted only after the walk beyond its target is done. In "aczZCbZB" a
    // follows its better arc to c, c reaches z, then Z and C are accepted; b finds z already
    // generated, so only Z and B follow. Where all arcs are refused, the best is followed without
    // being logged as accepted: "aczZ" has no C.
    const struct {
        const char* name;
        std::map<char, std::vector<std::pair<char, int>>> arcs;
        const char* log;
        const char* pruned;
    } cases[] = {
        {"depth first", {{'a', {{'b', 1}, {'c', 2}}}, {'b', {{'z', 1}}}, {'c', {{'z', 1}}}}, "aczZCbZB", "abcz"},
        {"a refused arc is not followed", {{'a', {{'b', -1}, {'z', 1}}}, {'b', {{'z', 1}}}}, "azZ", "az"},
        {"unless all are refused", {{'a', {{'b', -2}, {'c', -1}}}, {'c', {{'z', 1}}}}, "aczZ", "acz"},
        {"a dead end goes", {{'a', {{'b', 2}, {'z', 1}}}, {'b', {{'c', 1}}}}, "abcCBzZ", "az"},
        {"no way through", {{'a', {{'b', 1}}}}, "abB", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CToyGraph graph;
        graph.arcs = test.arcs;
        graph.Walk();
        EXPECT_EQ(graph.log, test.log);
        graph.PruneGraph();
        EXPECT_EQ(graph.Names(), test.pruned);
        // Pruning a graph whose end cannot be reached leaves it empty, and such a graph must not
        // count as finished.
        EXPECT_EQ(graph.IsFinished(), !graph.IsEmpty());
    }
}

TEST(Graph, RollbackWalksAgainFromTheVertexThatStopsIt) {
    CToyGraph graph, unstopped;
    unstopped.arcs = graph.arcs = {{'a', {{'b', 1}}}, {'b', {{'c', 1}}}, {'c', {{'d', 1}}}, {'d', {{'z', 1}}}};
    unstopped.throwsRollback = graph.throwsRollback = 'd';
    graph.stopsRollback = 'b';
    graph.Walk();
    // Sorting the arcs of d throws, and two resets follow, the last at b. The vertices b, c and d
    // are not generated again, since they keep their arcs; only z is new, and then the arcs are
    // accepted from the end back to b.
    EXPECT_EQ(graph.log, "abcd<<zZDCB");
    EXPECT_THROW(unstopped.Walk(), Cvx::CAssertionFailure);
}

TEST(Graph, AnArcAddedAgainToItsOwnTargetChangesNothing) {
    CToyGraph graph;
    graph.arcs = {{'a', {{'b', 1}, {'z', 2}}}, {'b', {{'z', 1}}}};
    graph.Walk();
    const CGLDVertex& first = *graph.First();
    const CGLDArc& arc = first.Arc(0);
    first.AddArc(arc, *arc.Target());
    EXPECT_EQ(first.ArcCount(), 2);
    EXPECT_EQ(&first.Arc(0), &arc);
    // The arc already has a target, and adding it with a different one is refused.
    EXPECT_THROW(first.AddArc(arc, *first.Arc(1).Target()), Cvx::CAssertionFailure);
}

// Copies taken over from another vertex come as the originals are: not numbered again, and settled where they were.
TEST(Graph, MergedArcsAreCopiesAsTheyCame) {
    CToyGraph graph;
    graph.arcs = {{'a', {{'b', 1}, {'z', 2}}}, {'b', {{'z', 1}, {'c', -1}}}, {'c', {{'z', 1}}}};
    graph.Walk();
    CGLDVertex& first = *graph.First();
    const CGLDVertex& second = *first.Next();
    // The refused arc to c still counts: refusing an arc does not remove it.
    ASSERT_EQ(second.ArcCount(), 2);
    first.MergeArcs(second);
    ASSERT_EQ(first.ArcCount(), 4);
    // The vertex's own arcs keep the numbers 0 and 1, in whichever order sorting left them.
    EXPECT_EQ(first.Arc(0).Index() + first.Arc(1).Index(), 1);
    for (int i = 0; i < 2; i++) {
        const CGLDArc& original = second.Arc(i);
        const CGLDArc& copy = first.Arc(2 + i);
        EXPECT_EQ(copy.Owner(), &first);
        EXPECT_EQ(copy.Target(), original.Target());
        // The index comes from the original, so indexes within `first` may now repeat.
        EXPECT_EQ(copy.Index(), original.Index());
        EXPECT_EQ(copy.IsSettled(), original.IsSettled());
        EXPECT_EQ(copy.IsFallback(), original.IsFallback());
    }
    // Without a settled original the comparison above would only have matched false with false.
    EXPECT_TRUE(second.Arc(0).IsSettled() || second.Arc(1).IsSettled());
}

}  // namespace
}  // namespace Draveth
