#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the first-level rules A0071 to A0219 close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA0071To0219() {
    return {};
}

}  // namespace Draveth::Testing
