#pragma once

#include <span>
#include <vector>

#include "RuleSamples.h"

// Glyphs that lie on either side of the lines the rules draw: each found by walking a rendering parameter (size in
// half pixels, weight, slant, blur, wear) to the step where a rule's verdict or feature changes, and kept on both sides
// of that step. They are added to the digest after all the others, so that the older glyphs keep their numbers.

namespace Draveth::Testing {

struct CGlyphBatch {
    std::vector<CRuleSample> toEveryRule;
    /// Letters that go to every rule but the differential ones.
    std::vector<CRuleSample> toAllButDifferential;
};

/// A character or two rendered at a size, blurred and cut at a grey, and the rule whose line it lies beside.
struct CBoundaryGlyph {
    const char* text;  ///< UTF-8
    const char* font;
    double size;
    double blur;
    int threshold;
    std::u16string_view fontType;
    int tracking;
    const char* why;
};
/// The glyphs of such rows, in their order, each named by its size, tracking and rule.
std::vector<CRuleSample> DrawBoundaryGlyphs(std::span<const CBoundaryGlyph> rows);

/// For the first-level rules of both modules and the tail of module A.
CGlyphBatch FirstLevelBoundaryGlyphs();
/// For the differential rules of module A, from the lower slots and from the higher ones.
CGlyphBatch LowerDifferentialBoundaryGlyphs();
CGlyphBatch HigherDifferentialBoundaryGlyphs();
/// For the differential rules of module B.
CGlyphBatch ModuleBBoundaryGlyphs();

}  // namespace Draveth::Testing
