/*
 * Holds two fixed tables of glyph recipes and hands them out as one batch of drawn glyphs. A row
 * gives the text, font and size, then the degradation (blur, threshold, noise and seed), the
 * reshaping (across, along, lean and turn), the font type and the reason for the row.
 * DirectionGlyphs sends each table through DrawBoundaryRows into its own member of CGlyphBatch,
 * and that member settles which rules see the glyphs. The numbers of a row belong together:
 * another threshold, seed or turn can move the edges, and then the stated reason may no longer
 * hold.
 */
#include "BoundaryGlyphs.h"

// Glyphs whose edges lie at the slopes where the rules' pixel searches look, so that a search turned by a degree or two
// finds another pixel.

namespace Draveth::Testing {
namespace {

// Found by drawing the rows of the other boundary tables again, each turned by half a degree to three degrees either
// way as a skewed scan turns a page, and asking of every pixel search the rules make whether looking one to four
// degrees off its direction finds another pixel. Kept one by one: each time the drawing that moves the most searches
// no older glyph moves, until none moves another.
// clang-format off
constexpr CBoundaryRow EveryRuleRows[] = {
    {"û", CaladeaBold, 46.5, {1.0, 80, 60, 2319}, {34, 50, 0, -13}, u"Bold", "searches of A3312, A3337, A3371 and 3 more rules turned a little find other pixels"},
    {"5", VollkornBold, 49.0, {1.0, 100, 60, 3105}, {41, 40, -1, -10}, u"Bold", "searches of A1187 and B0429 turned a little find other pixels"},
    {"ģ", Gentium, 50.0, {0.0, 128}, {40, 40, 13, -6}, u"Normal", "searches of A3470-A3474, A2082, A3270 and 3 more rules turned a little find other pixels"},
    {"ch", GentiumPlusItalic, 44.0, {1.4, 128, 60, 7940}, {40, 55, 9, -12}, u"Italic", "searches of A4030 and A4031 turned a little find other pixels"},
    {"@", PTF55F, 51.5, {1.0, 175, 20, 4457}, {48, 45, 6, 28}, u"Normal", "searches of A2519, A3451 and B1478 turned a little find other pixels"},
    {"ę", Gentium, 53.0, {0.8, 200, 30, 2652}, {42, 53, 4, -30}, u"Normal", "searches of A3470-A3474, A3307 and A3880 turned a little find other pixels"},
    {"ť", SerifBoldFont, 33.0, {0.0, 128}, {40, 40, 0, 25}, u"Bold", "searches of A3398 and B1459 turned a little find other pixels"},
    {"B", BookmanLight, 46.0, {1.3, 128, 60, 335}, {50, 40, 6, 10}, u"Normal", "searches of A1308 and B0499 turned a little find other pixels"},
    {"ß", InterBold, 46.0, {1.1, 95, 60, 4593}, {46, 51, 6, 16}, u"Bold", "a search of A4030-A4033 turned a little finds another pixel"},
    {"č", DejaVuSans, 44.5, {0.3, 128, 40, 4552}, {50, 50, 3, 27}, u"Normal", "searches of A3398 and B1459 turned a little find other pixels"},
    {"Q", UrwGothic, 47.5, {0.7, 170, 60, 7077}, {48, 44, -3, 17}, u"Normal", "searches of A0777 and B0185 turned a little find other pixels"},
    {"N", CarlitoItalic, 32.5, {1.3, 150}, {46, 45, -10, 16}, u"Italic", "searches of A4030 and A4031 turned a little find other pixels"},
    {"F", OpenSans, 44.0, {0.9, 170, 60, 584}, {48, 50, -6, -15}, u"Normal", "a search of A3847 turned a little finds another pixel"},
    {"ſ", InterBlack, 55.0, {0.0, 128, 20, 5243}, {42, 56, -9, 18}, u"Bold", "searches of A0141 and A0881 turned a little find other pixels"},
    {"m", Carlito, 49.5, {0.3, 158, 60, 4387}, {50, 50, 10, 25}, u"Normal", "searches of A4030-A4033 and B1727 turned a little find other pixels"},
    {"ŷ", BookmanDemi, 33.5, {0.8, 75, 20, 9986}, {45, 50, 6, 17}, u"Bold", "searches of A3441 and A3456 turned a little find other pixels"},
    {"nl", CharisItalic, 29.5, {0.7, 75, 40, 5429}, {50, 50, -12, -14}, u"Italic", "searches of A4030 and A4054 turned a little find other pixels"},
    {"fn", LiberationSansItalic, 39.5, {0.0, 143, 60, 260}, {50, 34, 6, -27}, u"Italic", "searches of A1890 and A4031 turned a little find other pixels"},
    {"V", SerifBoldFont, 16.0, {0.0, 128}, {40, 40, 0, -13}, u"Bold", "a search of A1294 turned a little finds another pixel"},
    {"2", CourierPrimeBold, 11.5, {0.5, 128, 60, 3005459}, {40, 40, 9, 24}, u"Typewriter", "a search of A1856 turned a little finds another pixel"},
    {"e", SerifBoldFont, 36.0, {1.5, 95}, {36, 40, 0, 30}, u"Bold", "a search of A2223 turned a little finds another pixel"},
    {"hn", SansFont, 18.0, {0.0, 128}, {40, 40, 12, -21}, u"Normal", "a search of A4029 turned a little finds another pixel"},
    {"B", DejaVuSerifItalic, 51.0, {0.8, 128, 40, 3974}, {48, 50, -14, 8}, u"Italic", "a search of B0185 turned a little finds another pixel"},
    {"b", NotoSansBold, 44.0, {1.0, 128, 40, 7948}, {44, 40, 0, -22}, u"Bold", "a search of A2937 turned a little finds another pixel"},
    {"6", InterBold, 46.5, {1.0, 80, 60, 6971}, {46, 45, 0, 11}, u"Bold", "a search of B0410 turned a little finds another pixel"},
    {"5", DejaVuSerifBold, 52.0, {0.4, 190, 60, 682}, {40, 51, -6, 20}, u"Bold", "a search of A2855 turned a little finds another pixel"},
    {"&", NotoSerifItalic, 41.5, {0.0, 70}, {40, 50, 10, 19}, u"Italic", "a search of A3153 turned a little finds another pixel"},
    {"Ł", InterBold, 45.0, {1.0, 80}, {43, 50, 0, -21}, u"Bold", "a search of A3634 turned a little finds another pixel"},
    {"B", DejaVuSerifItalic, 49.0, {0.8, 98, 40, 1798}, {50, 50, -14, -11}, u"Italic", "a search of A1905-A1906 turned a little finds another pixel"},
    {"H", NotoSerifItalic, 53.0, {1.3, 65, 60, 5354}, {37, 50, 1, 17}, u"Italic", "a search of A4030 turned a little finds another pixel"},
    {"Ż", LatoBlack, 49.5, {1.4, 80, 40, 603}, {50, 54, 6, -21}, u"Bold", "a search of A3634 turned a little finds another pixel"},
    {"ğ", BookmanDemi, 51.0, {0.0, 130}, {37, 51, 0, 22}, u"Bold", "a search of A3366 turned a little finds another pixel"},
    {"E", DejaVuSerifCondensed, 51.5, {1.3, 65, 60, 3323}, {54, 40, 1, 16}, u"Normal", "a search of A1182 turned a little finds another pixel"},
    {"S", NimbusSansNarrow, 53.5, {1.0, 60, 60, 8307}, {36, 40, 10, -10}, u"Normal", "a search of A4034-A4039 turned a little finds another pixel"},
    {"Ż", LatoBlack, 52.5, {1.3, 80, 40, 5809}, {46, 54, 6, -10}, u"Bold", "a search of A2047 turned a little finds another pixel"},
    {"N", OpenSansItalic, 31.5, {1.3, 100, 40, 9944}, {37, 36, -3, 12}, u"Italic", "a search of A4030 turned a little finds another pixel"},
    {"Ş", InterThin, 47.0, {0.9, 70, 20, 6594}, {43, 52, 0, 28}, u"Normal", "a search of A0922 turned a little finds another pixel"},
    {"P", P052, 27.5, {1.2, 65, 60, 2017}, {45, 37, -10, 28}, u"Normal", "a search of A1457 turned a little finds another pixel"},
    {"H", NotoSerifItalic, 51.0, {1.3, 65, 60, 4140}, {37, 50, 1, 19}, u"Italic", "a search of A1905-A1906 turned a little finds another pixel"},
    {"e", InterThin, 42.5, {0.3, 100, 60, 2804}, {51, 44, -4, 23}, u"Normal", "a search of A2835 turned a little finds another pixel"},
    {"m", UrwGothic, 54.0, {0.6, 128, 40, 7389}, {50, 50, 0, 15}, u"Normal", "a search of A4029 turned a little finds another pixel"},
    {"m", Lato, 47.5, {0.0, 150, 40, 4031}, {43, 50, 10, 26}, u"Normal", "a search of A4029 turned a little finds another pixel"},
    {"ф", SerifBoldFont, 36.0, {0.9, 181, 40, 8831}, {38, 40, 2, -13}, u"Bold", "a search of A4029 turned a little finds another pixel"},
    {"mn", Caladea, 52.5, {1.2, 165, 60, 2014}, {50, 48, 2, -20}, u"Normal", "a search of A4033 turned a little finds another pixel"},
    {"fm", CharisItalic, 34.5, {0.0, 150, 40, 7692}, {32, 45, 0, -14}, u"Italic", "a search of A4029 turned a little finds another pixel"},
    {"ſ", Lato, 36.0, {1.5, 95}, {40, 40, 0, 7}, u"Normal", "a search of PushLeftStrokeEdgesOrSettle (A0638, B0110) turned a little finds another pixel"},
};

constexpr CBoundaryRow LetterRows[] = {
    {"Ś", DejaVuSans, 31.0, {1.4, 158}, {46, 40, -10, 13}, u"Normal", "a search of A0219 turned a little finds another pixel"},
    {"п", InterBlack, 52.5, {0.0, 75, 20, 8626}, {52, 54, -6, -26}, u"Bold", "a search of A0429 turned a little finds another pixel"},
    {"ė", InterBlack, 37.5, {1.3, 85, 60, 2914}, {30, 38, 3, -28}, u"Bold", "searches of A0380 and A0381 turned a little find other pixels"},
    {"n", NotoSerif, 30.0, {0.0, 128}, {40, 40, 5, 29}, u"Normal", "a search of A0429 turned a little finds another pixel"},
    {"č", OpenSansBold, 45.0, {1.3, 96}, {40, 40, 0, -8}, u"Bold", "a search of A0237 turned a little finds another pixel"},
    {"L", InterBold, 47.0, {1.0, 135, 40, 2936}, {46, 50, 4, -24}, u"Bold", "a search of A0432 turned a little finds another pixel"},
    {"ę", FreeSans, 30.5, {0.0, 100, 60, 5335}, {40, 35, 3, -21}, u"Normal", "a search of A0011 turned a little finds another pixel"},
    {"ç", UrwGothic, 37.0, {1.0, 150}, {42, 45, 0, -13}, u"Normal", "a search of A0050 turned a little finds another pixel"},
    {"4", DejaVuSerifBold, 47.5, {0.9, 150, 20, 9846}, {42, 54, 2, 19}, u"Bold", "a search of A0011 turned a little finds another pixel"},
    {"1", NotoSansItalic, 50.0, {0.1, 98, 20, 9217}, {42, 54, -6, 10}, u"Italic", "a search of A0001 turned a little finds another pixel"},
    {"б", LatoBlack, 43.5, {0.3, 160}, {39, 50, -10, -28}, u"Bold", "a search of A0013 turned a little finds another pixel"},
    {"5", VollkornBold, 50.0, {1.0, 130, 60, 3105}, {43, 40, 1, 27}, u"Bold", "a search of A0219 turned a little finds another pixel"},
    {"z", NimbusSansBold, 42.5, {0.7, 128, 40, 3596}, {46, 50, -3, 19}, u"Bold", "a search of IsLeftStem turned a little finds another pixel"},
    {"Э", NotoSansBold, 43.5, {0.8, 155}, {33, 50, 10, 27}, u"Bold", "a search of A0014 turned a little finds another pixel"},
    {"e", UrwGothic, 48.5, {1.5, 93, 40, 2745}, {44, 49, 2, 21}, u"Normal", "a search of A0349 turned a little finds another pixel"},
    {"N", DejaVuSerifBold, 48.0, {1.2, 128, 60, 3385}, {44, 47, 0, -29}, u"Bold", "a search of A0169 turned a little finds another pixel"},
    {"G", CourierPrimeBold, 35.5, {0.8, 80, 60, 7884}, {38, 40, -14, -9}, u"Typewriter", "a search of A0200 turned a little finds another pixel"},
    {"M", OCRB, 48.5, {1.2, 180, 40, 448}, {42, 50, -1, -28}, u"Typewriter", "a search of A0120 turned a little finds another pixel"},
    {"O", OpenSans, 44.0, {1.3, 80, 40, 1302}, {34, 40, 6, -12}, u"Normal", "a search of A0185 turned a little finds another pixel"},
    {"6", OpenSansBold, 21.0, {0.7, 191, 40, 6836}, {44, 40, 0, 10}, u"Bold", "a search of A0119 turned a little finds another pixel"},
    {"W", Cardo, 27.0, {1.3, 80, 60, 2488}, {38, 48, -3, 12}, u"Normal", "a search of A0220 turned a little finds another pixel"},
    {"I", LatoBlack, 52.0, {0.7, 138, 50, 3172}, {45, 52, 5, -28}, u"Bold", "a search of A0425 turned a little finds another pixel"},
    {"τ", EBGaramond12Italic, 47.0, {1.0, 115, 20, 9731}, {46, 50, -6, -7}, u"Italic", "a search of A0220 turned a little finds another pixel"},
    {"Z", Essays1743, 45.5, {1.4, 65, 40, 4803}, {55, 50, 2, 29}, u"Normal", "a search of A0285 turned a little finds another pixel"},
    {"h", BookmanDemi, 29.5, {1.2, 140, 60, 3034}, {40, 53, 0, 12}, u"Bold", "a search of A0367 turned a little finds another pixel"},
    {"Ι", LatoBlack, 45.5, {0.4, 175, 40, 612}, {50, 53, -3, -7}, u"Bold", "a search of A0394 turned a little finds another pixel"},
    {"n", BookmanLight, 50.5, {1.4, 80, 40, 1475}, {47, 50, 3, -26}, u"Normal", "a search of A0397 turned a little finds another pixel"},
    {"L", InterBold, 29.0, {1.2, 85}, {43, 46, 3, 25}, u"Bold", "a search of A0432 turned a little finds another pixel"},
    {"Ф", WideSerifFont, 36.0, {1.2, 144, 20, 8378}, {40, 40, 0, 26}, u"Normal", "a search of A0220 turned a little finds another pixel"},
    {"tn", Essays1743, 37.0, {0.1, 100, 20, 3584}, {47, 40, 2, 27}, u"Normal", "a search of A0396 turned a little finds another pixel"},
};
// clang-format on

}  // namespace

// The table a row stands in decides who gets it, and nothing in the row itself does. Moved from
// EveryRuleRows to LetterRows, a row no longer reaches the differential rules, so a search that
// they alone make would lose its glyph. Moved the other way, it is drawn for more rules than its
// reason calls for. The named members must keep the order in which CGlyphBatch declares them, as
// C++ demands of such initializers, and the tables are drawn in that same order.
CGlyphBatch DirectionGlyphs() {
    // Rows whose searches lie only in the first-level rules and the tail go to all but the differential rules.
    return {.toEveryRule = DrawBoundaryRows(EveryRuleRows), .toAllButDifferential = DrawBoundaryRows(LetterRows)};
}

}  // namespace Draveth::Testing
