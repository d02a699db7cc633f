/*
 * Supplies a second constant table of letters, drawn on request into one batch of glyphs. Its rows
 * name their faces by shared constants such as SansFont and SerifBoldFont instead of spelling out
 * font paths. OutcomeGlyphsA0220To0358 passes the table through DrawBoundaryRows and returns the
 * glyphs for the rules other than the differential ones. The table is fixed at compile time and
 * nothing is remembered from one call to the next, so the function can be called in any order with
 * its siblings.
 */
#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0220 to A0358 that no other glyph of the digest takes. Each was
// found by rendering the letters these rules look for in the faces of the digest, over walks of size, cut, blur, noise,
// width, height and lean (the last few over random draws of them), and keeping those whose run through the rules
// took a condition one way that no older glyph took that way.

namespace Draveth::Testing {
namespace {

// clang-format off
constexpr CBoundaryRow Letters[] = {
    {"$", SansFont, 30.0, {0.0, 128}, {49, 40, -2}, u"Normal", "takes an outcome of A0220 that no other glyph takes"},
    {"$", SansFont, 30.0, {0.0, 128}, {49, 40, 0}, u"Normal", "takes outcomes of A0220 that no other glyph takes"},
    {"F", OpenSansBold, 28.0, {1.0, 40}, {40, 40, 0}, u"Bold", "takes an outcome of A0349 that no other glyph takes"},
    {"T", Gentium, 32.0, {0.9, 128, 90, 2}, {40, 40, 0}, u"Normal", "takes outcomes of A0220 that no other glyph takes"},
    {"U", OpenSansBold, 30.0, {0.0, 128}, {40, 40, -8}, u"Bold", "takes an outcome of A0284 that no other glyph takes"},
    {"U", OpenSansBold, 30.0, {0.0, 128}, {44, 40, -8}, u"Bold", "takes an outcome of A0237 that no other glyph takes"},
    {"U", WideSerifFont, 30.0, {0.0, 128}, {40, 40, 8}, u"Normal", "takes an outcome of A0237 that no other glyph takes"},
    {"V", DejaVuSans, 35.0, {0.9, 128, 90, 3}, {40, 40, 0}, u"Normal", "takes an outcome of A0284 that no other glyph takes"},
    {"V", HeavySansFont, 30.0, {0.0, 128}, {40, 40, -8}, u"Bold", "takes an outcome of A0253 that no other glyph takes"},
    {"X", SerifFont, 38.0, {0.9, 128, 90, 4}, {40, 40, 0}, u"Normal", "takes an outcome of A0266 that no other glyph takes"},
    {"Y", SansFont, 30.0, {0.0, 128}, {40, 40, -8}, u"Normal", "takes an outcome of A0284 that no other glyph takes"},
    {"e", DejaVuSans, 38.0, {0.9, 128, 90, 11}, {40, 40, 0}, u"Normal", "takes outcomes of A0349 that no other glyph takes"},
    {"e", DejaVuSans, 38.0, {0.9, 128, 90, 4}, {40, 40, 0}, u"Normal", "takes outcomes of A0349 that no other glyph takes"},
    {"e", HeavySansFont, 38.0, {0.9, 128, 90, 4}, {40, 40, 0}, u"Bold", "takes outcomes of A0349 that no other glyph takes"},
    {"e", NotoSerif, 24.0, {0.8, 128, 60, 7}, {40, 40, 0}, u"Normal", "takes an outcome of A0349 that no other glyph takes"},
    {"e", NotoSerif, 26.0, {0.8, 128, 60, 7}, {40, 40, 0}, u"Normal", "takes an outcome of A0349 that no other glyph takes"},
    {"e", SerifBoldFont, 36.0, {1.5, 95}, {36, 40, 0}, u"Bold", "takes an outcome of A0349 that no other glyph takes"},
    {"e", SerifBoldFont, 36.0, {1.5, 50}, {40, 40, 0}, u"Bold", "takes outcomes of A0349 that no other glyph takes"},
    {"e", SerifBoldFont, 36.0, {1.5, 95}, {40, 40, 0}, u"Bold", "takes outcomes of A0349 that no other glyph takes"},
    {"e", SerifFont, 32.0, {0.8, 128, 60, 9}, {40, 40, 0}, u"Normal", "takes an outcome of A0349 that no other glyph takes"},
    {"f", CarlitoItalic, 36.0, {1.5, 140}, {40, 40, 0}, u"Italic", "takes outcomes of A0356 that no other glyph takes"},
    {"f", DejaVuSans, 12.0, {0.0, 128}, {40, 40, 0}, u"Normal", "takes outcomes of A0356 that no other glyph takes"},
    {"f", OpenSansBold, 30.0, {0.0, 128}, {40, 40, -8}, u"Bold", "takes outcomes of A0356 that no other glyph takes"},
    {"f", SansFont, 28.0, {1.0, 130}, {40, 40, 0}, u"Normal", "takes outcomes of A0356 that no other glyph takes"},
    {"f", SerifFont, 32.0, {0.9, 128, 90, 2}, {40, 40, 0}, u"Normal", "takes outcomes of A0356 that no other glyph takes"},
    {"f", SerifFont, 32.5, {0.9, 128, 90, 2}, {40, 40, 0}, u"Normal", "takes an outcome of A0356 that no other glyph takes"},
    {"g", Gentium, 32.0, {0.9, 128, 90, 2}, {40, 40, 0}, u"Normal", "takes an outcome of A0358 that no other glyph takes"},
    {"g", SerifFont, 29.0, {0.9, 128, 90, 1}, {40, 44, 0}, u"Normal", "takes an outcome of A0358 that no other glyph takes"},
    {"g", SerifFont, 29.0, {0.9, 128, 90, 1}, {40, 40, 0}, u"Normal", "takes outcomes of A0358 that no other glyph takes"},
    {"v", SerifItalicFont, 30.0, {0.0, 128}, {36, 40, -8}, u"Italic", "takes an outcome of A0253 that no other glyph takes"},
    {"v", SerifItalicFont, 30.0, {0.0, 128}, {40, 40, -8}, u"Italic", "takes an outcome of A0253 that no other glyph takes"},
    {"y", HeavySansFont, 30.0, {0.0, 128}, {40, 40, -8}, u"Bold", "takes outcomes of A0284 that no other glyph takes"},
    {"y", SerifItalicFont, 8.0, {0.0, 128}, {40, 40, 0}, u"Italic", "takes an outcome of A0356 that no other glyph takes"},
    {"µ", Gentium, 40.0, {0.0, 128}, {40, 40, 0}, u"Normal", "takes an outcome of A0358 that no other glyph takes"},
    {"ð", OpenSansBold, 30.0, {0.0, 128}, {40, 40, -8}, u"Bold", "takes outcomes of A0302 and A0358 that no other glyph takes"},
    {"ð", OpenSansBold, 30.0, {0.8, 108}, {40, 40, -8}, u"Bold", "takes an outcome of A0302 that no other glyph takes"},
    {"ď", DejaVuSans, 12.0, {0.0, 128}, {40, 40, 0}, u"Normal", "takes an outcome of A0335 that no other glyph takes"},
    {"ę", SerifItalicFont, 12.0, {0.0, 128}, {40, 40, 0}, u"Italic", "takes an outcome of A0349 that no other glyph takes"},
    {"ğ", OpenSansBold, 36.0, {1.5, 50}, {40, 40, 0}, u"Bold", "takes an outcome of A0358 that no other glyph takes"},
    {"œ", DejaVuSans, 28.0, {1.0, 40}, {40, 40, 0}, u"Normal", "takes outcomes of A0349 that no other glyph takes"},
    {"œ", MonoFont, 20.0, {0.7, 60}, {40, 40, 0}, u"Typewriter", "takes outcomes of A0349 that no other glyph takes"},
    {"œ", SerifBoldFont, 28.0, {1.0, 40}, {40, 40, 0}, u"Bold", "takes an outcome of A0349 that no other glyph takes"},
    {"ť", CarlitoItalic, 20.0, {0.0, 128}, {40, 40, 0}, u"Italic", "takes an outcome of A0356 that no other glyph takes"},
    {"ť", Lato, 22.0, {0.0, 128}, {40, 40, 0}, u"Normal", "takes an outcome of A0349 that no other glyph takes"},
    {"ť", Lato, 22.0, {0.0, 128}, {40, 40, 4}, u"Normal", "takes an outcome of A0356 that no other glyph takes"},
    {"ź", CarlitoItalic, 28.0, {1.0, 70}, {40, 40, 0}, u"Italic", "takes an outcome of A0356 that no other glyph takes"},
    {"ſ", Lato, 36.0, {1.5, 95}, {40, 40, 0}, u"Normal", "takes an outcome of A0349 that no other glyph takes"},
    {"ƒ", SerifBoldFont, 36.0, {1.5, 95, 60, 28}, {40, 40, 0}, u"Bold", "takes an outcome of A0356 that no other glyph takes"},
    {"ƒ", SerifBoldFont, 36.0, {1.5, 95}, {40, 40, 0}, u"Bold", "takes an outcome of A0356 that no other glyph takes"},
    {"g", VollkornBold, 38.5, {1.3, 80}, {40, 40, -3}, u"Bold", "takes an outcome of A0358's TestAroundHoles that no other glyph takes"},
    {"×", DejaVuSerifCondensed, 23.5, {0.0, 128}, {43, 35, 6}, u"Normal", "takes an outcome of A0266's TestUpperBar that no other glyph takes"},
    {"x", InterBlack, 9.5, {0.0, 80, 20, 6872}, {43, 40, -6}, u"Bold", "takes an outcome of A0266's TestFallingStroke that no other glyph takes"},
    {"g", CarlitoItalic, 44.5, {0.0, 128}, {40, 45, 6}, u"Italic", "takes an outcome of A0335's IsBowlBesideStem that no other glyph takes"},
    {"T", CourierPrimeBold, 34.0, {1.0, 80, 60, 8999}, {37, 40, 3}, u"Typewriter", "takes an outcome of A0220's TestTopBar that no other glyph takes"},
};
// clang-format on

}  // namespace

// Rows that look like copies are separate cases and must not be merged. The two "$" rows differ
// just in their lean, -2 against 0; two of the "f" rows in SerifFont differ by half a pixel of
// size, 32.0 against 32.5; and two "e" rows in DejaVuSans differ in the last value of their
// degradation, 11 against 4. Their texts claim different outcomes, which so small a change is
// enough to switch. The last five rows name the test within the rule as well, which tells where to
// look when that test changes. The first "ð" row stands for two rules at once, A0302 and A0358, so
// dropping it gives up outcomes of both.
CGlyphBatch OutcomeGlyphsA0220To0358() {
    // Designated initialisers have to follow the order in which CGlyphBatch declares its members,
    // so toEveryRule comes first and swapping the two does not compile. It is given {} to show
    // that nothing drawn here goes to the rules at large. The result is the same kind of batch
    // that OutcomeGlyphsA0071To0219 builds by assigning to the member. Moving the glyphs to
    // toEveryRule would hand them to the differential rules too. Letters sets its own length, so
    // new rows need no change here.
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryRows(Letters)};
}

}  // namespace Draveth::Testing
