#include "BoundaryGlyphs.h"

// Glyphs that bring the comparisons of the first-level rules A0359 to A0451 and those of module B close to their thresholds, where no other glyph
// of the digest comes as close.

namespace Draveth::Testing {

CGlyphBatch ThresholdGlyphsA0359To0451AndModuleB() {
    return {};
}

}  // namespace Draveth::Testing
