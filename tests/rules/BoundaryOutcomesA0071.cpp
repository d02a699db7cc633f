/*
 * Renders a fixed table of letters on request and hands them over as one batch of glyphs. A row of
 * the table carries the letter, the font file, the size, the degradation, the reshaping, the font
 * type and a text saying why the row is there. The table is constant and private to this source.
 * OutcomeGlyphsA0071To0219 is the way in: it passes the whole table to DrawBoundaryRows and puts
 * the result in the part of the batch that the differential rules do not get. No state is kept
 * between calls.
 */
#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0071 to A0219 that no other glyph of the digest takes. Each was
// found by rendering the letters these rules approve, their accented forms and the letters and digits most like them,
// in many faces, sizes, blurs, cuts, noise, widths, heights and leans, and keeping, of those that reach a check no
// older glyph reaches, the fewest that between them reach them all. Each row names the rules, and the tests within
// them, whose outcomes it takes.

namespace Draveth::Testing {
namespace {

// clang-format off
constexpr CBoundaryRow Rows[] = {
    {"&", "lato/Lato-Black.ttf", 17.5, {0.6, 60}, {24, 40, 0}, u"Bold", "takes outcomes of A0119 (outline)"},
    {"2", "liberation2/LiberationSans-Bold.ttf", 14.0, {1.4, 100}, {40, 40, 0}, u"Bold", "takes outcomes of A0153 (hook end)"},
    {"3", "../opentype/ocr-b/OCRB.otf", 64.5, {2.0, 70}, {40, 40, -10}, u"OCR_B", "takes outcomes of A0153 (left side)"},
    {"3", "charis/CharisSIL-BoldItalic.ttf", 28.5, {1.4, 100}, {24, 40, 0}, u"Italic", "takes outcomes of A0153 (finish)"},
    {"3", "liberation2/LiberationSans-Regular.ttf", 20.5, {2.0, 70}, {40, 60, 0}, u"Normal", "takes outcomes of A0153 (stem)"},
    {"5", "clear-sans/ClearSans-Regular.ttf", 64.5, {2.0, 128, 80, 2}, {40, 40, 0}, u"Normal", "takes outcomes of A0219 (shape)"},
    {"5", "gentiumplus/GentiumPlus-Bold.ttf", 28.0, {0.0, 128, 90, 73}, {46, 22, -3}, u"Bold", "takes outcomes of A0219 (lower left)"},
    {"8", "gentiumplus/GentiumPlus-Italic.ttf", 50.5, {0.6, 200}, {24, 40, 0}, u"Italic", "takes outcomes of A0219 (upper and middle)"},
    {"B", "lato/Lato-Semibold.ttf", 22.0, {1.6, 80}, {34, 30, 8}, u"Bold", "takes outcomes of A0169 (middle stroke)"},
    {"D", "crosextra/Carlito-Regular.ttf", 64.0, {0.6, 200, 80, 8}, {24, 40, 0}, u"Normal", "takes outcomes of A0119 (open nearly closed hole)"},
    {"D", "gentiumplus/GentiumBookPlus-Bold.ttf", 34.5, {2.0, 70, 40, 38}, {48, 40, 4}, u"Bold", "takes outcomes of A0200 (plain hole)"},
    {"D", "../opentype/courier-prime/Courier Prime Bold.otf", 14.5, {0.0, 128, 80, 23}, {24, 40, 0}, u"Typewriter", "on the tie of A0153's finish test of the dent under its top"},
    {"G", "andika/Andika-Regular.ttf", 17.5, {1.0, 40}, {32, 40, 6}, u"Normal", "takes outcomes of A0119 (join)"},
    {"G", "noto/NotoSans-Bold.ttf", 14.5, {0.8, 176}, {40, 40, 0}, u"Bold", "takes outcomes of A0119 (bold right side)"},
    {"G", "andika/Andika-Bold.ttf", 64.0, {0.8, 128}, {30, 34, -8}, u"Bold", "takes outcomes of A0119 (lip)"},
    {"H", "cmu/cmunss.ttf", 50.0, {1.6, 128}, {40, 40, -6}, u"Normal", "takes outcomes of A0120 (has four arc outline)"},
    {"H", "cmu/cmunso.ttf", 56.0, {1.0, 160, 40, 26}, {58, 46, -4}, u"Normal", "takes outcomes of A0120 (bar)"},
    {"H", "vollkorn/Vollkorn-MediumItalic.ttf", 22.5, {0.6, 128}, {30, 52, -8}, u"Italic", "takes outcomes of A0120 (left serif of stem)"},
    {"I", "clear-sans/ClearSans-Regular.ttf", 34.0, {1.6, 128}, {40, 52, 0}, u"Normal", "takes outcomes of A0141 (foot bar of stem)"},
    {"J", "paratype/PTF55F.ttf", 64.5, {0.0, 128}, {40, 52, 0}, u"Normal", "takes outcomes of A0153 (finish)"},
    {"M", "andika/Andika-Regular.ttf", 11.5, {0.6, 60}, {48, 40, 4}, u"Normal", "takes outcomes of A0120 (right serif)"},
    {"M", "cmu/cmunss.ttf", 20.0, {2.0, 70, 40, 51}, {24, 40, 0}, u"Normal", "takes outcomes of A0166"},
    {"M", "fonts-oldstandard/OldStandard-Italic.ttf", 64.5, {1.2, 200, 40, 6}, {40, 40, -6}, u"Italic", "takes outcomes of A0120 (left stem)"},
    {"M", "lato/Lato-BoldItalic.ttf", 64.0, {1.6, 128, 40, 68}, {40, 30, 0}, u"Italic", "takes outcomes of A0166"},
    {"M", "open-sans/OpenSans-Italic.ttf", 24.5, {0.0, 128}, {48, 40, 4}, u"Italic", "takes outcomes of A0166"},
    {"M", "paratype/PTN77F.ttf", 28.5, {1.2, 128, 80, 11}, {40, 52, -8}, u"Normal", "takes outcomes of A0120 (rest split, right serif of stem)"},
    {"M", "dejavu/DejaVuSansMono-Oblique.ttf", 40.5, {1.6, 50}, {46, 46, 0}, u"Typewriter", "takes outcomes of A0169 (classify outline)"},
    {"N", "andika/Andika-Regular.ttf", 14.0, {0.6, 60, 40, 6}, {40, 60, 0}, u"Normal", "takes outcomes of A0166; A0169 (classify outline, middle stroke)"},
    {"N", "clear-sans/ClearSans-Regular.ttf", 34.5, {1.6, 128, 40, 56}, {40, 40, 0}, u"Normal", "takes outcomes of A0169 (finding middle stroke)"},
    {"N", "cmu/cmunbx.ttf", 64.5, {2.0, 128, 40, 3}, {48, 40, 4}, u"Bold", "takes outcomes of A0169 (right stroke)"},
    {"N", "crosextra/Caladea-Bold.ttf", 14.5, {0.8, 80, 40, 12}, {40, 40, 0}, u"Bold", "takes outcomes of A0169 (middle stroke)"},
    {"N", "dejavu/DejaVuSansCondensed-Bold.ttf", 40.5, {1.2, 64}, {40, 40, -6}, u"Bold", "takes outcomes of A0169 (classify outline)"},
    {"N", "fonts-oldstandard/OldStandard-Italic.ttf", 34.0, {1.2, 64}, {40, 40, -6}, u"Italic", "takes outcomes of A0169 (left serif)"},
    {"N", "lato/Lato-Black.ttf", 28.5, {2.0, 128, 40, 17}, {48, 40, 4}, u"Bold", "takes outcomes of A0202 (finding lower arc)"},
    {"N", "lato/Lato-Regular.ttf", 34.5, {0.0, 128}, {40, 40, -6}, u"Normal", "takes outcomes of A0169 (serif of right stroke)"},
    {"N", "open-sans/OpenSans-Light.ttf", 11.0, {0.0, 128}, {40, 30, 0}, u"Normal", "takes outcomes of A0120 (finding bar, bar)"},
    {"N", "open-sans/OpenSans-Light.ttf", 24.5, {0.0, 128, 40, 21}, {40, 52, 0}, u"Normal", "takes outcomes of A0169 (middle stroke)"},
    {"N", "cardo/Cardo104s.ttf", 40.0, {0.0, 128}, {40, 34, -8}, u"Normal", "takes outcomes of A0169 (classify outline)"},
    {"N", "cmu/cmunbxo.ttf", 32.5, {1.0, 100}, {26, 52, 0}, u"Normal", "takes outcomes of A0169 (rest negligible)"},
    {"N", "cmu/cmunssdc.ttf", 36.5, {0.8, 176, 80, 89}, {40, 46, -4}, u"Normal", "takes outcomes of A0169 (middle stroke)"},
    {"N", "vollkorn/Vollkorn-MediumItalic.ttf", 14.5, {1.6, 60}, {40, 40, 0}, u"Italic", "takes outcomes of A0169 (classify outline)"},
    {"O", "charis/CharisSIL-BoldItalic.ttf", 14.0, {0.8, 80}, {52, 40, 0}, u"Italic", "takes outcomes of A0185"},
    {"O", "vollkorn/Vollkorn-Regular.ttf", 14.5, {0.0, 128, 80, 54}, {60, 40, 0}, u"Normal", "takes outcomes of A0200"},
    {"Q", "cmu/cmunbx.ttf", 64.0, {0.0, 128}, {40, 30, 0}, u"Bold", "takes outcomes of A0200 (plain hole, lower left)"},
    {"Q", "essays1743/Essays1743.ttf", 17.0, {0.0, 128}, {40, 40, 0}, u"Normal", "takes outcomes of A0200 (lower left)"},
    {"Q", "gentiumplus/GentiumPlus-Regular.ttf", 14.5, {0.0, 128, 40, 9}, {30, 40, 0}, u"Normal", "takes outcomes of A0119 (lip)"},
    {"R", "crosextra/Caladea-Bold.ttf", 64.5, {1.4, 100, 40, 89}, {60, 40, 0}, u"Bold", "takes outcomes of A0166"},
    {"R", "liberation2/LiberationSerif-Bold.ttf", 32.5, {0.0, 128, 80, 35}, {46, 30, 0}, u"Bold", "takes outcomes of A0166"},
    {"S", "clear-sans/ClearSans-Regular.ttf", 50.5, {1.2, 200, 40, 1}, {30, 40, 0}, u"Normal", "takes outcomes of A0219 (upper and middle)"},
    {"S", "fonts-oldstandard/OldStandard-Regular.ttf", 17.0, {0.0, 128}, {40, 60, 0}, u"Normal", "takes outcomes of A0219 (upper left bend)"},
    {"S", "noto/NotoSans-Bold.ttf", 14.0, {1.6, 128, 40, 53}, {40, 30, 0}, u"Bold", "takes outcomes of A0200"},
    {"S", "open-sans/OpenSans-Bold.ttf", 17.5, {1.6, 128}, {52, 40, 0}, u"Bold", "takes outcomes of A0154 (stem)"},
    {"S", "lato/Lato-Regular.ttf", 50.0, {1.2, 170}, {40, 40, 14}, u"Normal", "takes outcomes of A0219 (tall shape, upper and middle)"},
    {"T", "cardo/Cardob101.ttf", 64.5, {0.0, 128, 40, 14}, {40, 60, 0}, u"Bold", "takes outcomes of A0141 (bars a pair)"},
    {"T", "vollkorn/Vollkorn-Regular.ttf", 64.0, {0.6, 200, 80, 3}, {40, 40, 0}, u"Normal", "takes outcomes of A0141 (stem)"},
    {"a", "andika/Andika-Bold.ttf", 34.0, {2.0, 128, 40, 7}, {40, 40, -10}, u"Bold", "takes outcomes of A0200"},
    {"a", "andika/Andika-Regular.ttf", 48.5, {1.2, 80, 40, 27}, {40, 40, -8}, u"Normal", "takes outcomes of A0200 (lower left)"},
    {"b", "ocr-a/OCRA.ttf", 28.5, {2.0, 128}, {40, 40, 0}, u"Normal", "takes outcomes of A0119 (outline)"},
    {"e", "dejavu/DejaVuSans-ExtraLight.ttf", 50.0, {1.4, 100}, {24, 40, 0}, u"Normal", "takes outcomes of A0187 (arc)"},
    {"g", "dejavu/DejaVuSerifCondensed.ttf", 64.0, {0.6, 200, 40, 18}, {40, 40, 14}, u"Normal", "takes outcomes of A0153 (left side)"},
    {"g", "vollkorn/Vollkorn-Regular.ttf", 28.0, {1.0, 40}, {40, 40, -10}, u"Normal", "takes outcomes of A0200 (lower left)"},
    {"h", "crosextra/Caladea-Bold.ttf", 11.0, {0.0, 128, 80, 3}, {48, 40, 4}, u"Bold", "takes outcomes of A0154 (foot bar)"},
    {"n", "essays1743/Essays1743-Bold.ttf", 40.0, {0.6, 200}, {40, 40, 0}, u"Bold", "takes outcomes of A0200"},
    {"o", "../opentype/courier-prime/Courier Prime.otf", 34.0, {0.8, 80}, {40, 30, 0}, u"Typewriter", "takes outcomes of A0185"},
    {"o", "dejavu/DejaVuSans.ttf", 64.5, {1.2, 64, 40, 45}, {40, 40, 8}, u"Normal", "takes outcomes of A0200 (plain hole)"},
    {"o", "noto/NotoSans-Bold.ttf", 11.0, {0.8, 80}, {52, 40, 0}, u"Bold", "takes outcomes of A0185"},
    {"o", "noto/NotoSans-Bold.ttf", 20.5, {0.0, 128}, {52, 40, 0}, u"Bold", "takes outcomes of A0185"},
    {"o", "dejavu/DejaVuSansCondensed-Oblique.ttf", 64.5, {1.0, 110}, {52, 64, -10}, u"Italic", "takes outcomes of A0185"},
    {"s", "crosextra/Caladea-Regular.ttf", 50.5, {2.0, 70}, {40, 60, 0}, u"Normal", "takes outcomes of A0219 (upper and middle)"},
    {"s", "lato/Lato-Light.ttf", 20.5, {0.8, 80}, {40, 52, 0}, u"Normal", "takes outcomes of A0219 (tall shape)"},
    {"u", "charis/CharisSIL-BoldItalic.ttf", 24.0, {2.0, 70, 40, 80}, {40, 24, 0}, u"Italic", "takes outcomes of A0166"},
    {"Î", "liberation2/LiberationSans-Regular.ttf", 11.0, {0.0, 128}, {40, 40, 8}, u"Normal", "takes outcomes of A0153 (hook and upper outline)"},
    {"Ï", "noto/NotoSerif-Regular.ttf", 28.5, {1.6, 128, 40, 76}, {40, 52, 0}, u"Normal", "takes outcomes of A0141 (top bar)"},
    {"Ï", "dejavu/DejaVuSerifCondensed-BoldItalic.ttf", 20.5, {1.6, 150}, {58, 58, 3}, u"Italic", "takes outcomes of A0153 (hook end)"},
    {"Õ", "open-sans/OpenSans-Italic.ttf", 11.5, {1.2, 64}, {40, 40, -6}, u"Italic", "takes outcomes of A0185"},
    {"Õ", "dejavu/DejaVuSansCondensed-Bold.ttf", 40.0, {1.0, 220}, {26, 46, 0}, u"Bold", "takes outcomes of A0185"},
    {"Ö", "open-sans/OpenSans-CondLight.ttf", 28.0, {2.0, 60}, {30, 52, -8}, u"Normal", "takes outcomes of A0119 (join)"},
    {"Ü", "dejavu/DejaVuSansCondensed-Bold.ttf", 28.5, {1.0, 40}, {48, 40, 4}, u"Bold", "takes outcomes of A0200 (plain hole)"},
    {"Ü", "essays1743/Essays1743.ttf", 40.0, {1.2, 170, 80, 80}, {60, 40, 0}, u"Normal", "takes outcomes of A0169 (side strokes a pair)"},
    {"Ė", "lato/Lato-Heavy.ttf", 9.5, {0.0, 128}, {58, 22, -3}, u"Bold", "takes outcomes of A0153 (trace shape)"},
    {"Ę", "charis/CharisSIL-BoldItalic.ttf", 34.5, {0.8, 176}, {40, 40, -6}, u"Italic", "takes outcomes of A0096 (foot)"},
    {"Ğ", "clear-sans/ClearSans-Regular.ttf", 11.0, {0.0, 128}, {30, 40, 0}, u"Normal", "takes outcomes of A0119 (lip, join)"},
    {"Ğ", "essays1743/Essays1743.ttf", 17.5, {0.8, 80, 40, 90}, {52, 40, 0}, u"Normal", "takes outcomes of A0119 (lip)"},
    {"Ğ", "noto/NotoSans-Bold.ttf", 24.0, {1.2, 200}, {40, 40, 0}, u"Bold", "takes outcomes of A0119 (bold right side)"},
    {"Ğ", "cmu/cmunbi.ttf", 32.5, {2.0, 40}, {46, 40, 0}, u"Normal", "takes outcomes of A0119 (join)"},
    {"Ľ", "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", 40.5, {1.6, 128, 40, 23}, {40, 52, 0}, u"Normal", "takes outcomes of A0154 (finding foot serif, top flag)"},
    {"Ľ", "essays1743/Essays1743-BoldItalic.ttf", 64.5, {1.6, 128}, {40, 40, 0}, u"Italic", "on the tie of A0141's top bar test of the dent in its left outline"},
    {"Ł", "cmu/cmunti.ttf", 24.0, {0.0, 128}, {52, 40, 0}, u"Italic", "takes outcomes of A0119 (outline)"},
    {"ő", "open-sans/OpenSans-Bold.ttf", 17.5, {0.8, 176, 40, 16}, {40, 40, 0}, u"Bold", "takes outcomes of A0119 (outline)"},
    {"ś", "open-sans/OpenSans-Italic.ttf", 14.5, {0.0, 128}, {40, 40, 0}, u"Italic", "takes outcomes of A0219 (straight ends, shape)"},
    {"Ş", "open-sans/OpenSans-Light.ttf", 20.0, {0.8, 80}, {52, 40, 0}, u"Normal", "takes outcomes of A0219 (upper and middle)"},
    {"Š", "averia-gwf/AveriaSerifGWF-Regular.ttf", 20.5, {0.8, 80, 40, 71}, {40, 30, 0}, u"Normal", "takes outcomes of A0219 (straight ends, shape)"},
    {"Š", "dejavu/DejaVuSans-Bold.ttf", 20.0, {0.8, 80}, {52, 40, 0}, u"Bold", "takes outcomes of A0219 (upper and middle)"},
    {"Š", "lato/Lato-Black.ttf", 24.0, {1.6, 128}, {40, 40, 8}, u"Bold", "takes outcomes of A0219 (straight ends, tall shape)"},
};
// clang-format on

}  // namespace

// Stands outside the unnamed namespace so that other sources can link to it, while the table stays
// private. The length of Rows comes from its initialiser, so a row added or dropped is picked up
// here with no count to adjust. Many rows lie close to a bound of some rule, and two say that they
// sit right on a tie, so rounding a size such as 64.5 to 64.0 or tidying a lean of -6 to 0 can
// take a row off the outcome its text claims. Nothing here checks that claim, so it has to be
// tested again after such an edit.
CGlyphBatch OutcomeGlyphsA0071To0219() {
    // One member of the batch is filled below. toEveryRule is not touched and keeps what the
    // default construction of CGlyphBatch gives it, so no letter of this table is handed to the
    // differential rules by that way.
    CGlyphBatch batch;
    // Only rules that take letters ask about these, so the differential rules are spared them.
    batch.toAllButDifferential = DrawBoundaryRows(Rows);
    // The table is drawn anew on each call, because nothing is cached here; a caller that needs
    // the glyphs more than once does better to keep the batch. Font files are given as relative
    // paths, and those that begin with "../opentype/" climb out of the base directory into one
    // beside it, so the base cannot be moved without its neighbour. The font type is stated per
    // row and not worked out from the file name: cmu/cmunbx.ttf goes in as Bold, but
    // cmu/cmunbxo.ttf as Normal.
    return batch;
}

}  // namespace Draveth::Testing
