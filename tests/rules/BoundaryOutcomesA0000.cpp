#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0000 to A0058 that no other glyph of the digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA0000To0058() {
    return {};
}

}  // namespace Draveth::Testing
