#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the first-level rules A0000 to A0058 close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA0000To0058() {
    return {};
}

}  // namespace Draveth::Testing
