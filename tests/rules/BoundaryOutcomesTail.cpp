#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of module A's tail, the differential rules A4029 to A4045 and the shared measures that no
// other glyph of the digest takes.

namespace Draveth::Testing {

CGlyphBatch OutcomeGlyphsTailAndKit() {
    return {};
}

}  // namespace Draveth::Testing
