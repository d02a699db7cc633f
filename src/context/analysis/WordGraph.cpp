/*
 * Returns the word at a vertex whose single arc must lead to the next vertex.
 */
#include "context/analysis/WordGraph.h"

#include "context/analysis/ContextFragment.h"

namespace Draveth {

CContextFragment& CWordVertex::ChosenWord() const {
    CVX_ASSERT(ArcCount() == 1 && Arc(0).Target() == Next());
    return static_cast<CContextFragment&>(Arc(0));
}

}  // namespace Draveth
