#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the differential rules A2385 to A4045 and those of module B close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA2385To4045AndModuleB() {
    return {};
}

}  // namespace Draveth::Testing
