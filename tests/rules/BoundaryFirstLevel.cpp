/*
 * Returns a batch whose two lists are empty, drawing nothing.
 */
#include "BoundaryGlyphs.h"

namespace Draveth::Testing {

CGlyphBatch FirstLevelBoundaryGlyphs() {
    return {};
}

}  // namespace Draveth::Testing
