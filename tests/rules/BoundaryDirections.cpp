#include "BoundaryGlyphs.h"

// Glyphs whose edges lie at the slopes where the rules' pixel searches look, so that turning a search by a degree or
// two finds another pixel and changes an answer.

namespace Draveth::Testing {
namespace {

// Found by drawing the rows of the other boundary tables again, each turned by half a degree to three degrees either
// way as a skewed scan turns a page, and asking of every pixel search the rules make whether looking one to four
// degrees off its direction finds another pixel. Kept one by one: each time the drawing that moves the most searches
// no older glyph moves, until none moves another.
// clang-format off
constexpr CBoundaryRow EveryRuleRows[] = {
    {"û", CaladeaBold, 46.5, {1.0, 80, 60, 2319}, {34, 50, 0, -13}, u"Bold", "turns the searches of A3312, A3337, A3371 and 3 more"},
    {"5", VollkornBold, 49.0, {1.0, 100, 60, 3105}, {41, 40, -1, -10}, u"Bold", "turns the searches of A1187 and B0429"},
    {"ģ", Gentium, 50.0, {0.0, 128}, {40, 40, 13, -6}, u"Normal", "turns the searches of A3470-3474, A2082, A3270 and 3 more"},
    {"ch", GentiumPlusItalic, 44.0, {1.4, 128, 60, 7940}, {40, 55, 9, -12}, u"Italic", "turns the searches of A4030 and A4031"},
    {"@", PTF55F, 51.5, {1.0, 175, 20, 4457}, {48, 45, 6, 28}, u"Normal", "turns the searches of A2519, A3451 and B1478"},
    {"ę", Gentium, 53.0, {0.8, 200, 30, 2652}, {42, 53, 4, -30}, u"Normal", "turns the searches of A3470-3474, A3307 and A3880"},
    {"ť", SerifBoldFont, 33.0, {0.0, 128}, {40, 40, 0, 25}, u"Bold", "turns the searches of A3398 and B1459"},
    {"B", BookmanLight, 46.0, {1.3, 128, 60, 335}, {50, 40, 6, 10}, u"Normal", "turns the searches of A1308 and B0499"},
    {"ß", InterBold, 46.0, {1.1, 95, 60, 4593}, {46, 51, 6, 16}, u"Bold", "turns the searches of A4030-4033"},
    {"č", DejaVuSans, 44.5, {0.3, 128, 40, 4552}, {50, 50, 3, 27}, u"Normal", "turns the searches of A3398 and B1459"},
    {"Q", UrwGothic, 47.5, {0.7, 170, 60, 7077}, {48, 44, -3, 17}, u"Normal", "turns the searches of A0777 and B0185"},
    {"N", CarlitoItalic, 32.5, {1.3, 150}, {46, 45, -10, 16}, u"Italic", "turns the searches of A4030 and A4031"},
    {"F", OpenSans, 44.0, {0.9, 170, 60, 584}, {48, 50, -6, -15}, u"Normal", "turns the searches of A3847"},
    {"ſ", InterBlack, 55.0, {0.0, 128, 20, 5243}, {42, 56, -9, 18}, u"Bold", "turns the searches of A0141 and A0881"},
    {"m", Carlito, 49.5, {0.3, 158, 60, 4387}, {50, 50, 10, 25}, u"Normal", "turns the searches of A4030-4033 and B1727"},
    {"ŷ", BookmanDemi, 33.5, {0.8, 75, 20, 9986}, {45, 50, 6, 17}, u"Bold", "turns the searches of A3441 and A3456"},
    {"nl", CharisItalic, 29.5, {0.7, 75, 40, 5429}, {50, 50, -12, -14}, u"Italic", "turns the searches of A4030 and A4054"},
    {"fn", LiberationSansItalic, 39.5, {0.0, 143, 60, 260}, {50, 34, 6, -27}, u"Italic", "turns the searches of A1890 and A4031"},
    {"V", SerifBoldFont, 16.0, {0.0, 128}, {40, 40, 0, -13}, u"Bold", "turns the searches of A1294"},
    {"2", CourierPrimeBold, 11.5, {0.5, 128, 60, 3005459}, {40, 40, 9, 24}, u"Typewriter", "turns the searches of A1856"},
    {"e", SerifBoldFont, 36.0, {1.5, 95}, {36, 40, 0, 30}, u"Bold", "turns the searches of A2223"},
    {"hn", SansFont, 18.0, {0.0, 128}, {40, 40, 12, -21}, u"Normal", "turns the searches of A4029"},
    {"B", DejaVuSerifItalic, 51.0, {0.8, 128, 40, 3974}, {48, 50, -14, 8}, u"Italic", "turns the searches of B0185"},
    {"b", NotoSansBold, 44.0, {1.0, 128, 40, 7948}, {44, 40, 0, -22}, u"Bold", "turns the searches of A2937"},
    {"6", InterBold, 46.5, {1.0, 80, 60, 6971}, {46, 45, 0, 11}, u"Bold", "turns the searches of B0410"},
    {"5", DejaVuSerifBold, 52.0, {0.4, 190, 60, 682}, {40, 51, -6, 20}, u"Bold", "turns the searches of A2855"},
    {"&", NotoSerifItalic, 41.5, {0.0, 70}, {40, 50, 10, 19}, u"Italic", "turns the searches of A3153"},
    {"Ł", InterBold, 45.0, {1.0, 80}, {43, 50, 0, -21}, u"Bold", "turns the searches of A3634"},
    {"B", DejaVuSerifItalic, 49.0, {0.8, 98, 40, 1798}, {50, 50, -14, -11}, u"Italic", "turns the searches of A1905-1906"},
    {"H", NotoSerifItalic, 53.0, {1.3, 65, 60, 5354}, {37, 50, 1, 17}, u"Italic", "turns the searches of A4030"},
    {"Ż", LatoBlack, 49.5, {1.4, 80, 40, 603}, {50, 54, 6, -21}, u"Bold", "turns the searches of A3634"},
    {"ğ", BookmanDemi, 51.0, {0.0, 130}, {37, 51, 0, 22}, u"Bold", "turns the searches of A3366"},
    {"E", DejaVuSerifCondensed, 51.5, {1.3, 65, 60, 3323}, {54, 40, 1, 16}, u"Normal", "turns the searches of A1182"},
    {"S", NimbusSansNarrow, 53.5, {1.0, 60, 60, 8307}, {36, 40, 10, -10}, u"Normal", "turns the searches of A4034-4039"},
    {"Ż", LatoBlack, 52.5, {1.3, 80, 40, 5809}, {46, 54, 6, -10}, u"Bold", "turns the searches of A2047"},
    {"N", OpenSansItalic, 31.5, {1.3, 100, 40, 9944}, {37, 36, -3, 12}, u"Italic", "turns the searches of A4030"},
    {"Ş", InterThin, 47.0, {0.9, 70, 20, 6594}, {43, 52, 0, 28}, u"Normal", "turns the searches of A0922"},
    {"P", P052, 27.5, {1.2, 65, 60, 2017}, {45, 37, -10, 28}, u"Normal", "turns the searches of A1457"},
    {"H", NotoSerifItalic, 51.0, {1.3, 65, 60, 4140}, {37, 50, 1, 19}, u"Italic", "turns the searches of A1905-1906"},
    {"e", InterThin, 42.5, {0.3, 100, 60, 2804}, {51, 44, -4, 23}, u"Normal", "turns the searches of A2835"},
    {"m", UrwGothic, 54.0, {0.6, 128, 40, 7389}, {50, 50, 0, 15}, u"Normal", "turns the searches of A4029"},
    {"m", Lato, 47.5, {0.0, 150, 40, 4031}, {43, 50, 10, 26}, u"Normal", "turns the searches of A4029"},
    {"ф", SerifBoldFont, 36.0, {0.9, 181, 40, 8831}, {38, 40, 2, -13}, u"Bold", "turns the searches of A4029"},
    {"mn", Caladea, 52.5, {1.2, 165, 60, 2014}, {50, 48, 2, -20}, u"Normal", "turns the searches of A4033"},
    {"fm", CharisItalic, 34.5, {0.0, 150, 40, 7692}, {32, 45, 0, -14}, u"Italic", "turns the searches of A4029"},
};

constexpr CBoundaryRow LetterRows[] = {
    {"Ś", DejaVuSans, 31.0, {1.4, 158}, {46, 40, -10, 13}, u"Normal", "turns the searches of A0219"},
    {"п", InterBlack, 52.5, {0.0, 75, 20, 8626}, {52, 54, -6, -26}, u"Bold", "turns the searches of A0429"},
    {"ė", InterBlack, 37.5, {1.3, 85, 60, 2914}, {30, 38, 3, -28}, u"Bold", "turns the searches of A0380 and A0381"},
    {"n", NotoSerif, 30.0, {0.0, 128}, {40, 40, 5, 29}, u"Normal", "turns the searches of A0429"},
    {"č", OpenSansBold, 45.0, {1.3, 96}, {40, 40, 0, -8}, u"Bold", "turns the searches of A0237"},
    {"ſ", Lato, 36.0, {1.5, 95}, {40, 40, 0, 7}, u"Normal", "turns the searches of PushLeftStrokeEdgesOrSettle"},
    {"L", InterBold, 47.0, {1.0, 135, 40, 2936}, {46, 50, 4, -24}, u"Bold", "turns the searches of A0432"},
    {"ę", FreeSans, 30.5, {0.0, 100, 60, 5335}, {40, 35, 3, -21}, u"Normal", "turns the searches of A0011"},
    {"ç", UrwGothic, 37.0, {1.0, 150}, {42, 45, 0, -13}, u"Normal", "turns the searches of A0050"},
    {"4", DejaVuSerifBold, 47.5, {0.9, 150, 20, 9846}, {42, 54, 2, 19}, u"Bold", "turns the searches of A0011"},
    {"1", NotoSansItalic, 50.0, {0.1, 98, 20, 9217}, {42, 54, -6, 10}, u"Italic", "turns the searches of A0001"},
    {"б", LatoBlack, 43.5, {0.3, 160}, {39, 50, -10, -28}, u"Bold", "turns the searches of A0013"},
    {"5", VollkornBold, 50.0, {1.0, 130, 60, 3105}, {43, 40, 1, 27}, u"Bold", "turns the searches of A0219"},
    {"z", NimbusSansBold, 42.5, {0.7, 128, 40, 3596}, {46, 50, -3, 19}, u"Bold", "turns the searches of IsLeftStem"},
    {"Э", NotoSansBold, 43.5, {0.8, 155}, {33, 50, 10, 27}, u"Bold", "turns the searches of A0014"},
    {"e", UrwGothic, 48.5, {1.5, 93, 40, 2745}, {44, 49, 2, 21}, u"Normal", "turns the searches of A0349"},
    {"N", DejaVuSerifBold, 48.0, {1.2, 128, 60, 3385}, {44, 47, 0, -29}, u"Bold", "turns the searches of A0169"},
    {"G", CourierPrimeBold, 35.5, {0.8, 80, 60, 7884}, {38, 40, -14, -9}, u"Typewriter", "turns the searches of A0200"},
    {"M", OCRB, 48.5, {1.2, 180, 40, 448}, {42, 50, -1, -28}, u"Typewriter", "turns the searches of A0120"},
    {"O", OpenSans, 44.0, {1.3, 80, 40, 1302}, {34, 40, 6, -12}, u"Normal", "turns the searches of A0185"},
    {"6", OpenSansBold, 21.0, {0.7, 191, 40, 6836}, {44, 40, 0, 10}, u"Bold", "turns the searches of A0119"},
    {"W", Cardo, 27.0, {1.3, 80, 60, 2488}, {38, 48, -3, 12}, u"Normal", "turns the searches of A0220"},
    {"I", LatoBlack, 52.0, {0.7, 138, 50, 3172}, {45, 52, 5, -28}, u"Bold", "turns the searches of A0425"},
    {"τ", EBGaramond12Italic, 47.0, {1.0, 115, 20, 9731}, {46, 50, -6, -7}, u"Italic", "turns the searches of A0220"},
    {"Z", Essays1743, 45.5, {1.4, 65, 40, 4803}, {55, 50, 2, 29}, u"Normal", "turns the searches of A0285"},
    {"h", BookmanDemi, 29.5, {1.2, 140, 60, 3034}, {40, 53, 0, 12}, u"Bold", "turns the searches of A0367"},
    {"Ι", LatoBlack, 45.5, {0.4, 175, 40, 612}, {50, 53, -3, -7}, u"Bold", "turns the searches of A0394"},
    {"n", BookmanLight, 50.5, {1.4, 80, 40, 1475}, {47, 50, 3, -26}, u"Normal", "turns the searches of A0397"},
    {"L", InterBold, 29.0, {1.2, 85}, {43, 46, 3, 25}, u"Bold", "turns the searches of A0432"},
    {"Ф", WideSerifFont, 36.0, {1.2, 144, 20, 8378}, {40, 40, 0, 26}, u"Normal", "turns the searches of A0220"},
    {"tn", Essays1743, 37.0, {0.1, 100, 20, 3584}, {47, 40, 2, 27}, u"Normal", "turns the searches of A0396"},
};
// clang-format on

}  // namespace

CGlyphBatch DirectionGlyphs() {
    // Rows whose searches lie only in the first-level rules and the tail go to all but the differential rules.
    return {.toEveryRule = DrawBoundaryRows(EveryRuleRows), .toAllButDifferential = DrawBoundaryRows(LetterRows)};
}

}  // namespace Draveth::Testing
