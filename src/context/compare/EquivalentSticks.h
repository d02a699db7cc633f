#pragma once

#include "context/search/PathStep.h"

namespace Draveth {

/// Pairs of shapes whose sticks can be divided between them in more than one way.
class CEquivalentSticks {
public:
    /// True when the step may be half of such a pair, so that a structural approval says little.
    static bool Check2(const CPathStep& step);
};

}  // namespace Draveth
