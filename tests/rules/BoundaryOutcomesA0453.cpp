#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the differential rules A0453 to A2384 that no other glyph of the digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA0453To2384() {
    return {};
}

}  // namespace Draveth::Testing
