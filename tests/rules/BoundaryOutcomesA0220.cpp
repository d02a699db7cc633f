#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0220 to A0358 that no other glyph of the digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA0220To0358() {
    return {};
}

}  // namespace Draveth::Testing
