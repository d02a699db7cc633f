/*
 * Both lists of the returned batch are empty, whatever the caller.
 */
#include "BoundaryGlyphs.h"

namespace Draveth::Testing {

CGlyphBatch LowerDifferentialBoundaryGlyphs() {
    return {};
}

}  // namespace Draveth::Testing
