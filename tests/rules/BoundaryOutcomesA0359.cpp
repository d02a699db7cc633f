#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0359 to A0451 and those of module B that no other glyph of the
// digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA0359To0451() {
    return {};
}

}  // namespace Draveth::Testing
