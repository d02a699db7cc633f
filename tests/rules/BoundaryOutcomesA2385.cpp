#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the differential rules A2385 to A4028 and those of module B that no other glyph of the
// digest takes. Each was found by drawing the Latin letters and digits, the accented letters of the Central European
// languages, Cyrillic letters and a few signs in a score of faces at sizes from 12 to 46 pixels, crisp, blurred and cut
// heavy or light, narrowed, squat or leaning, and keeping the drawing that leads a rule of the range down a way that
// no older glyph does. The slots named are those whose rules it leads there.

namespace Draveth::Testing {

namespace {

// clang-format off
constexpr CBoundaryRow Rows[] = {
    {"V", SansFont, 33.0, {0.0, 128}, {40, 40, 8}, u"Normal", "leaning: B0956 down an untaken way"},
    {"Ů", OpenSans, 33.0, {0.0, 128}, {32, 40, 0}, u"Normal", "narrowed: A3032 down an untaken way"},
    {"c", HeavySansFont, 17.0, {0.8, 200}, {40, 40, 0}, u"Bold", "cut light: B0956 down an untaken way"},
    {"ę", SerifBoldFont, 17.0, {0.0, 128}, {32, 40, 0}, u"Bold", "narrowed: A3474 and B1488 down untaken ways"},
    {"b", SansFont, 33.0, {0.0, 128}, {40, 40, 8}, u"Normal", "leaning: B0429 down an untaken way"},
    {"ě", SerifBoldFont, 24.0, {0.8, 200}, {40, 40, 0}, u"Bold", "cut light: A3831 and B1649 down untaken ways"},
    {"d", CourierPrime, 12.0, {0.0, 128}, {40, 40, 16}, u"Typewriter", "small, leaning: B0956 down an untaken way"},
    {"a", SerifFont, 12.0, {0.0, 128}, {40, 40, 16}, u"Normal", "small, leaning: B0956 down an untaken way"},
    {"B", SansFont, 40.0, {0.0, 128}, {40, 28, 0}, u"Normal", "squat: A2687 and B1139 down untaken ways"},
    {"ß", CarlitoItalic, 12.0, {0.0, 128}, {40, 40, 16}, u"Italic", "small, leaning: A2961 and B1232 down untaken ways"},
    {"ß", SansFont, 20.0, {1.2, 60}, {40, 40, 0}, u"Normal", "blurred and cut heavy: B0073 down an untaken way"},
    {"Ą", PTF55F, 20.0, {0.0, 128}, {40, 40, 16}, u"Normal", "leaning: A3474 and B1488 down untaken ways"},
    {"b", CourierPrime, 20.0, {0.0, 128}, {40, 40, 16}, u"Typewriter", "leaning: B0429 down an untaken way"},
    {"C", SerifBoldFont, 40.0, {0.0, 128}, {40, 40, 16}, u"Bold", "leaning: B0429 down an untaken way"},
    {"á", OpenSansLight, 12.0, {0.0, 128}, {26, 40, 0}, u"Normal", "small, narrowed: A3831 and B1649 down untaken ways"},
    {"ß", Gentium, 28.0, {0.0, 128}, {26, 40, 0}, u"Normal", "narrowed: A2979 and B1245 down untaken ways"},
    {"Ů", SerifBoldFont, 40.0, {1.2, 60}, {40, 40, 0}, u"Bold", "blurred and cut heavy: A2979 down an untaken way"},
};
// clang-format on

}  // namespace

CGlyphBatch OutcomeGlyphsA2385To4028AndModuleB() {
    return {.toEveryRule = DrawBoundaryRows(Rows), .toAllButDifferential = {}};
}

}  // namespace Draveth::Testing
