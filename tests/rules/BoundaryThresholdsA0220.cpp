#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the first-level rules A0220 to A0358 close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA0220To0358() {
    return {};
}

}  // namespace Draveth::Testing
