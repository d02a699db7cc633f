/*
 * Yields an empty batch, so no glyph is drawn here.
 */
#include "BoundaryGlyphs.h"

namespace Draveth::Testing {

CGlyphBatch ModuleBBoundaryGlyphs() {
    return {};
}

}  // namespace Draveth::Testing
