#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the differential rules A2385 to A4045 and those of module B that no other glyph of the
// digest takes. Each was found by drawing the Latin letters and digits, the accented letters of the Central European
// languages, Cyrillic letters and a few signs in a score of faces at sizes from 12 to 46 pixels, crisp, blurred and cut
// heavy or light, narrowed, squat or leaning, and keeping the drawing that leads a rule of the range down a way that
// no older glyph does. The slots named are those whose rules it leads there. The later rows came the same way from
// random drawings in every face of the digest at 8 to 55 pixels, some noisy, with two or three narrow letters among
// them; each names its slots and the functions whose ways it takes. Then come glyphs of the tables for the first-level
// rules and the tail, which only those rules had seen, put to the differential rules as well and kept where they lead
// one down a way that no other glyph takes. The last few, for module B, were found by stepping a drawing's size, blur,
// cut, noise, proportions, lean and turn toward the bound of the comparison it was to cross; the k is a row of the
// first-level tables drawn a little wider, which the differential rules had not been shown, and once more a cut step
// away.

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
    {"ın", DejaVuSerifItalic, 48.5, {0.0, 155, 28, 580}, {40, 40, -14}, u"Italic", "A4030 RuleA4030"},
    {"rm", Andika, 17.0, {0.0, 154}, {40, 40, 16}, u"Normal", "A4029 DecideUprightStrokes"},
    {"un", SerifItalicFont, 26.0, {0.0, 128}, {40, 40, -3}, u"Italic", "A2473 RuleA2473, A4030 RuleA4030"},
    {"mi", P052, 54.0, {0.0, 128}, {40, 44, 16}, u"Normal", "A4029 DecideJoinedStrokes"},
    {"ın", EBGaramond12Italic, 36.5, {0.0, 128}, {40, 45, 0}, u"Italic", "A4029 DecideSlantedStrokes, A4031 RuleA4031"},
    {"m", Carlito, 34.5, {0.0, 200}, {38, 27, -13}, u"Normal", "A3471 RuleA3471, A3527 RuleA3527"},
    {"nm", LiberationSansItalic, 9.0, {1.1, 77}, {41, 45, 0}, u"Italic", "A3285 RuleA3285"},
    {"im", BookmanLight, 52.0, {0.0, 76}, {27, 40, 0}, u"Normal", "A4033 RuleA4033"},
    {"in", CharisItalic, 38.5, {0.0, 128}, {33, 40, -11}, u"Italic", "A4030 RuleA4030"},
    {"lll", InterBlack, 24.5, {0.0, 128}, {40, 41, 0}, u"Bold", "A4030 RuleA4030"},
    {"ru", DejaVuSerifCondensed, 49.0, {0.0, 128, 47, 261}, {40, 40, 0}, u"Normal", "A4029 DecideUprightStrokes"},
    {"rn", P052, 54.0, {0.0, 128, 48, 264}, {47, 40, 0}, u"Normal", "A4029 DecideUprightStrokes"},
    {"ırn", OpenSansBold, 41.5, {0.0, 128}, {40, 40, 6}, u"Bold", "A4033 RuleA4033"},
    {"щ", UrwGothic, 24.5, {0.0, 161, 18, 35}, {26, 40, 0}, u"Normal", "A2445 RuleA2445"},
    {"an", DejaVuSansExtraLight, 41.0, {1.4, 128}, {40, 39, 0}, u"Normal", "A3717 RuleA3717"},
    {"7", EBGaramond, 16.5, {0.6, 155, 40, 1086}, {41, 40, 4}, u"Normal", "A4030 RuleA4030, A4033 RuleA4033"},
    {"B", CaladeaBold, 26.0, {1.4, 128, 60, 1222}, {50, 35, 3}, u"Bold", "A2994 MeasureSeparateRight"},
    {"mn", Caladea, 51.0, {1.2, 145, 60, 8604}, {56, 41, 2}, u"Normal", "A2994 MeasureSeparateRight"},
    {"Z", InterThin, 33.0, {0.0, 128, 40, 9562}, {43, 30, 0}, u"Normal", "A3673 PushTopPieceSlant, A3724 RuleA3724"},
    {"m", LiberationSansBold, 50.0, {0.9, 150, 60, 3731}, {40, 36, 14}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"%", Charis, 48.5, {1.4, 155, 60, 8750}, {40, 55, -5}, u"Normal", "A4029 DecideUprightStrokes"},
    {"%", Charis, 52.5, {1.0, 135, 60, 318}, {37, 55, -11}, u"Normal", "A4029 DecideUprightStrokes"},
    {"%", SerifFont, 14.5, {0.0, 113}, {40, 40, 4}, u"Normal", "A4030 RuleA4030"},
    {"0", DejaVuSerifCondensed, 52.0, {1.2, 80, 60, 4189}, {46, 45, 3}, u"Normal", "A3047 RuleA3047"},
    {"D", InterBlack, 44.5, {1.5, 150, 60, 4799}, {36, 40, -10}, u"Bold", "A4037 RuleA4037"},
    {"I", MonoFont, 21.0, {0.7, 186, 20, 4439}, {40, 40, 0}, u"Typewriter", "A3353 RuleA3353"},
    {"Q", ComputerModernSerif, 18.5, {0.0, 128, 60, 8450}, {46, 50, 8}, u"Normal", "A4029 DecideUprightStrokes"},
    {"dl", DejaVuSerifItalic, 34.0, {1.0, 128, 20, 676}, {37, 52, -2}, u"Italic", "A4029 DecideJoinedStrokes"},
    {"e", SerifItalicFont, 14.5, {0.0, 128}, {40, 40, 0}, u"Italic", "A3014 RuleA3014"},
    {"mn", InterBold, 54.0, {1.5, 170, 60, 7566}, {52, 40, -3}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"r", NimbusSans, 22.5, {1.0, 128, 40, 1318}, {43, 40, -6}, u"Normal", "A3637 RuleA3637"},
    {"rn", Andika, 31.0, {1.1, 75, 60, 951}, {42, 50, 10}, u"Normal", "A4029 DecideJoinedStrokes"},
    {"rn", NotoSansItalic, 28.0, {1.2, 70, 60, 292}, {36, 39, -10}, u"Italic", "A4029 DecideJoinedStrokes"},
    {"rn", NotoSansItalic, 29.0, {1.0, 65, 60, 9691}, {35, 40, -10}, u"Italic", "A4030 RuleA4030"},
    {"rn", NotoSansItalic, 29.0, {1.2, 65, 60, 5393}, {37, 40, -10}, u"Italic", "A4029 DecideJoinedStrokes"},
    {"z", DejaVuSansExtraLight, 46.5, {1.3, 85, 60, 5319}, {46, 40, -9}, u"Normal", "B1053 RuleB1053"},
    {"n", CarlitoItalic, 49.5, {1.3, 170, 60, 7725}, {39, 40, 0}, u"Italic", "B0499 PushFacingBays"},
    {"k", Caladea, 32.5, {1.0, 75, 60, 4289}, {42, 54, -3}, u"Normal", "B0403 RuleB403"},
    {"k", Caladea, 32.5, {1.0, 80, 60, 4289}, {42, 54, -3}, u"Normal", "B0403 RuleB403, a cut step from the row above"},
    {"z", LatoLight, 48.5, {1.3, 90, 60, 1368}, {46, 40, -3, 20}, u"Normal", "B1053 RuleB1053"},
};
// clang-format on

}  // namespace

CGlyphBatch OutcomeGlyphsA2385To4045AndModuleB() {
    return {.toEveryRule = DrawBoundaryRows(Rows), .toAllButDifferential = {}};
}

}  // namespace Draveth::Testing
