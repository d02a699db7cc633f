/*
 * Keeps a fixed table of glyph drawings and hands them out as one batch of samples for the rule
 * tests. The table is constant data. Pixels come into being when OutcomeGlyphsA0453To2384 passes
 * the table to DrawBoundaryRows, which it does anew on each call. The samples go into the batch
 * list that the differential rules see as well, and the batch's other list stays empty. Nothing is
 * cached or changed between calls, so the function may be called at any time and in any order. A
 * new case needs a new row and no other edit in this file.
 */
#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the differential rules A0453 to A2384 that no other glyph of the digest takes. Each
// row is a letter drawn as a page may give it (blurred and cut, specked, stretched or leant) and the rule whose
// untaken branch it takes. The last rows were found by walking the size, blur, cut and stretch of the nearest
// glyphs towards the bound that the branch compares, and one of them is a size step past the bound.

namespace Draveth::Testing {

namespace {

// A row gives the letters, the face, the size, the blur and cut, the width, height and lean, the
// font type, and the rule it is kept for. The numbers belong together: a glyph sits close to some
// bound, so a small change to one of them can send it down another way. The two underscore rows
// show this, as they differ only in size, 42.0 against 42.5, and the second is no longer solid
// below. The font type is stated per row and not taken from the face: PTF55F is Normal in its
// letter rows but Bold for the en dash with cut 90.
constexpr CBoundaryRow Rows[] = {
    {"V", MonoFont, 18.0, {0.0, 128}, {40, 40, 18}, u"Typewriter", "A2223: many shallow bays on the upper stroke"},
    {"\"", OpenSansBold, 18.0, {1.2, 100}, {40, 72, 0}, u"Bold", "A0713: solid body under a light top"},
    {"9", Caladea, 12.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A0696-A0713: high left end over a dented foot"},
    {"ę", NotoSerif, 14.0, {0.0, 128, 40, 12}, {40, 72, 0}, u"Normal", "A1187: tall narrow sweep, deep bay"},
    {"ń", LatoBlack, 12.0, {0.0, 128}, {40, 72, 0}, u"Bold", "A1902, A2180: a mark without a top stretch"},
    {"ł", SansFont, 16.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A2223: two shallow bays and a double bay"},
    {"Ů", SansFont, 18.0, {0.0, 128}, {40, 40, 18}, u"Normal", "A1291 bay under the right piece; A2242 hull"},
    {"Ř", OpenSansLight, 11.0, {0.0, 128}, {34, 28, 3}, u"Normal", "A1902, A2180: the body reaches above a mark"},
    {"á", LiberationSansItalic, 40.0, {1.2, 100}, {72, 40, 0}, u"Italic", "A1291: the low piece's top hardly slants"},
    {"f", DejaVuSansMono, 16.0, {0.0, 128}, {20, 40, 0}, u"Typewriter", "A2223: too few bays on the upper stroke"},
    {"z", Caladea, 14.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A2223: the upper right no lower than the top"},
    {"*", Caladea, 16.0, {0.0, 128, 10, 52}, {50, 40, 0}, u"Normal", "A0792: no top right"},
    {"4", OpenSansBold, 48.0, {0.0, 128, 40, 71}, {60, 40, 0}, u"Bold", "A2058: two bays in the right side"},
    {"?", SerifBoldFont, 12.0, {0.0, 128}, {40, 40, 0}, u"Bold", "A0958: no bottom between the sides"},
    {"o", LiberationSansItalic, 40.0, {1.6, 150}, {40, 40, 0}, u"Italic", "A1890: no bay atop the piece beside"},
    {"ö", DejaVuSerifItalic, 14.0, {0.0, 128}, {40, 40, 6}, u"Italic", "A2080: left side of the rest nearly as wide"},
    {"g", DejaVuSans, 12.0, {0.0, 128}, {40, 40, 12}, u"Normal", "A1182-A1186: upper side deep from above"},
    {"}", NotoSerif, 20.0, {0.0, 128, 40, 38}, {60, 40, 0}, u"Normal", "A0792: narrow opening of the right bay"},
    {"a", LatoBlack, 14.0, {0.0, 128}, {40, 32, 0}, u"Bold", "A0747-A0763: the lower exit not below the upper"},
    {"è", DejaVuSans, 18.0, {0.0, 128}, {72, 40, 0}, u"Normal", "A1274-A1283: the hole's centre below the middle"},
    {"ę", DejaVuSansMono, 48.0, {1.2, 70}, {40, 40, 0}, u"Typewriter", "A1373: a hole as tall as the pen"},
    {"k", LiberationSansItalic, 24.0, {1.6, 100}, {40, 40, 0}, u"Italic", "A2228: no bay from the lower right"},
    {"C", DejaVuSerifItalic, 40.0, {1.6, 150}, {40, 32, 0}, u"Italic", "A1890: a shallow bay on the tall left side"},
    {"ě", OpenSans, 18.0, {1.6, 100}, {40, 40, 0}, u"Normal", "A2287: narrow opening on the right"},
    {"rn", LatoBlack, 56.0, {0.6, 80}, {40, 48, 0}, u"Bold", "A1513: no stretch at the lower left"},
    {"M", HeavySansFont, 20.0, {1.6, 200}, {56, 40, 0}, u"Bold", "A1308: no right side facing the left"},
    {"8", NotoSansBold, 11.0, {0.0, 128}, {56, 40, 16}, u"Bold", "A1117-A1130: the ray under a hole meets it again"},
    {"ni", NotoSerif, 14.0, {0.6, 128}, {80, 40, 9}, u"Normal", "A1343: no ink on the ray from the right"},
    {"m", DejaVuSans, 20.0, {0.0, 128}, {28, 40, 20}, u"Normal", "A2045: narrow opening from the top"},
    {"g", LatoBlack, 28.0, {0.0, 128}, {28, 40, 0}, u"Bold", "A0958: no bay in the right side from below"},
    {"W", OpenSans, 11.0, {0.0, 128}, {40, 40, 20}, u"Normal", "A2223: a bay under the lower stroke"},
    {"Š", HeavySansFont, 11.0, {0.0, 128}, {48, 66, 0}, u"Bold", "A1187: more than one piece"},
    {"K",
     GentiumPlusItalic,
     36.0,
     {0.0, 128, 16, 698},
     {40, 16, 0},
     u"Italic",
     "A1292-A1293: a turn past a half circle"},
    {"+", OpenSansItalic, 18.0, {0.0, 128, 16, 954}, {34, 40, 0}, u"Italic", "A2228: right arc shallower than left"},
    {"]", NotoSerif, 22.0, {0.0, 128, 45, 893}, {16, 40, 0}, u"Normal", "A0890: no bay pixel in the left side"},
    {"1", OpenSansItalic, 22.0, {0.0, 128, 30, 918}, {40, 40, 0}, u"Italic", "A1905-A1906: a wide piece on the right"},
    {"N", CourierPrime, 25.0, {1.6, 80}, {40, 40, 0}, u"Typewriter", "A2228: not one bay in the middle stroke"},
    {"X", LiberationSansItalic, 10.0, {0.0, 128}, {48, 66, 0}, u"Italic", "A0958: a deep bay in the bottom"},
    {"$", NotoSansBold, 44.0, {0.0, 128}, {40, 40, 0}, u"Bold", "A1274-A1283: hole left of the right side"},
    {"b", PTF55F, 18.0, {0.0, 128}, {48, 40, 3}, u"Normal", "A1187: the stroke above the bowl is apart"},
    {"8", WideSerifFont, 13.0, {0.0, 128, 30, 469}, {66, 40, 0}, u"Normal", "A1398: upper right just above the corner"},
    {"C", CaladeaBold, 22.0, {0.0, 128, 30, 317}, {56, 40, 20}, u"Bold", "A1187: tips of the arms far apart"},
    {"]", DejaVuSansCondensed, 56.0, {0.9, 150}, {40, 56, 3}, u"Normal", "A0645: highest right of the lowest"},
    {"Ę", PTF55F, 44.0, {0.0, 128}, {40, 22, 0}, u"Normal", "A1715: narrow opening of the stroke's right bay"},
    {"ř", LiberationSansBold, 36.0, {1.2, 80}, {56, 40, 0}, u"Bold", "A1187: no stretch to the lower right"},
    {"§", Caladea, 36.0, {0.0, 128}, {40, 40, 12}, u"Normal", "A0958: a deep left bay over the gap"},
    {"ů", NotoSansBold, 56.0, {1.2, 128}, {28, 40, 0}, u"Bold", "A1634: no right side in bold"},
    {"'", NotoSansBold, 56.0, {0.0, 128}, {80, 40, 6}, u"Bold", "A2196: a shallow tip on the tall left side"},
    {"#", WideSerifFont, 13.0, {1.2, 100}, {34, 40, 0}, u"Normal", "A2287: the facing tips close together"},
    {"D", OpenSansLight, 18.0, {0.0, 128}, {40, 40, 16}, u"Normal", "A1337-A1344: the two bays at different heights"},
    {"6", HeavySansFont, 56.0, {0.0, 128}, {48, 40, 3}, u"Bold", "A0958: a long gap below"},
    {"E", DejaVuSerifBold, 56.0, {0.0, 128}, {40, 40, 12}, u"Bold", "A1516: the right bay far from the middle"},
    {"2", LiberationSansBold, 11.0, {0.0, 128}, {40, 56, 20}, u"Bold", "A1292-A1293: no left side in the notch"},
    {"s", SerifFont, 13.0, {1.6, 70}, {40, 40, 0}, u"Normal", "A0696-A0713: a frame narrower than five"},
    {"d", DejaVuSans, 16.0, {0.0, 128}, {24, 56, 0}, u"Normal", "A0595-A0616: a right side on its chord"},
    {"y", NotoSansBold, 18.0, {0.9, 50}, {40, 40, 0}, u"Bold", "A1308: a slope that bows"},
    {"r", LiberationSansBold, 60.0, {0.0, 128}, {40, 40, 16}, u"Bold", "A1187: a bowl far off the stem's middle"},
    {"Z", NotoSerif, 18.0, {1.2, 70}, {40, 40, 0}, u"Normal", "A2223: the upper left no lower than the top"},
    {"6", LiberationSansBold, 48.0, {2.5, 50}, {36, 40, 0}, u"Bold", "A1663-A1679: a heavy pen round a hole"},
    {"@", NotoSansBold, 18.0, {0.0, 128}, {40, 40, 12}, u"Bold", "A1083-A1097: a dented middle hole"},
    {"Ą", DejaVuSans, 60.0, {0.0, 128, 16, 459}, {40, 40, 3}, u"Normal", "A1187: a clear bowl far off the middle"},
    {"—", Caladea, 33.0, {0.0, 128, 40, 658}, {32, 46, 0}, u"Normal", "A0726 IsFlat: a flat dash"},
    {"–", PTF55F, 50.0, {0.6, 90}, {47, 51, 0}, u"Bold", "A0726 IsFlat: a flat bold dash"},
    {"ì", SerifFont, 48.0, {0.6, 160, 20, 656}, {33, 47, 0}, u"Underline", "A1009 PushUnderlinedSpans: round mark"},
    {"m", SerifFont, 55.0, {0.0, 160, 20, 610}, {49, 37, 0}, u"Normal", "A1051: wide, a shallow bay on one side"},
    {"~", CharisBold, 54.0, {1.2, 90}, {44, 40, 0}, u"Bold", "A0726 IsFlat: a bold tilde, flat but deeply bayed"},
    {"~", Charis, 42.0, {1.2, 90}, {44, 40, 0}, u"Normal", "A0726 IsFlat: a tilde, flat but bayed"},
    {"_", DejaVuSansCondensed, 42.0, {1.2, 100, 20, 1}, {40, 48, 0}, u"Normal", "A0713: solid under a light top, low"},
    {"_", DejaVuSansCondensed, 42.5, {1.2, 100, 20, 1}, {40, 48, 0}, u"Normal", "A0713: a size on, not solid below"},
    {"ć", BookmanDemi, 12.0, {0.9, 80}, {40, 40, 0}, u"Bold", "A1183 MeasureTips HasLoneTip: under four pens tall"},
    {"Θ", NotoSerif, 24.0, {0.0, 128}, {34, 48, 4}, u"Normal", "A1308 HasStackedHoles: the holes one over the other"},
};

}  // namespace

// Draws the whole table and returns the result by value, so the caller owns the samples and can
// change or merge them without touching the table. The function has external linkage, while Rows
// sits in the unnamed namespace. That lets the sibling table for A2385 and later also be called
// Rows without a clash when the tests are linked together. The rules named in the rows are text
// for the reader: this function neither reads them nor checks that a glyph still takes the branch
// its row claims. After a change to a row's numbers, the claim has to be confirmed by running the
// rule.
CGlyphBatch OutcomeGlyphsA0453To2384() {
    // The braces fill the batch by position: first toEveryRule, then toAllButDifferential. That is
    // the order in which the members are declared, since the batch for A2385 and later names them
    // in this order and designated initializers must follow the declaration. Both lists take
    // samples, so swapping the two entries here would still compile, but it would keep these
    // glyphs from the differential rules, the very rules whose branches they were chosen to take.
    // The empty braces leave the second list with no samples, because each glyph of this table is
    // meant for every rule.
    return {DrawBoundaryRows(Rows), {}};
}

}  // namespace Draveth::Testing
