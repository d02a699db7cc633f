#include "BoundaryGlyphs.h"

// Glyphs that come closer to the thresholds of the rules' comparisons than any other glyph of the digest, a table for
// each range of rules. Each row brings one or more comparisons of its rules within a few percent of the value it is
// compared with, from one side or the other, or to equality, where no glyph before it does, and names the rules it
// serves most; the best come first. The rows are kept as files, one a table, in tests/rules/thresholds.

namespace Draveth::Testing {

// Found by drawing the rules' own characters and their look-alikes in many faces, sizes and spoilings, and nudging the
// drawings that came close. Only the first-level rules read these, so the differential ones are spared them.
CGlyphBatch ThresholdGlyphsA0000To0058() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryFile("A0000")};
}

// Found by drawing the letters these rules look for, with the accents of the languages they serve, and by moving the
// size, blur, cut, noise, width, height and lean of the digest's own glyphs for these rules a little. Some take a side
// of a comparison that no older glyph takes. First-level rules only.
CGlyphBatch ThresholdGlyphsA0071To0219() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryFile("A0071")};
}

// Found by rendering the letters these rules look for, in the faces of the digest at many sizes, cuts, blurs, noises,
// widths, heights and leans.
CGlyphBatch ThresholdGlyphsA0220To0358() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryFile("A0220")};
}

// For these first-level rules and for those of module B: found among many renderings of the letters these rules look
// for and of their look-alikes, in the installed faces, blurred and cut at a grey, given noise, stretched or leant.
CGlyphBatch ThresholdGlyphsA0359To0451AndModuleB() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryFile("A0359")};
}

// For the comparisons made by the predicates and selections of module A's tail (or by a helper they call): found among
// many drawings of the letters those rules look at (joined strokes, marks at the upper right, cups, commas), and of
// the digest's own glyphs with their size, blur, cut, noise or proportions moved a little. Only the first-level rules
// and the tail read these, so the differential ones are spared them.
CGlyphBatch ThresholdGlyphsTail() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryFile("Tail")};
}

// For the differential rules A0453 to A2384, within a few hundredths: found among the digest's own glyphs for these
// rules with their size, blur, cut, noise or proportions moved a little, and among random drawings of the letters
// these rules tell apart, drawn as pages give them.
CGlyphBatch ThresholdGlyphsA0453To2384() {
    return {.toEveryRule = DrawBoundaryFile("A0453"), .toAllButDifferential = {}};
}

// For the differential rules A2385 to A4045 and those of module B: drawn at random in the faces of the other tables
// (letters, digits, the accented letters of the Central European languages, Cyrillic and a few signs; blurred, cut,
// speckled, narrowed, squat or leaning), and near the rows of the older tables that serve these rules, and kept
// greedily.
CGlyphBatch ThresholdGlyphsA2385To4045AndModuleB() {
    return {.toEveryRule = DrawBoundaryFile("A2385"), .toAllButDifferential = {}};
}

// Glyphs that lie between a threshold of a rule and the same threshold moved a step (a constant by a few hundredths,
// a comparison made to take its equal case, a search turned by a few degrees), where no older glyph does. Each was
// found by running the rule as it is and the rule so changed side by side over drawings steered toward the threshold,
// and keeping one they answer otherwise. Every rule sees them.
CGlyphBatch ThresholdGlyphsCloseCalls() {
    return {.toEveryRule = DrawBoundaryFile("CloseCalls"), .toAllButDifferential = {}};
}

}  // namespace Draveth::Testing
