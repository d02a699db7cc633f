#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the differential rules A2385 to A4028 and those of module B that no other glyph of the
// digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsA2385To4028AndModuleB() {
    return {};
}

}  // namespace Draveth::Testing
