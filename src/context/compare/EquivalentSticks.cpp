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

constexpr CSplit Splits[] = {
    {"m"_grapheme, "r"_grapheme, "n"_grapheme, true}, {"m"_grapheme, "i"_grapheme, "i"_grapheme},
    {"w"_grapheme, "v"_grapheme, "v"_grapheme},       {"n"_grapheme, "r"_grapheme, "i"_grapheme},
    {"M"_grapheme, "I"_grapheme, "V"_grapheme, true}, {"M"_grapheme, "V"_grapheme, "I"_grapheme, true},
    {"h"_grapheme, "l"_grapheme, "i"_grapheme},       {"d"_grapheme, "c"_grapheme, "i"_grapheme},
    {"o"_grapheme, "r"_grapheme, "j"_grapheme},       {"o"_grapheme, "c"_grapheme, "j"_grapheme},
    {"U"_grapheme, "I"_grapheme, "J"_grapheme},       {"k"_grapheme, "l"_grapheme, "c"_grapheme},
};

// A half is tested at the cut it shares with the other half, the cut after a left half and the cut before a right
// half, so that both halves of one pair are judged by one cut. A single cut of the piece for either half would judge
// one of the halves by its far side: in "r" then "n" cut apart through the ink of an "m", with clean cuts on either
// side of the pair, one half would match and the other not, although the two stand for the same split.
bool MayBeLeftHalf(const CPathStep& step, const CSplit& split) {
    return step.grapheme == split.left && step.arc->To().GetCutKind() == DivisionKind::ThroughInk;
}

bool MayBeRightHalf(const CPathStep& step, const CSplit& split) {
    return step.grapheme == split.right && step.arc->From().GetCutKind() == DivisionKind::ThroughInk;
}

}  // namespace

bool CEquivalentSticks::Check(const CPathStep& step, const CPathStep* previous, const CPathStep* next) {
    return std::ranges::any_of(Splits, [&](const CSplit& split) {
        return (next && next->grapheme == split.right && MayBeLeftHalf(step, split)) ||
               (previous && previous->grapheme == split.left && MayBeRightHalf(step, split));
    });
}

bool CEquivalentSticks::Check2(const CPathStep& step) {
    return std::ranges::any_of(Splits, [&](const CSplit& split) {
        return split.isMostDeceptive && (MayBeLeftHalf(step, split) || MayBeRightHalf(step, split));
    });
}

bool CEquivalentSticks::Contains(const CPathStep& step) {
    return std::ranges::find(Splits, step.grapheme, &CSplit::whole) != std::end(Splits);
}

}  // namespace Draveth
