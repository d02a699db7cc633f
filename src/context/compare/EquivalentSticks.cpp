/*
 * Matches path steps against one fixed table of wide shapes and their two halves; the tests for
 * halves also need the step's own starting cut to go through ink, while the test for wholes reads
 * the table alone.
 */
#include "context/compare/EquivalentSticks.h"

#include <algorithm>

#include "fragment/splitters/ImageSplitter.h"

namespace Draveth {
namespace {

struct CSplit {
    Grapheme whole;
    Grapheme left;
    Grapheme right;
    bool isMostDeceptive = false;
};

// Row order is free, since each lookup asks only whether some row matches; a shape may recur, as
// "n" is both a whole and a half.
constexpr CSplit Splits[] = {
    {"m"_grapheme, "r"_grapheme, "n"_grapheme, true}, {"m"_grapheme, "i"_grapheme, "i"_grapheme},
    {"w"_grapheme, "v"_grapheme, "v"_grapheme},       {"n"_grapheme, "r"_grapheme, "i"_grapheme},
    {"M"_grapheme, "I"_grapheme, "V"_grapheme, true}, {"M"_grapheme, "V"_grapheme, "I"_grapheme, true},
    {"h"_grapheme, "l"_grapheme, "i"_grapheme},       {"d"_grapheme, "c"_grapheme, "i"_grapheme},
    {"o"_grapheme, "r"_grapheme, "j"_grapheme},       {"o"_grapheme, "c"_grapheme, "j"_grapheme},
    {"U"_grapheme, "I"_grapheme, "J"_grapheme},       {"k"_grapheme, "l"_grapheme, "c"_grapheme},
};

// Each half is judged by the splitter that made its piece, the cut before it, whichever side of the pair it is.
bool IsCutThroughInk(const CPathStep& step) {
    return step.arc->From().TargetTest() == 0;
}

}  // namespace

bool CEquivalentSticks::Check(const CPathStep& step, const CPathStep* previous, const CPathStep* next) {
    return std::ranges::any_of(Splits, [&](const CSplit& split) {
        // For "r" then "n", the step "r" matches as a left half and "n" as a right half, but each
        // tests the cut before itself. A null neighbour rules out its side.
        return (next && step.grapheme == split.left && next->grapheme == split.right && IsCutThroughInk(step)) ||
               (previous && step.grapheme == split.right && previous->grapheme == split.left && IsCutThroughInk(step));
    });
}

bool CEquivalentSticks::Check2(const CPathStep& step) {
    return std::ranges::any_of(Splits, [&](const CSplit& split) {
        return split.isMostDeceptive && (step.grapheme == split.left || step.grapheme == split.right) &&
               IsCutThroughInk(step);
    });
}

bool CEquivalentSticks::Contains(const CPathStep& step) {
    return std::ranges::find(Splits, step.grapheme, &CSplit::whole) != std::end(Splits);
}

}  // namespace Draveth
