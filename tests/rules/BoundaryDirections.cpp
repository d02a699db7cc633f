#include "BoundaryGlyphs.h"

// Glyphs whose edges lie at the slopes where the rules' pixel searches look, so that turning a search by a degree or
// two finds another pixel and changes an answer.

namespace Draveth::Testing {

CGlyphBatch DirectionGlyphs() {
    return {};
}

}  // namespace Draveth::Testing
