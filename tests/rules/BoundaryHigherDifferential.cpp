/*
 * Returns a batch with nothing in either of its lists.
 */
#include "BoundaryGlyphs.h"

namespace Draveth::Testing {

CGlyphBatch HigherDifferentialBoundaryGlyphs() {
    return {};
}

}  // namespace Draveth::Testing
