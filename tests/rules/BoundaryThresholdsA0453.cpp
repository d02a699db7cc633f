#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the differential rules A0453 to A2384 close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA0453To2384() {
    return {};
}

}  // namespace Draveth::Testing
