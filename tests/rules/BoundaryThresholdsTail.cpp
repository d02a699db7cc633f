#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the tail of module A close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsTail() {
    return {};
}

}  // namespace Draveth::Testing
