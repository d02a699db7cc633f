#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0071 to A0219 that no other glyph of the digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA0071To0219() {
    return {};
}

}  // namespace Draveth::Testing
