#pragma once

#include "context/search/PathStep.h"

namespace Draveth {

/// Pairs of shapes that look like one wider shape when they touch, so that a structural approval of either reading
/// says little.
class CEquivalentSticks {
public:
    /// True when the step makes such a pair with a neighbour, which may be null, and its piece starts at a cut through
    /// ink.
    static bool Check(const CPathStep& step, const CPathStep* previous, const CPathStep* next);
    /// True when the step may be half of one of the most deceptive pairs, whatever its neighbours, and its piece starts
    /// at a cut through ink.
    static bool Check2(const CPathStep& step);
    /// True when the step reads one of the wider shapes.
    static bool Contains(const CPathStep& step);
};

}  // namespace Draveth
