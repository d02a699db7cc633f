#pragma once

#include "fragment/pieces/CutLocation.h"
#include "grapheme/Grapheme.h"

namespace Draveth {

class CContextVariant;

/// Knows which pairs of shapes are what is left when one character is cut in two. A higher score is a likelier
/// false cut.
class CCutHeuristics {
public:
    /// `leftCut` and `rightCut` say where the cut between the two pieces meets the ink of each.
    static int ScoreCutPair(Grapheme left, CutLocation leftCut, Grapheme right, CutLocation rightCut);
    /// The sum over the cuts that follow the letters in [from, to).
    static int ScoreCuts(const CContextVariant& variant, int from, int to);
};

}  // namespace Draveth
